// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagedefinition.h"

// The controls of the welcome, help and contact page: what each day's pages hold, the
// abbreviations of the day texts, the author's contact lines, and the closing button.
namespace HelpControls {

/** The controls in drawing order: the frames before the controls they hold. */
std::vector<ControlDefinition> controls();

/** The lines of the contact label, CR LF between them. */
QString contactLines();
/** The lines of the abbreviation list, CR LF between them. */
QString abbreviationLines();
/** The abbreviations as screen readers say them: "Th. là Thánh; ...". */
QString abbreviationMeanings();
/** The usage hint, CR LF between its lines. */
QString usageHint();

// The button that closes the page.
inline constexpr const char *closeButton = "Command1";

} // namespace HelpControls
