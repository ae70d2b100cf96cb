// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's text size in the reading panes: its steps and limits, the keys and the
// wheel that change it, the place kept, and a fresh page at the defined size.

#include "platform/clock.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"
#include "widgets/unitextbox.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// One input the reader can give: a key with its modifiers, or wheel notches (with Ctrl unless told).
struct Input
{
    enum Kind { Key, Wheel, PlainWheel } kind;
    int value; // the key, or the notches (negative: towards the reader)
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
};

void give(UniTextBox *pane, const Input &input)
{
    if (input.kind == Input::Key) {
        QTest::keyClick(pane, Qt::Key(input.value), input.modifiers);
        return;
    }
    const QPoint at = pane->viewport()->rect().center();
    QWheelEvent wheel(at, pane->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * input.value), Qt::NoButton,
        input.kind == Input::Wheel ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane->viewport(), &wheel);
}

// Where the text at the top of the pane begins.
int topPosition(const UniTextBox *pane)
{
    return pane->cursorForPosition(QPoint(1, 1)).position();
}

} // namespace

Q_DECLARE_METATYPE(Input)

class TestTextSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stepsAndLimits_data();
    void stepsAndLimits();
    void placeIsKept_data();
    void placeIsKept();
    void keysReachThePaneOfAPageWithButtons();
    void mainWindowIsNotZoomed();
    void newPageOpensAtTheDefinedSize();

private:
    UniTextBox *openPane(PageId page);

    std::optional<TestSupport::Seams> m_seams;
    FrmThang5 *m_window = nullptr;
};

void TestTextSize::initTestCase()
{
    TestSupport::install();
}

void TestTextSize::init()
{
    m_seams.emplace();
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    m_window->showCentred();
}

void TestTextSize::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

UniTextBox *TestTextSize::openPane(PageId id)
{
    Page *page = TestSupport::showPage(m_window, id);
    // The page's keys work once the window system has made it the active window.
    if (!page || !QTest::qWaitFor([page] { return QApplication::activeWindow() == page; }))
        return nullptr;
    return TestSupport::requireChild<UniTextBox>(page);
}

void TestTextSize::stepsAndLimits_data()
{
    QTest::addColumn<QList<Input>>("inputs");
    QTest::addColumn<int>("percent");
    const Input plus {Input::Key, Qt::Key_Plus};
    const Input equal {Input::Key, Qt::Key_Equal};
    const Input minus {Input::Key, Qt::Key_Minus};
    const Input zero {Input::Key, Qt::Key_0};
    auto times = [](const Input &input, int n) { return QList<Input>(n, input); };
    QTest::newRow("Ctrl++") << QList<Input> {plus} << 110;
    QTest::newRow("Ctrl+=") << QList<Input> {equal, equal} << 125;
    QTest::newRow("Ctrl+-") << QList<Input> {minus} << 90;
    QTest::newRow("up to the largest") << times(plus, 13) << 400;
    QTest::newRow("no larger than 400 %") << times(plus, 20) << 400;
    QTest::newRow("down to the smallest") << times(minus, 5) << 50;
    QTest::newRow("no smaller than 50 %") << times(minus, 9) << 50;
    QTest::newRow("back down from the top") << times(plus, 20) + QList<Input> {minus} << 300;
    QTest::newRow("Ctrl+0 after enlarging") << times(plus, 4) + QList<Input> {zero} << 100;
    QTest::newRow("Ctrl+0 after shrinking") << times(minus, 3) + QList<Input> {zero} << 100;
    QTest::newRow("Ctrl+wheel away") << QList<Input> {{Input::Wheel, 2}} << 125;
    QTest::newRow("Ctrl+wheel towards") << QList<Input> {{Input::Wheel, -3}} << 75;
    QTest::newRow("wheel without Ctrl scrolls") << QList<Input> {{Input::PlainWheel, -3}} << 100;
    QTest::newRow("keys without Ctrl do nothing")
        << QList<Input> {{Input::Key, Qt::Key_Plus, Qt::NoModifier}, {Input::Key, Qt::Key_Minus, Qt::NoModifier}}
        << 100;
}

