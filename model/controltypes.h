// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/colors.h"

#include <QString>
#include <QtCore/qnamespace.h>

// Plain values the layout tables describe controls with. The widgets library turns them
// into fonts, mouse pointers and accessible names; the tables need nothing more.

namespace Fonts {

struct Spec
{
    const char *face = "Arial";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

} // namespace Fonts

// The custom mouse pointers of the program.
enum class Pointer {
    Default,
    Rose, // the main window's own surface
    BookHand, // day numbers
    Speaker, // hymn playlists
    Hand, // links to the web and the book page's day buttons
    Info, // title, help, month title and today label
    OpenBook, // the topic links below the grid
    HeartCross, // the help page
};

namespace Accessibility {

// What screen readers say for a control: its name and, where it helps, a description.
struct Text
{
    QString name;
    QString description;
};

} // namespace Accessibility

// A control's edge. A label or picture draws Single as a one-pixel line; a text pane
// draws Sunken as the usual two-pixel well.
enum class Border { None, Single, Sunken };

enum class ScrollBars { None, Vertical };

// The place of a control in a control array: the controls of one name tell apart by it.
inline constexpr int noIndex = -1;

// Where a label's text sits when nothing else is said.
inline constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
