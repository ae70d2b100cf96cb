// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "captionedwidget.h"
#include "platform/colors.h"

// A captioned group frame: its caption sits on the top edge of a thin etched box
// drawn around the controls placed inside it.
class UniFrame : public CaptionedWidget
{
    Q_OBJECT

public:
    explicit UniFrame(QWidget *parent = nullptr);

    void setForeColor(Color color);
    void setBackColor(Color color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Color m_foreColor;
    Color m_backColor = Color::System::ButtonFace;
};
