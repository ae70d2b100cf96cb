// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears: every control of every window has a Vietnamese name, and
// the days, pages, pictures, buttons and commands are named for what they are and do.

#include "model/mainwindowlayout.h"
#include "model/pagecatalog.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/shapes.h"
#include "widgets/unitextbox.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace MainWindowLayout;

namespace {

QString spoken(QWidget *w, QAccessible::Text part)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(part) : QString();
}

bool hasVietnameseLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter() && c.unicode() > 0x7F)
            return true;
    }
    return false;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void dayCell_data();
    void dayCell();
    void lunarDatesFollowTheLunarMonths();
    void control_data();
    void control();
    void everyControlOfEveryWindow_data();
    void everyControlOfEveryWindow();

private:
    QWidget *window(const QString &name);

    std::optional<TestSupport::Seams> m_seams;
    FrmThang5 *m_window = nullptr;
};

// One window for every test: nothing here changes a seam or the window.
void TestAccessibility::initTestCase()
{
    m_seams.emplace();
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
}

void TestAccessibility::cleanupTestCase()
{
    delete m_window;
    m_seams.reset();
}

QWidget *TestAccessibility::window(const QString &name)
{
    if (name == QLatin1String("FrmThang5"))
        return m_window;
    const std::optional<PageId> page = PageIds::fromName(name);
    return page ? TestSupport::showPage(m_window, *page) : nullptr;
}

void TestAccessibility::dayCell_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("1 May: three captions, the pages it opens")
        << 1
        << "Thứ Năm, 1 tháng 5 năm 2014; mùng 3 tháng 4 âm lịch; Lễ Thánh Giuse Thợ; Thánh Âu-tinh Đông, Linh Mục; "
           "Thánh Gioan Hương, Linh Mục tử đạo; (ngày Quốc tế Lao Động)"
        << "Mở trang Ngày 1/5/2014; mở trang Tháng 5, Tháng Hoa kính Đức Mẹ; mở trang Chào mừng đến với Vesperon, "
           "tháng 5/2014.";
    QTest::newRow("2 May: a caption of four lines")
        << 2
        << "Thứ Sáu, 2 tháng 5 năm 2014; mùng 4 tháng 4 âm lịch; Thánh Athanasio, Giám Mục Tiến Sĩ Hội Thánh (Lễ Nhớ) "
           "Thánh Giuse Nguyễn Văn Lựu, giáo dân tử đạo"
        << "Mở trang Ngày 2/5/2014.";
    QTest::newRow("a Sunday") << 4 << "Chúa Nhật, 4 tháng 5 năm 2014; mùng 6 tháng 4 âm lịch; Chúa Nhật 3 PHỤC SINH - A"
                              << "Mở trang Ngày 4/5/2014.";
    QTest::newRow("a day without a caption") << 6 << "Thứ Ba, 6 tháng 5 năm 2014; mùng 8 tháng 4 âm lịch"
                                             << "Mở trang Ngày 6/5/2014.";
    QTest::newRow("13 May: a feast page and hymns")
        << 13 << "Thứ Ba, 13 tháng 5 năm 2014; ngày 15 tháng 4 âm lịch; Đức Mẹ Fatima"
        << "Mở trang Ngày 13/5/2014; mở trang Đức Mẹ Fatima; mở các bài thánh ca về Đức Mẹ Fatima trong trình duyệt "
           "web.";
    QTest::newRow("29 May: a new lunar month")
        << 29
        << "Thứ Năm, 29 tháng 5 năm 2014; mùng 1 tháng 5 âm lịch; LỄ THĂNG THIÊN; (Lễ Buộc) - nếu không chuyển vào "
           "Chúa Nhật tới"
        << "Mở trang Ngày 29/5/2014; mở trang Lễ Thăng Thiên; mở bài thánh ca Lễ Thăng Thiên trong trình duyệt web.";
    QTest::newRow("the last day") << 31
                                  << "Thứ Bảy, 31 tháng 5 năm 2014; mùng 3 tháng 5 âm lịch; Đức Mẹ Đi Viếng Bà Thánh "
                                     "Isave (Lễ Kính)"
                                  << "Mở trang Ngày 31/5/2014; mở trang Lễ Đức Mẹ Thăm Viếng.";
}

