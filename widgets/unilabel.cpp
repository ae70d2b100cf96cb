// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unilabel.h"

#include "pointers.h"

#include "platform/colors.h"
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <limits>

namespace {
// Room between the text and a drawn border.
constexpr int borderMargin = 1;
// How much narrower than its natural width a line may be drawn to fit its label.
constexpr qreal maxSqueeze = 0.9;

// Draws a laid-out line with the start of its baseline at \a baselineStart.
void drawLine(QPainter &p, const QTextLine &line, const QPointF &baselineStart)
{
    line.draw(&p, baselineStart - QPointF(line.x(), line.y() + line.ascent()));
}

} // namespace

UniLabel::UniLabel(QWidget *parent)
    : CaptionedWidget(parent)
{
}

void UniLabel::captionChanged()
{
    forgetLayout();
    if (m_autoSize)
        fitToCaption();
    update();
}

void UniLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

void UniLabel::setBorder(Border border)
{
    m_border = border;
    update();
}

void UniLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void UniLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        fitToCaption();
}

void UniLabel::setMousePointer(Pointer pointer)
{
    // The default pointer is the arrow, not the custom pointer of the window behind.
    setCursor(pointer == Pointer::Default ? QCursor(Qt::ArrowCursor) : Pointers::cursor(pointer));
}

void UniLabel::place(const QRect &stored)
{
    m_storedSize = stored.size();
    setGeometry(stored);
    if (m_autoSize)
        fitToCaption();
}

QString UniLabel::displayText() const
{
    QString text = caption();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A caption that ends with a line break shows no empty line below its text.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

void UniLabel::forgetLayout()
{
    m_layout.reset();
}

const UniLabel::Layout &UniLabel::laidOut(qreal width) const
{
    if (m_layout)
        return *m_layout;
    // Lines follow each other at the font's height, without extra leading, as the
    // captions were laid out; each CR LF starts a new line.
    Layout laid;
    const QFontMetricsF fm(font());
    qreal y = 0;
    for (const QString &paragraph : displayText().split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->setCacheEnabled(true); // keep the shaped glyphs for painting
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            laid.lines.append({line, y, line.naturalTextWidth()});
            y += fm.height();
        }
        layout->endLayout();
        if (paragraph.isEmpty() && laid.lines.isEmpty())
            y += fm.height();
        laid.paragraphs.push_back(std::move(layout));
    }
    m_layout = std::move(laid);
    return *m_layout;
}

QSize UniLabel::captionSize() const
{
    const QList<Line> &lines = laidOut(std::numeric_limits<int>::max() / 4).lines;
    qreal width = 0;
    for (const Line &l : lines)
        width = qMax(width, l.width);
    const qreal height = lines.isEmpty() ? 0 : lines.last().top + QFontMetricsF(font()).height();
    const int margin = m_border != Border::None ? 2 * borderMargin + 2 : 0;
    return QSize(qCeil(width), qCeil(height)) + QSize(margin, margin);
}

void UniLabel::fitToCaption()
{
    // Sized once it has been placed; until then there is nothing to fit.
    if (!m_storedSize.isValid())
        return;
    // The stored size is what the label measured on the machine it was laid out on;
    // it only grows here, so a caption is never cut.
    resize(captionSize().expandedTo(m_storedSize));
}

void UniLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect area = rect();
    if (!m_transparent)
        p.fillRect(area, backColor().toQColor());
    if (m_border != Border::None) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(borderMargin + 1, borderMargin + 1, -borderMargin - 1, -borderMargin - 1);
    }
    p.setPen(foreColor().toQColor());
    const QList<Line> &lines = laidOut(area.width()).lines;
    const QFontMetricsF fm(font());
    const qreal blockHeight = lines.isEmpty() ? 0 : lines.last().top + fm.height();
    qreal top = area.top();
    if (m_alignment & Qt::AlignVCenter)
        top += (area.height() - blockHeight) / 2;
    for (const Line &line : lines) {
        const qreal baseline = top + line.top + fm.ascent();
        if (line.width > area.width() && line.width * maxSqueeze <= area.width()) {
            // A line a few pixels wider than its label is drawn a little narrower
            // rather than cut: the captions were fitted to a rasteriser with other widths.
            p.save();
            p.translate(area.left(), baseline);
            p.scale(area.width() / line.width, 1.0);
            drawLine(p, line.line, QPointF(0, 0));
            p.restore();
            continue;
        }
        qreal left = area.left();
        if (m_alignment & Qt::AlignHCenter)
            left += (area.width() - line.width) / 2;
        drawLine(p, line.line, QPointF(left, baseline));
    }
}

void UniLabel::changeEvent(QEvent *event)
{
    // A font given by any way but setFontSpec() still shapes the caption anew.
    if (event->type() == QEvent::FontChange)
        forgetLayout();
    CaptionedWidget::changeEvent(event);
}

void UniLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void UniLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
