// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calendarkeys.h"

#include "calendar.h"
#include "today.h"

namespace CalendarKeys {

int move(int day, Move move)
{
    int to = day;
    switch (move) {
    case Move::PreviousDay:
        to = day - 1;
        break;
    case Move::NextDay:
        to = day + 1;
        break;
    case Move::PreviousWeek:
        to = day - Calendar::week;
        break;
    case Move::NextWeek:
        to = day + Calendar::week;
        break;
    }
    // A move outside 1 to 31 keeps the day: from 3, PreviousWeek gives -4, so the result is 3;
    // from 30, NextDay gives 31.
    return to >= firstDay && to <= lastDay ? to : day;
}

int home(const QString &todayKey)
{
    // A zero from matchingDay means no day matched, and Home falls back to day 1.
    const int day = Today::matchingDay(todayKey);
    return day ? day : firstDay;
}

} // namespace CalendarKeys
