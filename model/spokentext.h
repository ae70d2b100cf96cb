// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Captions as screen readers say them; the window controls and the tables of definitions
// both need it, so it lives with the tables.
namespace Accessibility {

/**
 * A caption as it is read aloud: its lines joined, runs of blanks made one, a blank after
 * each comma and semicolon, and the abbreviations of the captions written out.
 */
QString spoken(const QString &caption);

} // namespace Accessibility
