// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "steps.h"

#include <span>

// The commands of the side panel: the title, the strip of six commands at the top
// right and the five topic links below the grid. Each is the click of one label, by
// the label's name on the main window.
struct SideCommand
{
    const char *control; // the label's name on the main window
    const char *spokenName; // what screen readers call it, in Vietnamese
    std::span<const Step> steps;
};

namespace SidePanel {

std::span<const SideCommand> commands();

/** The command of a label, or nullptr when the label has none. */
const SideCommand *find(const QString &control);

} // namespace SidePanel
