#pragma once

#include "controltypes.h"
#include "widgets/shapes.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The static description of one page window. Positions and sizes are twips,
// colours 0xBBGGRR or system colours; pictures are resource paths.

enum class PageKind {
    Reading, // text pane and pictures only
    Help, // the help and contact page, with its own controls and button
    Book, // the Marian-month book, with its day buttons and load step
};

enum class ControlKind { TextPane, Picture, Label };

struct ControlDefinition
{
    ControlKind kind = ControlKind::TextPane;
    QString name;
    int left = 0, top = 0, width = 0, height = 0;

    // Text pane and label
    Fonts::Spec font {"Times New Roman", 12.75};
    quint32 foreColor = 0x000000;
    quint32 backColor = 0x80000005u;
    int borderStyle = 2;
    int scrollBar = 2;

    // Label
    QString caption;
    int alignment = -1;

    // Picture box
    QString picture;
    PictureBox::Border pictureBorder = PictureBox::Border::None;
    bool autoSize = false;
    Accessibility::Text shows; // what the picture shows, in Vietnamese
};

struct PageDefinition
{
    QString name;
    QString caption;
    int clientWidth = 0, clientHeight = 0;
    std::optional<quint32> backColor; // none: the dialog face colour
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
    std::vector<ControlDefinition> controls; // in tab order
};
