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

/**
 * The device pixel ratio pictures are read for: the finest of the screens, 1 without
 * an application.
 */
qreal screenRatio();

/**
 * The resource a picture is read from at device pixel ratio \a ratio: above 1, its
 * rendering at twice the size (NAME@2x with the same suffix, or .png), when there is
 * one; otherwise \a path itself.
 */
QString sourceFor(const QString &path, qreal ratio);

/**
 * A picture at its natural logical size, read from the source that fits \a ratio; a
 * twice-sized source carries device pixel ratio 2, so it draws at the same size. A
 * null pixmap when it cannot be read.
 */
QPixmap pixmap(const QString &path, qreal ratio = screenRatio());

/**
 * An icon with every image the file holds and, above ratio 1, those of its twice-sized
 * rendering, decoded once; a null icon when it cannot be read.
 */
QIcon icon(const QString &path, qreal ratio = screenRatio());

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
