#pragma once

#include "fonts.h"
#include "pointers.h"

#include <QTextLayout>
#include <QWidget>

#include <memory>

#include <optional>
#include <vector>

// A label for Unicode text: a caption of one or more lines (CR LF between them,
// leading blanks kept), in its own font and colours, over a filled or transparent
// background. It raises clicked() when the user clicks it.
class UniLabel : public QWidget
{
    Q_OBJECT

public:
    // Stored alignment codes; unset leaves the text at the top left.
    static constexpr int alignmentUnset = -1;
    static constexpr int alignmentLeft = 1;
    static constexpr int alignmentCentreTop = 6;
    static constexpr int alignmentCentre = 7;
    // Border code of the raised command strips; 0 draws no border.
    static constexpr int borderSingle = 131072;

    explicit UniLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    void setFontSpec(const Fonts::Spec &spec);
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 bgr);
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 bgr);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int code);
    int alignmentCode() const { return m_alignment; }
    void setAlignmentCode(int code);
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
    int textFlags() const;
    QString displayText() const;
    void fitToCaption();
    void forgetLayout();

    QString m_caption;
    quint32 m_foreColor = 0;
    quint32 m_backColor = 0x8000000Fu;
    bool m_transparent = false;
    int m_borderStyle = 0;
    int m_alignment = alignmentUnset;
    bool m_autoSize = false;
    bool m_pressed = false;
    QSize m_storedSize;
    // The caption laid out: a caption breaks only at its CR LF, so the layout does not
    // depend on the width, and the layout that sized the label is the one it paints.
    mutable std::optional<Layout> m_layout;
};
