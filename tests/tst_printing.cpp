// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing a page: a day printed to a PDF file and read back with poppler's tools,
// and the two ways the reader asks for it, Ctrl+P and the pane's context menu.

#include "platform/clock.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"
#include "widgets/pageprinter.h"
#include "widgets/unitextbox.h"

#include <QApplication>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The output of one of poppler's tools on \a pdf, or an empty string.
QString poppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is missing: install poppler-utils", qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &pdf)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
              .match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString &pdf)
{
    return poppler(QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// Text compared as words: line breaks and runs of blanks are one blank, in one Unicode form.
QString words(QString text)
{
    text = text.normalized(QString::NormalizationForm_KC);
    return text.simplified();
}

void printToPdf(QPrinter *printer, const QString &file)
{
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aDayPrintsWholeWithItsTitleAndFooters();
    void requestsGoThroughThePrintDialog_data();
    void requestsGoThroughThePrintDialog();
    void cancelledOrPaneLessPrintsNothing();

private:
    Page *openActive(PageId id);

    std::optional<TestSupport::Seams> m_seams;
    FrmThang5 *m_window = nullptr;
    QTemporaryDir m_dir;
    int m_dialogs = 0;
    bool m_answer = true;
    QWidget *m_dialogParent = nullptr;
};

void TestPrinting::initTestCase()
{
    TestSupport::install();
    QVERIFY(m_dir.isValid());
}

void TestPrinting::init()
{
    m_seams.emplace();
    m_seams->answerPrintDialog([this](QPrinter *printer, QWidget *parent) {
        ++m_dialogs;
        m_dialogParent = parent;
        printToPdf(printer, m_dir.filePath(QStringLiteral("dialog.pdf")));
        return m_answer;
    });
    m_seams->setToday(QDate(2014, 6, 1));
    m_window = new FrmThang5;
    m_window->showCentred();
    m_dialogs = 0;
    m_answer = true;
    m_dialogParent = nullptr;
    QFile::remove(m_dir.filePath(QStringLiteral("dialog.pdf")));
}

void TestPrinting::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_seams.reset();
}

Page *TestPrinting::openActive(PageId id)
{
    Page *page = TestSupport::showPage(m_window, id);
    // The page's keys work once the window system has made it the active window.
    if (!page || !QTest::qWaitFor([page] { return QApplication::activeWindow() == page; }))
        return nullptr;
    return page;
}

void TestPrinting::aDayPrintsWholeWithItsTitleAndFooters()
{
    Page *page = openActive(PageIds::day(13));
    QVERIFY(page);
    REQUIRE_CHILD(UniTextBox, pane, page);
    const QString file = m_dir.filePath(QStringLiteral("day13.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(&printer, file);
    const int sheets
        = PagePrinter(page->windowTitle(), pane->text(), pane->definedFont()).print(&printer, QDate(2014, 5, 13));
    qInfo("13 May prints on %d pages", sheets);
    QVERIFY(sheets > 1);
    QCOMPARE(pdfPages(file), sheets);

    const QString text = pdfText(file);
    QVERIFY(!text.isEmpty());
    // Each sheet ends with the date of printing and its number; pdftotext ends a sheet with a form feed.
    const QStringList sheetTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(sheetTexts.size(), sheets);
    const QRegularExpression footer(QStringLiteral("13/05/2014\\s+Trang (\\d+)/(\\d+)\\s*$"));
    QString body;
    for (int i = 0; i < sheets; ++i) {
        const QRegularExpressionMatch m = footer.match(sheetTexts.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("no footer on sheet %1").arg(i + 1)));
        QCOMPARE(m.captured(1).toInt(), i + 1);
        QCOMPARE(m.captured(2).toInt(), sheets);
        body += sheetTexts.at(i).left(m.capturedStart()) + QLatin1Char(' ');
    }
    // The title, then the whole text, in order and nothing left out.
    const QString printed = words(body);
    const QString expected = words(page->windowTitle() + QLatin1Char(' ') + pane->text());
    qsizetype same = 0;
    while (same < qMin(printed.size(), expected.size()) && printed.at(same) == expected.at(same))
        ++same;
    QVERIFY2(printed == expected,
        qPrintable(QStringLiteral("printed \"%1\" where the text has \"%2\"")
                       .arg(printed.mid(same - 20, 60), expected.mid(same - 20, 60))));
    // In the pane's face: Times New Roman is drawn with Liberation Serif.
    QVERIFY(poppler(QStringLiteral("pdffonts"), {file}).contains(QLatin1String("LiberationSerif")));
}

void TestPrinting::requestsGoThroughThePrintDialog_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Ctrl+P on a day") << PageIds::day(20) << false;
    QTest::newRow("menu on a day") << PageIds::day(20) << true;
    QTest::newRow("Ctrl+P on a feast page") << PageId::Fatima << false;
    QTest::newRow("Ctrl+P in the book") << PageId::Book << false;
}

void TestPrinting::requestsGoThroughThePrintDialog()
{
    QFETCH(PageId, page);
    QFETCH(bool, fromMenu);
    m_seams->setToday(QDate(2014, 7, 4));
    Page *shown = openActive(page);
    QVERIFY(shown);
    REQUIRE_CHILD(UniTextBox, pane, shown);
    if (fromMenu) {
        std::unique_ptr<QMenu> menu(pane->makeContextMenu(QPoint(5, 5)));
        REQUIRE_CHILD(QAction, print, menu.get(), QStringLiteral("PrintAction"));
        QCOMPARE(print->text(), QStringLiteral("In"));
        QCOMPARE(menu->actions().last(), print);
        print->trigger();
    } else {
        QTest::keyClick(shown->focusWidget(), Qt::Key_P, Qt::ControlModifier);
    }
    QCOMPARE(m_dialogs, 1);
    QCOMPARE(m_dialogParent, shown);
    const QString file = m_dir.filePath(QStringLiteral("dialog.pdf"));
    QVERIFY(pdfPages(file) >= 1);
    const QString text = words(pdfText(file));
    QVERIFY(text.startsWith(words(shown->windowTitle())));
    QVERIFY(text.contains(QLatin1String("04/07/2014 Trang 1/")));
    // The first lines of the pane's text are printed.
    const QString opening = words(pane->text()).left(60);
    QVERIFY2(text.contains(opening), qPrintable(opening));
}

void TestPrinting::cancelledOrPaneLessPrintsNothing()
{
    m_answer = false;
    Page *day = openActive(PageIds::day(20));
    QVERIFY(day);
    QTest::keyClick(day->focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_dialogs, 1);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("dialog.pdf"))));
    // The help page has no reading pane: nothing to print, no dialog.
    m_answer = true;
    Page *help = openActive(PageId::Help);
    QVERIFY(help);
    QTest::keyClick(help->focusWidget() ? help->focusWidget() : help, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_dialogs, 1);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("dialog.pdf"))));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
