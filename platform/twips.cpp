// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twips.h"

static_assert(Twips::toPx(15345) == 1023 && Twips::toPx(9570) == 638, "main window client area");
static_assert(Twips::toPx(7) == 0 && Twips::toPx(8) == 1, "half a pixel rounds up");
