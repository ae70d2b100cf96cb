#pragma once

#include <QString>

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
