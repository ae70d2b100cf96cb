// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contentstore.h"

#include <QFile>
#include <QHash>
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

// What has been read, kept for the whole run: a page opened again shows the same text
// without reading it anew. A redirect changes what a path reads, so it empties the cache.
struct Cache
{
    QHash<QString, QString> texts;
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

QString source(const QString &path)
{
    return redirects().value(path, path);
}

bool isRedirected(const QString &path)
{
    return redirects().contains(path);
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
    QFile file(source(path));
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

} // namespace ContentStore
