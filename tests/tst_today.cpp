// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up date: the today label, the stored key, and which days open pages.

#include "model/links.h"
#include "model/texts.h"
#include "model/today.h"
#include "platform/clock.h"
#include "platform/contentstore.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/pagemanager.h"
#include "widgets/unilabel.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

class TestToday : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyAndText_data();
    void keyAndText();
    void everyDateOfTheYearMatchesOnlyInMay_data();
    void everyDateOfTheYearMatchesOnlyInMay();

    void startup_data();
    void startup();
    void todayLabelShowsBoxesThenTheStartupDay();
    void todayLabelUsesTheKeyNotTheClock();
    void todayLabelOutsideMayShowsOnlyTheBoxes();
    void todayLabelReopensClosedStartupPages();
    void startupFailureComesOverTheShownWindow_data();
    void startupFailureComesOverTheShownWindow();

private:
    void addDateRows();
    std::optional<TestSupport::Seams> m_seams;
    // Set once per test case from TestSupport::install(), and cleared in init() so each test reads
    // only its own events and boxes.
    TestSupport::Recorder *m_recorder = nullptr;
    // Built inside each test after the clock is set, and deleted in cleanup().
    FrmThang5 *m_window = nullptr;
};

void TestToday::initTestCase()
{
    m_recorder = &TestSupport::install();
}

void TestToday::init()
{
    m_seams.emplace();
    m_recorder->clear();
}

void TestToday::cleanup()
{
    // The window is deleted before the seams are reset, so it is gone before the clock and
    // redirects it was built with are removed.
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

// One table of dates for the key, the label and what start-up opens: each date once.
void TestToday::addDateRows()
{
    QTest::addColumn<QDate>("date");
    // The key joins day and month with no padding and no year: the 9 May row gives 95 and the 12
    // October row gives 1210.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // The matched May day, or 0 when the key is not a May key.
    QTest::addColumn<int>("day");
    QTest::addColumn<QStringList>("frontToBack"); // what start-up opens
    // How many links start-up opens.
    QTest::addColumn<int>("links");
    QTest::newRow("9 May 2014") << QDate(2014, 5, 9) << "95"
                                << " Hôm nay là 9/5/2014 " << 9 << QStringList {"Frm9"} << 0;
    QTest::newRow("1 May") << QDate(2014, 5, 1) << "15"
                           << " Hôm nay là 1/5/2014 " << 1 << QStringList {"Frm052013", "FrmHelp", "Frm1"} << 0;
    QTest::newRow("3 May") << QDate(2014, 5, 3) << "35"
                           << " Hôm nay là 3/5/2014 " << 3 << QStringList {"Frm2ThanhTD", "Frm3"} << 2;
    // 105 must give day 10 and not day 1, even though it begins with 1.
    QTest::newRow("10 May is not day 1") << QDate(2014, 5, 10) << "105"
                                         << " Hôm nay là 10/5/2014 " << 10 << QStringList {"Frm10"} << 0;
    QTest::newRow("11 May") << QDate(2014, 5, 11) << "115"
                            << " Hôm nay là 11/5/2014 " << 11 << QStringList {"Frm11"} << 0;
    QTest::newRow("15 May") << QDate(2014, 5, 15) << "155"
                            << " Hôm nay là 15/5/2014 " << 15 << QStringList {"Frm15"} << 0;
    // A different year gives the same key, since the year is not part of the key.
    QTest::newRow("13 May 2015") << QDate(2015, 5, 13) << "135"
                                 << " Hôm nay là 13/5/2015 " << 13 << QStringList {"FrmDucMeFatima", "Frm13"} << 1;
    QTest::newRow("31 May") << QDate(2014, 5, 31) << "315"
                            << " Hôm nay là 31/5/2014 " << 31 << QStringList {"FrmDucMeThamVieng", "Frm31"} << 0;
    QTest::newRow("1 June") << QDate(2014, 6, 1) << "16"
                            << " Hôm nay là 1/6/2014 " << 0 << QStringList {} << 0;
    QTest::newRow("12 October") << QDate(2014, 10, 12) << "1210"
                                << " Hôm nay là 12/10/2014 " << 0 << QStringList {} << 0;
    // 151 begins with 15 but ends in month 1, so it gives 0 and not day 15.
    QTest::newRow("15 January is not day 15") << QDate(2014, 1, 15) << "151"
                                              << " Hôm nay là 15/1/2014 " << 0 << QStringList {} << 0;
}

void TestToday::keyAndText_data()
{
    addDateRows();
}

void TestToday::keyAndText()
{
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, day);
    // key(), text() and matchingDay() are checked on the same row, so matchingDay() must read back
    // exactly what key() wrote.
    QCOMPARE(Today::key(date), key);
    QCOMPARE(Today::text(date), text);
    QCOMPARE(Today::matchingDay(key), day);
}

