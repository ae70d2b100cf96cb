// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagebuilder.h"

#include "model/spokentext.h"

#include "fonts.h"

#include "pointers.h"

#include "accessibility.h"
#include "bookpage.h"
#include "helppage.h"
#include "pictures.h"
#include "platform/twips.h"
#include "shapes.h"
#include "uniframe.h"
#include "unilabel.h"
#include "unitextbox.h"

#include <QHash>
#include <QPushButton>

#include <algorithm>
#include <numeric>

namespace PageBuilder {

namespace {

// Only reading panes, pictures and the two kinds of button go into a page's keyboard order;
// labels, frames, lines and boxes are skipped.
bool takesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TextPane:
    case ControlKind::Picture:
    case ControlKind::Button:
    case ControlKind::DayButton:
        return true;
    case ControlKind::Label:
    case ControlKind::PlainLabel:
    case ControlKind::Frame:
    case ControlKind::Line:
    case ControlKind::Box:
        break;
    }
    return false;
}

// The one place a text pane is set up, on every page.
UniTextBox *makeTextPane(const ControlDefinition &c, QWidget *parent)
{
    // The colour actually painted is used both to pick the class and to set the colours, so the
    // two agree.
    const Color back = c.backColor.drawn();
    // A pane whose colours are the usual ones is a plain UniTextBox; any other pair of colours
    // gets a TintedTextBox built with them.
    UniTextBox *pane = UniTextBox::hasUsualColors(c.foreColor, back) ? new UniTextBox(parent)
                                                                     : new TintedTextBox(c.foreColor, back, parent);
    pane->setGeometry(Twips::rect(c.left, c.top, c.width, c.height));
    if (c.font)
        pane->setFontSpec(*c.font);
    pane->setColors(c.foreColor, back);
    pane->setBorder(c.border);
    pane->setScrollBars(c.scrollBars);
    return pane;
}

PictureBox *makePictureBox(const ControlDefinition &c, QWidget *parent)
{
    auto *box = new PictureBox(parent);
    box->setGeometry(Twips::rect(c.left, c.top, c.width, c.height));
    box->setBorder(c.border);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setPicture(Pictures::pixmap(c.picture));
    // The fit comes after setPicture, so the size is taken from the loaded picture.
    if (c.autoSize)
        box->fitToPicture();
    return box;
}

UniLabel *makeLabel(const ControlDefinition &c, QWidget *parent)
{
    // PlainLabel is made for that kind only; Label and any other kind that reaches here get a
    // UniLabel.
    UniLabel *label = c.kind == ControlKind::PlainLabel ? new PlainLabel(parent) : new UniLabel(parent);
    if (c.font)
        label->setFontSpec(*c.font);
    label->setForeColor(c.foreColor);
    // A transparent back colour is passed on as a flag and never set as a colour, so only opaque
    // labels get setBackColor.
    label->setTransparent(c.backColor.isTransparent());
    if (!c.backColor.isTransparent())
        label->setBackColor(c.backColor.drawn());
    label->setAlignment(c.alignment);
    label->setBorder(c.border);
    label->setCaption(c.caption);
    label->setAutoSize(c.autoSize);
    label->place(Twips::rect(c.left, c.top, c.width, c.height));
    if (c.pointer)
        label->setMousePointer(*c.pointer);
    return label;
}

UniFrame *makeFrame(const ControlDefinition &c, QWidget *parent)
{
    auto *frame = new UniFrame(parent);
    frame->setGeometry(Twips::rect(c.left, c.top, c.width, c.height));
    frame->setCaption(c.caption);
    if (c.font)
        frame->setFontSpec(*c.font);
    frame->setForeColor(c.foreColor);
    // Without a colour of its own, the frame keeps whatever back colour it starts with.
    if (c.backColor.hasOwnColor())
        frame->setBackColor(c.backColor.drawn());
    return frame;
}

QPushButton *makeButton(const ControlDefinition &c, QWidget *parent)
{
    // DayButton and Button share this setup and differ only in the class made.
    QPushButton *button
        = c.kind == ControlKind::DayButton ? new DayButton(c.caption, parent) : new QPushButton(c.caption, parent);
    button->setGeometry(Twips::rect(c.left, c.top, c.width, c.height));
    if (c.font)
        button->setFont(Fonts::make(*c.font));
    if (c.pointer)
        button->setCursor(Pointers::cursor(*c.pointer));
    // Enter goes to the window, which presses the focused button as Space does.
    button->setAutoDefault(false);
    return button;
}

std::unique_ptr<Page> makePage(const PageDefinition &definition, QWidget *owner)
{
    // Reading pages, and any kind not listed, are plain Page objects.
    switch (definition.kind) {
    case PageKind::Help:
        return std::make_unique<HelpPage>(definition, owner);
    case PageKind::Book:
        return std::make_unique<BookPage>(definition, owner);
    case PageKind::Reading:
        break;
    }
    return std::make_unique<Page>(definition, owner);
}

