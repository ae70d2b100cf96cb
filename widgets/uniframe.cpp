// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uniframe.h"

#include "platform/colors.h"
#include <QPainter>

namespace {
// Where the caption starts along the top edge, and the gap around it.
constexpr int captionIndent = 8;
constexpr int captionGap = 3;
} // namespace

UniFrame::UniFrame(QWidget *parent)
    : CaptionedWidget(parent)
{
}

void UniFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor back = backColor().toQColor();
    p.fillRect(rect(), back);

    const QFontMetrics fm = fontMetrics();
    const int lineY = fm.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -2, -2);
    // An etched edge: a shadow line with a highlight line one pixel below and right.
    p.setPen(back.darker(150));
    p.drawRect(box);
    p.setPen(back.lighter(130));
    p.drawRect(box.translated(1, 1));

    if (!caption().isEmpty()) {
        const int width = fm.horizontalAdvance(caption());
        const QRect captionRect(captionIndent, 0, width + 2 * captionGap, fm.height());
        p.fillRect(captionRect, back);
        p.setPen(foreColor().toQColor());
        p.drawText(captionRect, Qt::AlignCenter, caption());
    }
}
