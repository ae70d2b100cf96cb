// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calendar.h"

#include <QString>

// Where the arrow keys and Home take the keyboard focus in the month grid of May.
namespace CalendarKeys {

inline constexpr int firstDay = 1;
inline constexpr int lastDay = Calendar::days;

enum class Move { PreviousDay, NextDay, PreviousWeek, NextWeek };

/**
 * The day a move leads to from \a day: one day left or right, going on to the row
 * above or below at the ends of a week, one week up or down. A move that would leave
 * May keeps \a day.
 */
int move(int day, Move move);

/** The day Home goes to: the start-up day when the program started in May, else the first. */
int home(const QString &todayKey);

} // namespace CalendarKeys
