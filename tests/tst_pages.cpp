// The page model, the page windows made from the catalogue, and what happens when a
// page cannot be made.

#include "app/frmthang5.h"
#include "content/scripture.h"
#include "content/texts.h"
#include "pages/bookpage.h"
#include "pages/helppage.h"
#include "pages/pagecatalog.h"
#include "pages/pagemanager.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/contentstore.h"
#include "platform/shapes.h"
#include "platform/twips.h"
#include "platform/unilabel.h"
#include "platform/unitextbox.h"
#include "testsupport.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyPageIsMadeFromItsDefinition_data();
    void everyPageIsMadeFromItsDefinition();
    void feastAndTopicPagesLayout_data();
    void feastAndTopicPagesLayout();
    void showingAnOpenPageMakesNoSecondWindow();
    void closedPageComesBackFresh();
    void reopenedPaneSharesItsPalette_data();
    void reopenedPaneSharesItsPalette();
    void pageFrameAndOwner();
    void unknownPageFails();

    void failingStepEndsTheCommandAndSaysWhy();
    void dayPageFailureNamesWhatIsWrong_data();
    void dayPageFailureNamesWhatIsWrong();

private:
    Page *show(const QString &name) { return TestSupport::showPage(m_window, name); }
    TestSupport::Recorder *m_recorder = nullptr;
    FrmThang5 *m_window = nullptr;
};

void TestPages::initTestCase()
{
    m_recorder = &TestSupport::install();
    Clock::setToday(QDate(2014, 6, 1));
}

void TestPages::init()
{
    m_window = new FrmThang5;
    m_window->showCentred();
    m_recorder->clear();
}

void TestPages::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestPages::everyPageIsMadeFromItsDefinition_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : PageCatalog::names())
        QTest::addRow("%s", qPrintable(name)) << name;
}

void TestPages::everyPageIsMadeFromItsDefinition()
{
    QFETCH(QString, name);
    const PageDefinition *d = PageCatalog::find(name);
    QVERIFY(d);
    Page *page = show(name);
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), d->caption);
    QCOMPARE(page->size(), Twips::size(d->clientWidth, d->clientHeight));
    QVERIFY(!page->windowIcon().isNull());
    QWidget *previous = nullptr;
    for (const ControlDefinition &c : d->controls) {
        QWidget *w = page->findChild<QWidget *>(c.name);
        QVERIFY2(w, qPrintable(c.name));
        const QRect stored = Twips::rect(c.left, c.top, c.width, c.height);
        QCOMPARE(w->pos(), stored.topLeft());
        if (auto *pane = qobject_cast<UniTextBox *>(w)) {
            QCOMPARE(pane->size(), stored.size());
            QCOMPARE(QFontInfo(pane->font()).family(), Fonts::substituteFor(QString::fromLatin1(c.font.face)));
            QCOMPARE(pane->font().pointSizeF(), c.font.points);
            QCOMPARE(pane->scrollBarCode(), c.scrollBar);
            QCOMPARE(pane->borderStyle(), c.borderStyle);
            QVERIFY(pane->isLocked());
            QVERIFY2(!pane->text().isEmpty(), "the pane holds the page's text");
            QCOMPARE(pane->verticalScrollBar()->value(), 0);
        } else if (auto *box = qobject_cast<PictureBox *>(w)) {
            QCOMPARE(box->border(), c.pictureBorder);
            if (c.autoSize && !box->picture().isNull())
                QCOMPARE(box->size(), box->picture().size() + QSize(2 * box->borderWidth(), 2 * box->borderWidth()));
            else
                QCOMPARE(box->size(), stored.size());
        } else if (auto *label = qobject_cast<UniLabel *>(w)) {
            QCOMPARE(label->caption(), c.caption);
            QCOMPARE(label->size(), stored.size());
        }
        // The definition's order is the keyboard order.
        if (previous && w->focusPolicy() != Qt::NoFocus)
            QCOMPARE(TestSupport::nextControl(previous), w);
        if (w->focusPolicy() != Qt::NoFocus)
            previous = w;
    }
    if (d->kind == PageKind::Reading)
        QCOMPARE(page->firstControl(), page->findChild<QWidget *>(d->controls.front().name));
}

