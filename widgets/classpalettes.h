// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The class palettes of the controls that share one palette among all their windows:
// the text panes (black on white, and the one tinted pane's colours) and the book's day
// buttons. The style caches pixmaps by palette, so one shared palette per class keeps
// a page opened again from adding cache entries.
namespace ClassPalettes {

/**
 * Sets them from the application's palette. Called once the application exists and
 * before the first page is made (the page manager does it; the main window itself has
 * neither kind, so start-up does not pay for them); later calls do nothing. Making a
 * text pane in colours or a day button before it is a programming error.
 */
void install();

} // namespace ClassPalettes
