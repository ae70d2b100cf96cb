// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main calendar window: its controls, how it is drawn, what a click does,
// and its frame.

#include "model/mainwindowlayout.h"
#include "platform/clock.h"
#include "platform/contentstore.h"
#include "platform/twips.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"
#include "widgets/shapes.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace MainWindowLayout;

namespace {

QColor rgb(quint32 bgr)
{
    // Reads a 0x00BBGGRR value with red in the low byte: 0xC0FFFF gives red 255, green 255, blue
    // 192.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString rowName(const char *name, int index)
{
    // Plain name when there is no index, otherwise "name(index)", e.g. "Label41(2)".
    return index == noIndex ? QString::fromLatin1(name) : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Cell of a day in the month grid: 1 May 2014 is a Thursday.
QRect cellOf(int day)
{
    // Sunday is column 0 and 1 May sits in column 4, hence the offset of 3: day 1 → row 0, column
    // 4; day 4 → row 1, column 0; day 31 → row 4, column 6.
    const int row = (day + 3) / 7;
    const int column = (day + 3) % 7;
    // Twips: column 4 starts at 120 + 4 × 2160 = 8760, row 3 at 1200 + 3 × 1560 = 5880.
    return Twips::rect(120 + 2160 * column, 1200 + 1560 * row, 2160, 1560);
}

} // namespace

// Each test gets a window built and shown in init under fresh seams, on 1 June 2014; cleanup
// deletes it before the seams go.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrameAndSize();
    void holdsEveryControlOnce();
    void labelsMatchTheirTable_data();
    void labelsMatchTheirTable();
    void linesAndBoxesMatchTheirTable_data();
    void linesAndBoxesMatchTheirTable();
    void dayNumbersSitInTheirCells_data();
    void dayNumbersSitInTheirCells();
    void rendering();

    void dayNumberClickEmitsItsDay_data();
    void dayNumberClickEmitsItsDay();
    void otherClicksDoNothing_data();
    void otherClicksDoNothing();
    void narrowDayFiveLabel();

    void brokenPictureIsReportedOnceAndTheWindowComesUp();
    void closingTheWindowEndsTheProgramsPages();

private:
    std::optional<TestSupport::Seams> m_seams;
    TestSupport::Recorder *m_recorder = nullptr;
    FrmThang5 *m_window = nullptr;
};

void TestMainWindow::initTestCase()
{
    m_recorder = &TestSupport::install();
}

void TestMainWindow::init()
{
    // Set before the window is built, so start-up runs on this day.
    m_seams.emplace();
    // A date outside May: nothing opens at start-up.
    m_seams->setToday(QDate(2014, 6, 1));
    m_recorder->clear();
    m_window = new FrmThang5;
    m_window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindow::cleanup()
{
    // The window goes before the seams, so its teardown still runs under them.
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

void TestMainWindow::windowFrameAndSize()
{
    // The title names May 2014 although the fake today is in June.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vesperon - May 2014"));
    // Minimum, maximum and current size are equal, so the window cannot be resized.
    QCOMPARE(m_window->size(), QSize(1023, 638));
    QCOMPARE(m_window->minimumSize(), QSize(1023, 638));
    QCOMPARE(m_window->maximumSize(), QSize(1023, 638));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(m_window->windowType(), Qt::Window);
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->windowIcon().availableSizes().size(), 3);
    // The window uses a custom pixmap cursor, not a standard shape.
    QCOMPARE(m_window->cursor().shape(), Qt::BitmapCursor);
}

void TestMainWindow::holdsEveryControlOnce()
{
    QSet<QString> seen;
    const QList<QWidget *> children = m_window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        // The index property marks control-array members; without it the key is the bare name.
        const QVariant index = w->property("index");
        const QString key = rowName(w->objectName().toLatin1().constData(), index.isValid() ? index.toInt() : noIndex);
        QVERIFY2(!seen.contains(key), qPrintable(key + QStringLiteral(" twice")));
        seen.insert(key);
    }
    // 136 counts direct children only; the class counts below use findChildren, which searches
    // recursively.
    QCOMPARE(children.size(), 136);
    QCOMPARE(m_window->findChildren<GridLine *>().size(), 21);
    QCOMPARE(m_window->findChildren<RoundedBox *>().size(), 7);
    QCOMPARE(m_window->findChildren<PlainLabel *>().size(), 62);
}

void TestMainWindow::labelsMatchTheirTable_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(labels().size()); ++i)
        QTest::addRow("%s", qPrintable(rowName(labels()[i].name, labels()[i].index))) << i;
}

