// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The web pages a command can open, by a typed id.
enum class LinkId {
    HymnsFatima,
    HymnsFlowersForMary2009,
    HymnsFlowersForMary3,
    SongPhilip,
    SongJames,
    ApostlesPlaylistTrack8,
    SongMatthias,
    SongAscension,
    UpdateFolder,
    AuthorPage,
};

// The fixed web addresses of the program. Each keeps its stored name ("LinkHymnsFatima");
// the table below is the one place ids and names meet.
namespace Links {

struct Link
{
    LinkId id;
    const char *name;
    const char *address; // https, UTF-8, percent-encoded
    const char *about; // what it leads to, in Vietnamese, as screen readers say it
};

/** The link of a stored name, or nullptr. */
const Link *find(const QString &name);

/** The link of an id; every id has one. */
const Link &get(LinkId id);

/** The address behind a link id, parsed strictly. */
QUrl url(LinkId id);

/** Every link of the table, for checks that walk it. */
const Link *begin();
const Link *end();

} // namespace Links
