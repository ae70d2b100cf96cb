// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionedwidget.h"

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

void CaptionedWidget::captionChanged()
{
    update();
}
