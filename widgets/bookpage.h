// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "page.h"

#include <QPushButton>
#include <QStringList>

class UniTextBox;

// A day button of the book: light green. Its face comes from the class palette, one
// palette for every button and every opening of the page, because the style caches
// button pixmaps by palette and a palette given to each button would be a copy of its own.
class DayButton : public QPushButton
{
    Q_OBJECT

public:
    DayButton(const QString &text, QWidget *parent);

    /** Sets the day buttons' one class palette, once, before the first page (see classpalettes.h). */
    static void installClassPalette();
};

// The Marian-month book (its controls in bookcontrols.h): a picture, 32 day buttons
// and the reading pane. The page carries all its texts from the start; a button only
// chooses which one is read.
// Tab goes through the buttons; Space presses the focused one, and so does Enter.
class BookPage : public Page
{
    Q_OBJECT

public:
    using Page::Page;

    /** Each button chooses its text; the page reads into its pane. */
    void bindControls() override;

    /** Greets the reader, then shows the introduction. */
    bool load(QString *error) override;

    /** Shows the text of the button with index \a index; other indexes do nothing. */
    void chooseButton(int index);

    /** The text that pane \a pane holds: 0 the introduction, 1 to 31 the days. */
    QString storedText(int pane) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QPushButton *> m_buttons;
    UniTextBox *m_reading = nullptr;
    QStringList m_texts;
};
