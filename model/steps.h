#pragma once

#include <QString>

#include <span>

class PageManager;
class QWidget;

// The few steps every command of the program is made of, and the runner that
// carries them out in order. A step that fails ends its command: the steps after
// it do not run, and the reader is told what failed.
struct Step
{
    enum class Kind {
        ShowPage, // target: page name
        SetCaption, // target: page name, text: the title
        OpenLink, // target: link id
        ContactBox, // the author's contact lines
        ThanksBox, // the author's thanks
    };

    Kind kind;
    const char *target = nullptr;
    const char *text = nullptr;
};

namespace Steps {

constexpr Step showPage(const char *page)
{
    return {Step::Kind::ShowPage, page};
}
constexpr Step setCaption(const char *page, const char *text)
{
    return {Step::Kind::SetCaption, page, text};
}
constexpr Step openLink(const char *link)
{
    return {Step::Kind::OpenLink, link};
}
constexpr Step contactBox()
{
    return {Step::Kind::ContactBox};
}
constexpr Step thanksBox()
{
    return {Step::Kind::ThanksBox};
}

/** The contact message box's text: four lines, CR LF between them. */
QString contactText();

/**
 * What \a steps do, in Vietnamese, for a screen reader: the pages they open by their
 * titles, the web pages and the message boxes; a caption they set is not mentioned.
 */
QString describe(std::span<const Step> steps);

/**
 * Carries out \a steps in order on \a pages. Returns false when a step failed; the
 * reader has then been shown a message box that names the failure.
 */
bool run(std::span<const Step> steps, PageManager &pages, QWidget *owner);

} // namespace Steps
