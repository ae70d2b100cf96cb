// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two pages with behaviour of their own: the help page and the Marian-month book.

#include "model/pagecatalog.h"
#include "model/texts.h"
#include "platform/clock.h"
#include "platform/contentstore.h"
#include "platform/twips.h"
#include "tests/support/testsupport.h"
#include "tests/support/windowtest.h"
#include "widgets/bookpage.h"
#include "widgets/frmthang5.h"
#include "widgets/helppage.h"
#include "widgets/pagemanager.h"
#include "widgets/shapes.h"
#include "widgets/unilabel.h"
#include "widgets/unitextbox.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// Each test runs against a window opened in init, and the message boxes its pages raise are kept
// in m_recorder for inspection.
class TestBookAndHelp : public TestSupport::WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpPageTexts();
    void helpButtonClosesOnlyTheHelpPage();
    void bookPageGreetsBeforeItIsShown();
    void bookButtonShowsItsText_data();
    void bookButtonShowsItsText();
    void bookButtonsGridAndKeyboardOrder();
    void bookReopenedWhileOpenKeepsItsText();
    void bookReopenedAfterCloseGreetsAgain();
    void bookReopenedSharesItsPalettes();
};

void TestBookAndHelp::initTestCase()
{
    // The seams are installed once, before the first window opens.
    installSeams();
}

void TestBookAndHelp::init()
{
    // Each test opens its own window, and cleanup closes it, so the tests do not share one window.
    openWindow();
}

void TestBookAndHelp::cleanup()
{
    closeWindow();
}

void TestBookAndHelp::helpPageTexts()
{
    Page *help = show(PageId::Help);
    QVERIFY(help);
    REQUIRE_CHILD(UniLabel, howTo, help, QStringLiteral("UniLabel3"));
    REQUIRE_CHILD(UniLabel, abbreviations, help, QStringLiteral("UniLabel2"));
    REQUIRE_CHILD(UniLabel, contactLabel, help, QStringLiteral("UniLabel1"));
    // The caption is compared character for character, including the CRLF breaks and the spaces
    // before some of them.
    QCOMPARE(howTo->caption(),
        QStringLiteral("Click vào từng ngày bạn sẽ thấy các mục:\r\n"
                       "     + 5 Phút Lời Chúa; \r\n"
                       "     + Các Bài Đọc, Đáp Ca, Alleluia, Bài Phúc Âm; \r\n"
                       "     + Hạnh Các Thánh; \r\n"
                       "     + Lẽ Sống Mỗi Ngày\r\n"
                       "     + Sách Tháng Đức Bà"));
    QCOMPARE(abbreviations->caption(),
        QStringLiteral("Th.                 Thánh\r\n"
                       "TSHT            Tiến Sĩ Hội Thánh\r\n"
                       "GM               Giám Mục\r\n"
                       "LM                Linh Mục\r\n"
                       "gd                  giáo dân\r\n"
                       "Tđ                 Tử đạo\r\n"
                       "tg                  Thầy giảng\r\n"
                       "ĐT                đầu tháng"));
    const QStringList contact = contactLabel->caption().split(QStringLiteral("\r\n"));
    QCOMPARE(contact.size(), 4);
    QVERIFY(contact.at(1).startsWith(QStringLiteral("Email: ")) && contact.at(1).contains(QLatin1Char('@')));
    QVERIFY(contact.at(3).startsWith(QStringLiteral("Link Update: ")));
    // The contact box tells the same lines.
    REQUIRE_CHILD(QWidget, title, m_window, QStringLiteral("UniLabel2"));
    // A click on the main window's title label raises the contact box, which the recorder
    // captures.
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!m_recorder->boxes.isEmpty());
    const QStringList box = m_recorder->boxes.first().text.split(QStringLiteral("\r\n"));
    QCOMPARE(box.at(1), contact.at(1).mid(7));
    QVERIFY(contact.at(2).endsWith(box.at(2)));
    QCOMPARE(box.at(3), contact.at(0));

    REQUIRE_CHILD(QWidget, frame, help, QStringLiteral("UniFrame1"));
    // The frame's pixel geometry must equal the rectangle that Twips::rect gives for the form's
    // twip coordinates.
    QCOMPARE(frame->geometry(), Twips::rect(240, 120, 7095, 8295));
    REQUIRE_CHILD(QWidget, innerFrame, help, QStringLiteral("UniFrame3"));
    // The frames are nested: UniFrame3 sits inside UniFrame1, and the contact label sits inside
    // UniFrame2.
    QCOMPARE(innerFrame->parentWidget(), frame);
    QVERIFY(contactLabel->parentWidget());
    QCOMPARE(contactLabel->parentWidget()->objectName(), QStringLiteral("UniFrame2"));
    // A bitmap cursor shape means the page carries one of the program's own pointers, not a
    // standard shape.
    QCOMPARE(help->cursor().shape(), Qt::BitmapCursor);
}

