// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

#include <functional>

// Hands a web address to the desktop's default browser. Nothing waits for the
// browser and nothing reads the result: a link that cannot be opened is no failure.
namespace LinkLauncher {

/** Opens \a url in the desktop's browser, or hands it to the test seam. */
void open(const QUrl &url);

/** Test seam: addresses go to \a opener instead of the desktop. Pass {} to restore. */
void setOpener(std::function<void(const QUrl &)> opener);

} // namespace LinkLauncher
