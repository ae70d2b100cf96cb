// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page model, the page windows made from the catalogue, and what happens when a
// page cannot be made.

#include "model/pagecatalog.h"

#include "model/scripture.h"
#include "model/texts.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/contentstore.h"
#include "platform/twips.h"
#include "tests/support/testsupport.h"
#include "widgets/bookpage.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/helppage.h"
#include "widgets/pagemanager.h"
#include "widgets/shapes.h"
#include "widgets/uniframe.h"
#include "widgets/unilabel.h"
#include "widgets/unitextbox.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>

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
    void pagesRestackOnceTheWindowSystemShowsThem();

    void failingStepEndsTheCommandAndSaysWhy();
    void dayPageFailureNamesWhatIsWrong_data();
    void dayPageFailureNamesWhatIsWrong();
    void textThatDoesNotReadFailsLikeAMissingOne_data();
    void textThatDoesNotReadFailsLikeAMissingOne();

private:
    Page *show(PageId id) { return TestSupport::showPage(m_window, id); }
    std::optional<TestSupport::Seams> m_seams;
    TestSupport::Recorder *m_recorder = nullptr;
    FrmThang5 *m_window = nullptr;
};

void TestPages::initTestCase()
{
    m_recorder = &TestSupport::install();
}

void TestPages::init()
{
    m_seams.emplace();
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    m_window->showCentred();
    m_recorder->clear();
}

void TestPages::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

void TestPages::everyPageIsMadeFromItsDefinition_data()
{
    QTest::addColumn<PageId>("id");
    for (PageId id : PageCatalog::ids())
        QTest::addRow("%s", qPrintable(PageIds::name(id))) << id;
}

