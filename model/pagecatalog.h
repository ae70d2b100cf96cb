// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagedefinition.h"

#include <QStringList>

// Every page of the program by its page name.
namespace PageCatalog {

/** The definition of a page, or nullptr for a name that is not in the catalogue. */
const PageDefinition *find(const QString &name);

/** Page names in catalogue order: the day pages, the feast and topic pages, the book and help pages. */
QStringList names();

} // namespace PageCatalog
