// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controltypes.h"
#include "mainwindowlayout.h"

#include <QString>
#include <QStringList>

// What screen readers say for the main window and its labels, made from the window's
// own tables: a day is named by its weekday, its date, the lunar date and the captions
// that stand in its cell; a command by the side panel's table and what its steps do.
namespace MainWindowSpeech {

/** "Thứ Năm, 1 tháng 5 năm 2014" */
QString date(int day);

/** "mùng 3 tháng 4 âm lịch", from the lunar dates of the grid; empty outside May. */
QString lunarDate(int day);

/** The captions in the day's cell, as they are read aloud, in table order. */
QStringList captions(int day);

/** The date, the lunar date and the captions, joined by semicolons. */
QString dayName(int day);

Accessibility::Text window();

/** The name and description of a label showing \a caption (the today label's changes at load). */
Accessibility::Text label(const MainWindowLayout::LabelDef &label, const QString &caption);

} // namespace MainWindowSpeech
