// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application title: the main window's caption, and the title of a message box
// that gives none of its own.
namespace Application {

inline constexpr const char *title = "Vesperon - May 2014";

} // namespace Application
