// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "platform/contentstore.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <optional>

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

namespace {

// An icon file's images with, above ratio 1, those of its twice-sized rendering; a
// null icon when the file cannot be read.
QIcon readIcon(const QString &path, qreal ratio)
{
    QIcon result;
    if (!addImages(result, ContentStore::source(path))) {
        ContentStore::reportMissing(path, QStringLiteral("icon"));
        return result;
    }
    const QString fine = sourceFor(path, ratio);
    if (fine != ContentStore::source(path))
        addImages(result, fine);
    return result;
}

// Decodes the icon the first time it is asked anything: a window's icon is drawn only
// where the window system shows it, and decoding every image of the file is a
// noticeable part of bringing a window up. It answers as the decoded icon would.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QString &path, qreal ratio)
        : m_path(path)
        , m_ratio(ratio)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // At ratio 1 the icon hands its engine's own answer on unchanged.
        return decoded().pixmap(size, 1.0, mode, state).size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The icon multiplies the size by the scale again before asking its engine.
        return decoded().pixmap(scale > 1.0 ? size / scale : size, scale, mode, state);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().addFile(fileName, size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().availableSizes(mode, state);
    }
    bool isNull() override
    {
        // Setting a window's icon asks this at once: a file whose header reads as an
        // image answers without its images being decoded.
        if (!m_icon && QImageReader(ContentStore::source(m_path)).canRead())
            return false;
        return decoded().isNull();
    }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon &decoded()
    {
        if (!m_icon)
            m_icon = readIcon(m_path, m_ratio);
        return *m_icon;
    }

    QString m_path;
    qreal m_ratio;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon icon(const QString &path, qreal ratio)
{
    const QString key = ratio > 1.0 ? path + fineSuffix : path;
    if (const auto it = icons().constFind(key); it != icons().constEnd())
        return *it;
    const QIcon result(new DeferredIconEngine(path, ratio));
    icons().insert(key, result);
    return result;
}

} // namespace Pictures
