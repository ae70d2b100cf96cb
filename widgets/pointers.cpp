// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pointers.h"

#include "pictures.h"

#include <QHash>

#include <array>

namespace Pointers {

namespace {

// The centre of a 32 x 32 pointer picture, where the pointers made from icons have their hot spot.
constexpr QPoint iconCentre {16, 16};

// definition() returns the first entry whose pointer matches, so each Pointer is listed once here;
// a pointer left out has no definition, and cursor() then gives the arrow.
constexpr std::array<Definition, 7> definitions {{
    {Pointer::Rose, ":/content/images/cursor-rose.png", iconCentre},
    {Pointer::BookHand, ":/content/images/cursor-book-hand.png", iconCentre},
    {Pointer::Speaker, ":/content/images/cursor-speaker.png", iconCentre},
    {Pointer::Hand, ":/content/images/cursor-hand.png", QPoint(12, 1)},
    {Pointer::Info, ":/content/images/cursor-info.png", iconCentre},
    {Pointer::OpenBook, ":/content/images/cursor-open-book.png", iconCentre},
    {Pointer::HeartCross, ":/content/images/cursor-help.png", iconCentre},
}};

} // namespace

const Definition *definition(Pointer pointer)
{
    for (const Definition &d : definitions) {
        if (d.pointer == pointer)
            return &d;
    }
    return nullptr;
}

QCursor cursor(Pointer pointer)
{
    const Definition *d = definition(pointer);
    if (!d)
        return QCursor(Qt::ArrowCursor);
    // Made once: many controls share each pointer.
    static QHash<int, QCursor> cache;
    // Keyed by the pointer's integer value. A picture that cannot be read is cached as the arrow
    // too, so it is read and reported only once.
    auto it = cache.find(int(pointer));
    if (it == cache.end()) {
        const QPixmap picture = Pictures::pixmap(QString::fromLatin1(d->resource));
        it = cache.insert(int(pointer),
            picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, d->hotSpot.x(), d->hotSpot.y()));
    }
    return *it;
}

} // namespace Pointers
