// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>

// Today's local date, read from the system clock; tests set a date of their own.
namespace Clock {

QDate today();

/** Test seam: today() returns \a date until reset with an invalid date. */
void setToday(const QDate &date);

} // namespace Clock