void TestAccessibility::dayCell()
{
    QFETCH(int, day);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const LabelDef *number = nullptr;
    for (const LabelDef &d : labels()) {
        if (d.role == LabelRole::DayNumber && d.day == day)
            number = &d;
    }
    QVERIFY(number);
    REQUIRE_CHILD(QWidget, label, m_window, QString::fromLatin1(number->name), number->index);
    QCOMPARE(spoken(label, QAccessible::Name), name);
    QCOMPARE(spoken(label, QAccessible::Description), description);
}

void TestAccessibility::lunarDatesFollowTheLunarMonths()
{
    // The fourth lunar month of 2014 began on 29 April and had 30 days; the fifth began on 29 May.
    const QDate fourthMonth(2014, 4, 29);
    for (const LabelDef &d : labels()) {
        if (d.role != LabelRole::DayNumber)
            continue;
        const int offset = int(fourthMonth.daysTo(QDate(2014, 5, d.day)));
        const int lunarDay = offset < 30 ? offset + 1 : offset - 29;
        const int lunarMonth = offset < 30 ? 4 : 5;
        const QString expected = QStringLiteral("%1 %2 tháng %3 âm lịch")
                                     .arg(lunarDay <= 10 ? QStringLiteral("mùng") : QStringLiteral("ngày"))
                                     .arg(lunarDay)
                                     .arg(lunarMonth);
        REQUIRE_CHILD(QWidget, label, m_window, QString::fromLatin1(d.name), d.index);
        const QStringList parts = spoken(label, QAccessible::Name).split(QStringLiteral("; "));
        QVERIFY2(parts.size() >= 2, d.name);
        QCOMPARE(parts.at(1), expected);
    }
}

void TestAccessibility::control_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("describes"); // a part of the description
    QTest::newRow("main window") << "FrmThang5"
                                 << "" << -1 << "Vesperon: lịch Công giáo tháng 5 năm 2014"
                                 << "Đức Mẹ đội nón lá";
    QTest::newRow("weekday name") << "FrmThang5"
                                  << "UniLabel1" << 0 << "Chúa Nhật"
                                  << "";
    QTest::newRow("lunar date") << "FrmThang5"
                                << "Label41" << 4 << "mùng 1 tháng 5 âm lịch"
                                << "Âm lịch của ngày 29 tháng 5";
    QTest::newRow("caption") << "FrmThang5"
                             << "UniLabel7" << 7 << "Thánh Giuse Vũ Văn Hiển, Linh Mục tử đạo"
                             << "Ngày 9 tháng 5";
    QTest::newRow("today label") << "FrmThang5"
                                 << "UniLabel8" << -1 << "Hôm nay là 1/6/2014"
                                 << "lời cảm ơn";
    QTest::newRow("hymn command") << "FrmThang5"
                                  << "Music1" << -1 << "Nhạc 1: thánh ca Đức Mẹ Fatima"
                                  << "Mở các bài thánh ca về Đức Mẹ Fatima trong trình duyệt web.";
    QTest::newRow("title command") << "FrmThang5"
                                   << "UniLabel2" << -1 << "Vesperon: lời chào của tác giả"
                                   << "Hiện cách liên hệ với tác giả; hiện lời cảm ơn của tác giả.";
    QTest::newRow("topic command") << "FrmThang5"
                                   << "UniLabel5" << -1 << "Sách Tháng Đức Bà"
                                   << "Mở trang Sách Tháng Đức Bà.";
    QTest::newRow("day page pane") << "Frm13"
                                   << "UniTextBox1" << -1 << "Ngày 13/5/2014"
                                   << "ngày 13 tháng 5";
    QTest::newRow("day page with its own pane name") << "Frm1"
                                                     << "r" << -1 << "Ngày 1/5/2014"
                                                     << "5 phút Lời Chúa";
    QTest::newRow("feast page") << "FrmDucMeFatima"
                                << "" << -1 << "Đức Mẹ Fatima"
                                << "lễ nhớ ngày 13 tháng 5";
    QTest::newRow("feast page pane") << "FrmThangThien"
                                     << "UniTextBox1" << -1 << "Lễ Thăng Thiên"
                                     << "";
    QTest::newRow("picture") << "FrmDucMeFatima"
                             << "Picture1" << -1 << "Tranh Đức Mẹ Fatima"
                             << "Lucia, Phanxicô và Giaxinta";
    QTest::newRow("back picture") << "Frm2ThanhTD"
                                  << "" << -1 << "Thánh Philipphê và Thánh Giacôbê Tông Đồ"
                                  << "Tranh hai Thánh Tông Đồ: Thánh Philipphê cầm cây gậy thánh giá";
    QTest::newRow("greeting") << "Frm052013"
                              << "UniLabel1" << -1 << "AVE MARIA! Con dâng lời chào Mẹ!"
                              << "";
    QTest::newRow("book day button") << "FrmSachThangDucBa"
                                     << "CmdLenh" << 4 << "Ngày 5: bài Sách Tháng Đức Bà ngày 5 tháng 5"
                                     << "ngày 5 tháng 5";
    QTest::newRow("book month button") << "FrmSachThangDucBa"
                                       << "CmdLenh" << 31 << "Tháng 5: lời mở đầu Sách Tháng Đức Bà"
                                       << "lời mở đầu";
    QTest::newRow("book pane") << "FrmSachThangDucBa"
                               << "UniTextBox1" << 32 << "Sách Tháng Đức Bà"
                               << "các nút ngày";
    QTest::newRow("help button") << "FrmHelp"
                                 << "Command1" << -1 << "Tavik: đóng trang"
                                 << "Đóng trang";
    QTest::newRow("abbreviations") << "FrmHelp"
                                   << "UniLabel2" << -1 << "Các từ viết tắt"
                                   << "Th. là Thánh; TSHT là Tiến Sĩ Hội Thánh";
    QTest::newRow("help frame") << "FrmHelp"
                                << "UniFrame2" << -1 << "Liên hệ:"
                                << "";
}