void TestPages::everyPageIsMadeFromItsDefinition()
{
    QFETCH(PageId, id);
    const PageDefinition *d = PageCatalog::find(id);
    QVERIFY(d);
    Page *page = show(id);
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), d->caption);
    QCOMPARE(page->size(), Twips::size(d->clientWidth, d->clientHeight));
    QVERIFY(!page->windowIcon().isNull());
    QVERIFY2(!d->controls.empty(), "every page is made from its controls' definitions");
    QList<QWidget *> made;
    for (const ControlDefinition &c : d->controls) {
        const QString where = QStringLiteral("%1[%2]").arg(c.name).arg(c.index);
        REQUIRE_CHILD(QWidget, w, page, c.name, c.index);
        made << w;
        // Inside the frame it names, or on the page itself.
        QWidget *parent = c.parent.isEmpty() ? page : TestSupport::control(page, c.parent);
        QVERIFY2(parent && w->parentWidget() == parent, qPrintable(where));
        const QRect stored = Twips::rect(c.left, c.top, c.width, c.height);
        QCOMPARE(w->pos(), stored.topLeft());
        if (auto *pane = qobject_cast<UniTextBox *>(w)) {
            QCOMPARE(c.kind, ControlKind::TextPane);
            QCOMPARE(pane->size(), stored.size());
            QVERIFY2(c.font, "a text pane names its font");
            QCOMPARE(QFontInfo(pane->font()).family(), Fonts::substituteFor(QString::fromLatin1(c.font->face)));
            QCOMPARE(pane->font().pointSizeF(), c.font->points);
            QCOMPARE(pane->scrollBars(), c.scrollBars);
            QCOMPARE(pane->border(), c.border);
            QCOMPARE(pane->palette().color(QPalette::Text), c.foreColor.toQColor());
            QCOMPARE(pane->palette().color(QPalette::Base), c.backColor.drawn().toQColor());
            QVERIFY(pane->isLocked());
            QVERIFY2(!pane->text().isEmpty(), "the pane holds the page's text");
            QCOMPARE(pane->verticalScrollBar()->value(), 0);
        } else if (auto *box = qobject_cast<PictureBox *>(w)) {
            QCOMPARE(c.kind, ControlKind::Picture);
            QCOMPARE(box->border(), c.border);
            if (c.autoSize && !box->picture().isNull())
                QCOMPARE(box->size(), box->picture().size() + QSize(2 * box->borderWidth(), 2 * box->borderWidth()));
            else
                QCOMPARE(box->size(), stored.size());
        } else if (auto *label = qobject_cast<UniLabel *>(w)) {
            QCOMPARE(c.kind, ControlKind::Label);
            QCOMPARE(label->caption(), c.caption);
            QCOMPARE(label->size(), stored.size());
            QCOMPARE(label->foreColor(), c.foreColor);
            QCOMPARE(label->isTransparent(), c.backColor.isTransparent());
            if (!c.backColor.isTransparent())
                QCOMPARE(label->backColor(), c.backColor.drawn());
            QCOMPARE(label->alignment(), c.alignment);
            QCOMPARE(label->border(), c.border);
            QVERIFY(c.font);
            QCOMPARE(QFontInfo(label->font()).family(), Fonts::substituteFor(QString::fromLatin1(c.font->face)));
            QCOMPARE(label->font().pointSizeF(), c.font->points);
        } else if (auto *frame = qobject_cast<UniFrame *>(w)) {
            QCOMPARE(c.kind, ControlKind::Frame);
            QCOMPARE(frame->caption(), c.caption);
            QCOMPARE(frame->size(), stored.size());
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            QCOMPARE(qobject_cast<DayButton *>(button) != nullptr, c.kind == ControlKind::DayButton);
            QVERIFY(c.kind == ControlKind::Button || c.kind == ControlKind::DayButton);
            QCOMPARE(button->text(), c.caption);
            QCOMPARE(button->size(), stored.size());
            QVERIFY(!button->autoDefault());
            if (c.font)
                QCOMPARE(button->font().pointSizeF(), c.font->points);
            QCOMPARE(button->cursor().shape(), c.pointer ? Qt::BitmapCursor : page->cursor().shape());
        } else {
            QFAIL(qPrintable(QStringLiteral("%1 is of no kind a page has").arg(where)));
        }
    }
    // The keyboard order: by tabIndex, equal ones in the order of the list; the first has the focus.
    std::vector<qsizetype> order;
    for (qsizetype i = 0; i < made.size(); ++i) {
        if (made.at(i)->focusPolicy() != Qt::NoFocus)
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
        [d](qsizetype a, qsizetype b) { return d->controls.at(a).tabIndex < d->controls.at(b).tabIndex; });
    QVERIFY2(!order.empty(), "every page has a control that takes the keyboard");
    QCOMPARE(page->firstControl(), made.at(order.front()));
    for (std::size_t i = 1; i < order.size(); ++i)
        QCOMPARE(TestSupport::nextControl(made.at(order.at(i - 1))), made.at(order.at(i)));
    // Labels and frames never take the keyboard.
    for (qsizetype i = 0; i < made.size(); ++i) {
        const ControlKind kind = d->controls.at(i).kind;
        if (kind == ControlKind::Label || kind == ControlKind::Frame)
            QCOMPARE(made.at(i)->focusPolicy(), Qt::NoFocus);
    }
}

