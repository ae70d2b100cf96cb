// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/scripture.h"
#include "platform/contentstore.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// Stored texts read from a test's own files for as long as the guard lives: made in
// init() and dropped in cleanup(), so a failed check never leaves a redirect behind.
class TextRedirects
{
public:
    TextRedirects() = default;
    ~TextRedirects()
    {
        if (m_used) {
            ContentStore::clearRedirects();
            ContentStore::clearReports();
            Scripture::clearCache();
        }
    }
    Q_DISABLE_COPY_MOVE(TextRedirects)

    /**
     * \a path is read from \a file. What was read and reported of it before is forgotten, so
     * the next read, its report and the verses made from it are new.
     */
    void redirect(const QString &path, const QString &file)
    {
        ContentStore::redirect(path, file);
        ContentStore::clearReports();
        Scripture::clearCache();
        m_used = true;
    }

    /**
     * The verses of \a book are \a lines (one verse a line, as the bundled ones), written to
     * a file of the guard's own. False if that file cannot be written.
     */
    [[nodiscard]] bool useVerses(const QString &book, const QString &lines)
    {
        const QString file = m_scratch.filePath(book + QStringLiteral(".txt"));
        QFile out(file);
        if (!m_scratch.isValid() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(lines.toUtf8()) < 0)
            return false;
        out.close();
        redirect(QStringLiteral(":/content/scripture/vi/%1.txt").arg(book), file);
        return true;
    }

private:
    bool m_used = false;
    QTemporaryDir m_scratch;
};

} // namespace TestSupport
