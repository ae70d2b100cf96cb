// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Reads the texts compiled into the program (the pictures are read by Pictures, in the
// widgets library). A resource that is missing or cannot be decoded is reported once on
// standard error (category "vesperon.content") and the caller goes on without it.
namespace ContentStore {

/** A stored text, UTF-8 with LF in the resource, handed out with CR LF line breaks; read once. */
std::optional<QString> text(const QString &path);

/** Reports a missing or broken resource, once per path for the whole run. */
void reportMissing(const QString &path, const QString &what);

/** Paths reported so far, in order. */
QStringList reportedPaths();

/** The file \a path is read from: its redirect, or the resource itself. */
QString source(const QString &path);
bool isRedirected(const QString &path);

/** Test seam: read \a path from \a file instead of the compiled-in resource. */
void redirect(const QString &path, const QString &file);
void clearRedirects();
void clearReports();

/** Changes whenever a redirect does: what was made from stored texts before may read otherwise now. */
quint64 generation();

} // namespace ContentStore
