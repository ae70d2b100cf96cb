// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controltypes.h"
#include "pageid.h"

#include <QString>

#include <optional>
#include <vector>

// The static description of one window and its controls. Positions and sizes are twips;
// pictures are resource paths. Every window is made from these by the one builder.

enum class PageKind {
    Reading, // text pane and pictures only
    Help, // the help and contact page, whose button closes it
    Book, // the Marian-month book, whose day buttons choose the text and which greets on load
};

enum class ControlKind {
    TextPane,
    Picture,
    Label, // a Unicode caption
    PlainLabel, // a one-line label of the month grid: a day number or a lunar date
    Frame, // a captioned group frame: the controls that name it as parent sit inside it
    Button,
    DayButton, // a day button of the book, its face from the day buttons' one class palette
    Line, // a one-pixel line from (left, top) to (toX, toY)
    Box, // a rounded box, filled with backColor and edged with foreColor
};

struct ControlDefinition
{
    ControlKind kind = ControlKind::TextPane;
    QString name;
    int index = noIndex; // place in a control array of this name
    QString parent; // the frame the control sits in; empty: the window
    int left = 0, top = 0, width = 0, height = 0;
    int toX = 0, toY = 0; // a line's second end

    std::optional<Fonts::Spec> font; // none: the window's font
    Color foreColor;
    Fill backColor = Color::System::WindowBackground;
    Border border = Border::None;
    ScrollBars scrollBars = ScrollBars::None;

    QString caption; // labels, frames and buttons; CR LF between lines
    Qt::Alignment alignment = topLeft;
    bool autoSize = false; // a label grows to its caption, a picture box to its picture
    std::optional<Pointer> pointer; // none: the window's pointer

    QString picture;

    // What screen readers say. Left empty, a text pane says the page's title and summary,
    // a label or frame its caption.
    Accessibility::Text spoken;

    // Keyboard order: controls that take the focus are reached by rising tabIndex,
    // equal ones in the order of the list (which is also the drawing order).
    int tabIndex = 0;
};

struct PageDefinition
{
    PageId id {}; // its stored name is the window's object name
    QString caption;
    int clientWidth = 0, clientHeight = 0;
    Fill backColor = Fill::dialogFace();
    QString backPicture;
    QString icon;
    Pointer pointer = Pointer::Default;
    PageKind kind = PageKind::Reading;
    int day = 0; // 1..31 on the day reading pages, whose text comes from the day's texts
    // As screen readers say them, in Vietnamese: the page's title (its pane carries it too),
    // what its text holds, and what its back picture shows.
    QString title;
    QString summary;
    Accessibility::Text backPictureShows;
    std::vector<ControlDefinition> controls; // in drawing order
};
