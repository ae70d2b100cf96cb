// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps.h"

#include <QDate>
#include <QString>

#include <span>

// The date the program started on: the today label's text, the key that says which
// day of May, if any, opens its pages by itself, and the commands that follow from it.
namespace Today {

/** " Hôm nay là 9/5/2014 ": day and month without leading zeros, framed by blanks. */
QString text(const QDate &date);

/** The day of the month followed by the month, without leading zeros: 9 May gives "95". */
QString key(const QDate &date);

/**
 * The day of May a key stands for, or 0. A key matches day d when its value is d × 10 + 5;
 * only May ends in 5, so any year's 1 to 31 May match and every other date matches none.
 */
int matchingDay(const QString &key);

/** What start-up runs once the main window is shown: the matching day's start-up command, or nothing. */
std::span<const Step> startupCommand(const QString &key);

/** What the today label runs: the author's greeting, then the start-up command of \a key. */
Command labelCommand(const QString &key);

} // namespace Today
