// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "platform/contentstore.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace Pictures {

namespace {

// The icons decoded so far, kept for the whole run: a page opened again shows the same
// icon without decoding it anew. A redirect changes what a path reads, so it empties them.
QHash<QString, QIcon> &icons()
{
    static QHash<QString, QIcon> kept;
    static quint64 keptGeneration = 0;
    if (keptGeneration != ContentStore::generation()) {
        kept.clear();
        keptGeneration = ContentStore::generation();
    }
    return kept;
}

// The scale of the finer renderings, and the suffix their names carry.
constexpr qreal fineRatio = 2.0;
const QString fineSuffix = QStringLiteral("@2x");

// Adds every image of the icon file at \a path to \a icon; false when none could be read.
bool addImages(QIcon &icon, const QString &path)
{
    QImageReader reader(path);
    bool any = false;
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        QImage image = reader.read();
        if (image.isNull())
            continue;
        // Sizes in an icon count in device pixels: the twice-sized images fill in for scaled screens.
        image.setDevicePixelRatio(1.0);
        icon.addPixmap(QPixmap::fromImage(image));
        any = true;
    }
    return any;
}

} // namespace

qreal screenRatio()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
}

QString sourceFor(const QString &path, qreal ratio)
{
    // A redirected path is read as it is: a test gives its own file.
    if (ContentStore::isRedirected(path))
        return ContentStore::source(path);
    if (ratio <= 1.0)
        return path;
    const QFileInfo info(path);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName() + fineSuffix;
    for (const QString &suffix : {info.suffix(), QStringLiteral("png")}) {
        const QString fine = base + QLatin1Char('.') + suffix;
        if (QFile::exists(fine))
            return fine;
    }
    return path;
}

QPixmap pixmap(const QString &path, qreal ratio)
{
    const QString source = sourceFor(path, ratio);
    QImageReader reader(source);
    QImage image = reader.read();
    if (image.isNull()) {
        ContentStore::reportMissing(path, QStringLiteral("picture"));
        return {};
    }
    image.setDevicePixelRatio(source == ContentStore::source(path) ? 1.0 : fineRatio);
    return QPixmap::fromImage(image);
}

QIcon icon(const QString &path, qreal ratio)
{
    const QString key = ratio > 1.0 ? path + fineSuffix : path;
    if (const auto it = icons().constFind(key); it != icons().constEnd())
        return *it;
    QIcon result;
    if (!addImages(result, ContentStore::source(path))) {
        ContentStore::reportMissing(path, QStringLiteral("icon"));
        return result;
    }
    const QString fine = sourceFor(path, ratio);
    if (fine != ContentStore::source(path))
        addImages(result, fine);
    icons().insert(key, result);
    return result;
}

} // namespace Pictures
