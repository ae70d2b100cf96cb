#pragma once

#include <QCursor>
#include <QPoint>

// The custom mouse pointers of the program. Each is a 32 x 32 picture with the
// hot spot its table gives; pictures made from icons point with their centre.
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

namespace Pointers {

struct Definition
{
    Pointer pointer;
    const char *resource;
    QPoint hotSpot;
};

const Definition *definition(Pointer pointer);

/** The pointer as a cursor; the arrow when its picture cannot be read. */
QCursor cursor(Pointer pointer);

} // namespace Pointers
