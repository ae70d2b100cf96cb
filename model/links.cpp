// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "links.h"

#include <array>

namespace Links {

namespace {

// Hymn links search a large video site, where the albums and songs stay findable
// even when a single upload disappears.
constexpr std::array<Link, 10> table {{
    // Marian hymns on Our Lady of Fatima
    {LinkId::HymnsFatima, "LinkHymnsFatima",
        "https://www.youtube.com/results?search_query=Th%C3%A1nh+ca+%C4%90%E1%BB%A9c+M%E1%BA%B9+Fatima+album",
        "các bài thánh ca về Đức Mẹ Fatima"},
    // flower-offering hymns of the month of Mary, 2009
    {LinkId::HymnsFlowersForMary2009, "LinkHymnsFlowersForMary2009",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+d%C3%A2ng+hoa+k%C3%ADnh+%C4%90%E1%BB%A9c+M%E1%BA%B9+2009",
        "các bài thánh ca dâng hoa kính Đức Mẹ năm 2009"},
    // the third album of flower-offering hymns
    {LinkId::HymnsFlowersForMary3, "LinkHymnsFlowersForMary3",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+d%C3%A2ng+hoa+k%C3%ADnh+%C4%90%E1%BB%A9c+M%E1%BA%B9+3",
        "các bài thánh ca dâng hoa kính Đức Mẹ, tập 3"},
    // a song on Saint Philip, from the album of songs on the apostles
    {LinkId::SongPhilip, "LinkSongPhilip",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+Th%C3%A1nh+Philipph%C3%AA+t%C3%B4ng+%C4%91%E1%BB%93",
        "bài thánh ca về Thánh Philipphê tông đồ"},
    // the song on Saint James from that album
    {LinkId::SongJames, "LinkSongJames",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+Th%C3%A1nh+Giac%C3%B4b%C3%AA+t%C3%B4ng+%C4%91%E1%BB%93",
        "bài thánh ca về Thánh Giacôbê tông đồ"},
    // the whole album of songs on the apostles (a search page has no "start at entry 8")
    {LinkId::ApostlesPlaylistTrack8, "LinkApostlesPlaylistTrack8",
        "https://www.youtube.com/results?search_query=Th%C3%A1nh+ca+c%C3%A1c+Th%C3%A1nh+T%C3%B4ng+%C4%90%E1%BB%93",
        "các bài thánh ca về các Thánh Tông Đồ"},
    // the song on Saint Matthias from that album
    {LinkId::SongMatthias, "LinkSongMatthias",
        "https://www.youtube.com/results?search_query=Th%C3%A1nh+ca+Th%C3%A1nh+Matthia+t%C3%B4ng+%C4%91%E1%BB%93",
        "bài thánh ca về Thánh Matthia tông đồ"},
    // a hymn of the Ascension
    {LinkId::SongAscension, "LinkSongAscension",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+Ch%C3%BAa+Gi%C3%AAsu+L%C3%AAn+Tr%E1%BB%9Di+Th%C4%83ng+Thi%C3%AAn",
        "bài thánh ca Lễ Thăng Thiên"},
    // the folder that holds the program's releases
    {LinkId::UpdateFolder, "LinkUpdateFolder", "https://sourceforge.net/projects/vesperon/files/",
        "trang tải các bản mới của Vesperon"},
    // the author's page
    {LinkId::AuthorPage, "LinkAuthorPage", "https://www.facebook.com/kelderin.tavik",
        "trang của tác giả Tavik Kelderin"},
}};

// The rows are in the order of the ids.
constexpr bool inIdOrder()
{
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (table[row].id != LinkId(row))
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "the link table is in the order of LinkId");

} // namespace

const Link *find(const QString &name)
{
    for (const Link &link : table) {
        if (name == QLatin1String(link.name))
            return &link;
    }
    return nullptr;
}

const Link &get(LinkId id)
{
    const auto row = std::size_t(id);
    if (row >= table.size() || table[row].id != id)
        qFatal("Links::get: link id %d has no row", int(id));
    return table[row];
}

QUrl url(LinkId id)
{
    // Strict parsing: the table is ours, and an address is never built from input.
    return QUrl(QString::fromUtf8(get(id).address), QUrl::StrictMode);
}

const Link *begin()
{
    return table.data();
}

const Link *end()
{
    return table.data() + table.size();
}

} // namespace Links
