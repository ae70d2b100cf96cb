// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dayactions.h"

#include "calendar.h"

#include <array>

namespace DayActions {

namespace {

using namespace Steps;

constexpr PageId frm(int day)
{
    return PageIds::day(day);
}

// An ordinary day: its reading page, titled with its date.
using Ordinary = std::array<Step, 2>;
constexpr std::array<Ordinary, Calendar::days> ordinary = [] {
    std::array<Ordinary, Calendar::days> days {};
    for (int day = 1; day <= Calendar::days; ++day)
        days[day - 1] = {showPage(frm(day)), setDayCaption(frm(day))};
    return days;
}();

constexpr std::array<Step, 4> day1 {
    {showPage(frm(1)), showPage(PageId::MonthOfMary), showPage(PageId::Help), setDayCaption(frm(1))}};
constexpr std::array<Step, 5> day3 {{showPage(frm(3)), setDayCaption(frm(3)), showPage(PageId::Apostles),
    openLink(LinkId::SongPhilip), openLink(LinkId::SongJames)}};
constexpr std::array<Step, 4> day13 {
    {showPage(frm(13)), setDayCaption(frm(13)), showPage(PageId::Fatima), openLink(LinkId::HymnsFatima)}};
constexpr std::array<Step, 3> day14 {{showPage(frm(14)), setDayCaption(frm(14)), openLink(LinkId::SongMatthias)}};
constexpr std::array<Step, 4> day29 {
    {showPage(frm(29)), setDayCaption(frm(29)), showPage(PageId::Ascension), openLink(LinkId::SongAscension)}};
constexpr std::array<Step, 3> day31 {{showPage(frm(31)), setDayCaption(frm(31)), showPage(PageId::Visitation)}};

// At start-up the Marian-month page comes to the front again on the first day, and
// the third day offers the whole album of songs on the apostles.
constexpr std::array<Step, 5> startupDay1 {{showPage(frm(1)), showPage(PageId::MonthOfMary), showPage(PageId::Help),
    setDayCaption(frm(1)), showPage(PageId::MonthOfMary)}};
constexpr std::array<Step, 5> startupDay3 {{showPage(frm(3)), setDayCaption(frm(3)), showPage(PageId::Apostles),
    openLink(LinkId::SongPhilip), openLink(LinkId::ApostlesPlaylistTrack8)}};

struct Exception
{
    int day;
    std::span<const Step> steps;
};

constexpr std::array<Exception, 6> clickExceptions {{
    {1, day1},
    {3, day3},
    {13, day13},
    {14, day14},
    {29, day29},
    {31, day31},
}};

constexpr std::array<Exception, 2> startupExceptions {{
    {1, startupDay1},
    {3, startupDay3},
}};

std::span<const Step> command(std::span<const Exception> exceptions, int day)
{
    if (day < 1 || day > Calendar::days)
        qFatal("DayActions: %d is no day of May", day);
    for (const Exception &e : exceptions) {
        if (e.day == day)
            return e.steps;
    }
    return ordinary[day - 1];
}

} // namespace

std::span<const Step> click(int day)
{
    return command(clickExceptions, day);
}

std::span<const Step> startup(int day)
{
    // Every other day starts up as its click does.
    for (const Exception &e : startupExceptions) {
        if (e.day == day)
            return e.steps;
    }
    return click(day);
}

} // namespace DayActions
