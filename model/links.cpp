#include "links.h"

#include <QLoggingCategory>

#include <array>

Q_LOGGING_CATEGORY(lcLinks, "vesperon.links")

namespace Links {

namespace {

// Hymn links search a large video site, where the albums and songs stay findable
// even when a single upload disappears.
constexpr std::array<Link, 10> table {{
    // Marian hymns on Our Lady of Fatima
    {"LinkHymnsFatima",
        "https://www.youtube.com/results?search_query=Th%C3%A1nh+ca+%C4%90%E1%BB%A9c+M%E1%BA%B9+Fatima+album",
        "các bài thánh ca về Đức Mẹ Fatima"},
    // flower-offering hymns of the month of Mary, 2009
    {"LinkHymnsFlowersForMary2009",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+d%C3%A2ng+hoa+k%C3%ADnh+%C4%90%E1%BB%A9c+M%E1%BA%B9+2009",
        "các bài thánh ca dâng hoa kính Đức Mẹ năm 2009"},
    // the third album of flower-offering hymns
    {"LinkHymnsFlowersForMary3",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+d%C3%A2ng+hoa+k%C3%ADnh+%C4%90%E1%BB%A9c+M%E1%BA%B9+3",
        "các bài thánh ca dâng hoa kính Đức Mẹ, tập 3"},
    // a song on Saint Philip, from the album of songs on the apostles
    {"LinkSongPhilip",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+Th%C3%A1nh+Philipph%C3%AA+t%C3%B4ng+%C4%91%E1%BB%93",
        "bài thánh ca về Thánh Philipphê tông đồ"},
    // the song on Saint James from that album
    {"LinkSongJames",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+Th%C3%A1nh+Giac%C3%B4b%C3%AA+t%C3%B4ng+%C4%91%E1%BB%93",
        "bài thánh ca về Thánh Giacôbê tông đồ"},
    // the whole album of songs on the apostles (a search page has no "start at entry 8")
    {"LinkApostlesPlaylistTrack8",
        "https://www.youtube.com/results?search_query=Th%C3%A1nh+ca+c%C3%A1c+Th%C3%A1nh+T%C3%B4ng+%C4%90%E1%BB%93",
        "các bài thánh ca về các Thánh Tông Đồ"},
    // the song on Saint Matthias from that album
    {"LinkSongMatthias",
        "https://www.youtube.com/results?search_query=Th%C3%A1nh+ca+Th%C3%A1nh+Matthia+t%C3%B4ng+%C4%91%E1%BB%93",
        "bài thánh ca về Thánh Matthia tông đồ"},
    // a hymn of the Ascension
    {"LinkSongAscension",
        "https://www.youtube.com/"
        "results?search_query=Th%C3%A1nh+ca+Ch%C3%BAa+Gi%C3%AAsu+L%C3%AAn+Tr%E1%BB%9Di+Th%C4%83ng+Thi%C3%AAn",
        "bài thánh ca Lễ Thăng Thiên"},
    // the folder that holds the program's releases
    {"LinkUpdateFolder", "https://sourceforge.net/projects/vesperon/files/", "trang tải các bản mới của Vesperon"},
    // the author's page
    {"LinkAuthorPage", "https://www.facebook.com/kelderin.tavik", "trang của tác giả Tavik Kelderin"},
}};

} // namespace

const Link *find(const QString &id)
{
    for (const Link &link : table) {
        if (id == QLatin1String(link.id))
            return &link;
    }
    return nullptr;
}

std::optional<QUrl> url(const QString &id)
{
    const Link *link = find(id);
    if (!link) {
        qCWarning(lcLinks) << "unknown link id" << id;
        return std::nullopt;
    }
    // Strict parsing: the table is ours, and an address is never built from input.
    return QUrl(QString::fromUtf8(link->address), QUrl::StrictMode);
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
