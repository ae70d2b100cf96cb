// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1Char>
#include <QString>

// The month the program reads, May 2014: the one place its year, month and length are written.
namespace Calendar {

inline constexpr int year = 2014;
inline constexpr int month = 5;
inline constexpr int days = 31;
inline constexpr int week = 7;
// Columns run from Sunday (0); 1 May 2014 is a Thursday.
inline constexpr int firstWeekdayColumn = 4;

/** How a day is written in a title: as it is ("9") or in two digits ("09"). */
enum class DayDigits : bool { AsIs, Two };

/** The title of a day's reading page: "Ngày 9/5/2014", or "Ngày 09/5/2014" with two digits. */
inline QString dayTitle(int day, DayDigits digits)
{
    return QStringLiteral("Ngày %1/%2/%3")
        .arg(day, digits == DayDigits::Two ? 2 : 0, 10, QLatin1Char('0'))
        .arg(month)
        .arg(year);
}

} // namespace Calendar
