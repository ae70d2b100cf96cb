// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts.h"
#include "platform/colors.h"

#include <QWidget>

// A captioned group frame: its caption sits on the top edge of a thin etched box
// drawn around the controls placed inside it.
class UniFrame : public QWidget
{
    Q_OBJECT

public:
    explicit UniFrame(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setFontSpec(const Fonts::Spec &spec);
    void setForeColor(Color color);
    void setBackColor(Color color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Color m_foreColor;
    Color m_backColor = Color::System::ButtonFace;
};
