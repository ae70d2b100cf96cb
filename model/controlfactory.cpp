// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlfactory.h"

namespace ControlFactory {

// The rectangle's four values are copied as twips, unscaled; every other field keeps its
// ControlDefinition default.
ControlDefinition placed(ControlKind kind, const char *name, const QRect &twips, int index)
{
    ControlDefinition c;
    c.kind = kind;
    c.name = QString::fromLatin1(name);
    c.index = index;
    c.left = twips.x();
    c.top = twips.y();
    c.width = twips.width();
    c.height = twips.height();
    return c;
}

ControlDefinition label(const char *name, const QRect &twips, const QString &caption, const Fonts::Spec &font,
    Color foreColor, Fill backColor)
{
    // The index argument is left out here, so a label always gets noIndex and belongs to no
    // control array.
    ControlDefinition c = placed(ControlKind::Label, name, twips);
    c.caption = caption;
    c.font = font;
    c.foreColor = foreColor;
    c.backColor = backColor;
    return c;
}

ControlDefinition button(
    ControlKind kind, const char *name, const QRect &twips, const QString &caption, const Accessibility::Text &spoken)
{
    ControlDefinition c = placed(kind, name, twips);
    c.caption = caption;
    // Every button gets the dialog face fill, not a colour of its own; a caller that wants another
    // face sets backColor after this returns.
    c.backColor = Fill::dialogFace();
    c.spoken = spoken;
    return c;
}

} // namespace ControlFactory
