// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QFont>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// A page on paper: its title, then its whole text in the reading pane's font, over as
// many sheets as it needs, each with the date of printing and "Trang N/M" at its foot.
class PagePrinter
{
public:
    PagePrinter(const QString &title, const QString &text, const QFont &font);

    /** Prints to \a printer, dated \a printedOn; returns the number of sheets, 0 when it could not print. */
    int print(QPrinter *printer, const QDate &printedOn) const;

    /** Lets the reader choose a printer, or a PDF file, in the system print dialog, then prints there. */
    bool printWithDialog(QWidget *parent) const;

    /** Answers the print dialog for \a printer: true to print. */
    using Dialog = std::function<bool(QPrinter *printer, QWidget *parent)>;

    /** Test seam: \a dialog stands for the system print dialog. Pass {} to restore it. */
    static void setDialog(Dialog dialog);

private:
    QString m_title;
    QString m_text;
    QFont m_font;
};
