// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Unicode text controls, the bundled fonts and the twips and colour conversions.

#include "platform/colors.h"
#include "platform/twips.h"
#include "tests/support/testsupport.h"
#include "widgets/fonts.h"
#include "widgets/uniframe.h"
#include "widgets/unilabel.h"
#include "widgets/unitextbox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

// Lets Color be a QTest data column in colors().
Q_DECLARE_METATYPE(Color)

class TestUniControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::install(); }
    // Each test gets fresh seams, dropped again in cleanup(), so a seam set by one test, such as
    // showing real message boxes, does not reach the next.
    void init() { m_seams.emplace(); }
    void cleanup() { m_seams.reset(); }

    void twipsToPixels_data();
    void twipsToPixels();
    void colors_data();
    void colors();

    void fontsMapClassicFaces_data();
    void fontsMapClassicFaces();
    void fontsDrawEveryLetterOfTheTexts_data();
    void fontsDrawEveryLetterOfTheTexts();

    void textBoxKeepsTextExactly();
    void textBoxShowsAKeptTextAsItReadsNow();
    void textBoxBreaksAtEveryLineAndWrapsLongParagraphs();
    void textBoxIsReadOnlyButSelectable();
    void textBoxScrollBarFollowsItsCode();
    void textBoxOpensAtTheTop();

    void labelRaisesClickOnlyForAClickInside();
    void labelAutoSizeGrowsToItsCaption();
    void labelTransparentShowsWhatIsBehind();
    void frameDrawsItsCaption();
    void messageBoxIsModalWithOneOkButton();

private:
    std::optional<TestSupport::Seams> m_seams;
};

void TestUniControls::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // The rows fit 15 twips per pixel, rounded to the nearest pixel: 15345 / 15 is 1023, 2350 / 15
    // is about 156.7 and gives 157, and 7 / 15 is about 0.47 and gives 0.
    QTest::newRow("main window width") << 15345 << 1023;
    QTest::newRow("main window height") << 9570 << 638;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("half a pixel rounds up") << 2350 << 157;
    QTest::newRow("less than half rounds down") << 7 << 0;
    QTest::newRow("zero") << 0 << 0;
}

void TestUniControls::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPx(twips), pixels);
}

void TestUniControls::colors_data()
{
    QTest::addColumn<Color>("value");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QColor>("color");
    // Color::bgr() takes red from the low byte and blue from the high byte, so 0xC0FFFF is red
    // 0xFF, green 0xFF and blue 0xC0.
    QTest::newRow("red is the low byte") << Color::bgr(0x0000FF) << quint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue is the high byte") << Color::bgr(0xFF0000) << quint32(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("light yellow") << Color::bgr(0xC0FFFF) << quint32(0xC0FFFF) << QColor(0xFF, 0xFF, 0xC0);
    // System colours have the high bit set in their code, and the rows expect these exact colours
    // from toQColor().
    QTest::newRow("system window background")
        << Color(Color::System::WindowBackground) << quint32(0x80000005) << QColor(Qt::white);
    QTest::newRow("system button face") << Color(Color::System::ButtonFace) << quint32(0x8000000F)
                                        << QColor(0xEC, 0xE9, 0xD8);
    QTest::newRow("system active border")
        << Color(Color::System::ActiveBorder) << quint32(0x8000000A) << QColor(0xD4, 0xD0, 0xC8);
}

void TestUniControls::colors()
{
    QFETCH(Color, value);
    QFETCH(quint32, code);
    QFETCH(QColor, color);
    QCOMPARE(value.toQColor(), color);
    // The stored code of the classic layouts: system colours keep their 0x800000nn numbers.
    QCOMPARE(value.code(), code);
    // isSystem() must agree with the high bit of the code for every row.
    QCOMPARE(value.isSystem(), bool(code & 0x80000000u));
}

void TestUniControls::fontsMapClassicFaces_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("drawnWith");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "DejaVu Sans Condensed";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
}

