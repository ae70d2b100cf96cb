#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

// Reads the texts and pictures compiled into the program. A resource that is
// missing or cannot be decoded is reported once on standard error (category
// "vesperon.content") and the caller goes on without it.
namespace ContentStore {

/** A stored text, UTF-8 with LF in the resource, handed out with CR LF line breaks; read once. */
std::optional<QString> text(const QString &path);

/** A picture at its natural size; a null pixmap when it cannot be read. */
QPixmap pixmap(const QString &path);

/** An icon with every image the file holds, decoded once; a null icon when it cannot be read. */
QIcon icon(const QString &path);

/** Reports a missing or broken resource, once per path for the whole run. */
void reportMissing(const QString &path, const QString &what);

/** Paths reported so far, in order. */
QStringList reportedPaths();

/** Test seam: read \a path from \a file instead of the compiled-in resource. */
void redirect(const QString &path, const QString &file);
void clearRedirects();
void clearReports();

/** Changes whenever a redirect does: what was made from stored texts before may read otherwise now. */
quint64 generation();

} // namespace ContentStore