void TestPages::feastAndTopicPagesLayout_data()
{
    // The layouts as the pages were drawn, in twips: caption, client area, and the
    // controls in keyboard order (name and rectangle; auto-sized boxes by their picture).
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<QRect>>("rects");
    // What only some pages have: a picture of a fixed size in pixels, a box that keeps its
    // drawn rectangle and cuts its picture (box size minus picture size), a greeting label
    // (its caption and rectangle), a pane whose whole text shows without a scroll bar in a
    // bold face, and a picture drawn sunken. Empty (a 0x0 size) where the page has none.
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("boxMinusPicture");
    QTest::addColumn<QString>("greeting");
    QTest::addColumn<QRect>("greetingRect");
    QTest::addColumn<QString>("wholeTextFace");
    QTest::addColumn<QString>("sunkenPicture");
    QTest::newRow("Frm052013") << PageId::MonthOfMary << "Tháng 5" << QSize(13455, 8910)
                               << QStringList {"UniTextBox1", "Picture1"}
                               << QList<QRect> {{0, 0, 6735, 8895}, {6720, 0, 6735, 7575}} << QSize(0, 0)
                               << QSize(-7, 16) << QStringLiteral("AVE MARIA! Con dâng lời chào Mẹ!")
                               << QRect(6840, 7680, 6615, 1080) << QString() << QString();
    QTest::newRow("FrmYCN") << PageId::Intentions << "Y Cau Nguyen" << QSize(7425, 8805)
                            << QStringList {"UniTextBox1", "Picture1"}
                            << QList<QRect> {{105, 5085, 7215, 3615}, {120, 120, 7215, 4900}} << QSize(0, 0)
                            << QSize(0, 0) << QString() << QRect() << QStringLiteral("DejaVu Sans Condensed")
                            << QStringLiteral("Picture1");
    QTest::newRow("family year") << PageId::FamilyYear << "Nam Tân Phúc-Âm-Hóa Doi Song Gia Dinh" << QSize(13665, 7530)
                                 << QStringList {"Picture1", "UniTextBox1"}
                                 << QList<QRect> {{0, 0, 7530, 7530}, {7560, 0, 6135, 7575}} << QSize(502, 502)
                                 << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("FrmGiaoLy") << PageId::Catechism << "Giáo Lý Tháng 5 - 2014" << QSize(11625, 9240)
                               << QStringList {"UniTextBox1"} << QList<QRect> {{0, 0, 11655, 9255}} << QSize(0, 0)
                               << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("Frm2ThanhTD") << PageId::Apostles << "Thannh Philipphe va Thanh Giacobe Tong Do"
                                 << QSize(14250, 7005) << QStringList {"UniTextBox1"}
                                 << QList<QRect> {{5040, 0, 9255, 6975}} << QSize(0, 0) << QSize(0, 0) << QString()
                                 << QRect() << QString() << QString();
    QTest::newRow("FrmDucMeFatima") << PageId::Fatima << "Duc Me Fatima" << QSize(12510, 8370)
                                    << QStringList {"UniTextBox1", "Picture1"}
                                    << QList<QRect> {{0, 0, 6975, 8415}, {6960, 0, 5550, 8370}} << QSize(0, 0)
                                    << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("FrmThangThien") << PageId::Ascension << "Le Thang Thien" << QSize(12120, 7185)
                                   << QStringList {"UniTextBox1"} << QList<QRect> {{5520, 0, 6615, 7215}} << QSize(0, 0)
                                   << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("FrmDucMeThamVieng") << PageId::Visitation << "Le Duc Me Tham Vieng" << QSize(13080, 6375)
                                       << QStringList {"UniTextBox1"} << QList<QRect> {{5040, 0, 8055, 6375}}
                                       << QSize(0, 0) << QSize(0, 0) << QString() << QRect() << QString() << QString();
}