// What screen readers say for a control: its own words, or else a text pane says
// \a paneText and a label or frame its caption.
Accessibility::Text spokenText(const ControlDefinition &control, const Accessibility::Text &paneText)
{
    // A control's own spoken name always wins; its description travels with it unchanged.
    if (!control.spoken.name.isEmpty())
        return control.spoken;
    switch (control.kind) {
    case ControlKind::TextPane:
        return paneText;
    case ControlKind::Label:
    case ControlKind::PlainLabel:
    case ControlKind::Frame:
        // Labels and frames speak their caption through Accessibility::spoken, with no
        // description.
        return {Accessibility::spoken(control.caption), {}};
    case ControlKind::Picture:
    case ControlKind::Button:
    case ControlKind::DayButton:
    case ControlKind::Line:
    case ControlKind::Box:
        break;
    }
    // Pictures, buttons, lines and boxes without their own name fall through to their spoken text
    // as defined, empty name included.
    return control.spoken;
}

// One control of a definition, placed on \a parent.
QWidget *createControl(const ControlDefinition &c, QWidget *parent)
{
    QWidget *control = nullptr;
    switch (c.kind) {
    case ControlKind::TextPane:
        control = makeTextPane(c, parent);
        break;
    case ControlKind::Picture:
        control = makePictureBox(c, parent);
        break;
    case ControlKind::Label:
    case ControlKind::PlainLabel:
        control = makeLabel(c, parent);
        break;
    case ControlKind::Frame:
        control = makeFrame(c, parent);
        break;
    case ControlKind::Button:
    case ControlKind::DayButton:
        control = makeButton(c, parent);
        break;
    case ControlKind::Line:
        // A line is placed by its two end points, not by a rectangle.
        control = new GridLine(Twips::point(c.left, c.top), Twips::point(c.toX, c.toY), c.foreColor, parent);
        break;
    case ControlKind::Box:
        control = new RoundedBox(c.backColor.drawn(), c.foreColor, parent);
        control->setGeometry(Twips::rect(c.left, c.top, c.width, c.height));
        break;
    }
    // The name is what findChild looks for afterwards, as HelpPage does with its close button.
    control->setObjectName(c.name);
    // The "index" property is set only for controls whose definition has an index.
    if (c.index != noIndex)
        control->setProperty("index", c.index);
    return control;
}

// The controls of \a made (made from \a controls) that take the keyboard focus, in keyboard order.
QList<QWidget *> tabOrder(const std::vector<ControlDefinition> &controls, const QList<QWidget *> &made)
{
    // Sorting positions rather than widgets keeps made.at(i) paired with controls[i]. The sort is
    // stable, so equal tab indices keep definition order: tab indices 2, 0, 2 give positions 1, 0,
    // 2.
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
        [&controls](std::size_t a, std::size_t b) { return controls[a].tabIndex < controls[b].tabIndex; });
    QList<QWidget *> result;
    for (const std::size_t i : order) {
        if (takesFocus(controls[i].kind))
            result << made.at(qsizetype(i));
    }
    return result;
}

} // namespace

QList<QWidget *> build(
    const std::vector<ControlDefinition> &controls, QWidget *window, const Accessibility::Text &paneText)
{
    QList<QWidget *> made;
    made.reserve(qsizetype(controls.size()));
    // Frames are found by name here, so a frame must be defined before the controls placed in it.
    QHash<QString, QWidget *> frames;
    for (const ControlDefinition &c : controls) {
        // An unknown or later frame name gives a null parent from value(), which is fatal.
        QWidget *parent = c.parent.isEmpty() ? window : frames.value(c.parent);
        if (!parent)
            qFatal("PageBuilder::build: %s names the frame %s, which comes later or not at all", qPrintable(c.name),
                qPrintable(c.parent));
        QWidget *control = createControl(c, parent);
        if (c.kind == ControlKind::Frame)
            frames.insert(c.name, control);
        // Labels have their text worked out only when a screen reader asks. The lambda holds its
        // own copy of the definition, so it does not depend on the caller's vector.
        if (c.kind == ControlKind::Label || c.kind == ControlKind::PlainLabel) {
            // A window of many captions starts without working out what each one says.
            Accessibility::applyWhenAsked(control, [c] { return spokenText(c, {}); });
        } else {
            // Only text panes use paneText; other controls ignore it.
            Accessibility::apply(control, spokenText(c, paneText));
        }
        // One entry per definition, in definition order, which tabOrder() and
        // FrmThang5::buildControls() rely on.
        made << control;
    }
    return made;
}

std::unique_ptr<Page> create(const PageDefinition &definition, QWidget *owner)
{
    std::unique_ptr<Page> page = makePage(definition, owner);
    // The page's title and summary become what its text panes say unless a pane names itself.
    const QList<QWidget *> made = build(definition.controls, page.get(), {definition.title, definition.summary});
    // setTabOrderFrom also gives the first control in this order the keyboard focus.
    page->setTabOrderFrom(tabOrder(definition.controls, made));
    // Binding comes last, once every control exists and can be found by name.
    page->bindControls();
    return page;
}

} // namespace PageBuilder
