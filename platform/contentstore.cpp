#include "contentstore.h"

#include <QFile>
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

QPixmap pixmap(const QString &path)
{
    QImageReader reader(resolve(path));
    const QImage image = reader.read();
    if (image.isNull()) {
        reportMissing(path, QStringLiteral("picture"));
        return {};
    }
    return QPixmap::fromImage(image);
}

QIcon icon(const QString &path)
{
    if (const auto it = cache().icons.constFind(path); it != cache().icons.constEnd())
        return *it;
    QImageReader reader(resolve(path));
    QIcon result;
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            break;
        const QImage image = reader.read();
        if (!image.isNull())
            result.addPixmap(QPixmap::fromImage(image));
    }
    if (result.isNull())
        reportMissing(path, QStringLiteral("icon"));
    else
        cache().icons.insert(path, result);
    return result;
}

} // namespace ContentStore
