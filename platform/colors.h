// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QtGlobal>

// A colour of the layout tables: an exact colour given as 0xBBGGRR (blue in the high
// byte, as the layouts were written), or one of the desktop's system colours by name.
// System colours resolve to fixed values, so every desktop theme shows the windows alike.
class Color
{
public:
    // The system colours the windows name, with their classic codes.
    enum class System : quint8 {
        WindowBackground = 0x05,
        WindowText = 0x08,
        ActiveBorder = 0x0A,
        ButtonFace = 0x0F,
        ButtonShadow = 0x10,
        ButtonText = 0x12,
        ButtonHighlight = 0x14,
        TooltipBackground = 0x18,
    };

    constexpr Color() = default; // black
    constexpr Color(System system)
        : m_code(systemFlag | quint32(system))
    {
    }

    /** An exact colour, 0xBBGGRR. */
    static constexpr Color bgr(quint32 value) { return Color(value & 0xFFFFFFu); }

    constexpr bool isSystem() const { return m_code & systemFlag; }
    /** The colour as the tables store it: 0xBBGGRR, or 0x800000nn for a system colour. */
    constexpr quint32 code() const { return m_code; }

    /** The colour drawn: a system colour as the classic desktop theme shows it. */
    QColor toQColor() const;

    friend constexpr bool operator==(Color, Color) = default;

private:
    static constexpr quint32 systemFlag = 0x80000000u;
    constexpr explicit Color(quint32 code)
        : m_code(code)
    {
    }

    quint32 m_code = 0;
};
