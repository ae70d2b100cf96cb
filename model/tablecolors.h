// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/colors.h"

// The plain colours the window tables name, stored as the tables store them (0xBBGGRR),
// so one name means one colour in every table.
namespace TableColors {

inline constexpr Color red = Color::bgr(0x0000FF);
inline constexpr Color magenta = Color::bgr(0xFF00FF);
inline constexpr Color blue = Color::bgr(0xFF0000);
inline constexpr Color green = Color::bgr(0x008000);
inline constexpr Color darkGreen = Color::bgr(0x004000);
inline constexpr Color darkRed = Color::bgr(0x000040);
inline constexpr Color cyan = Color::bgr(0xFFFF00);
inline constexpr Color yellow = Color::bgr(0x80FFFF);
inline constexpr Color lightYellow = Color::bgr(0xC0FFFF);
inline constexpr Color paleGreen = Color::bgr(0xC0FFC0);
inline constexpr Color paleCyan = Color::bgr(0xFFFFC0);

} // namespace TableColors