void TestPages::feastAndTopicPagesLayout_data()
{
    // The layouts as the pages were drawn, in twips: caption, client area, and the
    // controls in keyboard order (name and rectangle; auto-sized boxes by their picture).
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::newRow("Frm052013") << "Frm052013"
                               << "Tháng 5" << QSize(13455, 8910) << QStringList {"UniTextBox1", "Picture1"}
                               << QList<QRect> {{0, 0, 6735, 8895}, {6720, 0, 6735, 7575}};
    QTest::newRow("FrmYCN") << "FrmYCN"
                            << "Y Cau Nguyen" << QSize(7425, 8805) << QStringList {"UniTextBox1", "Picture1"}
                            << QList<QRect> {{105, 5085, 7215, 3615}, {120, 120, 7215, 4900}};
    QTest::newRow("family year") << "FrmNamPhucAmHoaDoiSongGiaDinh"
                                 << "Nam Tân Phúc-Âm-Hóa Doi Song Gia Dinh" << QSize(13665, 7530)
                                 << QStringList {"Picture1", "UniTextBox1"}
                                 << QList<QRect> {{0, 0, 7530, 7530}, {7560, 0, 6135, 7575}};
    QTest::newRow("FrmGiaoLy") << "FrmGiaoLy"
                               << "Giáo Lý Tháng 5 - 2014" << QSize(11625, 9240) << QStringList {"UniTextBox1"}
                               << QList<QRect> {{0, 0, 11655, 9255}};
    QTest::newRow("Frm2ThanhTD") << "Frm2ThanhTD"
                                 << "Thannh Philipphe va Thanh Giacobe Tong Do" << QSize(14250, 7005)
                                 << QStringList {"UniTextBox1"} << QList<QRect> {{5040, 0, 9255, 6975}};
    QTest::newRow("FrmDucMeFatima") << "FrmDucMeFatima"
                                    << "Duc Me Fatima" << QSize(12510, 8370) << QStringList {"UniTextBox1", "Picture1"}
                                    << QList<QRect> {{0, 0, 6975, 8415}, {6960, 0, 5550, 8370}};
    QTest::newRow("FrmThangThien") << "FrmThangThien"
                                   << "Le Thang Thien" << QSize(12120, 7185) << QStringList {"UniTextBox1"}
                                   << QList<QRect> {{5520, 0, 6615, 7215}};
    QTest::newRow("FrmDucMeThamVieng") << "FrmDucMeThamVieng"
                                       << "Le Duc Me Tham Vieng" << QSize(13080, 6375) << QStringList {"UniTextBox1"}
                                       << QList<QRect> {{5040, 0, 8055, 6375}};
}