void TestMainWindow::labelsMatchTheirTable()
{
    QFETCH(int, row);
    const LabelDef &d = labels()[row];
    REQUIRE_CHILD(UniLabel, label, m_window, QString::fromLatin1(d.name), d.index);
    // A label must be a PlainLabel exactly when its table row says Plain.
    QCOMPARE(qobject_cast<PlainLabel *>(label) != nullptr, d.kind == LabelKind::Plain);
    const QRect stored = Twips::rect(d.left, d.top, d.width, d.height);
    QCOMPARE(label->pos(), stored.topLeft());
    if (d.autoSize) {
        // Sized to the caption: the stored size, grown only when the caption needs it.
        QVERIFY(label->width() >= stored.width() && label->height() >= stored.height());
        // Example: a caption wider than the stored size widens the label, while the stored height
        // stays if it is the larger one.
        QCOMPARE(label->size(), label->captionSize().expandedTo(stored.size()));
    } else {
        QCOMPARE(label->size(), stored.size());
    }
    if (d.role != LabelRole::Today)
        QCOMPARE(label->caption(), QString::fromUtf8(d.caption));
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(label->font().pointSizeF(), d.font.points);
    QVERIFY(label->font().bold());
    QCOMPARE(label->foreColor(), d.foreColor);
    // Only a row whose back colour is not the transparent value draws a background, and that is
    // compared in its drawn() form.
    QCOMPARE(label->isTransparent(), d.backColor == transparent);
    if (d.backColor != transparent)
        QCOMPARE(label->backColor(), d.backColor.drawn());
    QCOMPARE(label->alignment(), d.alignment);
    QCOMPARE(label->border(), d.border);
    // The Default pointer gives the arrow; any other pointer gives the custom bitmap cursor.
    QCOMPARE(label->cursor().shape(), d.pointer == Pointer::Default ? Qt::ArrowCursor : Qt::BitmapCursor);
}

void TestMainWindow::linesAndBoxesMatchTheirTable_data()
{
    QTest::addColumn<bool>("isLine");
    QTest::addColumn<int>("row");
    // Lines and boxes share one data table; isLine picks which table the row index refers to.
    for (int i = 0; i < int(lines().size()); ++i)
        QTest::addRow("%s", qPrintable(rowName(lines()[i].name, lines()[i].index))) << true << i;
    for (int i = 0; i < int(boxes().size()); ++i)
        QTest::addRow("%s", qPrintable(rowName(boxes()[i].name, boxes()[i].index))) << false << i;
}

void TestMainWindow::linesAndBoxesMatchTheirTable()
{
    QFETCH(bool, isLine);
    QFETCH(int, row);
    if (isLine) {
        const LineDef &d = lines()[row];
        REQUIRE_CHILD(GridLine, line, m_window, QString::fromLatin1(d.name), d.index);
        QCOMPARE(line->from(), Twips::point(d.x1, d.y1));
        QCOMPARE(line->to(), Twips::point(d.x2, d.y2));
        // Grid lines are horizontal or vertical, so one of the two sizes is a single pixel.
        QVERIFY(line->width() == 1 || line->height() == 1);
        QCOMPARE(line->color(), d.color);
    } else {
        const BoxDef &d = boxes()[row];
        REQUIRE_CHILD(RoundedBox, box, m_window, QString::fromLatin1(d.name), d.index);
        QCOMPARE(box->geometry(), Twips::rect(d.left, d.top, d.width, d.height));
        QCOMPARE(box->fillColor(), d.fill);
    }
}

void TestMainWindow::dayNumbersSitInTheirCells_data()
{
    QTest::addColumn<int>("day");
    for (int day = 1; day <= 31; ++day)
        QTest::addRow("day %d", day) << day;
}

