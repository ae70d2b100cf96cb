// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: the focus ring of the main window over the days and the clickable
// labels, and the keys every page takes.

#include "model/bookcontrols.h"
#include "model/mainwindowlayout.h"
#include "platform/clock.h"
#include "tests/support/testsupport.h"
#include "widgets/bookpage.h"
#include "widgets/focusring.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"
#include "widgets/unilabel.h"
#include "widgets/unitextbox.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace MainWindowLayout;

namespace {

// Scans the whole label table for the row with the day-number role and the given day; qFatal ends
// the run when none matches, so the reference returned always names a real row.
const LabelDef &dayNumber(int day)
{
    for (const LabelDef &d : labels()) {
        if (d.role == LabelRole::DayNumber && d.day == day)
            return d;
    }
    qFatal("no day number %d", day);
}

// The labels Tab reaches after the grid, in table order.
QStringList labelStops()
{
    QStringList names;
    for (const LabelDef &d : labels()) {
        // Only Today and Command rows are kept, in the order labels() yields them; day numbers and
        // every other role are not Tab stops.
        if (d.role == LabelRole::Today || d.role == LabelRole::Command)
            names << QString::fromLatin1(d.name);
    }
    return names;
}

// What a command left behind: the open pages front to back, and the boxes and links in order.
struct Outcome
{
    // Page names of the open pages, taken from the page manager's front-to-back list.
    QStringList pages;
    // A copy of the recorder's events at the moment of the snapshot.
    QStringList events;
    // The int argument of each dayClicked emission, in the order they came.
    QList<int> daysClicked;
};

} // namespace

// Each test builds its own FrmThang5 through newWindow under fresh seams from init, and cleanup
// deletes it; tests that compare a click with a key build two windows in turn, and newWindow
// deletes the first.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsDrawnBeforeTheFirstKey();
    void arrowsAndHomeMoveTheRing_data();
    void arrowsAndHomeMoveTheRing();
    void enterOrSpaceOnADayDoesWhatItsClickDoes_data();
    void enterOrSpaceOnADayDoesWhatItsClickDoes();
    void tabGoesOnToTheLabelsAndBack();
    void enterOnALabelDoesWhatItsClickDoes_data();
    void enterOnALabelDoesWhatItsClickDoes();

    void escAndCtrlWCloseThePage_data();
    void escAndCtrlWCloseThePage();
    void bookButtonsArePressedWithEnterAndSpace_data();
    void bookButtonsArePressedWithEnterAndSpace();

private:
    // A new main window started on \a today, shown, with its start-up command run; nullptr
    // when that did not come in time.
    FrmThang5 *newWindow(const QDate &today);
    // Snapshots the window's open pages and the recorder's events, then adds the days the given
    // spy caught.
    Outcome outcome(const QSignalSpy &days) const;
    // The name of the control the focus ring is on; a name no control has when there is no ring.
    QString focusedName() const;
    // Shows the page through TestSupport and waits for it to become the application's active
    // window; a timeout only warns, so the caller's own checks then fail.
    Page *activePage(PageId id);

    // Optional so that each test gets a freshly built one in init and drops it in cleanup; the
    // fake today is set on it before a window is built.
    std::optional<TestSupport::Seams> m_seams;
    TestSupport::Recorder *m_recorder = nullptr;
    // Owned by the test: deleted in cleanup, or by newWindow before it builds the next one.
    FrmThang5 *m_window = nullptr;
};

void TestKeyboard::initTestCase()
{
    // Installed once for the whole run; init only clears it between tests.
    m_recorder = &TestSupport::install();
}

void TestKeyboard::init()
{
    m_seams.emplace();
    m_recorder->clear();
}

