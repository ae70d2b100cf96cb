// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page windows as windows: one of each, shown again in front, made fresh after
// closing, sharing their palette when reopened, owned by the main window, and restacked
// once the window system has shown them.

#include "platform/colors.h"
#include "tests/support/testsupport.h"
#include "tests/support/windowtest.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"
#include "widgets/unitextbox.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

class TestPageWindows : public TestSupport::WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showingAnOpenPageMakesNoSecondWindow();
    void closedPageComesBackFresh();
    void reopenedPaneSharesItsPalette_data();
    void reopenedPaneSharesItsPalette();
    void pageFrameAndOwner();
    void pagesRestackOnceTheWindowSystemShowsThem();
};

void TestPageWindows::initTestCase()
{
    installSeams();
}

void TestPageWindows::init()
{
    openWindow();
}

void TestPageWindows::cleanup()
{
    closeWindow();
}

void TestPageWindows::showingAnOpenPageMakesNoSecondWindow()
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

void TestPageWindows::closedPageComesBackFresh()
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
void TestPageWindows::reopenedPaneSharesItsPalette_data()
{
    QTest::addColumn<PageId>("id");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("base");
    QTest::newRow("usual colours") << PageIds::day(10) << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("blue on the active border")
        << PageId::FamilyYear << QColor(Qt::blue) << Color(Color::System::ActiveBorder).toQColor();
}

void TestPageWindows::reopenedPaneSharesItsPalette()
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

void TestPageWindows::pageFrameAndOwner()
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

// A window system may focus a page it maps late, after the command raised the next one.
// Once it has shown every page of the command, the page shown last is in front again:
// at once, not after a delay.
void TestPageWindows::pagesRestackOnceTheWindowSystemShowsThem()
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

QTEST_MAIN(TestPageWindows)
#include "tst_pagewindows.moc"
