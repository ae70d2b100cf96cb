// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calendar.h"

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// The pages a command can open, by a typed id. A page keeps its stored name (the
// window's object name and the catalogue's key); ids and names are converted here only.
enum class PageId : quint8 {
    // The reading pages of the days of May are the ids 1 to 31.
    MonthOfMary = 32, // the Marian-month topic page
    Apostles, // Saints Philip and James, 3 May
    Fatima, // Our Lady of Fatima, 13 May
    Ascension, // the Ascension, 29 May
    Visitation, // the Visitation, 31 May
    Intentions, // the Pope's prayer intentions
    Catechism, // the catechism of May
    FamilyYear, // the year of the family
    Book, // the Marian-month book
    Help, // the help and contact page
};

Q_DECLARE_METATYPE(PageId)

inline size_t qHash(PageId id, size_t seed = 0) noexcept
{
    return qHash(int(id), seed);
}

namespace PageIds {

/** The reading page of a day of May, 1 to 31. */
constexpr PageId day(int day)
{
    if (day < 1 || day > Calendar::days)
        qFatal("PageIds::day: %d is no day of May", day);
    return PageId(day);
}

/** The day a reading page belongs to; 0 for every other page. */
constexpr int dayOf(PageId id)
{
    const int value = int(id);
    return value >= 1 && value <= Calendar::days ? value : 0;
}

/** The stored name of a page: "Frm10", "FrmHelp". */
QString name(PageId id);

/**
 * The id of a stored page name, where a name comes in as text (a command line, a
 * report); none for a name no page has, with the reason in \a error.
 */
std::optional<PageId> fromName(QStringView name, QString *error = nullptr);

/** Every page id, the days first. */
QList<PageId> all();

} // namespace PageIds
