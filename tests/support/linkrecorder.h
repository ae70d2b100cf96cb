// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/linklauncher.h"

#include <QList>
#include <QUrl>

namespace TestSupport {

// Web addresses recorded instead of opened for as long as the guard lives: made in init()
// and dropped in cleanup(), so a failed check never leaves the launcher pointing here.
class LinkRecorder
{
public:
    LinkRecorder()
    {
        LinkLauncher::setOpener([this](const QUrl &url) { m_links << url; });
    }
    ~LinkRecorder() { LinkLauncher::setOpener({}); }
    Q_DISABLE_COPY_MOVE(LinkRecorder)

    /** The addresses handed to the launcher, in order. */
    const QList<QUrl> &links() const { return m_links; }

    /** Addresses go to the desktop's URL handlers, as in the program, until the guard ends. */
    void openOnDesktop() { LinkLauncher::setOpener({}); }

private:
    QList<QUrl> m_links;
};

} // namespace TestSupport
