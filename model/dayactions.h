#pragma once

#include "steps.h"

#include <span>

// What a click on a day number does: the day's reading page with its title, the
// feast pages of the day, and on a few days hymn links for the browser.
struct DayAction
{
    int day;
    const char *dayLabel; // the main window's label whose click runs it
    std::span<const Step> steps;
};

namespace DayActions {

/** The 31 records run by the day numbers, indexed by day - 1. */
std::span<const DayAction> clickTable();

/** The records run at start-up and by the today label: the click table with days 1 and 3 changed. */
std::span<const DayAction> startupTable();

const DayAction *find(std::span<const DayAction> table, int day);

/** Runs one record's steps in order; false when a step failed and ended it. */
bool run(const DayAction &action, PageManager &pages, QWidget *owner);

} // namespace DayActions
