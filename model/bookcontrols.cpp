// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookcontrols.h"

#include "controlfactory.h"

namespace BookControls {

namespace {

// The day buttons: six columns, six rows; neighbours overlap by one pixel.
constexpr int gridLeft = 120;
constexpr int gridTop = 6360;
constexpr int pitchX = 960;
constexpr int pitchY = 360;
constexpr int buttonWidth = 975;
constexpr int buttonHeight = 375;
constexpr int columns = 6;
constexpr int lastRowTop = 8160;
constexpr int day31Left = 4920;
constexpr int monthButtonWidth = 4815;

// Where a day button stands: day 31 at the left of the last row, beside the month button.
QPoint dayButtonPlace(int index)
{
    if (index == monthButton - 1)
        return {day31Left, lastRowTop};
    return {gridLeft + pitchX * (index % columns), gridTop + pitchY * (index / columns)};
}

// A day button's face is buttonFace, through the class palette of the day buttons.
ControlDefinition button(int index)
{
    ControlDefinition c;
    if (index == monthButton) {
        c = ControlFactory::button(ControlKind::DayButton, buttonName,
            {gridLeft, lastRowTop, monthButtonWidth, buttonHeight}, QStringLiteral("THÁNG 5"),
            {QStringLiteral("Tháng 5: lời mở đầu Sách Tháng Đức Bà"),
                QStringLiteral("Hiện lời mở đầu của sách trong khung đọc bên phải.")});
        c.tabIndex = 0;
    } else {
        const int day = index + 1;
        c = ControlFactory::button(ControlKind::DayButton, buttonName,
            QRect(dayButtonPlace(index), QSize(buttonWidth, buttonHeight)), QStringLiteral("Ngày %1").arg(day),
            {QStringLiteral("Ngày %1: bài Sách Tháng Đức Bà ngày %1 tháng 5").arg(day),
                QStringLiteral("Hiện bài đọc kính Đức Mẹ của ngày %1 tháng 5 trong khung đọc bên phải.").arg(day)});
        c.tabIndex = 1 + index;
    }
    c.index = index;
    c.font = Fonts::Spec {"Arial", 9.75};
    c.pointer = Pointer::Hand;
    return c;
}

} // namespace

std::vector<ControlDefinition> controls()
{
    std::vector<ControlDefinition> result;
    for (int i = 0; i < buttonCount; ++i)
        result.push_back(button(i));

    ControlDefinition pane
        = ControlFactory::placed(ControlKind::TextPane, paneName, {6000, 0, 8175, 8535}, readingPane);
    pane.font = Fonts::Spec {"Times New Roman", 12.75};
    pane.border = Border::Sunken;
    pane.scrollBars = ScrollBars::Vertical;
    pane.tabIndex = 1 + buttonCount;
    result.push_back(pane);
    return result;
}

} // namespace BookControls
