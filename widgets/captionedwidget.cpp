// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionedwidget.h"

// Holds the caption, font and colours a control draws with. Changing the caption or the font goes
// through the virtual captionChanged(), which a subclass can override to react; changing a colour
// only asks for a repaint.
CaptionedWidget::CaptionedWidget(QWidget *parent)
    : QWidget(parent)
{
}

void CaptionedWidget::setCaption(const QString &caption)
{
    m_caption = caption;
    captionChanged();
}

void CaptionedWidget::setFontSpec(const Fonts::Spec &spec)
{
    setFont(Fonts::make(spec));
    captionChanged();
}

void CaptionedWidget::setForeColor(Color color)
{
    m_foreColor = color;
    update();
}

void CaptionedWidget::setBackColor(Color color)
{
    m_backColor = color;
    update();
}

void CaptionedWidget::captionChanged()
{
    update();
}
