// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookcontrols.h"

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

ControlDefinition button(int index)
{
    ControlDefinition c;
    c.kind = ControlKind::DayButton;
    c.name = QString::fromLatin1(buttonName);
    c.index = index;
    c.width = buttonWidth;
    c.height = buttonHeight;
    c.font = Fonts::Spec {"Arial", 9.75};
    c.backColor = Fill::dialogFace(); // through the class palette of the day buttons
    c.pointer = Pointer::Hand;
    if (index == monthButton) {
        c.left = gridLeft;
        c.top = lastRowTop;
        c.width = monthButtonWidth;
        c.caption = QStringLiteral("THÁNG 5");
        c.spoken = {QStringLiteral("Tháng 5: lời mở đầu Sách Tháng Đức Bà"),
            QStringLiteral("Hiện lời mở đầu của sách trong khung đọc bên phải.")};
        c.tabIndex = 0;
        return c;
    }
    if (index == monthButton - 1) {
        c.left = day31Left;
        c.top = lastRowTop;
    } else {
        c.left = gridLeft + pitchX * (index % columns);
        c.top = gridTop + pitchY * (index / columns);
    }
    c.caption = QStringLiteral("Ngày %1").arg(index + 1);
    c.spoken = {QStringLiteral("Ngày %1: bài Sách Tháng Đức Bà ngày %1 tháng 5").arg(index + 1),
        QStringLiteral("Hiện bài đọc kính Đức Mẹ của ngày %1 tháng 5 trong khung đọc bên phải.").arg(index + 1)};
    c.tabIndex = 1 + index;
    return c;
}

} // namespace

std::vector<ControlDefinition> controls()
{
    std::vector<ControlDefinition> result;
    for (int i = 0; i < buttonCount; ++i)
        result.push_back(button(i));

    ControlDefinition pane;
    pane.kind = ControlKind::TextPane;
    pane.name = QString::fromLatin1(paneName);
    pane.index = readingPane;
    pane.left = 6000;
    pane.width = 8175;
    pane.height = 8535;
    pane.font = Fonts::Spec {"Times New Roman", 12.75};
    pane.border = Border::Sunken;
    pane.scrollBars = ScrollBars::Vertical;
    pane.tabIndex = 1 + buttonCount;
    result.push_back(pane);
    return result;
}

} // namespace BookControls