void TestPages::feastAndTopicPagesLayout()
{
    QFETCH(PageId, page);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QStringList, order);
    QFETCH(QList<QRect>, rects);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, boxMinusPicture);
    QFETCH(QString, greeting);
    QFETCH(QRect, greetingRect);
    QFETCH(QString, wholeTextFace);
    QFETCH(QString, sunkenPicture);
    Page *p = show(page);
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), caption);
    QCOMPARE(p->size(), Twips::size(client.width(), client.height()));
    QWidget *previous = nullptr;
    for (int i = 0; i < order.size(); ++i) {
        REQUIRE_CHILD(QWidget, w, p, order.at(i));
        const QRect r = rects.at(i);
        QCOMPARE(w->pos(), Twips::point(r.x(), r.y()));
        auto *box = qobject_cast<PictureBox *>(w);
        const bool sizedByPicture = box && box->border() != Border::Sunken && boxMinusPicture.isNull();
        if (!sizedByPicture)
            QCOMPARE(w->size(), Twips::size(r.width(), r.height()));
        if (previous)
            QCOMPARE(TestSupport::nextControl(previous), w);
        else
            QCOMPARE(p->focusWidget(), w);
        previous = w;
    }
    if (!pictureSize.isNull()) {
        REQUIRE_CHILD(QWidget, picture, p, QStringLiteral("Picture1"));
        QCOMPARE(picture->size(), pictureSize);
    }
    if (!p->definition().backPicture.isEmpty()) {
        // Unscaled from the top-left corner, its right edge under the text pane.
        const QImage picture(p->definition().backPicture);
        const QImage shown = p->grab().toImage();
        for (const QPoint at : {QPoint(0, 0), QPoint(100, 200), QPoint(300, 400)})
            QCOMPARE(shown.pixelColor(at), picture.pixelColor(at));
        REQUIRE_CHILD(UniTextBox, pane, p);
        QVERIFY(pane->x() < picture.width());
    }
    if (!boxMinusPicture.isNull()) {
        // The still picture is cut at the right and leaves a strip of the box below it.
        REQUIRE_CHILD(PictureBox, box, p, QStringLiteral("Picture1"));
        QCOMPARE(box->size() - box->picture().size(), boxMinusPicture);
    }
    if (!greeting.isEmpty()) {
        REQUIRE_CHILD(UniLabel, label, p, QStringLiteral("UniLabel1"));
        QCOMPARE(label->geometry(),
            Twips::rect(greetingRect.x(), greetingRect.y(), greetingRect.width(), greetingRect.height()));
        QCOMPARE(label->caption(), greeting);
        QCOMPARE(label->foreColor(), Color::bgr(0x0000FF));
        QCOMPARE(label->backColor(), Color::bgr(0x80FFFF));
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(label->font().pointSizeF(), 18.0);
        QVERIFY(label->font().bold());
        QSignalSpy clicked(label, &UniLabel::clicked);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(m_window->pages().frontToBack(), QList<PageId> {page});
        QVERIFY(m_recorder->events.isEmpty());
    }
    if (!wholeTextFace.isEmpty()) {
        REQUIRE_CHILD(UniTextBox, pane, p);
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(QFontInfo(pane->font()).family(), wholeTextFace);
        QVERIFY(pane->font().bold());
        // The whole text shows without a scroll bar.
        QCOMPARE(pane->verticalScrollBar()->maximum(), 0);
    }
    if (!sunkenPicture.isEmpty()) {
        REQUIRE_CHILD(PictureBox, picture, p, sunkenPicture);
        QCOMPARE(picture->border(), Border::Sunken);
    }
}

void TestPages::showingAnOpenPageMakesNoSecondWindow()
{
    Page *a = show(PageIds::day(7));
    Page *b = show(PageId::Catechism);
    QVERIFY(a && b);
    REQUIRE_CHILD(UniTextBox, pane, a);
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum() / 2);
    const int scrolled = pane->verticalScrollBar()->value();
    a->move(a->pos() + QPoint(30, 20));
    const QPoint moved = a->pos();
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmGiaoLy", "Frm7"}));
    QCOMPARE(show(PageIds::day(7)), a);
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"Frm7", "FrmGiaoLy"}));
    QCOMPARE(m_window->findChildren<Page *>(QStringLiteral("Frm7")).size(), 1);
    QCOMPARE(a->pos(), moved);
    QCOMPARE(pane->verticalScrollBar()->value(), scrolled);
    QVERIFY(b->isVisible());
}

void TestPages::closedPageComesBackFresh()
{
    Page *first = show(PageIds::day(8));
    QVERIFY(m_window->pages().setCaption(PageIds::day(8), QStringLiteral("Ngày 08/5/2014")));
    REQUIRE_CHILD(UniTextBox, pane, first);
    pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
    first->move(first->pos() + QPoint(40, 40));
    QPointer<Page> gone = first;
    first->close();
    QTRY_VERIFY(gone.isNull());
    QVERIFY(m_window->pages().frontToBack().isEmpty());
    QString error;
    QVERIFY(!m_window->pages().setCaption(PageIds::day(8), QStringLiteral("x"), &error));

    Page *again = show(PageIds::day(8));
    QVERIFY(again);
    QCOMPARE(again->windowTitle(), QString());
    REQUIRE_CHILD(UniTextBox, againPane, again);
    QCOMPARE(againPane->verticalScrollBar()->value(), 0);
    QRect centred(QPoint(), again->size());
    centred.moveCenter(m_window->screen()->availableGeometry().center());
    QCOMPARE(again->pos(), centred.topLeft());
    QCOMPARE(again->focusWidget(), again->firstControl());
}