void TestBookAndHelp::helpButtonClosesOnlyTheHelpPage()
{
    REQUIRE_CHILD(QWidget, dayOne, m_window, QStringLiteral("Label66"));
    // Day one's number label opens that day's reading page, with the help page in front of it.
    QTest::mouseClick(dayOne, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmHelp", "Frm052013", "Frm1"}));
    REQUIRE_CHILD(QPushButton, button, m_window->pages().page(PageId::Help), QStringLiteral("Command1"));
    QCOMPARE(button->text(), QStringLiteral("Tavik"));
    // The help page's button closes that page alone: the reading page and the main page stay, and
    // help can still be shown again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"Frm052013", "Frm1"}));
    Page *again = show(PageId::Help);
    QVERIFY(again && again->isVisible());
}

void TestBookAndHelp::bookPageGreetsBeforeItIsShown()
{
    bool visibleDuringBox = true;
    // The handler is replaced before the click so that it can look at the book page at the moment
    // the greeting appears. It still records the box.
    m_seams->answerBoxes([this, &visibleDuringBox](const MessageBox::Shown &shown) {
        m_recorder->boxes << shown;
        Page *book = m_window->pages().page(PageId::Book);
        visibleDuringBox = book && book->isVisible();
    });
    REQUIRE_CHILD(QWidget, bookCommand, m_window, QStringLiteral("UniLabel5"));
    QTest::mouseClick(bookCommand, Qt::LeftButton, {}, QPoint(4, 4));
    // The greeting comes while the book page is not yet visible. The page shows only after it,
    // with the opening text.
    QVERIFY(!visibleDuringBox);
    QCOMPARE(m_recorder->boxes.size(), 1);
    QCOMPARE(m_recorder->boxes.first().title, QStringLiteral("Vesperon - May 2014"));
    QCOMPARE(m_recorder->boxes.first().text, QStringLiteral("Xin moi click vao tung ngay de xem theo ngay! Thanks!"));
    QCOMPARE(m_recorder->boxes.first().icon, MessageBox::Icon::None);
    auto *book = qobject_cast<BookPage *>(m_window->pages().page(PageId::Book));
    QVERIFY(book && book->isVisible());
    REQUIRE_CHILD(UniTextBox, reading, book, QStringLiteral("UniTextBox1"));
    QCOMPARE(reading->text(), *Texts::book(0));
}

void TestBookAndHelp::bookButtonShowsItsText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("caption");
    // Rows 0 to 30 are the day buttons, each showing pane index + 1, so index 4, "Ngày 5", shows
    // pane 5. Index 31, "THÁNG 5", shows pane 0.
    for (int i = 0; i < 31; ++i)
        QTest::addRow("Ngày %d", i + 1) << i << i + 1 << QStringLiteral("Ngày %1").arg(i + 1);
    QTest::newRow("THÁNG 5") << 31 << 0 << QStringLiteral("THÁNG 5");
}

void TestBookAndHelp::bookButtonShowsItsText()
{
    QFETCH(int, index);
    QFETCH(int, pane);
    QFETCH(QString, caption);
    Page *book = show(PageId::Book);
    REQUIRE_CHILD(QPushButton, button, book, QStringLiteral("CmdLenh"), index);
    QCOMPARE(button->text(), caption);
    // Start from another text, so the press visibly changes the pane.
    static_cast<BookPage *>(book)->chooseButton(index == 5 ? 6 : 5);
    QTest::mouseClick(button, Qt::LeftButton);
    REQUIRE_CHILD(UniTextBox, reading, book, QStringLiteral("UniTextBox1"));
    QCOMPARE(reading->text(), *Texts::book(pane));
    // A second press of the same button leaves the text as it is.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(reading->text(), *Texts::book(pane));
    // Typing changes nothing, and an index outside the buttons does nothing.
    QTest::keyClicks(reading, QStringLiteral("abc"));
    // 32 is one past the last index and -1 is one before the first.
    static_cast<BookPage *>(book)->chooseButton(32);
    static_cast<BookPage *>(book)->chooseButton(-1);
    QCOMPARE(reading->text(), *Texts::book(pane));
}

