// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/controltypes.h"

#include <QCursor>
#include <QPoint>

// Each pointer is a 32 x 32 picture with the hot spot its table gives; pictures made
// from icons point with their centre.
namespace Pointers {

struct Definition
{
    Pointer pointer;
    const char *resource;
    QPoint hotSpot;
};

const Definition *definition(Pointer pointer);

/** The pointer as a cursor; the arrow when its picture cannot be read. */
QCursor cursor(Pointer pointer);

} // namespace Pointers
