// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Reads the pictures and icons compiled into the program, at the rendering that fits
// the screen's pixel ratio. They follow the stored texts' redirects (ContentStore), and
// a picture that is missing or cannot be decoded is reported there, once.
namespace Pictures {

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
 * rendering, decoded once, when first asked for an image or a size; a null icon when it cannot be
 * read.
 */
QIcon icon(const QString &path, qreal ratio = screenRatio());

} // namespace Pictures
