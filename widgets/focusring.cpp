// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusring.h"

#include <QPainter>

namespace {
// Room between the control and the ring, and the ring's width: a dark band edged in
// white, seen on the picture, the pale boxes and the coloured strips alike.
constexpr int gap = 2;
constexpr int band = 2;
const QColor ringColor(0, 0, 128);
} // namespace

FocusRing::FocusRing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FocusRing::surround(const QWidget *control)
{
    m_target = control;
    const int margin = gap + band + 1;
    setGeometry(control->geometry().adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect outer = rect();
    p.setPen(Qt::white);
    p.drawRect(outer.adjusted(0, 0, -1, -1));
    p.drawRect(outer.adjusted(band + 1, band + 1, -band - 2, -band - 2));
    for (int i = 1; i <= band; ++i) {
        p.setPen(ringColor);
        p.drawRect(outer.adjusted(i, i, -i - 1, -i - 1));
    }
}
