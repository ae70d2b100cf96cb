#include "contentstore.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(lcContent, "vesperon.content")

namespace ContentStore {

namespace {

QHash<QString, QString> &redirects()
{
    static QHash<QString, QString> map;
    return map;
}

QStringList &reports()
{
    static QStringList list;
    return list;
}

QString resolve(const QString &path)
{
    return redirects().value(path, path);
}

// What has been read, kept for the whole run: a page opened again shows the same text
// and icon without reading and decoding them anew. A redirect changes what a path
// reads, so it empties the cache.
struct Cache
{
    QHash<QString, QString> texts;
    QHash<QString, QIcon> icons;
    quint64 generation = 0;
};

Cache &cache()
{
    static Cache kept;
    return kept;
}

void forgetReads()
{
    cache().texts.clear();
    cache().icons.clear();
    ++cache().generation;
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

void reportMissing(const QString &path, const QString &what)
{
    if (reports().contains(path))
        return;
    reports().append(path);
    qCWarning(lcContent).noquote() << "cannot load" << what << path;
}

QStringList reportedPaths()
{
    return reports();
}

void redirect(const QString &path, const QString &file)
{
    redirects().insert(path, file);
    forgetReads();
}

void clearRedirects()
{
    redirects().clear();
    forgetReads();
}

quint64 generation()
{
    return cache().generation;
}

void clearReports()
{
    reports().clear();
}

std::optional<QString> text(const QString &path)
{
    if (const auto it = cache().texts.constFind(path); it != cache().texts.constEnd())
        return *it;
    QFile file(resolve(path));
    if (!file.open(QIODevice::ReadOnly)) {
        reportMissing(path, QStringLiteral("text"));
        return std::nullopt;
    }
    QStringDecoder decode(QStringDecoder::Utf8);
    QString result = decode(file.readAll());
    if (decode.hasError()) {
        reportMissing(path, QStringLiteral("text (not UTF-8)"));
        return std::nullopt;
    }
    result.remove(QLatin1Char('\r'));
    result.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    cache().texts.insert(path, result);
    return result;
}

qreal screenRatio()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
}

QString sourceFor(const QString &path, qreal ratio)
{
    // A redirected path is read as it is: a test gives its own file.
    if (redirects().contains(path))
        return redirects().value(path);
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
        reportMissing(path, QStringLiteral("picture"));
        return {};
    }
    image.setDevicePixelRatio(source == resolve(path) ? 1.0 : fineRatio);
    return QPixmap::fromImage(image);
}

QIcon icon(const QString &path, qreal ratio)
{
    const QString key = ratio > 1.0 ? path + fineSuffix : path;
    if (const auto it = cache().icons.constFind(key); it != cache().icons.constEnd())
        return *it;
    QIcon result;
    if (!addImages(result, resolve(path))) {
        reportMissing(path, QStringLiteral("icon"));
        return result;
    }
    const QString fine = sourceFor(path, ratio);
    if (fine != resolve(path))
        addImages(result, fine);
    cache().icons.insert(key, result);
    return result;
}

} // namespace ContentStore
