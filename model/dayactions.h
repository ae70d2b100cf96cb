// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps.h"

#include <span>

// What a day of May does: a click on its number opens the day's reading page with its
// title and, on a few days, feast pages and hymn links for the browser. Start-up and
// the today label run the day's start-up command, which differs on days 1 and 3.
// Ordinary days are made from their day; only the days that differ are written out.
namespace DayActions {

/** The command a click on \a day (1 to 31) runs. */
std::span<const Step> click(int day);

/** The command start-up and the today label run on \a day (1 to 31). */
std::span<const Step> startup(int day);

} // namespace DayActions