void TestPages::feastAndTopicPagesLayout()
{
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QStringList, order);
    QFETCH(QList<QRect>, rects);
    Page *p = show(page);
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), caption);
    QCOMPARE(p->size(), Twips::size(client.width(), client.height()));
    QWidget *previous = nullptr;
    for (int i = 0; i < order.size(); ++i) {
        QWidget *w = p->findChild<QWidget *>(order.at(i));
        QVERIFY2(w, qPrintable(order.at(i)));
        const QRect r = rects.at(i);
        QCOMPARE(w->pos(), Twips::point(r.x(), r.y()));
        auto *box = qobject_cast<PictureBox *>(w);
        const bool sizedByPicture
            = box && box->border() != PictureBox::Border::Sunken && page != QLatin1String("Frm052013");
        if (!sizedByPicture)
            QCOMPARE(w->size(), Twips::size(r.width(), r.height()));
        if (previous)
            QCOMPARE(TestSupport::nextControl(previous), w);
        else
            QCOMPARE(p->focusWidget(), w);
        previous = w;
    }
    if (page == QLatin1String("FrmNamPhucAmHoaDoiSongGiaDinh"))
        QCOMPARE(p->findChild<QWidget *>(QStringLiteral("Picture1"))->size(), QSize(502, 502));
    if (!p->definition().backPicture.isEmpty()) {
        // Unscaled from the top-left corner, its right edge under the text pane.
        const QImage picture(p->definition().backPicture);
        const QImage shown = p->grab().toImage();
        for (const QPoint at : {QPoint(0, 0), QPoint(100, 200), QPoint(300, 400)})
            QCOMPARE(shown.pixelColor(at), picture.pixelColor(at));
        QVERIFY(p->findChild<UniTextBox *>()->x() < picture.width());
    }
    if (page == QLatin1String("Frm052013")) {
        // The still picture is cut at the right and leaves a strip of the box below it.
        auto *box = p->findChild<PictureBox *>(QStringLiteral("Picture1"));
        QCOMPARE(box->width(), box->picture().width() - 7);
        QCOMPARE(box->height(), box->picture().height() + 16);
        auto *greeting = p->findChild<UniLabel *>(QStringLiteral("UniLabel1"));
        QCOMPARE(greeting->geometry(), Twips::rect(6840, 7680, 6615, 1080));
        QCOMPARE(greeting->caption(), QStringLiteral("AVE MARIA! Con dâng lời chào Mẹ!"));
        QCOMPARE(greeting->foreColor(), 0x000000FFu);
        QCOMPARE(greeting->backColor(), 0x0080FFFFu);
        QCOMPARE(QFontInfo(greeting->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(greeting->font().pointSizeF(), 18.0);
        QVERIFY(greeting->font().bold());
        QSignalSpy clicked(greeting, &UniLabel::clicked);
        QTest::mouseClick(greeting, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(m_window->pages().frontToBack(), QStringList {page});
        QVERIFY(m_recorder->events.isEmpty());
    }
    if (page == QLatin1String("FrmYCN")) {
        auto *pane = p->findChild<UniTextBox *>();
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(QFontInfo(pane->font()).family(), QStringLiteral("DejaVu Sans Condensed"));
        QVERIFY(pane->font().bold());
        // The whole text shows without a scroll bar.
        QCOMPARE(pane->verticalScrollBar()->maximum(), 0);
        QCOMPARE(p->findChild<PictureBox *>()->border(), PictureBox::Border::Sunken);
    }
}

void TestPages::showingAnOpenPageMakesNoSecondWindow()
{
    Page *a = show(QStringLiteral("Frm7"));
    Page *b = show(QStringLiteral("FrmGiaoLy"));
    auto *pane = a->findChild<UniTextBox *>();
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum() / 2);
    const int scrolled = pane->verticalScrollBar()->value();
    a->move(a->pos() + QPoint(30, 20));
    const QPoint moved = a->pos();
    QCOMPARE(m_window->pages().frontToBack(), (QStringList {"FrmGiaoLy", "Frm7"}));
    QCOMPARE(show(QStringLiteral("Frm7")), a);
    QCOMPARE(m_window->pages().frontToBack(), (QStringList {"Frm7", "FrmGiaoLy"}));
    QCOMPARE(m_window->findChildren<Page *>(QStringLiteral("Frm7")).size(), 1);
    QCOMPARE(a->pos(), moved);
    QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
    QVERIFY(b->isVisible());
}

void TestPages::closedPageComesBackFresh()
{
    Page *first = show(QStringLiteral("Frm8"));
    QVERIFY(m_window->pages().setCaption(QStringLiteral("Frm8"), QStringLiteral("Ngày 08/5/2014")));
    auto *pane = first->findChild<UniTextBox *>();
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
    first->move(first->pos() + QPoint(40, 40));
    QPointer<Page> gone = first;
    first->close();
    QTRY_VERIFY(gone.isNull());
    QVERIFY(m_window->pages().frontToBack().isEmpty());
    QString error;
    QVERIFY(!m_window->pages().setCaption(QStringLiteral("Frm8"), QStringLiteral("x"), &error));

    Page *again = show(QStringLiteral("Frm8"));
    QCOMPARE(again->windowTitle(), QString());
    QCOMPARE(again->findChild<UniTextBox *>()->verticalScrollBar()->value(), 0);
    QRect centred(QPoint(), again->size());
    centred.moveCenter(m_window->screen()->availableGeometry().center());
    QCOMPARE(again->pos(), centred.topLeft());
    QCOMPARE(again->focusWidget(), again->firstControl());
}

// The style caches scroll-bar pixmaps by palette: a pane that brought a new palette on
// every opening would grow the program's memory with each one, whatever its colours.
void TestPages::reopenedPaneSharesItsPalette_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("base");
    QTest::newRow("usual colours") << QStringLiteral("Frm10") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("blue on the active border")
        << QStringLiteral("FrmNamPhucAmHoaDoiSongGiaDinh") << QColor(Qt::blue) << Colors::fromBgr(Colors::activeBorder);
}

void TestPages::reopenedPaneSharesItsPalette()
{
    QFETCH(QString, name);
    QFETCH(QColor, text);
    QFETCH(QColor, base);
    auto keys = [this, &name] {
        Page *page = show(name);
        auto *pane = page->findChild<UniTextBox *>();
        QList<qint64> result {pane->palette().cacheKey(), pane->verticalScrollBar()->palette().cacheKey()};
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return result;
    };
    const QList<qint64> first = keys();
    QCOMPARE(keys(), first);
    const QPalette shown = show(name)->findChild<UniTextBox *>()->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(shown.color(group, QPalette::Text), text);
        QCOMPARE(shown.color(group, QPalette::Base), base);
    }
}