void TestMainWindow::dayNumbersSitInTheirCells()
{
    QFETCH(int, day);
    const LabelDef *number = nullptr;
    // Keeps the last row whose day matches, whatever its role.
    for (const LabelDef &d : labels()) {
        if (d.day == day)
            number = &d;
    }
    QVERIFY(number);
    QCOMPARE(QString::fromUtf8(number->caption), QString::number(day));
    const QRect cell = cellOf(day);
    const QRect label = Twips::rect(number->left, number->top, number->width, number->height);
    QVERIFY2(cell.contains(label.topLeft()), "the number stands in its own cell");
    // Each number sits 120 twips below the top of its cell.
    QCOMPARE(label.top(), cell.top() + Twips::toPx(120));
    // Sundays are days 4, 11, 18 and 25; BGR 0x0000FF is red and 0xFF00FF is magenta.
    const bool sunday = (day + 3) % 7 == 0;
    QCOMPARE(number->foreColor, sunday ? Color::bgr(0x0000FF) : Color::bgr(0xFF00FF));
    QCOMPARE(number->pointer, Pointer::BookHand);
}

void TestMainWindow::rendering()
{
    const QImage image = m_window->grab().toImage();
    QCOMPARE(image.size(), QSize(1023, 638));
    const QColor red(255, 0, 0), cyan(0, 255, 255);
    // Red around the Sunday column, cyan inside the grid.
    QCOMPARE(image.pixelColor(Twips::toPx(120), 300), red);
    QCOMPARE(image.pixelColor(Twips::toPx(2280), 300), red);
    QCOMPARE(image.pixelColor(Twips::toPx(10920), 300), cyan);
    QCOMPARE(image.pixelColor(Twips::toPx(15240), 500), cyan);
    // y = 5880 twips is the top of row 3 (1200 + 3 × 1560): red at x 60 inside the Sunday column,
    // cyan further right.
    QCOMPARE(image.pixelColor(60, Twips::toPx(5880)), red);
    QCOMPARE(image.pixelColor(400, Twips::toPx(5880)), cyan);
    QCOMPARE(image.pixelColor(200, Twips::toPx(1200)), red);
    QCOMPARE(image.pixelColor(800, Twips::toPx(1200)), cyan);
    // Weekday box fills, beside their names.
    QCOMPARE(image.pixelColor(Twips::toPx(360) + 5, Twips::toPx(720) + 12), rgb(0xC0FFFF));
    QCOMPARE(image.pixelColor(Twips::toPx(2520) + 5, Twips::toPx(705) + 12), rgb(0xC0FFC0));
    // The picture shows unscaled from the top-left corner in the empty first-row box.
    const QImage picture(QString::fromLatin1(backPicture));
    QCOMPARE(picture.size(), QSize(1023, 650));
    for (const QPoint p : {QPoint(250, 100), QPoint(400, 150), QPoint(560, 170)})
        QCOMPARE(image.pixelColor(p), picture.pixelColor(p));
    // The Vietnamese caption of 1 May is drawn in red.
    int captionRed = 0;
    // x 8880 lies in column 4 (8760–10920) and y 1800 in row 0, the cell of 1 May.
    const QRect caption = Twips::rect(8880, 1800, 2055, 255);
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            captionRed += image.pixelColor(x, y) == red;
    QVERIFY2(captionRed > 40, "caption text is drawn");
}

void TestMainWindow::dayNumberClickEmitsItsDay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("day");
    for (const LabelDef &d : labels()) {
        // Only day-number rows become data rows.
        if (d.role == LabelRole::DayNumber)
            QTest::addRow("%s day %d", d.name, d.day) << QString::fromLatin1(d.name) << d.day;
    }
}

void TestMainWindow::dayNumberClickEmitsItsDay()
{
    QFETCH(QString, name);
    QFETCH(int, day);
    REQUIRE_CHILD(QWidget, label, m_window, name, TestSupport::noIndex);
    QSignalSpy days(m_window, &FrmThang5::dayClicked);
    // (5, 10) lies inside the label.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(days.count(), 1);
    QCOMPARE(days.first().first().toInt(), day);
    // The clicked day's page is among the open pages.
    QVERIFY(m_window->pages().frontToBack().contains(PageIds::day(day)));
}

