// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a click on each day number does, and what start-up does on the two days whose
// start-up record differs.

#include "model/dayactions.h"
#include "model/links.h"
#include "model/mainwindowlayout.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"

#include <QTest>

namespace {

// Each address is compared with each opened URL in its fully encoded form, so a table entry
// matches only if it is stored in that form.
QString linkAddress(const char *id)
{
    // A name the table lacks gives no address, and the comparison with what was opened fails.
    const Links::Link *link = Links::find(QString::fromLatin1(id));
    return link ? QString::fromUtf8(link->address) : QStringLiteral("no link named %1").arg(QLatin1String(id));
}

// The day is padded to two digits, so day 9 gives "Ngày 09/5/2014".
QString dayTitle(int day)
{
    return QStringLiteral("Ngày %1/5/2014").arg(day, 2, 10, QLatin1Char('0'));
}

} // namespace

// Each test function and data row builds its own FrmThang5 on fresh seams. It then checks which
// pages end up open, in what order from front to back, and which links the recorder caught.
class TestDayActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickOpensTheDaysPages_data();
    void clickOpensTheDaysPages();
    void startupOpensTheDaysPages_data();
    void startupOpensTheDaysPages();
    void secondClickRunsTheWholeListAgain();
    void closedDayPageComesBackWithItsTitle();

private:
    void addRows(bool startup);
    // Held in an optional so that init can build new seams for each row and cleanup can drop them,
    // which keeps a date set in one row out of the next.
    std::optional<TestSupport::Seams> m_seams;
    // Installed once for the whole run. It collects the opened links and the message boxes, and
    // init clears it for each row.
    TestSupport::Recorder *m_recorder = nullptr;
    FrmThang5 *m_window = nullptr;
};

void TestDayActions::initTestCase()
{
    m_recorder = &TestSupport::install();
}

void TestDayActions::init()
{
    m_seams.emplace();
    m_recorder->clear();
}

// Works even when a row failed before making a window, because deleting a null pointer does
// nothing.
void TestDayActions::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

// Builds one row for each of the 31 days. By default only the day's own page opens and no link is
// opened. The cases below list the days that open extra pages or links.
void TestDayActions::addRows(bool startup)
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("frontToBack");
    QTest::addColumn<QStringList>("links");
    for (int day = 1; day <= 31; ++day) {
        const QString page = QStringLiteral("Frm%1").arg(day);
        QStringList pages {page};
        QStringList links;
        switch (day) {
        case 1:
            // Day 1 is the only day whose page order differs between a click and start-up. Day 3
            // differs only in its second link.
            pages = startup ? QStringList {"Frm052013", "FrmHelp", page} : QStringList {"FrmHelp", "Frm052013", page};
            break;
        case 3:
            pages = {"Frm2ThanhTD", page};
            links = {
                linkAddress("LinkSongPhilip"), linkAddress(startup ? "LinkApostlesPlaylistTrack8" : "LinkSongJames")};
            break;
        case 13:
            pages = {"FrmDucMeFatima", page};
            links = {linkAddress("LinkHymnsFatima")};
            break;
        case 14:
            links = {linkAddress("LinkSongMatthias")};
            break;
        case 29:
            pages = {"FrmThangThien", page};
            links = {linkAddress("LinkSongAscension")};
            break;
        case 31:
            pages = {"FrmDucMeThamVieng", page};
            break;
        default:
            break;
        }
        QTest::addRow("day %d", day) << day << pages << links;
    }
}

void TestDayActions::clickOpensTheDaysPages_data()
{
    addRows(false);
}

