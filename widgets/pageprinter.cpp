// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pageprinter.h"

#include "platform/clock.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

PagePrinter::Dialog &dialogSeam()
{
    static PagePrinter::Dialog dialog;
    return dialog;
}

bool askSystemDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    dialog.setOptions(dialog.options() | QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

// The title stands above the text, larger and bold, with a blank line below it.
constexpr qreal titleScale = 1.4;
constexpr qreal footerScale = 0.75;

} // namespace

PagePrinter::PagePrinter(const QString &title, const QString &text, const QFont &font)
    : m_title(title)
    , m_text(text)
    , m_font(font)
{
}

int PagePrinter::print(QPrinter *printer, const QDate &printedOn) const
{
    QPainter painter;
    if (!painter.begin(printer))
        return 0;

    // The printable area in the printer's pixels, less a band at the foot for the page line.
    const QRectF area(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    QFont footerFont = m_font;
    footerFont.setPointSizeF(m_font.pointSizeF() * footerScale);
    const QFontMetricsF footerMetrics(footerFont, printer);
    const qreal footerHeight = 2 * footerMetrics.height();
    const QSizeF body(area.width(), area.height() - footerHeight);

    QTextDocument doc;
    // Fonts are measured at the printer's resolution, not the screen's.
    doc.documentLayout()->setPaintDevice(printer);
    doc.setDefaultFont(m_font);
    doc.setDocumentMargin(0);
    doc.setPageSize(body);
    QTextCursor cursor(&doc);
    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setBottomMargin(QFontMetricsF(m_font, printer).height());
    QTextCharFormat titleChars;
    titleChars.setFontPointSize(m_font.pointSizeF() * titleScale);
    titleChars.setFontWeight(QFont::Bold);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(m_title, titleChars);
    // Paragraphs end at CR LF, as in the pane.
    QString text = m_text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(text);

    const int sheets = doc.pageCount();
    const QString date = printedOn.toString(QStringLiteral("dd/MM/yyyy"));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0)
            printer->newPage();
        // The document is one long strip cut into pages of the body's height. Only the lines
        // of this sheet are drawn, so the file holds each line once.
        const qreal sheetTop = sheet * body.height();
        painter.setPen(Qt::black);
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const qreal top = layout->position().y() + line.y();
                if (top >= sheetTop && top < sheetTop + body.height())
                    line.draw(&painter, QPointF(layout->position().x(), layout->position().y() - sheetTop));
            }
        }

        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        const QRectF footer(0, area.height() - footerMetrics.height(), area.width(), footerMetrics.height());
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, date);
        painter.drawText(
            footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Trang %1/%2").arg(sheet + 1).arg(sheets));
    }
    painter.end();
    return sheets;
}

bool PagePrinter::printWithDialog(QWidget *parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    const Dialog &ask = dialogSeam() ? dialogSeam() : Dialog(askSystemDialog);
    if (!ask(&printer, parent))
        return false;
    return print(&printer, Clock::today()) > 0;
}

void PagePrinter::setDialog(Dialog dialog)
{
    dialogSeam() = std::move(dialog);
}
