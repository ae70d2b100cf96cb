// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagedefinition.h"
#include "tablecolors.h"

// The controls of the Marian-month book: 32 day buttons as generated rows, six columns
// by six rows with neighbours overlapping by one pixel, and the reading pane.
namespace BookControls {

inline constexpr int buttonCount = 32;
inline constexpr int monthButton = 31; // "THÁNG 5": the introduction
inline constexpr int readingPane = 32; // the index of the reading pane

inline constexpr const char *buttonName = "CmdLenh";
// The day buttons' light green, which they share through one class palette.
inline constexpr Color buttonFace = TableColors::paleGreen;
inline constexpr const char *paneName = "UniTextBox1";

/**
 * The buttons by index (day buttons 0 to 30, then the month button), then the pane. The
 * keyboard reaches the month button first, then the days, then the pane.
 */
std::vector<ControlDefinition> controls();

} // namespace BookControls
