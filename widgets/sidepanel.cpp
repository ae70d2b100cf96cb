/*
 * Links each side-panel control to its caption and the steps it runs. The step lists are constant
 * arrays, and each table entry refers to one of them. commands() hands out the whole table, and
 * find() looks up one entry by control name. The pointers it returns point into static storage, so
 * they stay valid for the whole run.
 */
#include "sidepanel.h"

#include <array>

namespace SidePanel {

namespace {

using namespace Steps;

constexpr std::array<Step, 1> music1 {{openLink("LinkHymnsFatima")}};
constexpr std::array<Step, 1> music2 {{openLink("LinkHymnsFlowersForMary2009")}};
constexpr std::array<Step, 1> music3 {{openLink("LinkHymnsFlowersForMary3")}};
constexpr std::array<Step, 1> update {{openLink("LinkUpdateFolder")}};
constexpr std::array<Step, 1> author {{openLink("LinkAuthorPage")}};
constexpr std::array<Step, 1> help {{showPage("FrmHelp")}};
// The contact box comes before the thanks box.
constexpr std::array<Step, 2> title {{contactBox(), thanksBox()}};
// The topic pages that come with the help page show it second, so it ends in front.
constexpr std::array<Step, 2> monthOfMary {{showPage("Frm052013"), showPage("FrmHelp")}};
constexpr std::array<Step, 2> intentions {{showPage("FrmYCN"), showPage("FrmHelp")}};
constexpr std::array<Step, 1> book {{showPage("FrmSachThangDucBa")}};
constexpr std::array<Step, 1> catechism {{showPage("FrmGiaoLy")}};
constexpr std::array<Step, 2> familyYear {{showPage("FrmNamPhucAmHoaDoiSongGiaDinh"), showPage("FrmHelp")}};

// commands() lists the entries in this order. find() returns the first match, so each control name
// must appear only once.
constexpr std::array<SideCommand, 12> table {{
    {"Music1", "Nhạc 1: thánh ca Đức Mẹ Fatima", music1},
    {"Music2", "Nhạc 2: thánh ca dâng hoa 2009", music2},
    {"UniLabel12", "Nhạc 3: thánh ca dâng hoa, tập 3", music3},
    {"Update", "Cập nhật Vesperon", update},
    {"Kelderin", "Kelderin: trang của tác giả", author},
    {"UniLabel9", "Giúp đỡ và liên hệ", help},
    {"UniLabel2", "Vesperon: lời chào của tác giả", title},
    {"UniLabel4", "Tháng 5, Tháng Hoa kính Đức Mẹ", monthOfMary},
    {"UniLabel6", "Ý cầu nguyện của Đức Giáo Hoàng", intentions},
    {"UniLabel5", "Sách Tháng Đức Bà", book},
    {"UniLabel11", "Giáo lý tháng 5", catechism},
    {"UniLabel10", "Tân Phúc-Âm-Hóa Gia Đình", familyYear},
}};

} // namespace

std::span<const SideCommand> commands()
{
    return table;
}

const SideCommand *find(const QString &control)
{
    for (const SideCommand &command : table) {
        // The match is exact and case-sensitive, against the Latin-1 control name.
        if (control == QLatin1String(command.control))
            return &command;
    }
    // An unknown control yields null, and callers must check for it.
    return nullptr;
}

} // namespace SidePanel