void TestDayActions::clickOpensTheDaysPages()
{
    QFETCH(int, day);
    QFETCH(QStringList, frontToBack);
    QFETCH(QStringList, links);
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    // The label is looked up by the object name that MainWindowLayout gives the day, so a renamed
    // label fails REQUIRE_CHILD.
    const char *name = MainWindowLayout::dayLabel(day).name;
    REQUIRE_CHILD(QWidget, label, m_window, QString::fromLatin1(name));
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 10));

    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), frontToBack);
    const Page *dayPage = m_window->pages().page(PageIds::day(day));
    QVERIFY(dayPage);
    QCOMPARE(dayPage->windowTitle(), dayTitle(day));
    QStringList opened;
    for (const QUrl &url : m_recorder->links)
        opened << url.toString(QUrl::FullyEncoded);
    QCOMPARE(opened, links);
    // No message box may appear on any click.
    QVERIFY(m_recorder->boxes.isEmpty());
}

void TestDayActions::startupOpensTheDaysPages_data()
{
    addRows(true);
}

// Today is set to the row's day in May, so the window opens that day's pages on its own at
// start-up.
void TestDayActions::startupOpensTheDaysPages()
{
    QFETCH(int, day);
    QFETCH(QStringList, frontToBack);
    QFETCH(QStringList, links);
    m_seams->setToday(QDate(2014, 5, day));
    m_window = new FrmThang5;
    // Nothing opens before the main window is shown; then the pages come up in front of it.
    QVERIFY(m_window->pages().frontToBack().isEmpty());
    QVERIFY(m_recorder->links.isEmpty());
    m_window->showCentred();
    QVERIFY(m_window->isVisible());
    WAIT_FOR_STARTUP(m_window);
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), frontToBack);
    const Page *dayPage = m_window->pages().page(PageIds::day(day));
    QVERIFY(dayPage);
    QCOMPARE(dayPage->windowTitle(), dayTitle(day));
    // The page in front must be a child of the main window.
    const Page *front = m_window->pages().page(m_window->pages().frontToBack().first());
    QVERIFY(front);
    QCOMPARE(front->parentWidget(), m_window);
    QStringList opened;
    for (const QUrl &url : m_recorder->links)
        opened << url.toString(QUrl::FullyEncoded);
    QCOMPARE(opened, links);
}

// Clicks the label named Label9, whose pages are those of day 13. It brings the day page to the
// front and clicks again. The second click restores the Fatima page to the front, reuses the same
// Page object and opens the link again, so two links are recorded in all.
void TestDayActions::secondClickRunsTheWholeListAgain()
{
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    REQUIRE_CHILD(QWidget, day13, m_window, QStringLiteral("Label9"));
    QTest::mouseClick(day13, Qt::LeftButton, {}, QPoint(5, 10));
    Page *fatima = m_window->pages().page(PageId::Fatima);
    QVERIFY(fatima);
    m_window->pages().showPage(PageIds::day(13));
    QCOMPARE(m_window->pages().frontToBack().first(), PageIds::day(13));
    QTest::mouseClick(day13, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmDucMeFatima", "Frm13"}));
    QCOMPARE(m_window->pages().page(PageId::Fatima), fatima);
    QCOMPARE(m_recorder->links.size(), 2);
}

// Label81 opens day 9. After the page is closed the manager no longer holds it. A new click must
// build a new Page with the same title.
void TestDayActions::closedDayPageComesBackWithItsTitle()
{
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    REQUIRE_CHILD(QWidget, day9, m_window, QStringLiteral("Label81"));
    QTest::mouseClick(day9, Qt::LeftButton, {}, QPoint(5, 10));
    QPointer<Page> first = m_window->pages().page(PageIds::day(9));
    QVERIFY(first);
    first->close();
    QVERIFY(!m_window->pages().page(PageIds::day(9)));
    QTest::mouseClick(day9, Qt::LeftButton, {}, QPoint(5, 10));
    Page *again = m_window->pages().page(PageIds::day(9));
    // The QPointer first may have become null when the page closed. Either way the new page cannot
    // be equal to it.
    QVERIFY(again && again != first);
    QCOMPARE(again->windowTitle(), dayTitle(9));
}

// This test builds widgets, so it needs the full application and not the GUI-less one.
QTEST_MAIN(TestDayActions)
#include "tst_dayactions.moc"