void TestKeyboard::cleanup()
{
    // The window goes before the seams, so its teardown still runs under them.
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

FrmThang5 *TestKeyboard::newWindow(const QDate &today)
{
    // Deleting the previous window lets one test build a second window from the same state.
    delete m_window;
    // Set before construction, so the new window starts on this day.
    m_seams->setToday(today);
    m_window = new FrmThang5;
    m_window->showCentred();
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("the main window was not shown");
    // The start-up day's pages open from the event loop; the test starts from them.
    if (!QTest::qWaitFor([this] { return m_window->hasStartedUp(); }, TestSupport::startupTimeoutMs))
        return nullptr;
    // Cleared after start-up, so the recorder holds only what the test itself does from here on.
    m_recorder->clear();
    return m_window;
}

QString TestKeyboard::focusedName() const
{
    const QWidget *focused = m_window->focusedControl();
    // Falls back to a text no objectName can match, so comparisons fail visibly instead of
    // crashing on null.
    return focused ? focused->objectName() : QStringLiteral("(no focus ring)");
}

Outcome TestKeyboard::outcome(const QSignalSpy &days) const
{
    Outcome o {TestSupport::pageNames(m_window->pages().frontToBack()), m_recorder->events, {}};
    // Each spy entry is the argument list of one emission; its first argument is the day.
    for (const QList<QVariant> &args : days)
        o.daysClicked << args.first().toInt();
    return o;
}

Page *TestKeyboard::activePage(PageId id)
{
    // showPage may give null; then there is nothing to wait for and null is returned.
    Page *page = TestSupport::showPage(m_window, id);
    // The page's keys work once the window system has made it the active window.
    if (page && !QTest::qWaitFor([page] { return QApplication::activeWindow() == page; }))
        qWarning("page %s is not active: %s is", qPrintable(PageIds::name(id)),
            QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none");
    return page;
}

void TestKeyboard::nothingIsDrawnBeforeTheFirstKey()
{
    // 1 June 2014 is outside May, so no start-up pages open.
    QVERIFY(newWindow(QDate(2014, 6, 1)));
    const QImage before = m_window->grab().toImage();
    // Before any key there is neither a FocusRing child nor a focused control.
    QVERIFY(!m_window->findChild<FocusRing *>());
    QVERIFY(!m_window->focusedControl());

    // Outside May the ring starts on day 1, so Right lands on day 2.
    QTest::keyClick(m_window, Qt::Key_Right);
    REQUIRE_CHILD(FocusRing, ring, m_window);
    QVERIFY(ring->isVisible());
    REQUIRE_CHILD(QWidget, day2, m_window, QString::fromLatin1(dayNumber(2).name));
    QCOMPARE(m_window->focusedControl(), day2);
    QVERIFY(ring->geometry().contains(day2->geometry()));
    // Drawn around the day, and nowhere else.
    const QImage after = m_window->grab().toImage();
    QVERIFY(after != before);
    // Samples every third pixel in both directions; each one that changed must lie inside the
    // ring's geometry.
    for (int y = 0; y < after.height(); y += 3) {
        for (int x = 0; x < after.width(); x += 3) {
            if (after.pixel(x, y) != before.pixel(x, y))
                QVERIFY2(ring->geometry().contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // The ring lets the mouse through to the day number under it.
    QCOMPARE(m_window->childAt(day2->geometry().center()), day2);
}

void TestKeyboard::arrowsAndHomeMoveTheRing_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("day");
    const QDate june(2014, 6, 1);
    // Outside May the first key starts from day 1 (Right gives 2); in May it starts from today
    // (13, Left gives 12).
    QTest::newRow("first key outside May starts from day 1") << june << QList<int> {Qt::Key_Right} << 2;
    QTest::newRow("first key in May starts from today") << QDate(2014, 5, 13) << QList<int> {Qt::Key_Left} << 12;
    // Right and Left run on across rows: Saturday 3 ends its row and Sunday 4 begins the next.
    QTest::newRow("Saturday to Sunday") << QDate(2014, 5, 3) << QList<int> {Qt::Key_Right} << 4;
    QTest::newRow("Sunday back to Saturday") << QDate(2014, 5, 4) << QList<int> {Qt::Key_Left} << 3;
    // Two Downs from day 1 step a week each: 1 → 8 → 15.
    QTest::newRow("down a week") << june << QList<int> {Qt::Key_Down, Qt::Key_Down} << 15;
    QTest::newRow("up a week") << QDate(2014, 5, 20) << QList<int> {Qt::Key_Up} << 13;
    QTest::newRow("before the first stays") << june << QList<int> {Qt::Key_Left, Qt::Key_Up} << 1;
    QTest::newRow("up from the first row stays") << QDate(2014, 5, 3) << QList<int> {Qt::Key_Up} << 3;
    // Moves leave the ring where it is when there is no day to go to: Down from 30 would give 37,
    // Right from 31 would give 32.
    QTest::newRow("down from the last row stays") << QDate(2014, 5, 30) << QList<int> {Qt::Key_Down} << 30;
    QTest::newRow("after the last stays") << QDate(2014, 5, 31) << QList<int> {Qt::Key_Right} << 31;
    // 24 + 7 = 31 still exists, so this Down moves.
    QTest::newRow("down to the last day") << QDate(2014, 5, 24) << QList<int> {Qt::Key_Down} << 31;
    // Home goes back to today in May, whatever the year, and to day 1 outside May, even from a
    // label.
    QTest::newRow("Home in May") << QDate(2014, 5, 13) << QList<int> {Qt::Key_Down, Qt::Key_Right, Qt::Key_Home} << 13;
    QTest::newRow("Home in another year's May") << QDate(2019, 5, 9) << QList<int> {Qt::Key_Up, Qt::Key_Home} << 9;
    QTest::newRow("Home outside May") << june << QList<int> {Qt::Key_Down, Qt::Key_Right, Qt::Key_Home} << 1;
    QTest::newRow("Home from a label") << june << QList<int> {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Home} << 1;
    // Down gives day 8, two Tabs go to labels, and Right returns to day 8 without moving on to 9.
    QTest::newRow("arrow from a label comes back to the day")
        << june << QList<int> {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right} << 8;
}

void TestKeyboard::arrowsAndHomeMoveTheRing()
{
    QFETCH(QDate, today);
    QFETCH(QList<int>, keys);
    QFETCH(int, day);
    QVERIFY(newWindow(today));
    for (int key : keys)
        QTest::keyClick(m_window, Qt::Key(key));
    // The day index and the focused widget must both agree with the expected day.
    QCOMPARE(m_window->focusedDay(), day);
    REQUIRE_CHILD(QWidget, dayLabel, m_window, QString::fromLatin1(dayNumber(day).name));
    QCOMPARE(m_window->focusedControl(), dayLabel);
    // Moving the ring opens nothing.
    QVERIFY(m_recorder->events.isEmpty());
}

void TestKeyboard::enterOrSpaceOnADayDoesWhatItsClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("day");
    const std::pair<int, const char *> keys[]
        = {{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Space, "Space"}};
    // Day 1 opens three pages, 3 hands two links to the browser, 13 a feast page and a link.
    for (const auto &[key, name] : keys) {
        // 3 keys × 4 days makes 12 rows; day 31 needs 30 presses of Right.
        for (int day : {1, 3, 13, 31})
            QTest::addRow("%s on day %d", name, day) << key << day;
    }
}

void TestKeyboard::enterOrSpaceOnADayDoesWhatItsClickDoes()
{
    QFETCH(int, key);
    QFETCH(int, day);
    QVERIFY(newWindow(QDate(2014, 6, 1)));
    QSignalSpy clickedDays(m_window, &FrmThang5::dayClicked);
    REQUIRE_CHILD(QWidget, dayLabel, m_window, QString::fromLatin1(dayNumber(day).name));
    // (5, 10) lies inside the day-number label.
    QTest::mouseClick(dayLabel, Qt::LeftButton, {}, QPoint(5, 10));
    const Outcome clicked = outcome(clickedDays);

    QVERIFY(newWindow(QDate(2014, 6, 1)));
    QSignalSpy keyedDays(m_window, &FrmThang5::dayClicked);
    // From day 1 it takes day − 1 presses: day 13 needs 12.
    for (int d = 1; d < day; ++d)
        QTest::keyClick(m_window, Qt::Key_Right);
    QTest::keyClick(m_window, Qt::Key(key));
    const Outcome keyed = outcome(keyedDays);

    // Exactly one emission, carrying the chosen day.
    QCOMPARE(keyed.daysClicked, QList<int> {day});
    QCOMPARE(keyed.daysClicked, clicked.daysClicked);
    QCOMPARE(keyed.pages, clicked.pages);
    QCOMPARE(keyed.events, clicked.events);
}

void TestKeyboard::tabGoesOnToTheLabelsAndBack()
{
    QVERIFY(newWindow(QDate(2014, 6, 1)));
    const QStringList stops = labelStops();
    // The table holds 13 stops, and the today label comes first.
    QCOMPARE(stops.size(), 13);
    QCOMPARE(stops.first(), QStringLiteral("UniLabel8")); // the today label
    // Down moves the ring from day 1 to day 8, so the grid is left on day 8.
    QTest::keyClick(m_window, Qt::Key_Down);
    QStringList reached;
    // One Tab per stop: each press must reach the next label in table order.
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(m_window, Qt::Key_Tab);
        reached << focusedName();
    }
    QCOMPARE(reached, stops);
    // After the last label Tab comes back to the day the grid was left on.
    QTest::keyClick(m_window, Qt::Key_Tab);
    QCOMPARE(focusedName(), QString::fromLatin1(dayNumber(8).name));
    // Shift+Tab goes the other way round.
    QTest::keyClick(m_window, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), stops.last());
    QTest::keyClick(m_window, Qt::Key_Backtab);
    QCOMPARE(focusedName(), stops.at(stops.size() - 2));
    QVERIFY(m_recorder->events.isEmpty());
    QVERIFY(m_window->pages().frontToBack().isEmpty());
}

void TestKeyboard::enterOnALabelDoesWhatItsClickDoes_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("key");
    const QStringList stops = labelStops();
    for (int i = 0; i < stops.size(); ++i)
        QTest::addRow("%s", qPrintable(stops.at(i))) << i << int(i % 2 ? Qt::Key_Return : Qt::Key_Enter);
}