void TestMainWindow::otherClicksDoNothing_data()
{
    QTest::addColumn<QPoint>("at");
    auto centreOf = [](const char *name, int index) {
        for (const LabelDef &d : labels()) {
            if (qstrcmp(d.name, name) == 0 && d.index == index)
                return Twips::rect(d.left, d.top, d.width, d.height).center();
        }
        // An unmatched name gives (0, 0), the window's corner.
        return QPoint();
    };
    QTest::newRow("lunar date of day 1") << centreOf("Label41", 2);
    QTest::newRow("lunar date of day 12") << centreOf("Label58", 3);
    QTest::newRow("caption of 13 May") << centreOf("UniLabel7", 9);
    QTest::newRow("Sunday caption") << centreOf("UniLabel3", 20);
    QTest::newRow("month title") << centreOf("UniLabel7", 0);
    QTest::newRow("weekday name") << centreOf("UniLabel1", 3);
    // 30 twips inside the corner of the weekday box.
    QTest::newRow("weekday box edge") << Twips::point(360 + 30, 720 + 30);
    // x 4440 = 120 + 2 × 2160, the vertical line between columns 1 and 2.
    QTest::newRow("grid line") << Twips::point(4440, 5000);
    QTest::newRow("empty first-row box") << QPoint(300, 150);
    // Day 20 is in row 3, column 2, whose cell starts at (4440, 5880), so (6000, 7200) falls
    // inside it.
    QTest::newRow("empty space in the cell of day 20") << Twips::point(6000, 7200);
    QTest::newRow("window surface outside the grid") << QPoint(5, 630);
}

void TestMainWindow::otherClicksDoNothing()
{
    QFETCH(QPoint, at);
    QSignalSpy days(m_window, &FrmThang5::dayClicked);
    // A point on bare window surface has no child, so the window itself takes the click in its own
    // coordinates.
    QWidget *target = m_window->childAt(at);
    const QPoint local = target ? target->mapFrom(m_window, at) : at;
    QTest::mouseClick(target ? target : m_window, Qt::LeftButton, {}, local);
    QCOMPARE(days.count(), 0);
    QVERIFY(m_window->pages().frontToBack().isEmpty());
    QVERIFY(m_recorder->events.isEmpty());
}

void TestMainWindow::narrowDayFiveLabel()
{
    REQUIRE_CHILD(QWidget, five, m_window, QStringLiteral("Label6"), TestSupport::noIndex);
    // The label for day 5 is 15 px wide; x 20 falls past it, and x 7 falls inside it.
    QCOMPARE(five->width(), 15);
    QSignalSpy days(m_window, &FrmThang5::dayClicked);
    // Where the other numbers would still be clickable, day 5 is not.
    const QPoint beyond = five->geometry().topLeft() + QPoint(20, 10);
    QWidget *hit = m_window->childAt(beyond);
    QVERIFY(hit != five);
    QTest::mouseClick(hit ? hit : m_window, Qt::LeftButton, {}, hit ? hit->mapFrom(m_window, beyond) : beyond);
    QCOMPARE(days.count(), 0);
    QTest::mouseClick(five, Qt::LeftButton, {}, QPoint(7, 10));
    QCOMPARE(days.count(), 1);
}

void TestMainWindow::brokenPictureIsReportedOnceAndTheWindowComesUp()
{
    QTemporaryFile broken;
    QVERIFY(broken.open());
    broken.write("this is no JPEG picture");
    broken.close();
    const QString path = QString::fromLatin1(backPicture);
    // Reads of the background picture now get the broken file.
    m_seams->redirect(path, broken.fileName());
    // Counts the messages that mention the picture's file name.
    m_seams->countMessages(QStringLiteral("main-background.jpg"));
    {
        // Two windows each load the broken picture; the first is never shown.
        FrmThang5 first;
        FrmThang5 second;
        second.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QVERIFY(TestSupport::control(&second, QStringLiteral("Label66")));
        QVERIFY(!second.grab().isNull());
    }
    // One message in all, though two windows loaded the picture.
    QCOMPARE(m_seams->countedMessages(), 1);
    QVERIFY(ContentStore::reportedPaths().contains(path));
}

void TestMainWindow::closingTheWindowEndsTheProgramsPages()
{
    REQUIRE_CHILD(QWidget, dayOne, m_window, QStringLiteral("Label66"));
    // Clicking day 1 opens its three pages, the help page among them.
    QTest::mouseClick(dayOne, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(m_window->pages().frontToBack().size(), 3);
    // QPointer shows when the help page object is destroyed.
    QPointer<Page> help = m_window->pages().page(PageId::Help);
    QVERIFY(help && help->isVisible());
    QVERIFY(m_window->close());
    QVERIFY(m_window->pages().frontToBack().isEmpty());
    // Destruction comes later, so the check polls.
    QTRY_VERIFY(help.isNull());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
