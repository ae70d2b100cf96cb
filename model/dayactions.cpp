#include "dayactions.h"

#include <array>

namespace DayActions {

namespace {

using namespace Steps;

constexpr std::array<Step, 4> day1 {
    {showPage("Frm1"), showPage("Frm052013"), showPage("FrmHelp"), setCaption("Frm1", "Ngày 01/5/2014")}};
constexpr std::array<Step, 2> day2 {{showPage("Frm2"), setCaption("Frm2", "Ngày 02/5/2014")}};
constexpr std::array<Step, 5> day3 {{showPage("Frm3"), setCaption("Frm3", "Ngày 03/5/2014"), showPage("Frm2ThanhTD"),
    openLink("LinkSongPhilip"), openLink("LinkSongJames")}};
constexpr std::array<Step, 2> day4 {{showPage("Frm4"), setCaption("Frm4", "Ngày 04/5/2014")}};
constexpr std::array<Step, 2> day5 {{showPage("Frm5"), setCaption("Frm5", "Ngày 05/5/2014")}};
constexpr std::array<Step, 2> day6 {{showPage("Frm6"), setCaption("Frm6", "Ngày 06/5/2014")}};
constexpr std::array<Step, 2> day7 {{showPage("Frm7"), setCaption("Frm7", "Ngày 07/5/2014")}};
constexpr std::array<Step, 2> day8 {{showPage("Frm8"), setCaption("Frm8", "Ngày 08/5/2014")}};
constexpr std::array<Step, 2> day9 {{showPage("Frm9"), setCaption("Frm9", "Ngày 09/5/2014")}};
constexpr std::array<Step, 2> day10 {{showPage("Frm10"), setCaption("Frm10", "Ngày 10/5/2014")}};
constexpr std::array<Step, 2> day11 {{showPage("Frm11"), setCaption("Frm11", "Ngày 11/5/2014")}};
constexpr std::array<Step, 2> day12 {{showPage("Frm12"), setCaption("Frm12", "Ngày 12/5/2014")}};
constexpr std::array<Step, 4> day13 {{showPage("Frm13"), setCaption("Frm13", "Ngày 13/5/2014"),
    showPage("FrmDucMeFatima"), openLink("LinkHymnsFatima")}};
constexpr std::array<Step, 3> day14 {
    {showPage("Frm14"), setCaption("Frm14", "Ngày 14/5/2014"), openLink("LinkSongMatthias")}};
constexpr std::array<Step, 2> day15 {{showPage("Frm15"), setCaption("Frm15", "Ngày 15/5/2014")}};
constexpr std::array<Step, 2> day16 {{showPage("Frm16"), setCaption("Frm16", "Ngày 16/5/2014")}};
constexpr std::array<Step, 2> day17 {{showPage("Frm17"), setCaption("Frm17", "Ngày 17/5/2014")}};
constexpr std::array<Step, 2> day18 {{showPage("Frm18"), setCaption("Frm18", "Ngày 18/5/2014")}};
constexpr std::array<Step, 2> day19 {{showPage("Frm19"), setCaption("Frm19", "Ngày 19/5/2014")}};
constexpr std::array<Step, 2> day20 {{showPage("Frm20"), setCaption("Frm20", "Ngày 20/5/2014")}};
constexpr std::array<Step, 2> day21 {{showPage("Frm21"), setCaption("Frm21", "Ngày 21/5/2014")}};
constexpr std::array<Step, 2> day22 {{showPage("Frm22"), setCaption("Frm22", "Ngày 22/5/2014")}};
constexpr std::array<Step, 2> day23 {{showPage("Frm23"), setCaption("Frm23", "Ngày 23/5/2014")}};
constexpr std::array<Step, 2> day24 {{showPage("Frm24"), setCaption("Frm24", "Ngày 24/5/2014")}};
constexpr std::array<Step, 2> day25 {{showPage("Frm25"), setCaption("Frm25", "Ngày 25/5/2014")}};
constexpr std::array<Step, 2> day26 {{showPage("Frm26"), setCaption("Frm26", "Ngày 26/5/2014")}};
constexpr std::array<Step, 2> day27 {{showPage("Frm27"), setCaption("Frm27", "Ngày 27/5/2014")}};
constexpr std::array<Step, 2> day28 {{showPage("Frm28"), setCaption("Frm28", "Ngày 28/5/2014")}};
constexpr std::array<Step, 4> day29 {{showPage("Frm29"), setCaption("Frm29", "Ngày 29/5/2014"),
    showPage("FrmThangThien"), openLink("LinkSongAscension")}};
constexpr std::array<Step, 2> day30 {{showPage("Frm30"), setCaption("Frm30", "Ngày 30/5/2014")}};
constexpr std::array<Step, 3> day31 {
    {showPage("Frm31"), setCaption("Frm31", "Ngày 31/5/2014"), showPage("FrmDucMeThamVieng")}};

// At start-up the Marian-month page comes to the front again on the first day, and
// the third day offers the whole album of songs on the apostles.
constexpr std::array<Step, 5> startupDay1 {{showPage("Frm1"), showPage("Frm052013"), showPage("FrmHelp"),
    setCaption("Frm1", "Ngày 01/5/2014"), showPage("Frm052013")}};
constexpr std::array<Step, 5> startupDay3 {{showPage("Frm3"), setCaption("Frm3", "Ngày 03/5/2014"),
    showPage("Frm2ThanhTD"), openLink("LinkSongPhilip"), openLink("LinkApostlesPlaylistTrack8")}};

constexpr std::array<DayAction, 31> clicks {{
    {1, "Label66", day1},
    {2, "Label78", day2},
    {3, "Label10", day3},
    {4, "Label13", day4},
    {5, "Label6", day5},
    {6, "Label4", day6},
    {7, "Label97", day7},
    {8, "Label88", day8},
    {9, "Label81", day9},
    {10, "Label11", day10},
    {11, "Label5", day11},
    {12, "Label52", day12},
    {13, "Label9", day13},
    {14, "Label94", day14},
    {15, "Label69", day15},
    {16, "Label84", day16},
    {17, "Label12", day17},
    {18, "Label7", day18},
    {19, "Label49", day19},
    {20, "Label29", day20},
    {21, "Label16", day21},
    {22, "Label47", day22},
    {23, "Label15", day23},
    {24, "Label31", day24},
    {25, "Label20", day25},
    {26, "Label1", day26},
    {27, "Label2", day27},
    {28, "Label3", day28},
    {29, "Label14", day29},
    {30, "Label18", day30},
    {31, "Label19", day31},
}};

// The start-up table is the click table with the records of days 1 and 3 replaced.
constexpr std::array<DayAction, 31> startup = [] {
    std::array<DayAction, 31> table = clicks;
    table[0].steps = startupDay1;
    table[2].steps = startupDay3;
    return table;
}();

} // namespace

std::span<const DayAction> clickTable()
{
    return clicks;
}

std::span<const DayAction> startupTable()
{
    return startup;
}

const DayAction *find(std::span<const DayAction> table, int day)
{
    for (const DayAction &action : table) {
        if (action.day == day)
            return &action;
    }
    return nullptr;
}

bool run(const DayAction &action, PageManager &pages, QWidget *owner)
{
    return Steps::run(action.steps, pages, owner);
}

} // namespace DayActions