void TestTextSize::stepsAndLimits()
{
    QFETCH(QList<Input>, inputs);
    QFETCH(int, percent);
    UniTextBox *pane = openPane(PageIds::day(9));
    QVERIFY(pane);
    const QFont defined = pane->font();
    QCOMPARE(pane->textSizePercent(), 100);
    for (const Input &input : inputs)
        give(pane, input);
    QCOMPARE(pane->textSizePercent(), percent);
    QCOMPARE(pane->font().pointSizeF(), defined.pointSizeF() * percent / 100);
    QCOMPARE(pane->font().family(), defined.family());
    QCOMPARE(pane->definedFont(), defined);
    if (percent == 100)
        QCOMPARE(pane->font(), defined);
}

void TestTextSize::placeIsKept_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("percent");
    QTest::newRow("larger") << QList<int> {Qt::Key_Plus, Qt::Key_Plus} << 125;
    QTest::newRow("largest") << QList<int>(13, Qt::Key_Plus) << 400;
    QTest::newRow("smaller") << QList<int> {Qt::Key_Minus, Qt::Key_Minus} << 80;
    QTest::newRow("smallest") << QList<int>(5, Qt::Key_Minus) << 50;
    QTest::newRow("larger, then back") << QList<int> {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 100;
}

void TestTextSize::placeIsKept()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, percent);
    UniTextBox *pane = openPane(PageIds::day(13));
    QVERIFY(pane);
    // Read a third of the way down, to a line in the middle of a paragraph if there is one.
    QScrollBar *bar = pane->verticalScrollBar();
    QVERIFY(bar->maximum() > 30);
    bar->setValue(bar->maximum() / 3);
    const int top = topPosition(pane);
    QVERIFY(top > 0);

    for (int key : keys)
        QTest::keyClick(pane, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(pane->textSizePercent(), percent);

    // The text that was at the top is in the first line shown: at most one line from the top.
    QTextCursor former(pane->document());
    former.setPosition(top);
    const QRect where = pane->cursorRect(former);
    const int lineHeight = pane->fontMetrics().height();
    QVERIFY2(where.top() >= 0 && where.top() < lineHeight,
        qPrintable(QStringLiteral("the former top line is at y = %1").arg(where.top())));
    QVERIFY(topPosition(pane) <= top);
}

void TestTextSize::keysReachThePaneOfAPageWithButtons()
{
    // The book page opens with the focus on a button: the keys still size its reading pane.
    Page *book = TestSupport::showPage(m_window, PageId::Book);
    QVERIFY(book && QTest::qWaitForWindowActive(book));
    REQUIRE_CHILD(UniTextBox, pane, book);
    QVERIFY(book->focusWidget() && book->focusWidget() != pane);
    QTest::keyClick(book->focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(pane->textSizePercent(), 110);
    QCOMPARE(book->keyPane(), pane);
}

void TestTextSize::mainWindowIsNotZoomed()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const QImage before = m_window->grab().toImage();
    for (int key : {Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Minus, Qt::Key_0})
        QTest::keyClick(m_window, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(m_window->grab().toImage(), before);
}

void TestTextSize::newPageOpensAtTheDefinedSize()
{
    UniTextBox *pane = openPane(PageIds::day(9));
    QVERIFY(pane);
    const QFont defined = pane->font();
    QTest::keyClick(pane, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(pane, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(pane->textSizePercent(), 125);
    // Another page is not touched, and the closed page comes back at 100 %.
    UniTextBox *other = openPane(PageIds::day(10));
    QVERIFY(other);
    QCOMPARE(other->textSizePercent(), 100);
    m_window->pages().closePage(PageIds::day(9));
    QTRY_VERIFY(!m_window->pages().page(PageIds::day(9)));
    UniTextBox *again = openPane(PageIds::day(9));
    QVERIFY(again);
    QCOMPARE(again->textSizePercent(), 100);
    QCOMPARE(again->font(), defined);
}

QTEST_MAIN(TestTextSize)
#include "tst_textsize.moc"
