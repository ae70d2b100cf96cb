// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowlayout.h"

#include "controlfactory.h"
#include "tablecolors.h"

#include <array>

namespace MainWindowLayout {

namespace {

using namespace TableColors;

// Alignment of the labels that set none: the weekday names, every caption but the Ascension one,
// the month title, the today label and the program title; it is the topLeft value, so those rows
// keep the plain top-left placement.
constexpr Qt::Alignment unset = topLeft;
// Centred text for the day numbers, the lunar dates, the Help command, the topic links below the
// grid and the Ascension caption.
constexpr Qt::Alignment centred = Qt::AlignCenter;
// Top-centred text for the three music commands and the update command.
constexpr Qt::Alignment centreTop = Qt::AlignHCenter | Qt::AlignTop;
// Only the "Kelderin" command uses left-middle alignment.
constexpr Qt::Alignment leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
// The six commands at the top right are the only rows with a single border; every other label is
// flat.
constexpr Border raised = Border::Single;
constexpr Border flat = Border::None;

// Every label row builds its font here, Arial with the third field of Fonts::Spec set, so rows
// differ only in size: 12 for weekday names, lunar dates, the month title and today label; 18 for
// day numbers; 9.75 for captions and most top-right commands, with Help at 8.25; 11.25 for the
// topic links; and 15.75 for the program title.
constexpr Fonts::Spec arial(double points)
{
    return Fonts::Spec {"Arial", points, true};
}

// The month grid: red around the empty first-row box and the Sunday column, cyan elsewhere.
constexpr std::array<LineDef, 21> lineTable {{
    {"Line5", 2, 120, 1200, 8760, 1200, red},
    {"Line5", 0, 8760, 1200, 15240, 1200, cyan},
    {"Line3", 0, 8760, 2760, 120, 2760, red},
    {"Line2", 0, 8760, 2760, 15240, 2760, cyan},
    {"Line3", 1, 2280, 4320, 120, 4320, red},
    {"Line2", 1, 2280, 4320, 15240, 4320, cyan},
    {"Line3", 2, 2280, 5880, 120, 5880, red},
    {"Line2", 2, 2280, 5880, 15240, 5880, cyan},
    {"Line3", 3, 2280, 7440, 120, 7440, red},
    {"Line4", 0, 2280, 7440, 15240, 7440, cyan},
    {"Line3", 5, 2280, 9000, 120, 9000, red},
    {"Line4", 1, 2280, 9000, 15240, 9000, cyan},
    {"Line1", 5, 120, 9000, 120, 1200, red},
    {"Line1", 4, 2280, 9000, 2280, 2760, red},
    {"Line1", 0, 4440, 9000, 4440, 2760, cyan},
    {"Line1", 1, 6600, 9000, 6600, 2760, cyan},
    {"Line1", 2, 8760, 9000, 8760, 2760, cyan},
    {"Line15", 2, 8760, 1200, 8760, 2760, red},
    {"Line1", 3, 10920, 9000, 10920, 1200, cyan},
    {"Line1", 6, 13080, 9000, 13080, 1200, cyan},
    {"Line7", noIndex, 15240, 1200, 15240, 9000, cyan},
}};

// Weekday boxes, Sunday to Saturday.
constexpr std::array<BoxDef, 7> boxTable {{
    {"Shape36", noIndex, 360, 720, 1695, 375, lightYellow, red},
    {"Shape37", noIndex, 2520, 705, 1695, 375, paleGreen, cyan},
    {"Shape38", noIndex, 4680, 705, 1695, 375, paleGreen, cyan},
    {"Shape39", 0, 6840, 705, 1695, 375, paleGreen, cyan},
    {"Shape39", 1, 9000, 705, 1695, 375, paleGreen, cyan},
    {"Shape41", noIndex, 11160, 720, 1695, 375, paleGreen, cyan},
    {"Shape42", noIndex, 13320, 705, 1695, 375, paleGreen, cyan},
}};

// Each row gives kind, role, control name, index in its control array (noIndex when the control
// stands alone), UTF-8 caption, left, top, width and height in twips, font, text and back colours,
// alignment, border, auto-size, mouse pointer and the day a click opens. Rows sharing a name, such
// as "UniLabel7" or "Label58", form one control array told apart by index, and each name and index
// pair appears once. Only the 31 day-number rows carry a day, 1 to 31 once each, which dayLabel
// relies on; every other row has 0.
constexpr std::array<LabelDef, 108> labelTable {{
    // Weekday names, Sunday to Saturday.
    {LabelKind::Unicode, LabelRole::Weekday, "UniLabel1", 0, "Chúa Nhật", 600, 750, 1275, 345, arial(12), red,
        transparent, unset, flat, true, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Weekday, "UniLabel1", 1, "Thứ Hai", 2880, 750, 975, 345, arial(12), magenta,
        transparent, unset, flat, true, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Weekday, "UniLabel1", 2, "Thứ Ba", 5115, 750, 915, 345, arial(12), magenta,
        transparent, unset, flat, true, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Weekday, "UniLabel1", 3, "Thứ Tư", 7245, 750, 930, 345, arial(12), magenta,
        transparent, unset, flat, true, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Weekday, "UniLabel1", 4, "Thứ Năm", 9360, 750, 1125, 345, arial(12), magenta,
        transparent, unset, flat, true, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Weekday, "UniLabel1", 5, "Thứ Sáu", 11520, 750, 1050, 345, arial(12), magenta,
        transparent, unset, flat, true, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Weekday, "UniLabel1", 6, "Thứ Bảy", 13680, 750, 1050, 345, arial(12), magenta,
        transparent, unset, flat, true, Pointer::Default, 0},
    // Day numbers: a click opens the day.
    {LabelKind::Plain, LabelRole::DayNumber, "Label66", noIndex, "1", 9000, 1320, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 1},
    {LabelKind::Plain, LabelRole::DayNumber, "Label78", noIndex, "2", 11085, 1320, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 2},
    {LabelKind::Plain, LabelRole::DayNumber, "Label10", noIndex, "3", 13275, 1320, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 3},
    {LabelKind::Plain, LabelRole::DayNumber, "Label13", noIndex, "4", 315, 2880, 405, 435, arial(18), red, transparent,
        centred, flat, false, Pointer::BookHand, 4},
    {LabelKind::Plain, LabelRole::DayNumber, "Label6", noIndex, "5", 2565, 2880, 225, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 5},
    {LabelKind::Plain, LabelRole::DayNumber, "Label4", noIndex, "6", 4680, 2880, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 6},
    {LabelKind::Plain, LabelRole::DayNumber, "Label97", noIndex, "7", 6840, 2880, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 7},
    {LabelKind::Plain, LabelRole::DayNumber, "Label88", noIndex, "8", 8940, 2880, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 8},
    {LabelKind::Plain, LabelRole::DayNumber, "Label81", noIndex, "9", 11175, 2880, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 9},
    {LabelKind::Plain, LabelRole::DayNumber, "Label11", noIndex, "10", 13365, 2880, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 10},
    {LabelKind::Plain, LabelRole::DayNumber, "Label5", noIndex, "11", 345, 4440, 405, 435, arial(18), red, transparent,
        centred, flat, false, Pointer::BookHand, 11},
    {LabelKind::Plain, LabelRole::DayNumber, "Label52", noIndex, "12", 2505, 4440, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 12},
    {LabelKind::Plain, LabelRole::DayNumber, "Label9", noIndex, "13", 4665, 4440, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 13},
    {LabelKind::Plain, LabelRole::DayNumber, "Label94", noIndex, "14", 6840, 4440, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 14},
    {LabelKind::Plain, LabelRole::DayNumber, "Label69", noIndex, "15", 9000, 4440, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 15},
    {LabelKind::Plain, LabelRole::DayNumber, "Label84", noIndex, "16", 11160, 4440, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 16},
    {LabelKind::Plain, LabelRole::DayNumber, "Label12", noIndex, "17", 13305, 4440, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 17},
    {LabelKind::Plain, LabelRole::DayNumber, "Label7", noIndex, "18", 360, 6000, 405, 435, arial(18), red, transparent,
        centred, flat, false, Pointer::BookHand, 18},
    {LabelKind::Plain, LabelRole::DayNumber, "Label49", noIndex, "19", 2460, 6000, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 19},
    {LabelKind::Plain, LabelRole::DayNumber, "Label29", noIndex, "20", 4680, 6000, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 20},
    {LabelKind::Plain, LabelRole::DayNumber, "Label16", noIndex, "21", 6825, 6000, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 21},
    {LabelKind::Plain, LabelRole::DayNumber, "Label47", noIndex, "22", 9000, 6000, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 22},
    {LabelKind::Plain, LabelRole::DayNumber, "Label15", noIndex, "23", 11145, 6000, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 23},
    {LabelKind::Plain, LabelRole::DayNumber, "Label31", noIndex, "24", 13305, 6000, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 24},
    {LabelKind::Plain, LabelRole::DayNumber, "Label20", noIndex, "25", 345, 7560, 405, 435, arial(18), red, transparent,
        centred, flat, false, Pointer::BookHand, 25},
    {LabelKind::Plain, LabelRole::DayNumber, "Label1", noIndex, "26", 2505, 7560, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 26},
    {LabelKind::Plain, LabelRole::DayNumber, "Label2", noIndex, "27", 4665, 7560, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 27},
    {LabelKind::Plain, LabelRole::DayNumber, "Label3", noIndex, "28", 6825, 7560, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 28},
    {LabelKind::Plain, LabelRole::DayNumber, "Label14", noIndex, "29", 8985, 7560, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 29},
    {LabelKind::Plain, LabelRole::DayNumber, "Label18", noIndex, "30", 11160, 7560, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 30},
    {LabelKind::Plain, LabelRole::DayNumber, "Label19", noIndex, "31", 13320, 7560, 405, 435, arial(18), magenta,
        transparent, centred, flat, false, Pointer::BookHand, 31},
    // Lunar dates: day of the lunar month, with the month in the first cell and on the month's first day.
    {LabelKind::Plain, LabelRole::LunarDate, "Label41", 2, "3/4", 10440, 1320, 330, 285, arial(12), red, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label80", 3, "4", 12720, 1320, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label80", 2, "5", 14880, 1320, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label8", 3, "6", 1920, 2880, 270, 285, arial(12), red, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label8", 4, "7", 4140, 2880, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label50", noIndex, "8", 6285, 2880, 270, 285, arial(12), darkRed,
        transparent, centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label35", 0, "9", 8445, 2880, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label35", 1, "10", 10545, 2880, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label53", noIndex, "11", 12720, 2880, 270, 285, arial(12), darkRed,
        transparent, centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label17", 0, "12", 14880, 2880, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 2, "13", 1920, 4440, 270, 285, arial(12), red, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 3, "14", 4065, 4425, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 4, "15", 6240, 4440, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 5, "16", 8400, 4440, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 1, "17", 10545, 4440, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 0, "18", 12705, 4440, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 6, "19", 14880, 4440, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 9, "20", 1920, 6000, 270, 285, arial(12), red, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 8, "21", 4065, 6000, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 7, "22", 6240, 6000, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 11, "23", 8385, 6000, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label58", 12, "24", 10545, 6000, 270, 285, arial(12), darkRed,
        transparent, centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label41", 0, "25", 12705, 6000, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label41", 3, "26", 14880, 6000, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label80", 4, "27", 1920, 7560, 270, 285, arial(12), red, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label80", 0, "28", 4065, 7560, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label80", 1, "29", 6225, 7560, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label8", 6, "30", 8400, 7560, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label41", 4, "1/5", 10440, 7560, 330, 285, arial(12), red, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label95", 1, "2", 12720, 7560, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    {LabelKind::Plain, LabelRole::LunarDate, "Label95", 0, "3", 14925, 7560, 270, 285, arial(12), darkRed, transparent,
        centred, flat, false, Pointer::Default, 0},
    // Sunday and feast captions.
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 8, "Lễ Thánh Giuse Thợ", 8880, 1800, 2055, 255, arial(9.75),
        red, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 23, "Th.Âu-tinh Đông, Lm;\r\nTh.Gioan Hương, Lm tđ", 8910,
        2040, 2055, 510, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 22, " (ngày QT Lao Động)", 8910, 2520, 2055, 255, arial(9.75),
        magenta, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 14,
        "Th.Athanasio,GM TSHT\r\n           (Lễ Nhớ)\r\n Th.Giuse Nguyễn Văn\r\n Lựu, giáo dân tử đạo", 10920, 1800,
        2175, 975, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 21,
        "   Th.Philipphê và\r\nTh.Giacôbê tông đồ\r\n        (Lễ Kính)", 13200, 1800, 1935, 810, arial(9.75), red,
        transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel3", 25, "CN 3 PHỤC SINH - A", 240, 3600, 2055, 255, arial(9.75),
        red, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 7, "Th.Giuse Vũ Văn Hiển,\r\n     Linh Mục tử đạo", 10920,
        3480, 2175, 495, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel3", 20, "CN 4 PHỤC SINH - A\r\nLễ Chúa Chiên Lành", 240, 4845,
        1935, 855, arial(9.75), red, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 10, "  Cầu cho ơn Thiên \r\nTriệu Linh Mục, Tu Sĩ", 150, 5340,
        2295, 495, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel3", 0, "Th. Nereo và Achilleo,\r\n     Pancras, tử đạo", 2350,
        5160, 2055, 495, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 9, " Đức Mẹ Fatima", 4730, 5160, 1575, 255, arial(9.75),
        magenta, lightYellow, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 11, "Th.Mátthia tông đồ\r\n       (Lễ Kính)", 6800, 5040,
        1935, 570, arial(9.75), red, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel3", 21, "CN 5 PHỤC SINH - A", 240, 6720, 1935, 375, arial(9.75),
        red, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 1, "Th.Bernadine Siena,\r\n        Linh Mục", 4560, 6600,
        2055, 495, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 2,
        "   Th.Christopher\r\n  Magallaneo, LM\r\nvà các bạn, tử đạo", 6840, 6480, 1815, 735, arial(9.75), blue,
        transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 15,
        " Th.Rita Cascia, nữ tu;\r\n Th.Micae Hồ Đình Hy;\r\n  Th.Laurensô Phạm\r\nViết Ngôn, giáo dân tđ\r\n", 8760,
        6480, 2295, 975, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel3", 6, "CN 6 PHỤC SINH - A", 270, 8080, 1935, 255, arial(9.75),
        red, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 3, "Th.Phêrô Đoàn Văn \r\nVân, thày giảng, tđ", 280, 8400,
        2055, 495, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 4, "Th.Philip Neri, LM\r\n       (Lễ Nhớ)", 2520, 8040, 1935,
        495, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 5, "   Th.Gioan Hoan,\r\nTh.Matthew Phượng", 2400, 8520, 1935,
        615, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 6, "Th. Augustino\r\n  Canterbury", 4800, 8160, 1575, 495,
        arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 12, "Th.Phaolô Hạnh,\r\n giáo dân tử đạo", 6920, 8160, 1815,
        495, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 17, " LỄ THĂNG THIÊN", 9000, 8040, 1710, 310, arial(9.75),
        red, lightYellow, centred, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 16, "(Lễ Buộc) - nếu không\r\n   chuyển vào CN tới", 8760,
        8400, 2175, 570, arial(9.75), red, transparent, unset, flat, false, Pointer::Default, 0},
    {LabelKind::Unicode, LabelRole::Caption, "UniLabel7", 13, " Đức Mẹ Đi Viếng Bà\r\nThánh Isave (Lễ Kính)\r\n", 13125,
        8160, 2055, 615, arial(9.75), blue, transparent, unset, flat, false, Pointer::Default, 0},
    // Month title and today label; the today text replaces "© 2014" at start-up.
    {LabelKind::Unicode, LabelRole::Decoration, "UniLabel7", 0, " Tháng 5/2014", 360, 60, 1650, 300, arial(12), blue,
        transparent, unset, flat, false, Pointer::Info, 0},
    {LabelKind::Unicode, LabelRole::Today, "UniLabel8", noIndex, "© 2014", 360, 360, 2880, 300, arial(12), magenta,
        transparent, unset, flat, false, Pointer::Info, 0},
    // Side panel: title, the top-right commands and the topic links below the grid.
    {LabelKind::Unicode, LabelRole::Command, "UniLabel2", noIndex, "Vesperon", 6480, 120, 2655, 495, arial(15.75), red,
        transparent, unset, flat, false, Pointer::Info, 0},
    {LabelKind::Unicode, LabelRole::Command, "Music1", noIndex, "MUSIC 1", 12405, 0, 840, 285, arial(9.75), red,
        paleCyan, centreTop, raised, true, Pointer::Speaker, 0},
    {LabelKind::Unicode, LabelRole::Command, "Music2", noIndex, "MUSIC 2", 13350, 0, 840, 285, arial(9.75), red,
        paleCyan, centreTop, raised, true, Pointer::Speaker, 0},
    {LabelKind::Unicode, LabelRole::Command, "UniLabel12", noIndex, "MUSIC 3", 14280, 0, 840, 285, arial(9.75), red,
        paleCyan, centreTop, raised, true, Pointer::Speaker, 0},
    {LabelKind::Unicode, LabelRole::Command, "UniLabel9", noIndex, "Help", 12195, 300, 705, 285, arial(8.25), green,
        paleCyan, centred, raised, false, Pointer::Info, 0},
    {LabelKind::Unicode, LabelRole::Command, "Update", noIndex, "UPDATE", 12945, 300, 825, 285, arial(9.75), red,
        paleGreen, centreTop, raised, true, Pointer::Hand, 0},
    {LabelKind::Unicode, LabelRole::Command, "Kelderin", noIndex, "Kelderin", 13800, 300, 1500, 285, arial(9.75), red,
        lightYellow, leftMiddle, raised, true, Pointer::Hand, 0},
    {LabelKind::Unicode, LabelRole::Command, "UniLabel4", noIndex, " Tháng 5 - Tháng Hoa Kính Đức Mẹ", 0, 9120, 3780,
        330, arial(11.25), red, lightYellow, centred, flat, true, Pointer::OpenBook, 0},
    {LabelKind::Unicode, LabelRole::Command, "UniLabel6", noIndex, " Ý cầu nguyện của Đức Giáo Hoàng", 3960, 9120, 3795,
        330, arial(11.25), red, lightYellow, centred, flat, true, Pointer::OpenBook, 0},
    {LabelKind::Unicode, LabelRole::Command, "UniLabel5", noIndex, " Sách Tháng Đức Bà", 7920, 9120, 2235, 330,
        arial(11.25), red, lightYellow, centred, flat, true, Pointer::OpenBook, 0},
    {LabelKind::Unicode, LabelRole::Command, "UniLabel11", noIndex, " Giáo Lý Tháng 5", 10320, 9120, 1830, 330,
        arial(11.25), red, lightYellow, centred, flat, true, Pointer::OpenBook, 0},
    {LabelKind::Unicode, LabelRole::Command, "UniLabel10", noIndex, " Tân Phúc-Âm-Hóa Gia Đình", 12360, 9120, 2985, 330,
        arial(11.25), red, lightYellow, centred, flat, true, Pointer::OpenBook, 0},
}};

} // namespace

// Turns a point into the day whose cell holds it, or 0 when the point is outside the grid or on a
// cell before the first or after the last day. Cells are counted row by row, Calendar::week to a
// row, and shifted so that column Calendar::firstWeekdayColumn of the first row is day 1.
int dayAt(int x, int y)
{
    // Points left of or above the grid are turned away before the division: integer division
    // truncates toward zero, so a point a little left of gridLeft would otherwise land in column
    // 0.
    if (x < gridLeft || y < gridTop)
        return 0;
    // Column and row count whole cell widths and heights, so a point on the border between two
    // cells falls in the right or lower one.
    const int column = (x - gridLeft) / cellWidth;
    const int row = (y - gridTop) / cellHeight;
    // Points right of the last column or below the last row.
    if (column >= Calendar::week || row >= gridRows)
        return 0;
    // For instance, row 1, column 0 gives Calendar::week - Calendar::firstWeekdayColumn + 1, the
    // first day of the second row; row 0, column 0 gives 1 - Calendar::firstWeekdayColumn.
    const int day = row * Calendar::week + column - Calendar::firstWeekdayColumn + 1;
    // Cells of the first row before the month starts give 0 or less and cells past Calendar::days
    // give more; both map to 0.
    return day >= 1 && day <= Calendar::days ? day : 0;
}

// The tables are static, so the spans stay valid for the whole run.
std::span<const LineDef> lines()
{
    return lineTable;
}

// Seven boxes, one per weekday heading; the two "Shape39" rows are one control array with indices
// 0 and 1.
std::span<const BoxDef> boxes()
{
    return boxTable;
}

// The same 108 rows that controls() and dayLabel() walk.
std::span<const LabelDef> labels()
{
    return labelTable;
}

// Turns the three tables into one list, boxes first, then lines, then labels, each in table order:
// 7 + 21 + 108 = 136 definitions, built anew on each call.
std::vector<ControlDefinition> controls()
{
    using ControlFactory::placed;
    std::vector<ControlDefinition> result;
    // Boxes come first in the list, ahead of the grid lines and the labels that sit over them.
    for (const BoxDef &b : boxTable) {
        // A box's rectangle is its left, top, width and height; its fill becomes the back colour
        // and its border colour the fore colour.
        ControlDefinition c = placed(ControlKind::Box, b.name, {b.left, b.top, b.width, b.height}, b.index);
        c.backColor = b.fill;
        c.foreColor = b.border;
        result.push_back(c);
    }
    // Twenty-one grid lines; rows such as "Line1" or "Line3" share a name and differ only by
    // index, while "Line7" stands alone with noIndex.
    for (const LineDef &l : lineTable) {
        // A line is placed at its start point with zero size; its end point goes into toX and toY.
        ControlDefinition c = placed(ControlKind::Line, l.name, {l.x1, l.y1, 0, 0}, l.index);
        c.toX = l.x2;
        c.toY = l.y2;
        c.foreColor = l.color;
        result.push_back(c);
    }
    // One definition per label row, in table order: weekday names, day numbers, lunar dates,
    // captions, month title and today label, then the commands.
    for (const LabelDef &d : labelTable) {
        // The factory takes the geometry, the caption converted from UTF-8, the font and both
        // colours; the other fields are copied below.
        ControlDefinition c = ControlFactory::label(
            d.name, {d.left, d.top, d.width, d.height}, QString::fromUtf8(d.caption), d.font, d.foreColor, d.backColor);
        // Unicode rows keep the kind the factory gives; Plain rows are switched to PlainLabel.
        if (d.kind == LabelKind::Plain)
            c.kind = ControlKind::PlainLabel;
        // The index keeps rows that share a name apart as members of one control array.
        c.index = d.index;
        c.alignment = d.alignment;
        c.border = d.border;
        // Auto-size is set on the weekday names, the music, update and author commands and the
        // topic links; the other rows keep the size in the table.
        c.autoSize = d.autoSize;
        // The pointer marks what a row does: the book hand on day numbers, a speaker on the music
        // commands, a hand on update and author, an open book on the topic links, the info pointer
        // on the month title, today label, program title and Help, and the default elsewhere.
        c.pointer = d.pointer;
        result.push_back(c);
    }
    return result;
}

// Finds the day-number row of a day by walking the whole table; the first match wins, and each day
// from 1 to 31 has exactly one row.
const LabelDef &dayLabel(int day)
{
    for (const LabelDef &d : labelTable) {
        // The day is checked together with the role, since every row other than a day number
        // carries 0.
        if (d.role == LabelRole::DayNumber && d.day == day)
            return d;
    }
    // Any other day, such as the 0 that dayAt gives outside the grid, ends the program here, so
    // such a value must not be passed in.
    qFatal("MainWindowLayout::dayLabel: day %d has no label", day);
}

} // namespace MainWindowLayout
