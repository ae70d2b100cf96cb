// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "captionedwidget.h"

// A captioned group frame: its caption sits on the top edge of a thin etched box
// drawn around the controls placed inside it.
class UniFrame : public CaptionedWidget
{
    Q_OBJECT

public:
    explicit UniFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