void TestToday::everyDateOfTheYearMatchesOnlyInMay_data()
{
    QTest::addColumn<int>("year");
    QTest::newRow("2014") << 2014;
    QTest::newRow("leap year 2016") << 2016;
}

void TestToday::everyDateOfTheYearMatchesOnlyInMay()
{
    QFETCH(int, year);
    // Walks each day until addDays() reaches the next year. The leap-year row adds 29 February to
    // the keys checked.
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
        // Only May days match, each to its own day number.
        const int expected = d.month() == 5 ? d.day() : 0;
        QVERIFY2(Today::matchingDay(Today::key(d)) == expected, qPrintable(d.toString(Qt::ISODate)));
        // The label has a space at each end and writes day and month without leading zeros.
        QVERIFY(Today::text(d) == QStringLiteral(" Hôm nay là %1/%2/%3 ").arg(d.day()).arg(d.month()).arg(year));
    }
}

void TestToday::startup_data()
{
    addDateRows();
}

void TestToday::startup()
{
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QStringList, frontToBack);
    QFETCH(int, links);
    // Set before the window is built, because todayKey() and the label are read straight after
    // construction.
    m_seams->setToday(date);
    m_window = new FrmThang5;
    QCOMPARE(m_window->todayKey(), key);
    REQUIRE_CHILD(UniLabel, today, m_window, QStringLiteral("UniLabel8"));
    QCOMPARE(today->caption(), text);
    // The start-up day's pages open once the main window is shown, not before.
    QVERIFY(m_window->pages().frontToBack().isEmpty());
    m_window->showCentred();
    // Start-up pages come from the event loop after showCentred(), so the test waits for them
    // before comparing.
    WAIT_FOR_STARTUP(m_window);
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), frontToBack);
    QCOMPARE(m_recorder->links.size(), links);
    // No row shows a box at start-up. links counts the links opened in the same pass.
    QVERIFY(m_recorder->boxes.isEmpty());
}

void TestToday::todayLabelShowsBoxesThenTheStartupDay()
{
    m_seams->setToday(QDate(2014, 5, 13));
    m_window = new FrmThang5;
    m_window->showCentred();
    WAIT_FOR_STARTUP(m_window);
    // Cleared after start-up so that only the click's events are compared.
    m_recorder->clear();
    REQUIRE_CHILD(QWidget, today, m_window, QStringLiteral("UniLabel8"));
    const Links::Link *hymns = Links::find(QStringLiteral("LinkHymnsFatima"));
    QVERIFY(hymns);
    QTest::mouseClick(today, Qt::LeftButton, {}, QPoint(5, 5));
    // The click shows the same two boxes as the title command, then opens the start-up day's link.
    QCOMPARE(m_recorder->events,
        (QStringList {"box:Welcome to Tavik!! ^^", "box:Kelderin", "link:" + QString::fromUtf8(hymns->address)}));
    QCOMPARE(m_recorder->boxes.at(0).icon, MessageBox::Icon::Information);
    // The first box's text has four lines joined by CR LF.
    QCOMPARE(m_recorder->boxes.at(0).text.split(QStringLiteral("\r\n")).size(), 4);
    QCOMPARE(m_recorder->boxes.at(0).text.split(QStringLiteral("\r\n")).first(),
        QStringLiteral("For more information, please contact:"));
    QCOMPARE(m_recorder->boxes.at(1).text, QStringLiteral("Thank You!! :-) :-D"));
    // Afterwards the open pages are the start-up pages, in start-up order.
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmDucMeFatima", "Frm13"}));
}