void TestKeyboard::enterOnALabelDoesWhatItsClickDoes()
{
    QFETCH(int, stop);
    QFETCH(int, key);
    const QString name = labelStops().at(stop);
    // A date in May: the today label then opens the start-up day's pages.
    const QDate today(2014, 5, 13);
    QVERIFY(newWindow(today));
    // Start-up pages are closed first, so the snapshot holds only the pages that the click opens.
    m_window->pages().closeAll();
    m_recorder->clear();
    QSignalSpy clickedDays(m_window, &FrmThang5::dayClicked);
    REQUIRE_CHILD(QWidget, label, m_window, name);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    const Outcome clicked = outcome(clickedDays);
    // Each label stop must open a page or record an event.
    QVERIFY2(!clicked.events.isEmpty() || !clicked.pages.isEmpty(), "the click does something");

    QVERIFY(newWindow(today));
    m_window->pages().closeAll();
    m_recorder->clear();
    QSignalSpy keyedDays(m_window, &FrmThang5::dayClicked);
    // stop + 1 presses with no ring shown yet: stop 2 takes three Tabs, and the next check
    // confirms where they landed.
    for (int i = 0; i <= stop; ++i)
        QTest::keyClick(m_window, Qt::Key_Tab);
    QCOMPARE(focusedName(), name);
    QTest::keyClick(m_window, Qt::Key(key));
    const Outcome keyed = outcome(keyedDays);

    QCOMPARE(keyed.pages, clicked.pages);
    QCOMPARE(keyed.events, clicked.events);
    // Labels never emit dayClicked, not even the today label that opens the start-up day's pages.
    QVERIFY(keyed.daysClicked.isEmpty());
}