void TestPages::pageFrameAndOwner()
{
    Page *page = show(QStringLiteral("FrmThangThien"));
    QCOMPARE(page->parentWidget(), m_window);
    QVERIFY(page->isWindow());
    QCOMPARE(page->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = page->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(page->minimumSize(), page->maximumSize());
    QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!page->isModal());
    QVERIFY(m_window->isEnabled());
}

void TestPages::unknownPageFails()
{
    QString error;
    QVERIFY(!m_window->pages().showPage(QStringLiteral("FrmNoSuchPage"), &error));
    QVERIFY(error.contains(QStringLiteral("FrmNoSuchPage")));
}

void TestPages::failingStepEndsTheCommandAndSaysWhy()
{
    // The Fatima page's text is missing: day 13 opens its reading page, then stops.
    const QString path = Texts::pagePath(QStringLiteral("FrmDucMeFatima"));
    ContentStore::redirect(path, QStringLiteral("/nonexistent/FrmDucMeFatima.txt"));
    ContentStore::clearReports();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load text.*FrmDucMeFatima")));
    QTest::mouseClick(TestSupport::control(m_window, QStringLiteral("Label9")), Qt::LeftButton, {}, QPoint(5, 10));
    ContentStore::clearRedirects();

    QCOMPARE(m_window->pages().frontToBack(), QStringList {"Frm13"});
    QCOMPARE(m_window->pages().page(QStringLiteral("Frm13"))->windowTitle(), QStringLiteral("Ngày 13/5/2014"));
    QVERIFY2(m_recorder->links.isEmpty(), "the steps after the failed one do not run");
    QCOMPARE(m_recorder->boxes.size(), 1);
    QCOMPARE(m_recorder->boxes.first().icon, MessageBox::Icon::Warning);
    QVERIFY(m_recorder->boxes.first().text.contains(QStringLiteral("FrmDucMeFatima")));

    // Nothing is lost: the program goes on, and the page opens once its content is back.
    QTest::mouseClick(TestSupport::control(m_window, QStringLiteral("Label9")), Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(m_window->pages().frontToBack(), (QStringList {"FrmDucMeFatima", "Frm13"}));
    QCOMPARE(m_recorder->links.size(), 1);
}

void TestPages::dayPageFailureNamesWhatIsWrong_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QByteArray>("content"); // empty: the resource is missing
    QTest::addColumn<QStringList>("says");

    QTest::newRow("robustness: the book's devotion of the day is missing")
        << Texts::bookPath(15) << QByteArray() << QStringList {Texts::bookPath(15)};
    QTest::newRow("robustness: a verse of the Gospel is missing")
        << QStringLiteral(":/content/scripture/vi/john.txt") << QByteArray("13:16 Một.\n13:18 Ba.\n")
        << QStringList {QStringLiteral("ngày 15"), QStringLiteral("PHÚC ÂM: Ga 13, 16-20"), QStringLiteral("Ga 13,17")};
    QTest::newRow("robustness: a stored verse line is broken")
        << QStringLiteral(":/content/scripture/vi/acts.txt") << QByteArray("13:13 Một.\nmười bốn\n")
        << QStringList {
               QStringLiteral("ngày 15"), QStringLiteral("BÀI ĐỌC I: Cv 13, 13-25"), QStringLiteral("mười bốn")};
}

// A day page whose reading cannot be put together fails like a page whose text is
// missing, and the box names what is wrong rather than the day's own file.
void TestPages::dayPageFailureNamesWhatIsWrong()
{
    QFETCH(QString, resource);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, says);
    QTemporaryDir scratch;
    QString file = QStringLiteral("/nonexistent/verses.txt");
    if (!content.isEmpty()) {
        file = scratch.filePath(QStringLiteral("verses.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    ContentStore::redirect(resource, file);
    ContentStore::clearReports();
    Scripture::clearCache();
    if (content.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load text")));
    QString error;
    const bool shown = m_window->pages().showPage(QStringLiteral("Frm15"), &error);
    ContentStore::clearRedirects();
    Scripture::clearCache();

    QVERIFY(!shown);
    for (const QString &words : says)
        QVERIFY2(error.contains(words), qPrintable(error));
    QVERIFY2(!error.contains(Texts::dayPath(15)), qPrintable(error));
    QVERIFY(m_window->pages().showPage(QStringLiteral("Frm15"), &error));
}

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