void TestAccessibility::control()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, describes);
    QWidget *root = this->window(window);
    QVERIFY(root);
    QWidget *w = control.isEmpty() ? root : TestSupport::requireChild(root, control, index);
    if (!w)
        return;
    QCOMPARE(spoken(w, QAccessible::Name), name);
    QVERIFY2(spoken(w, QAccessible::Description).contains(describes), qPrintable(spoken(w, QAccessible::Description)));
}

void TestAccessibility::everyControlOfEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("FrmThang5") << "FrmThang5";
    for (PageId page : PageCatalog::ids())
        QTest::newRow(qPrintable(PageIds::name(page))) << PageIds::name(page);
}

void TestAccessibility::everyControlOfEveryWindow()
{
    QFETCH(QString, window);
    QWidget *root = this->window(window);
    QVERIFY(root);
    QList<QWidget *> controls {root};
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // The grid's lines and weekday boxes are drawing only; Qt's own parts of a control
        // (a pane's viewport and scroll bars) speak through the control.
        // Pages are children of the main window, but windows of their own.
        if (w->window() != root)
            continue;
        if (qobject_cast<GridLine *>(w) || qobject_cast<RoundedBox *>(w) || w->objectName().isEmpty()
            || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        controls << w;
    }
    QVERIFY(controls.size() > 1);
    for (QWidget *w : controls) {
        const QString where = w->objectName() + QLatin1Char(' ') + w->property("index").toString();
        const QString name = spoken(w, QAccessible::Name);
        QVERIFY2(hasVietnameseLetter(name), qPrintable(where + QStringLiteral(": \"") + name + QLatin1Char('"')));
        QVERIFY2(!name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n')) && name == name.trimmed(),
            qPrintable(where));
        // Whatever the reader can click, read or look at says what it does or holds.
        const bool acts = w == root || qobject_cast<QPushButton *>(w) || qobject_cast<PictureBox *>(w)
            || qobject_cast<UniTextBox *>(w)
            || (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor);
        if (acts)
            QVERIFY2(!spoken(w, QAccessible::Description).isEmpty(), qPrintable(where));
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
