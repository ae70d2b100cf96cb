// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pagedefinition.h"

#include <QRect>

// The shapes of definition the window tables share: a control put in its place, a label
// and a button. The tables then set only what is their own.
namespace ControlFactory {

/** A control of \a kind named \a name at \a twips; \a index: its place in a control array. */
ControlDefinition placed(ControlKind kind, const char *name, const QRect &twips, int index = noIndex);

/** A label: \a caption in \a font and \a foreColor, on \a backColor. */
ControlDefinition label(const char *name, const QRect &twips, const QString &caption, const Fonts::Spec &font,
    Color foreColor, Fill backColor);

/**
 * A button of \a kind (a button or a day button) with \a caption and the words screen
 * readers say; its face comes from its palette, not from a back colour of its own.
 */
ControlDefinition button(
    ControlKind kind, const char *name, const QRect &twips, const QString &caption, const Accessibility::Text &spoken);

} // namespace ControlFactory
