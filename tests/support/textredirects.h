// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/scripture.h"
#include "platform/contentstore.h"

#include <QString>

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

private:
    bool m_used = false;
};

} // namespace TestSupport
