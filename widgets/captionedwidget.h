// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts.h"
#include "platform/colors.h"

#include <QWidget>

// A control that shows a caption in the font and colours its layout table names: the frame's title
// on its edge, the label's lines. The one place where both are set; the control hears of
// a change through captionChanged().
class CaptionedWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CaptionedWidget(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    /** Sets the caption's font as the table describes it, fractional point sizes kept. */
    void setFontSpec(const Fonts::Spec &spec);
    Color foreColor() const { return m_foreColor; }
    void setForeColor(Color color);
    Color backColor() const { return m_backColor; }
    void setBackColor(Color color);

protected:
    /** The caption or its font has changed; the control is drawn again. */
    virtual void captionChanged();

private:
    QString m_caption;
    Color m_foreColor;
    Color m_backColor = Color::System::ButtonFace;
};