void TestToday::todayLabelUsesTheKeyNotTheClock()
{
    m_seams->setToday(QDate(2014, 5, 31));
    m_window = new FrmThang5;
    m_window->showCentred();
    WAIT_FOR_STARTUP(m_window);
    m_window->pages().closeAll();
    // The clock moves on after the window was built, but the click still goes by todayKey(), which
    // was fixed at construction.
    m_seams->setToday(QDate(2014, 6, 1));
    REQUIRE_CHILD(UniLabel, today, m_window, QStringLiteral("UniLabel8"));
    QTest::mouseClick(today, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_window->todayKey(), QStringLiteral("315"));
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmDucMeThamVieng", "Frm31"}));
    // The label keeps the text of the key's day, not the clock's day.
    QCOMPARE(today->caption(), QStringLiteral(" Hôm nay là 31/5/2014 "));
}

void TestToday::todayLabelOutsideMayShowsOnlyTheBoxes()
{
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    m_window->showCentred();
    WAIT_FOR_STARTUP(m_window);
    REQUIRE_CHILD(QWidget, today, m_window, QStringLiteral("UniLabel8"));
    QTest::mouseClick(today, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_recorder->events, (QStringList {"box:Welcome to Tavik!! ^^", "box:Kelderin"}));
    // Outside May the click opens no page.
    QVERIFY(m_window->pages().frontToBack().isEmpty());
}

void TestToday::todayLabelReopensClosedStartupPages()
{
    m_seams->setToday(QDate(2014, 5, 1));
    m_window = new FrmThang5;
    m_window->showCentred();
    WAIT_FOR_STARTUP(m_window);
    // Closing every page first shows that the click opens them again, in start-up order.
    m_window->pages().closeAll();
    QVERIFY(m_window->pages().frontToBack().isEmpty());
    REQUIRE_CHILD(QWidget, today, m_window, QStringLiteral("UniLabel8"));
    QTest::mouseClick(today, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"Frm052013", "FrmHelp", "Frm1"}));
}

void TestToday::startupFailureComesOverTheShownWindow_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the day's text is missing
    QTest::addColumn<QString>("warning");
    // Missing and undecodable files each log their own warning prefix before the day path.
    QTest::newRow("robustness: the day's text is missing") << QByteArray() << QStringLiteral("cannot load text ");
    QTest::newRow("robustness: the day's text is not UTF-8")
        << QByteArray("\xff\xfe\xfd") << QStringLiteral("cannot load text \\(not UTF-8\\) ");
}

// Started on a day whose text cannot be read, the reader sees the main window and the
// box that says what failed over it; the box does not come up alone before it.
void TestToday::startupFailureComesOverTheShownWindow()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QTemporaryDir scratch;
    QString file = QStringLiteral("/nonexistent/09.txt");
    // With no content, the redirect points at a path that cannot exist. Otherwise the bytes are
    // written to a file in a temporary directory that is removed when the test ends.
    if (!content.isEmpty()) {
        file = scratch.filePath(QStringLiteral("09.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // Redirected before the window is built, so reading dayPath(9) gives the file above.
    m_seams->redirect(Texts::dayPath(9), file);
    m_seams->setToday(QDate(2014, 5, 9));
    m_window = new FrmThang5;
    // Building the window alone must not show the failure box.
    QVERIFY(m_recorder->boxes.isEmpty());

    QList<bool> windowShown; // for each box, whether the main window was shown and exposed behind it
    // The handler records each box and, at that moment, whether the window and its native window
    // were visible and exposed.
    m_seams->answerBoxes([this, &windowShown](const MessageBox::Shown &shown) {
        m_recorder->boxes << shown;
        windowShown << (m_window->isVisible() && m_window->windowHandle() && m_window->windowHandle()->isVisible()
            && m_window->windowHandle()->isExposed());
    });
    // The warning column is a pattern, so the second row escapes its parentheses. The path is
    // escaped and appended, so the expected warning is not reported as a failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning + QRegularExpression::escape(Texts::dayPath(9))));
    m_window->showCentred();
    // showCentred() returns before the box: it comes from the event loop, over the exposed window.
    QVERIFY(m_recorder->boxes.isEmpty());
    WAIT_FOR_STARTUP(m_window);

    // Exactly one box came up, and the window was shown behind it.
    QCOMPARE(windowShown, QList<bool> {true});
    QCOMPARE(m_recorder->boxes.first().icon, MessageBox::Icon::Warning);
    QVERIFY2(m_recorder->boxes.first().text.contains(Texts::dayPath(9)), qPrintable(m_recorder->boxes.first().text));
    // The failed day opens no page.
    QVERIFY(m_window->pages().frontToBack().isEmpty());
}

QTEST_MAIN(TestToday)
#include "tst_today.moc"