void TestUniControls::fontsMapClassicFaces()
{
    QFETCH(QString, face);
    QFETCH(QString, drawnWith);
    const QByteArray latin = face.toLatin1();
    // The fractional size 12.75 must survive as the point size. The spec's third value is set but
    // not checked here.
    const QFont font = Fonts::make({latin.constData(), 12.75, true});
    // QFontInfo reports the family actually resolved, so this checks which bundled font draws the
    // classic face.
    QCOMPARE(QFontInfo(font).family(), drawnWith);
    QCOMPARE(font.pointSizeF(), 12.75);
}

void TestUniControls::fontsDrawEveryLetterOfTheTexts_data()
{
    QTest::addColumn<QString>("face");
    // Each row is named by its face.
    for (const char *face : {"Arial", "Times New Roman", "Tahoma"})
        QTest::newRow(face) << QString::fromLatin1(face);
}

void TestUniControls::fontsDrawEveryLetterOfTheTexts()
{
    QFETCH(QString, face);
    const QByteArray latin = face.toLatin1();
    // Metrics of the 12-point font made from each classic face.
    const QFontMetrics fm(Fonts::make({latin.constData(), 12}));
    // Vietnamese letters with stacked marks, both capital D with stroke, quotes,
    // en dash, ellipsis and the dagger of the section rules.
    const QString letters = QStringLiteral("ĐđÐẠạẶặẤấỆệỄễỖỗỜờỢợỨứỰựỸỹƠơƯư“”‘’–…†©");
    // Each UTF-16 unit of the string is checked on its own, and a failure prints the face and the
    // unit's code as four hex digits.
    for (const QChar c : letters)
        QVERIFY2(fm.inFont(c),
            qPrintable(QStringLiteral("%1 has no glyph for U+%2").arg(face).arg(c.unicode(), 4, 16, QLatin1Char('0'))));
}

void TestUniControls::textBoxKeepsTextExactly()
{
    UniTextBox box;
    // CR LF breaks, leading blanks, a line holding one blank and a trailing break: text() must
    // give back this exact string, not the document's own line form.
    const QString text = QStringLiteral("\r\n   Ð and Đ\r\n\u2020 “x”\r\n \r\n");
    box.setText(text);
    QCOMPARE(box.text(), text);
    // An empty text round-trips as empty too.
    box.setText(QString());
    QCOMPARE(box.text(), QString());
}

// A stored text handed out again is shown from the form made the first time; a copy
// changed since, or another text, is shown as it reads now.
void TestUniControls::textBoxShowsAKeptTextAsItReadsNow()
{
    UniTextBox box;
    const QString kept = QString::fromUtf8("một\r\nhai\r\n"); // held, as the content store holds its texts
    QString copy = kept;
    box.setText(copy);
    // toPlainText() shows the breaks as \n, and the trailing CR LF adds no empty line.
    QCOMPARE(box.toPlainText(), QStringLiteral("một\nhai"));
    box.setText(QString::fromUtf8("ba\r\n"));
    QCOMPARE(box.toPlainText(), QStringLiteral("ba"));
    // Handing back the kept text after another one shows it again as it was.
    box.setText(kept);
    QCOMPARE(box.toPlainText(), QStringLiteral("một\nhai"));
    copy.append(QStringLiteral("bốn"));
    box.setText(copy);
    // The appended copy is a new text and is shown with its third line.
    QCOMPARE(box.toPlainText(), QStringLiteral("một\nhai\nbốn"));
    QCOMPARE(box.text(), copy);
    copy.chop(3);
    copy[0] = QLatin1Char('M');
    // With the appended word chopped off and the first letter made capital, the copy differs from
    // kept, and the box shows the capital rather than the first form of kept.
    box.setText(copy);
    QCOMPARE(box.toPlainText(), QStringLiteral("Một\nhai"));
}

