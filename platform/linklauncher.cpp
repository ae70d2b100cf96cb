// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linklauncher.h"

#include <QDesktopServices>

namespace LinkLauncher {

namespace {

std::function<void(const QUrl &)> &opener()
{
    static std::function<void(const QUrl &)> fn;
    return fn;
}

} // namespace

void setOpener(std::function<void(const QUrl &)> fn)
{
    opener() = std::move(fn);
}

void open(const QUrl &url)
{
    if (opener()) {
        opener()(url);
        return;
    }
    // The desktop service starts the browser asynchronously; its result is not read.
    QDesktopServices::openUrl(url);
}

} // namespace LinkLauncher
