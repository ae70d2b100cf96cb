// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "application.h"
#include "calendar.h"
#include "controltypes.h"
#include "pagedefinition.h"
#include <QtGlobal>

#include <span>
#include <vector>

// The controls of the main calendar window, in twips from the top-left corner of
// its client area. The window is built from these tables by the builder of every window.
namespace MainWindowLayout {

inline constexpr int clientWidth = 15345;
inline constexpr int clientHeight = 9570;
inline constexpr Color backColor = Color::bgr(0xFFFFFF);
inline constexpr const char *caption = Application::title;
inline constexpr const char *backPicture = ":/content/images/main-background.jpg";
inline constexpr const char *icon = ":/content/images/main-icon.ico";

// The month grid: a column for each day of the week from Sunday, five rows of weeks
// (Calendar holds the month and where its first day stands).
inline constexpr int gridLeft = 120;
inline constexpr int gridTop = 1200;
inline constexpr int cellWidth = 2160;
inline constexpr int cellHeight = 1560;
inline constexpr int gridRows = 5;

// What screen readers say for the window and for the labels that are neither days nor
// commands (those are named from their day and from the side panel's table).
inline constexpr const char *spokenTitle = "Vesperon: lịch Công giáo tháng 5 năm 2014";
inline constexpr const char *spokenDescription
    = "Lịch tháng 5 năm 2014 trên tranh tượng Đức Mẹ đội nón lá, Trái Tim Vô Nhiễm trên ngực, đứng trên bệ; "
      "bầu trời, hàng cây và cánh đồng lúa ở bên phải. Mỗi ngày ghi ngày âm lịch và tên các lễ, các thánh; "
      "bấm vào số ngày để mở các trang của ngày ấy.";
inline constexpr const char *monthTitleDescription = "Tháng đang xem";
inline constexpr const char *todayDescription
    = "Hiện cách liên hệ và lời cảm ơn của tác giả, rồi mở các trang của hôm nay khi hôm nay là một ngày tháng 5.";

/** The day of May whose cell holds the point (twips); 0 outside the days of the grid. */
int dayAt(int x, int y);

// Index of a control that is not a member of a control array.
using ::noIndex;
// A label with no back colour lets the picture, boxes and lines show through.
inline constexpr Fill transparent = Fill::transparent();

struct LineDef
{
    const char *name;
    int index;
    int x1, y1, x2, y2;
    Color color;
};

struct BoxDef
{
    const char *name;
    int index;
    int left, top, width, height;
    Color fill;
    Color border;
};

enum class LabelKind { Plain, Unicode };

// What a label is on the window; the screen reader's names follow from it.
enum class LabelRole {
    Decoration, // the month title
    Weekday, // a weekday name above the grid, Sunday to Saturday
    DayNumber, // clicked to open its day
    LunarDate, // the lunar date in a day's cell: "3/4" on a lunar month's first day in view, else "4"
    Caption, // a Sunday, feast or saint caption in a day's cell
    Today,
    Command, // a side-panel command
};

struct LabelDef
{
    LabelKind kind;
    LabelRole role;
    const char *name;
    int index;
    const char *caption; // UTF-8, CR LF between lines
    int left, top, width, height;
    Fonts::Spec font;
    Color foreColor;
    Fill backColor;
    Qt::Alignment alignment;
    Border border;
    bool autoSize;
    Pointer pointer;
    int day; // the day a day number opens, 0 for other labels
};

std::span<const LineDef> lines();
std::span<const BoxDef> boxes();
/** Labels in drawing order: weekday names, day numbers, lunar dates, captions, top bar, side panel. */
std::span<const LabelDef> labels();

/**
 * The tables as control definitions, in drawing order: the boxes, the lines, then the
 * labels in the order of labels(). Their words for screen readers are left to the window.
 */
std::vector<ControlDefinition> controls();
/** The day number label of \a day (1 to 31): the one place a day's label is named. */
const LabelDef &dayLabel(int day);

} // namespace MainWindowLayout