void TestUniControls::textBoxBreaksAtEveryLineAndWrapsLongParagraphs()
{
    UniTextBox box;
    box.resize(300, 200);
    // A fixed size and font, so a paragraph of 60 repeats of the phrase cannot fit on one line of
    // the 300-pixel box.
    box.setFontSpec({"Times New Roman", 12.75});
    QString paragraph;
    for (int i = 0; i < 60; ++i)
        paragraph += QStringLiteral("Lạy Mẹ ");
    box.setText(QStringLiteral("một\r\nhai\r\n\r\n") + paragraph + QStringLiteral("\r\n"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Four blocks: two lines, the blank line and the long paragraph. The final CR LF makes no
    // fifth block.
    QCOMPARE(box.document()->blockCount(), 4);
    QCOMPARE(box.document()->findBlockByNumber(1).text(), QStringLiteral("hai"));
    const QTextBlock longBlock = box.document()->findBlockByNumber(3);
    QVERIFY2(longBlock.layout()->lineCount() > 3, "a long paragraph wraps inside the pane");
    // Wrapping happens between words: every wrapped line ends at a blank.
    for (int i = 0; i + 1 < longBlock.layout()->lineCount(); ++i) {
        const QTextLine line = longBlock.layout()->lineAt(i);
        QCOMPARE(longBlock.text().at(line.textStart() + line.textLength() - 1), QLatin1Char(' '));
    }
    // The paragraph wraps instead of widening the pane, so no horizontal scroll bar is shown.
    QVERIFY(!box.horizontalScrollBar()->isVisible());
}

void TestUniControls::textBoxIsReadOnlyButSelectable()
{
    UniTextBox box;
    box.setText(QStringLiteral("Kinh Kính Mừng"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    // Keys go to the viewport, where typing would land in an editable box, and the text must stay
    // unchanged.
    QTest::keyClicks(box.viewport(), QStringLiteral("xyz"));
    QTest::keyClick(box.viewport(), Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("Kinh Kính Mừng"));
    box.selectAll();
    QCOMPARE(box.textCursor().selectedText(), QStringLiteral("Kinh Kính Mừng"));
    // Selection by mouse stays on even though editing is off.
    QVERIFY(box.textInteractionFlags() & Qt::TextSelectableByMouse);
}

void TestUniControls::textBoxScrollBarFollowsItsCode()
{
    UniTextBox box;
    box.setScrollBars(ScrollBars::Vertical);
    // Vertical keeps the bar always on, even for an empty box, and None turns both bars off.
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    box.setScrollBars(ScrollBars::None);
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestUniControls::textBoxOpensAtTheTop()
{
    UniTextBox box;
    box.resize(200, 100);
    box.setScrollBars(ScrollBars::Vertical);
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("dòng %1").arg(i);
    box.setText(lines.join(QLatin1String("\r\n")));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Scrolled to the bottom first, so that the reset below can be seen.
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    QVERIFY(box.verticalScrollBar()->value() > 0);
    box.setText(lines.join(QLatin1String("\r\n")));
    // Setting the text again, even the same text, returns to the top.
    QCOMPARE(box.verticalScrollBar()->value(), 0);
}

void TestUniControls::labelRaisesClickOnlyForAClickInside()
{
    QWidget window;
    window.resize(200, 100);
    auto *label = new UniLabel(&window);
    label->setCaption(QStringLiteral("Thứ Hai"));
    // place() sets the label's geometry inside its parent.
    label->place(QRect(10, 10, 80, 20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(label, &UniLabel::clicked);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    // Neither a right click on the label nor a left click elsewhere on the window counts.
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 80));
    QCOMPARE(clicked.count(), 1);
    // Pressed on the label, released outside it: no click.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    // (150, 50) lies outside the 80 by 20 label.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 50));
    QCOMPARE(clicked.count(), 1);
}

void TestUniControls::labelAutoSizeGrowsToItsCaption()
{
    UniLabel label;
    label.setFontSpec({"Arial", 9.75, true});
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("MUSIC 1"));
    // With auto size on, a place() smaller than the caption is grown to captionSize().
    label.place(QRect(0, 0, 5, 5));
    QCOMPARE(label.size(), label.captionSize());
    // A larger placed size is kept as given.
    label.place(QRect(0, 0, 300, 40));
    QCOMPARE(label.size(), QSize(300, 40));
    label.setCaption(QStringLiteral("Một chú thích dài hơn nhiều, nhiều lần so với khung đã lưu"));
    // A longer caption grows the label past the width it was placed with.
    QVERIFY(label.width() > 300);
}

void TestUniControls::labelTransparentShowsWhatIsBehind()
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    window.setPalette(pal);
    window.resize(100, 40);
    auto *filled = new UniLabel(&window);
    // Through bgr(), 0x00FF00 is pure green.
    filled->setBackColor(Color::bgr(0x00FF00));
    filled->place(QRect(0, 0, 50, 40));
    auto *clear = new UniLabel(&window);
    // The transparent label is given no back colour, so the window's blue must show through it.
    clear->setTransparent(true);
    clear->place(QRect(50, 0, 50, 40));
    const QImage image = window.grab().toImage();
    // Each sample is the centre of one label: green from the filled one, blue through the clear
    // one.
    QCOMPARE(image.pixelColor(25, 20), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(75, 20), QColor(Qt::blue));
}

void TestUniControls::frameDrawsItsCaption()
{
    UniFrame frame;
    frame.resize(200, 80);
    frame.setFontSpec({"Times New Roman", 12.75, true, false, true});
    // Through bgr(), 0x0000FF is pure red.
    frame.setForeColor(Color::bgr(0x0000FF));
    frame.setCaption(QStringLiteral("Liên hệ:"));
    const QImage image = frame.grab().toImage();
    int red = 0;
    // Counts pure red pixels in the top-left 100 by 20 pixels, where the caption sits on the top
    // edge.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            red += image.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY2(red > 20, "the caption is drawn in its colour on the top edge");
}

void TestUniControls::messageBoxIsModalWithOneOkButton()
{
    // The real box, not the test seam: found while it is up and closed with its button.
    m_seams->showRealBoxes();
    bool found = false;
    QString title, text;
    int buttons = 0;
    bool modal = false, noIcon = false;
    // The watcher only records and closes: a check inside it could not end the test, and a
    // box it failed to close would wait for a click for ever. Whatever window comes up is
    // closed, a modal one at once, any other after a while; the checks follow.
    QDeadlineTimer patience(5000);
    QTimer watcher;
    // Polls every 10 ms. The timer fires while the call to MessageBox::show() below is waiting, so
    // each poll looks at what is up at that moment.
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, this, [&] {
        QWidget *up = QApplication::activeModalWidget();
        // After five seconds with no modal widget, any visible top-level dialog is taken instead.
        if (!up && patience.hasExpired()) {
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            const auto shown = std::find_if(windows.cbegin(), windows.cend(),
                [](QWidget *w) { return w->isVisible() && qobject_cast<QDialog *>(w); });
            up = shown == windows.cend() ? nullptr : *shown;
        }
        if (!up)
            return;
        // A message box is read before it is closed. The values are checked only after show()
        // returns.
        if (auto *box = qobject_cast<QMessageBox *>(up)) {
            found = true;
            title = box->windowTitle();
            text = box->text();
            buttons = box->buttons().size();
            modal = box->windowModality() == Qt::ApplicationModal;
            noIcon = box->icon() == QMessageBox::NoIcon;
            // Clicking Ok ends the box as a reader would. A box without Ok falls through and is
            // rejected below.
            if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
                ok->click();
                return;
            }
        }
        // Any other window is closed, so the test cannot hang on it.
        if (auto *dialog = qobject_cast<QDialog *>(up))
            dialog->done(QDialog::Rejected);
        else
            up->close();
    });
    watcher.start();
    MessageBox::show(nullptr, QStringLiteral("Vesperon - May 2014"), QStringLiteral("Xin moi click vao tung ngay!"),
        MessageBox::Icon::None);
    // Stopped once show() has returned, so no poll runs into the checks.
    watcher.stop();
    QVERIFY2(found, "a message box came up");
    QCOMPARE(title, QStringLiteral("Vesperon - May 2014"));
    QCOMPARE(text, QStringLiteral("Xin moi click vao tung ngay!"));
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    QVERIFY(noIcon);
}

QTEST_MAIN(TestUniControls)
#include "tst_unicontrols.moc"