// The style caches scroll-bar pixmaps by palette: a pane that brought a new palette on
// every opening would grow the program's memory with each one, whatever its colours.
void TestPages::reopenedPaneSharesItsPalette_data()
{
    QTest::addColumn<PageId>("id");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("base");
    QTest::newRow("usual colours") << PageIds::day(10) << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("blue on the active border")
        << PageId::FamilyYear << QColor(Qt::blue) << Color(Color::System::ActiveBorder).toQColor();
}

void TestPages::reopenedPaneSharesItsPalette()
{
    QFETCH(PageId, id);
    QFETCH(QColor, text);
    QFETCH(QColor, base);
    auto keys = [this, id] {
        Page *page = show(id);
        auto *pane = TestSupport::requireChild<UniTextBox>(page);
        if (!pane)
            return QList<qint64>();
        QList<qint64> result {pane->palette().cacheKey(), pane->verticalScrollBar()->palette().cacheKey()};
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return result;
    };
    const QList<qint64> first = keys();
    QCOMPARE(keys(), first);
    REQUIRE_CHILD(UniTextBox, shownPane, show(id));
    const QPalette shown = shownPane->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(shown.color(group, QPalette::Text), text);
        QCOMPARE(shown.color(group, QPalette::Base), base);
    }
}

void TestPages::pageFrameAndOwner()
{
    Page *page = show(PageId::Ascension);
    QVERIFY(page);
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
    // Only a name that comes in as text can be unknown: it has no id.
    QString error;
    QVERIFY(!PageIds::fromName(u"FrmNoSuchPage", &error));
    QVERIFY(error.contains(QStringLiteral("FrmNoSuchPage")));
}

// A window system may focus a page it maps late, after the command raised the next one.
// Once it has shown every page of the command, the page shown last is in front again:
// at once, not after a delay.
void TestPages::pagesRestackOnceTheWindowSystemShowsThem()
{
    PageManager &pages = m_window->pages();
    QVERIFY(pages.showPage(PageId::MonthOfMary));
    QVERIFY(pages.showPage(PageId::Help));
    Page *monthOfMary = pages.page(PageId::MonthOfMary);
    Page *help = pages.page(PageId::Help);
    QVERIFY(monthOfMary && help);
    QVERIFY(help->windowHandle());
    QVERIFY2(!help->windowHandle()->isExposed(), "the window system has not shown the help page yet");
    pages.restackWhenShown({PageId::MonthOfMary, PageId::Help});
    monthOfMary->activateWindow(); // the window system focuses the page it mapped first

    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(help));
    QCOMPARE(TestSupport::pageNames(pages.frontToBack()), (QStringList {"FrmHelp", "Frm052013"}));
}

