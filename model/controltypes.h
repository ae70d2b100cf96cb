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

// What a control's or a window's background is filled with. Each kind of "no colour of
// its own" is named: a transparent label shows what lies under it, and a window or
// button left at its face is drawn in the dialog face colour of its kind (a button
// through its class palette).
class Fill
{
public:
    enum class Kind : quint8 { Own, Transparent, DialogFace };

    constexpr Fill(Color color)
        : m_color(color)
    {
    }
    constexpr Fill(Color::System system)
        : m_color(system)
    {
    }
    static constexpr Fill transparent() { return Fill(Kind::Transparent); }
    static constexpr Fill dialogFace() { return Fill(Kind::DialogFace); }

    constexpr bool isTransparent() const { return m_kind == Kind::Transparent; }
    constexpr bool hasOwnColor() const { return m_kind == Kind::Own; }

    /** The colour drawn: its own, or the dialog face colour. A transparent fill draws none. */
    constexpr Color drawn() const
    {
        if (m_kind == Kind::Transparent)
            qFatal("Fill::drawn: a transparent fill has no colour");
        return m_kind == Kind::DialogFace ? Color(Color::System::ButtonFace) : m_color;
    }

    friend constexpr bool operator==(Fill, Fill) = default;

private:
    constexpr explicit Fill(Kind kind)
        : m_kind(kind)
    {
    }

    Kind m_kind = Kind::Own;
    Color m_color;
};

// The place of a control in a control array: the controls of one name tell apart by it.
inline constexpr int noIndex = -1;

// Where a label's text sits when nothing else is said.
inline constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
