// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "links.h"
#include "pageid.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

// The few steps every command of the program is made of. A command is a list of
// them, carried out in order by the command runner; a step that fails ends its
// command, and the reader is told what failed.
struct Step
{
    enum class Kind {
        ShowPage, // page
        SetDayCaption, // page, a day's reading page: its title becomes "Ngày 09/5/2014"
        OpenLink, // link
        ContactBox, // the author's contact lines
        ThanksBox, // the author's thanks
    };

    Kind kind;
    PageId page {};
    LinkId link {};

    friend constexpr bool operator==(const Step &, const Step &) = default;
};

/** The steps of one command, owned; tables hand out spans of their own. */
using Command = std::vector<Step>;

namespace Steps {

constexpr Step showPage(PageId page)
{
    return {Step::Kind::ShowPage, page};
}
constexpr Step setDayCaption(PageId page)
{
    return {Step::Kind::SetDayCaption, page};
}
constexpr Step openLink(LinkId link)
{
    return {Step::Kind::OpenLink, {}, link};
}
constexpr Step contactBox()
{
    return {Step::Kind::ContactBox};
}
constexpr Step thanksBox()
{
    return {Step::Kind::ThanksBox};
}

/** The author's greeting: the title label and the today label both begin with it. */
inline constexpr std::array<Step, 2> greeting {contactBox(), thanksBox()};

inline constexpr const char *contactTitle = "Welcome to Tavik!! ^^";
inline constexpr const char *thanksText = "Thank You!! :-) :-D";

/** The contact message box's text: four lines, CR LF between them. */
QString contactText();

/** The title a SetDayCaption step gives the reading page of \a day: "Ngày 09/5/2014". */
QString dayCaption(int day);

/**
 * What \a steps do, in Vietnamese, for a screen reader: the pages they open by their
 * titles, the web pages and the message boxes; a caption they set is not mentioned.
 */
QString describe(std::span<const Step> steps);

/** \a first, then \a second, as one command. */
Command joined(std::span<const Step> first, std::span<const Step> second);

} // namespace Steps
