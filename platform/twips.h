// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layout tables keep positions and sizes in twips (1/1440 inch). This is the one
// place where they become pixels: 15 twips to the pixel, as on a 96 dpi screen.
// Qt scales logical pixels further on high-density screens.
namespace Twips {

inline constexpr int perPixel = 15;

constexpr int toPx(int twips)
{
    // Round half away from zero, so that 2350 twips and -2350 twips mirror each other.
    return twips >= 0 ? (twips + perPixel / 2) / perPixel : -((-twips + perPixel / 2) / perPixel);
}

constexpr QPoint point(int x, int y)
{
    return {toPx(x), toPx(y)};
}
constexpr QSize size(int width, int height)
{
    return {toPx(width), toPx(height)};
}
constexpr QRect rect(int left, int top, int width, int height)
{
    return {toPx(left), toPx(top), toPx(width), toPx(height)};
}

} // namespace Twips
