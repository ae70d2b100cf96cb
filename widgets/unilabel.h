// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "captionedwidget.h"
#include "model/controltypes.h"

#include <QTextLayout>
#include <QWidget>

#include <memory>

#include <optional>
#include <vector>

// A label for Unicode text: a caption of one or more lines (CR LF between them,
// leading blanks kept), in its own font and colours, over a filled or transparent
// background. It raises clicked() when the user clicks it.
class UniLabel : public CaptionedWidget
{
    Q_OBJECT

public:
    explicit UniLabel(QWidget *parent = nullptr);

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    /** None, or Single: a one-pixel grey line with a margin inside it. */
    Border border() const { return m_border; }
    void setBorder(Border border);
    /** Where the text sits: left or centred, at the top or in the middle. */
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    void setMousePointer(Pointer pointer);

    /** Places the label at its stored rectangle; with auto-size it grows to fit its caption. */
    void place(const QRect &stored);

    /** The size the caption needs in the label's font. */
    QSize captionSize() const;

signals:
    void clicked();

protected:
    void captionChanged() override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Line
    {
        QTextLine line;
        qreal top;
        qreal width;
    };
    // The caption shaped and broken into lines once; painting draws these lines as they are.
    struct Layout
    {
        std::vector<std::unique_ptr<QTextLayout>> paragraphs;
        QList<Line> lines;
    };
    const Layout &laidOut(qreal width) const;
    QString displayText() const;
    void fitToCaption();
    void forgetLayout();

    bool m_transparent = false;
    Border m_border = Border::None;
    Qt::Alignment m_alignment = topLeft;
    bool m_autoSize = false;
    bool m_pressed = false;
    QSize m_storedSize;
    // The caption laid out: a caption breaks only at its CR LF, so the layout does not
    // depend on the width, and the layout that sized the label is the one it paints.
    mutable std::optional<Layout> m_layout;
};
