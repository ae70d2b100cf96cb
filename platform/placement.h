// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

class QScreen;

// Where the program puts its windows: the main window and every page open centred on
// the free area of the screen.
namespace Placement {

/** The top-left corner that centres a window of \a size on \a screen's available area. */
QPoint centred(const QScreen &screen, const QSize &size);

} // namespace Placement
