// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/controltypes.h"

#include <QPlainTextEdit>

#include <array>
#include <utility>

class QMenu;

// A multi-line text pane for Unicode text. It wraps at word boundaries, breaks
// at every CR LF, and when locked lets the reader scroll and select but not edit.
// Text() hands back the text exactly as it was given, code point for code point.
// The reader can enlarge or shrink its text in steps; the window decides which keys do it.
class UniTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit UniTextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    /** Sets the pane's font at its defined size; the text shows at 100 %. */
    void setFontSpec(const Fonts::Spec &spec);
    /** The font the pane was given, whatever the reader's text size. */
    QFont definedFont() const { return m_definedFont; }
    /** Black on white is usual: panes in those colours share one palette. */
    static bool hasUsualColors(Color fore, Color back);
    /**
     * Sets the class palettes of the panes, once, before the first page (see classpalettes.h): the
     * usual colours, and the first colours of \a paneColors (every pane's, in catalogue
     * order) that are not the usual ones.
     */
    static void installClassPalettes(const QList<std::pair<Color, Color>> &paneColors);
    void setColors(Color fore, Color back);
    bool isLocked() const { return isReadOnly(); }
    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars scrollBars);
    /** Sunken: the usual two-pixel well; Single: a one-pixel line; None: no edge. */
    Border border() const { return m_border; }
    void setBorder(Border border);

    /** The text's size in percent of the defined size. */
    int textSizePercent() const { return m_textSize; }
    /** One step larger or smaller, within 50 % and 400 %; the first visible line stays at the top. */
    void enlargeText();
    void shrinkText();
    void resetTextSize();

    /** The context menu: the standard entries and "In", which asks the window to print. */
    QMenu *makeContextMenu(const QPoint &pos);

signals:
    void printRequested();

protected:
    /** The colours of this kind of pane's class palette: black on white. */
    virtual std::pair<Color, Color> classColors() const;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The text sizes the reader steps through, in percent of the size the pane was given.
    static constexpr std::array<int, 14> textSizeSteps {
        50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
    static constexpr int normalTextSize = 100;

    void setTextSizePercent(int percent);
    int topLinePosition() const;
    void showAtTop(int position);

    QString m_text;
    QFont m_definedFont;
    int m_textSize = normalTextSize;
    int m_wheelAngle = 0;
    ScrollBars m_scrollBars = ScrollBars::None;
    Border m_border = Border::Sunken;
};

// A text pane in colours other than the usual black on white. The style caches scroll-bar
// pixmaps by palette, and a palette given to a widget becomes a copy of its own on every
// opening: the first tinted pane of the catalogue gives its colours to this class's
// palette at start-up, and every pane in those colours takes that palette as it is.
class TintedTextBox : public UniTextBox
{
    Q_OBJECT

public:
    TintedTextBox(Color fore, Color back, QWidget *parent = nullptr);

protected:
    std::pair<Color, Color> classColors() const override;
};
