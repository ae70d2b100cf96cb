// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/controltypes.h"
#include "unilabel.h"

#include <QPixmap>
#include <QWidget>

// A straight solid line one pixel wide, between two stored end points.
class GridLine : public QWidget
{
    Q_OBJECT

public:
    GridLine(const QPoint &from, const QPoint &to, Color color, QWidget *parent = nullptr);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }
    Color color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    Color m_color;
};

// A rounded rectangle with an opaque fill and a one-pixel border.
class RoundedBox : public QWidget
{
    Q_OBJECT

public:
    RoundedBox(Color fill, Color border, QWidget *parent = nullptr);

    Color fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Color m_fill;
    Color m_border;
};

// A plain one-line label: the day numbers and the lunar dates of the month grid.
class PlainLabel : public UniLabel
{
    Q_OBJECT

public:
    explicit PlainLabel(QWidget *parent = nullptr);
};

// One picture shown unscaled from the box's top-left corner and clipped by the box;
// the rest of the box shows its back colour. Its border is None, Single (a black line)
// or Sunken (two pixels).
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }
    void setBorder(Border border);
    Border border() const { return m_border; }
    int borderWidth() const;

    /** The box takes the picture's size plus its border on both sides. */
    void fitToPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    Border m_border = Border::None;
    Color m_backColor = Color::System::ButtonFace;
};
