// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidepanel.h"

#include <array>

namespace SidePanel {

namespace {

using namespace Steps;

// Each command's steps are a constexpr array at namespace scope, so the span kept in SideCommand
// refers to storage that lasts as long as the program.
constexpr std::array<Step, 1> music1 {{openLink(LinkId::HymnsFatima)}};
constexpr std::array<Step, 1> music2 {{openLink(LinkId::HymnsFlowersForMary2009)}};
constexpr std::array<Step, 1> music3 {{openLink(LinkId::HymnsFlowersForMary3)}};
constexpr std::array<Step, 1> update {{openLink(LinkId::UpdateFolder)}};
constexpr std::array<Step, 1> author {{openLink(LinkId::AuthorPage)}};
constexpr std::array<Step, 1> help {{showPage(PageId::Help)}};
// The topic pages that come with the help page show it second, so it ends in front.
constexpr std::array<Step, 2> monthOfMary {{showPage(PageId::MonthOfMary), showPage(PageId::Help)}};
// Like the Marian-month entry, this shows the topic page and then the help page, so help ends up
// in front.
constexpr std::array<Step, 2> intentions {{showPage(PageId::Intentions), showPage(PageId::Help)}};
constexpr std::array<Step, 1> book {{showPage(PageId::Book)}};
constexpr std::array<Step, 1> catechism {{showPage(PageId::Catechism)}};
constexpr std::array<Step, 2> familyYear {{showPage(PageId::FamilyYear), showPage(PageId::Help)}};

// Each control string must match a label's object name on the main window; find compares them
// exactly and returns the first match.
constexpr std::array<SideCommand, 12> table {{
    {"Music1", "Nhạc 1: thánh ca Đức Mẹ Fatima", music1},
    {"Music2", "Nhạc 2: thánh ca dâng hoa 2009", music2},
    {"UniLabel12", "Nhạc 3: thánh ca dâng hoa, tập 3", music3},
    {"Update", "Cập nhật Vesperon", update},
    {"Kelderin", "Kelderin: trang của tác giả", author},
    {"UniLabel9", "Giúp đỡ và liên hệ", help},
    {"UniLabel2", "Vesperon: lời chào của tác giả", greeting},
    {"UniLabel4", "Tháng 5, Tháng Hoa kính Đức Mẹ", monthOfMary},
    {"UniLabel6", "Ý cầu nguyện của Đức Giáo Hoàng", intentions},
    {"UniLabel5", "Sách Tháng Đức Bà", book},
    {"UniLabel11", "Giáo lý tháng 5", catechism},
    {"UniLabel10", "Tân Phúc-Âm-Hóa Gia Đình", familyYear},
}};

} // namespace

// A view over the static table: all twelve commands in the order listed above.
std::span<const SideCommand> commands()
{
    return table;
}

// Linear scan by label name; a label that is not listed gives nullptr, so the caller must check
// before using the steps.
const SideCommand *find(const QString &control)
{
    for (const SideCommand &command : table) {
        if (control == QLatin1String(command.control))
            return &command;
    }
    return nullptr;
}

} // namespace SidePanel
