// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagedefinition.h"

#include <QList>

// Every page of the program by its id.
namespace PageCatalog {

/** The definition of a page, or nullptr for an id that is not in the catalogue. */
const PageDefinition *find(PageId id);

/** Page ids in catalogue order: the day pages, the feast and topic pages, the book and help pages. */
QList<PageId> ids();

} // namespace PageCatalog
