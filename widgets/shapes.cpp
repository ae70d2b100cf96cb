// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapes.h"

#include "platform/colors.h"
#include <QPainter>

namespace {
// Corner radius of the weekday boxes, in pixels.
constexpr qreal boxCornerRadius = 6.0;
} // namespace

// A QRect made from two corner points includes both, so a line from (10, 5) to (3, 5) gets a box
// at (3, 5) sized 8 x 1.
GridLine::GridLine(const QPoint &from, const QPoint &to, Color color, QWidget *parent)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
    , m_color(color)
{
    // The widget is the line's one-pixel bounding box.
    setGeometry(QRect(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
        QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y()))));
    // The line is only drawn: clicks pass through to the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GridLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_color.toQColor(), 1));
    // The end points are in the parent's coordinates; subtracting pos() moves them into the
    // widget's, so (10, 5) in a box at (3, 5) is drawn at (7, 0).
    p.drawLine(m_from - pos(), m_to - pos());
}

RoundedBox::RoundedBox(Color fill, Color border, QWidget *parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_border(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border.toQColor(), 1));
    p.setBrush(m_fill.toQColor());
    // Insetting by half a pixel centres the one-pixel antialiased pen on the edge pixels, so the
    // border stays inside the widget and is not smeared over two pixels.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), boxCornerRadius, boxCornerRadius);
}

PlainLabel::PlainLabel(QWidget *parent)
    : UniLabel(parent)
{
}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBorder(Border border)
{
    m_border = border;
    update();
}

int PictureBox::borderWidth() const
{
    switch (m_border) {
    case Border::Sunken:
        return 2;
    case Border::Single:
        return 1;
    case Border::None:
        break;
    }
    return 0;
}

void PictureBox::fitToPicture()
{
    // The size is in logical pixels: a 64 x 64 picture with pixel ratio 2 counts as 32 x 32, and a
    // Single border makes the box 34 x 34. A null picture leaves the size alone.
    if (!m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize() + QSize(2 * borderWidth(), 2 * borderWidth()));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_backColor.toQColor());
    const int b = borderWidth();
    if (!m_picture.isNull()) {
        // The clip keeps a picture larger than the box from painting over the border drawn next.
        p.setClipRect(rect().adjusted(b, b, -b, -b));
        p.drawPixmap(b, b, m_picture);
        p.setClipping(false);
    }
    // A one-pixel pen draws a rectangle one pixel wider and taller than its QRect, so the edge is
    // shrunk by one to stay inside the widget.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    if (m_border == Border::Single) {
        p.setPen(Qt::black);
        p.drawRect(edge);
    } else if (m_border == Border::Sunken) {
        // Outer shadow on top and left, highlight on bottom and right, then the inner pair.
        p.setPen(QColor(0xAC, 0xA8, 0x99));
        p.drawLine(edge.topLeft(), edge.topRight());
        p.drawLine(edge.topLeft(), edge.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(edge.bottomLeft(), edge.bottomRight());
        p.drawLine(edge.topRight(), edge.bottomRight());
        const QRect inner = edge.adjusted(1, 1, -1, -1);
        p.setPen(QColor(0x71, 0x6F, 0x64));
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.topLeft(), inner.bottomLeft());
        p.setPen(QColor(0xF1, 0xEF, 0xE2));
        p.drawLine(inner.bottomLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomRight());
    }
}