void TestBookAndHelp::bookButtonsGridAndKeyboardOrder()
{
    auto *book = qobject_cast<BookPage *>(show(PageId::Book));
    QVERIFY(book);
    QHash<int, QPushButton *> buttons;
    // All 32 buttons share the object name CmdLenh, so they are keyed by their index property
    // instead.
    for (QPushButton *b : book->findChildren<QPushButton *>(QStringLiteral("CmdLenh")))
        buttons.insert(b->property("index").toInt(), b);
    QCOMPARE(buttons.size(), 32);
    // There are six buttons per row, 960 twips apart across and 360 down. Index 7 is at row 1,
    // column 1, so x = 120 + 960 = 1080 and y = 6360 + 360 = 6720. Index 31 is the wide button in
    // the last row, spanning five columns.
    QCOMPARE(buttons[0]->geometry(), Twips::rect(120, 6360, 975, 375));
    QCOMPARE(buttons[7]->geometry(), Twips::rect(1080, 6720, 975, 375));
    QCOMPARE(buttons[29]->geometry(), Twips::rect(4920, 7800, 975, 375));
    QCOMPARE(buttons[30]->geometry(), Twips::rect(4920, 8160, 975, 375));
    QCOMPARE(buttons[31]->geometry(), Twips::rect(120, 8160, 4815, 375));
    // Neighbours overlap by one pixel.
    QCOMPARE(buttons[1]->x(), buttons[0]->geometry().right());
    QCOMPARE(buttons[6]->y(), buttons[0]->geometry().bottom());
    // One button is checked for the shared look: a light green face, the font, the hand pointer
    // with hot spot (12, 1), and no default-button behaviour.
    QCOMPARE(buttons[3]->palette().color(QPalette::Button), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(QFontInfo(buttons[3]->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(buttons[3]->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(buttons[3]->cursor().hotSpot(), QPoint(12, 1));
    QVERIFY(!buttons[3]->isDefault() && !buttons[3]->autoDefault());

    // Keyboard order starts at the wide month button, walks indices 0 to 30, and then reaches the
    // reading pane.
    QCOMPARE(book->firstControl(), buttons[31]);
    QWidget *w = buttons[31];
    for (int i = 0; i < 31; ++i) {
        w = TestSupport::nextControl(w);
        QCOMPARE(w, buttons[i]);
    }
    REQUIRE_CHILD(QWidget, reading, book, QStringLiteral("UniTextBox1"));
    QCOMPARE(TestSupport::nextControl(w), reading);
}

void TestBookAndHelp::bookReopenedWhileOpenKeepsItsText()
{
    auto *book = qobject_cast<BookPage *>(show(PageId::Book));
    QVERIFY(book);
    // Index 12 shows pane 13. Clicking the book label again while the page is open must neither
    // greet nor reset that text.
    book->chooseButton(12);
    m_recorder->clear();
    REQUIRE_CHILD(QWidget, bookCommand, m_window, QStringLiteral("UniLabel5"));
    QTest::mouseClick(bookCommand, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(m_recorder->boxes.isEmpty());
    REQUIRE_CHILD(UniTextBox, reading, book, QStringLiteral("UniTextBox1"));
    QCOMPARE(reading->text(), *Texts::book(13));
}

void TestBookAndHelp::bookReopenedAfterCloseGreetsAgain()
{
    auto *book = qobject_cast<BookPage *>(show(PageId::Book));
    QVERIFY(book);
    book->chooseButton(12);
    // After a close, showing the book again greets once more and returns to pane 0.
    book->close();
    m_recorder->clear();
    auto *again = qobject_cast<BookPage *>(show(PageId::Book));
    QCOMPARE(m_recorder->boxes.size(), 1);
    REQUIRE_CHILD(UniTextBox, reading, again, QStringLiteral("UniTextBox1"));
    QCOMPARE(reading->text(), *Texts::book(0));
}

// The style caches button and scroll-bar pixmaps by palette: a page that brought new
// palettes on every opening would grow the program's memory with each one.
void TestBookAndHelp::bookReopenedSharesItsPalettes()
{
    // Opens the book, reads the palette cache keys of the buttons, the pane and the pane's scroll
    // bar, then closes it. A -1 marks a missing page or pane, or buttons with differing palettes.
    auto keys = [this] {
        auto *book = show(PageId::Book);
        if (!book)
            return QList<qint64> {-1, -1, -1};
        QSet<qint64> buttons;
        for (QPushButton *b : book->findChildren<QPushButton *>(QStringLiteral("CmdLenh")))
            buttons.insert(b->palette().cacheKey());
        auto *pane = TestSupport::requireChild<UniTextBox>(book, QStringLiteral("UniTextBox1"));
        const QList<qint64> result {buttons.size() == 1 ? *buttons.begin() : -1, pane ? pane->palette().cacheKey() : -1,
            pane ? pane->verticalScrollBar()->palette().cacheKey() : -1};
        book->close();
        // Running the deferred deletions makes a page deleted on close go away before the next
        // call opens the book again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return result;
    };
    const QList<qint64> first = keys();
    QVERIFY2(first.first() != -1, "all day buttons share one palette");
    // Equal keys on the second opening mean the new page uses the same palette data as the first
    // one, not fresh copies.
    QCOMPARE(keys(), first);
}

QTEST_MAIN(TestBookAndHelp)
#include "tst_bookandhelp.moc"