void TestPages::failingStepEndsTheCommandAndSaysWhy()
{
    // The Fatima page's text is missing: day 13 opens its reading page, then stops.
    const QString path = Texts::pagePath(QStringLiteral("FrmDucMeFatima"));
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("FrmDucMeFatima.txt"));
    m_seams->redirect(path, file);
    REQUIRE_CHILD(QWidget, day13, m_window, QStringLiteral("Label9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load text.*FrmDucMeFatima")));
    QTest::mouseClick(day13, Qt::LeftButton, {}, QPoint(5, 10));

    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), QStringList {"Frm13"});
    const Page *day13Page = m_window->pages().page(PageIds::day(13));
    QVERIFY(day13Page);
    QCOMPARE(day13Page->windowTitle(), QStringLiteral("Ngày 13/5/2014"));
    QVERIFY2(m_recorder->links.isEmpty(), "the steps after the failed one do not run");
    QCOMPARE(m_recorder->boxes.size(), 1);
    QCOMPARE(m_recorder->boxes.first().icon, MessageBox::Icon::Warning);
    QVERIFY(m_recorder->boxes.first().text.contains(QStringLiteral("FrmDucMeFatima")));

    // Nothing is lost: the program goes on, and the page opens once its content is back.
    QVERIFY(QFile::copy(path, file));
    QTest::mouseClick(day13, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmDucMeFatima", "Frm13"}));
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
    const QString file = scratch.filePath(QStringLiteral("verses.txt"));
    if (!content.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    m_seams->redirect(resource, file);
    if (content.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load text")));
    QString error;
    QVERIFY(!m_window->pages().showPage(PageIds::day(15), &error));
    for (const QString &words : says)
        QVERIFY2(error.contains(words), qPrintable(error));
    QVERIFY2(!error.contains(Texts::dayPath(15)), qPrintable(error));

    // With the stored text in its place again, the page opens.
    QFile::remove(file);
    QVERIFY(QFile::copy(resource, file));
    m_seams->redirect(resource, file);
    QVERIFY(m_window->pages().showPage(PageIds::day(15), &error));
}

void TestPages::textThatDoesNotReadFailsLikeAMissingOne_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says"); // what is wrong with the file

    // A small day text of the right form: the head block, then sections of one line.
    const QByteArray head = "15/05/14 THỨ NĂM TUẦN 4 PS\nGa 13,16-20\n\n";
    auto section = [](const QByteArray &title) {
        return "      ___________†___________\n___________" + title + "___________\n\nMột dòng.\n\n\n";
    };
    const QByteArray meditation = section("5 Phút Lời Chúa");
    const QByteArray readings = section("BÀI ĐỌC");
    const QByteArray story = section("LẼ SỐNG");
    QFile book(Texts::bookPath(15));
    QVERIFY(book.open(QIODevice::ReadOnly));
    const QByteArray bookStart = book.read(10); // an empty line and the blanks before the heading

    const QString day = Texts::dayPath(15);
    QTest::newRow("robustness: a day text without its story")
        << PageIds::day(15) << day << head + meditation + readings << QStringLiteral("thiếu mục \"LẼ SỐNG\"");
    QTest::newRow("robustness: a day text with its sections out of order") << PageIds::day(
        15) << day << head + readings + meditation + story << QStringLiteral("mục \"BÀI ĐỌC\" không đúng chỗ");
    QTest::newRow("robustness: a day text without its head block")
        << PageIds::day(15) << day << meditation + readings + story << QStringLiteral("khối đầu không đúng");
    QTest::newRow("robustness: a day text cut short")
        << PageIds::day(15) << day << (head + meditation + readings + story).chopped(4)
        << QStringLiteral("văn bản bị cắt ngang");
    for (const PageId page : {PageIds::day(15), PageId::Book}) {
        const QByteArray name = PageIds::name(page).toLatin1();
        QTest::addRow("robustness: %s, a book devotion of 10 bytes", name.data())
            << page << Texts::bookPath(15) << bookStart << QStringLiteral("văn bản bị cắt ngang");
        QTest::addRow("robustness: %s, a book devotion without its heading", name.data())
            << page << Texts::bookPath(15) << QByteArray("\n\n\n    ĐỨC MẸ\n\nMột dòng.\n")
            << QStringLiteral("thiếu dòng tiêu đề");
        QTest::addRow("robustness: %s, a book devotion with nothing after its title", name.data())
            << page << Texts::bookPath(15) << QByteArray("\n    NGÀY MƯỜI LĂM\n\n    ĐỨC MẸ\n\n")
            << QStringLiteral("thiếu lời bài");
    }
}

// A stored text that is there but does not read as its kind of text (a part missing,
// or cut short) fails as a missing one does, and the box names the file and what is
// wrong with it rather than showing a pane with part of it or nothing.
void TestPages::textThatDoesNotReadFailsLikeAMissingOne()
{
    QFETCH(PageId, page);
    QFETCH(QString, resource);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("text.txt"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    m_seams->redirect(resource, file);
    QString error;
    QVERIFY(!m_window->pages().showPage(page, &error));
    QVERIFY2(error.contains(resource + QStringLiteral(": ") + says), qPrintable(error));
    QVERIFY(!m_window->pages().page(page));
    // With the stored text back (a copy of it), the page opens again.
    const QString copy = scratch.filePath(QStringLiteral("stored.txt"));
    QVERIFY(QFile::copy(resource, copy));
    m_seams->redirect(resource, copy);
    QVERIFY2(m_window->pages().showPage(page, &error), qPrintable(error));
}

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
