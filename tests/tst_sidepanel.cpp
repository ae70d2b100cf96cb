// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The side panel: every command's pages, links and message boxes, in order.

#include "model/links.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"

#include <QTest>

class TestSidePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void command_data();
    void command();
    void helpTwiceMakesOnePage();
    void topicPageAndHelpComeToTheFrontAgain();

private:
    std::optional<TestSupport::Seams> m_seams;
    // Set once in initTestCase() from TestSupport::install() and emptied in init(), so each test
    // sees only its own events.
    TestSupport::Recorder *m_recorder = nullptr;
    FrmThang5 *m_window = nullptr;
};

void TestSidePanel::initTestCase()
{
    m_recorder = &TestSupport::install();
}

void TestSidePanel::init()
{
    m_seams.emplace();
    // The clock is set before the window is built, since the window reads the day when it is made.
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    // Cleared after the window is built, so nothing recorded during its construction is compared
    // with a row's events.
    m_recorder->clear();
}

void TestSidePanel::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

void TestSidePanel::command_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("frontToBack");
    auto link = [](const char *id) {
        // A name the table lacks gives no address, and the comparison with what was opened fails.
        const Links::Link *found = Links::find(QString::fromLatin1(id));
        // Builds the same form the recorder uses for an opened link: link: followed by the table's
        // address.
        return QStringLiteral("link:")
            + (found ? QString::fromUtf8(found->address) : QStringLiteral("no link named %1").arg(QLatin1String(id)));
    };
    QTest::newRow("MUSIC 1") << "Music1" << QStringList {link("LinkHymnsFatima")} << QStringList {};
    QTest::newRow("MUSIC 2") << "Music2" << QStringList {link("LinkHymnsFlowersForMary2009")} << QStringList {};
    QTest::newRow("MUSIC 3") << "UniLabel12" << QStringList {link("LinkHymnsFlowersForMary3")} << QStringList {};
    QTest::newRow("UPDATE") << "Update" << QStringList {link("LinkUpdateFolder")} << QStringList {};
    QTest::newRow("author credit") << "Kelderin" << QStringList {link("LinkAuthorPage")} << QStringList {};
    // An empty events list means the click opened no link and showed no box. frontToBack lists
    // page names with the front page first.
    QTest::newRow("Help") << "UniLabel9" << QStringList {} << QStringList {"FrmHelp"};
    QTest::newRow("title") << "UniLabel2" << QStringList {"box:Welcome to Tavik!! ^^", "box:Kelderin"}
                           << QStringList {};
    // The topic rows open their page and Help, with Help in front of the topic page.
    QTest::newRow("month of Mary") << "UniLabel4" << QStringList {} << QStringList {"FrmHelp", "Frm052013"};
    QTest::newRow("prayer intentions") << "UniLabel6" << QStringList {} << QStringList {"FrmHelp", "FrmYCN"};
    // This row both shows a box, named in events by its title, and opens a page.
    QTest::newRow("book") << "UniLabel5" << QStringList {"box:Vesperon - May 2014"}
                          << QStringList {"FrmSachThangDucBa"};
    QTest::newRow("catechism") << "UniLabel11" << QStringList {} << QStringList {"FrmGiaoLy"};
    QTest::newRow("family year") << "UniLabel10" << QStringList {}
                                 << QStringList {"FrmHelp", "FrmNamPhucAmHoaDoiSongGiaDinh"};
}

void TestSidePanel::command()
{
    QFETCH(QString, control);
    QFETCH(QStringList, events);
    QFETCH(QStringList, frontToBack);
    // Finds the control in the window by the object name given in the row.
    REQUIRE_CHILD(QWidget, label, m_window, control);
    // (4, 4) lies inside each control, so the click lands on the control and not on the window.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(m_recorder->events, events);
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), frontToBack);
    // No command sets a caption: every page keeps the caption of its definition.
    for (PageId id : m_window->pages().frontToBack()) {
        const Page *page = m_window->pages().page(id);
        QVERIFY2(page, qPrintable(PageIds::name(id)));
        QCOMPARE(page->windowTitle(), page->definition().caption);
    }
    if (frontToBack.contains(QStringLiteral("FrmGiaoLy"))) {
        const Page *teaching = m_window->pages().page(PageId::Catechism);
        QVERIFY(teaching);
        // The catechism page's defined caption is also pinned to its exact text.
        QCOMPARE(teaching->windowTitle(), QStringLiteral("Giáo Lý Tháng 5 - 2014"));
    }
}

void TestSidePanel::helpTwiceMakesOnePage()
{
    REQUIRE_CHILD(QWidget, help, m_window, QStringLiteral("UniLabel9"));
    QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(4, 4));
    Page *first = m_window->pages().page(PageId::Help);
    QVERIFY(first);
    QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(4, 4));
    // The second click gives back the same Page object, and no second FrmHelp child is made.
    QCOMPARE(m_window->pages().page(PageId::Help), first);
    QCOMPARE(m_window->findChildren<Page *>(QStringLiteral("FrmHelp")).size(), 1);
}

void TestSidePanel::topicPageAndHelpComeToTheFrontAgain()
{
    REQUIRE_CHILD(QWidget, monthOfMary, m_window, QStringLiteral("UniLabel4"));
    REQUIRE_CHILD(QWidget, catechism, m_window, QStringLiteral("UniLabel11"));
    QTest::mouseClick(monthOfMary, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(catechism, Qt::LeftButton, {}, QPoint(4, 4));
    // The page opened last is in front.
    QCOMPARE(m_window->pages().frontToBack().first(), PageId::Catechism);
    QTest::mouseClick(monthOfMary, Qt::LeftButton, {}, QPoint(4, 4));
    // Clicking month of Mary again brings Help and its page back in front of the catechism page.
    QCOMPARE(
        TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmHelp", "Frm052013", "FrmGiaoLy"}));
}

QTEST_MAIN(TestSidePanel)
#include "tst_sidepanel.moc"