void TestKeyboard::escAndCtrlWCloseThePage_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const PageId page : {PageIds::day(9), PageId::Help, PageId::Book, PageId::Fatima}) {
        // The name is held in a QByteArray so that data() stays valid while the row name is
        // formatted.
        const QByteArray name = PageIds::name(page).toLatin1();
        QTest::addRow("Esc on %s", name.data()) << page << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::addRow("Ctrl+W on %s", name.data()) << page << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
}

void TestKeyboard::escAndCtrlWCloseThePage()
{
    QFETCH(PageId, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(newWindow(QDate(2014, 6, 1)));
    // Day 10 is opened behind the tested page, so closing that page must leave exactly Frm10.
    TestSupport::showPage(m_window, PageIds::day(10));
    // QPointer turns null once the page object is destroyed, which the last check waits for.
    QPointer<Page> shown = activePage(page);
    QVERIFY(shown);
    QSignalSpy closing(shown.data(), &Page::closing);
    // The key goes to the control with the focus, as typing would send it.
    QWidget *focused = shown->focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The page emits closing exactly once and the manager no longer lists it.
    QCOMPARE(closing.count(), 1);
    QVERIFY(!m_window->pages().page(page));
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), QStringList {"Frm10"});
    // The object goes away only later, so the check polls until the pointer is null.
    QTRY_VERIFY(shown.isNull());
}

void TestKeyboard::bookButtonsArePressedWithEnterAndSpace_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pane");
    // For a day button the index is day − 1: button 4 → pane 5, 30 → 31, 11 → 12.
    QTest::newRow("Enter on day 5") << int(Qt::Key_Enter) << 4 << 5;
    QTest::newRow("Return on day 31") << int(Qt::Key_Return) << 30 << 31;
    QTest::newRow("Space on day 12") << int(Qt::Key_Space) << 11 << 12;
    QTest::newRow("Return on the month") << int(Qt::Key_Return) << int(BookControls::monthButton) << 0;
}

void TestKeyboard::bookButtonsArePressedWithEnterAndSpace()
{
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(int, pane);
    QVERIFY(newWindow(QDate(2014, 6, 1)));
    auto *book = qobject_cast<BookPage *>(activePage(PageId::Book));
    QVERIFY(book);
    REQUIRE_CHILD(UniTextBox, reading, book, QStringLiteral("UniTextBox1"));
    // Another text first, so that the press shows a change.
    book->chooseButton(button == 0 ? 1 : 0);
    QVERIFY(reading->text() != book->storedText(pane));
    // Finds the CmdLenh control-array member whose index is the button number.
    REQUIRE_CHILD(QPushButton, pressed, book, QStringLiteral("CmdLenh"), button);
    // Focus is given as Tab would give it, so the key reaches the button itself.
    pressed->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QTest::keyClick(pressed, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(reading->text(), book->storedText(pane));
    // Pressing a button leaves the book page shown.
    QVERIFY(book->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
