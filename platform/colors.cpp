// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colors.h"

namespace {

// The values of the classic desktop theme the layouts were drawn for.
QRgb systemRgb(Color::System system)
{
    switch (system) {
    case Color::System::WindowBackground:
        return 0xFFFFFF;
    case Color::System::WindowText:
        return 0x000000;
    case Color::System::ActiveBorder:
        return 0xD4D0C8;
    case Color::System::ButtonFace:
        return 0xECE9D8;
    case Color::System::ButtonShadow:
        return 0xACA899;
    case Color::System::ButtonText:
        return 0x000000;
    case Color::System::ButtonHighlight:
        return 0xFFFFFF;
    case Color::System::TooltipBackground:
        return 0xFFFFE1;
    }
    return 0xFFFFFF;
}

} // namespace

QColor Color::toQColor() const
{
    if (isSystem())
        return QColor::fromRgb(systemRgb(System(m_code & 0xFF)));
    return QColor(int(m_code & 0xFF), int((m_code >> 8) & 0xFF), int((m_code >> 16) & 0xFF));
}
