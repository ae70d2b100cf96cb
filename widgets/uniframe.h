#pragma once

#include "fonts.h"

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
    void setForeColor(quint32 bgr);
    void setBackColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    quint32 m_foreColor = 0;
    quint32 m_backColor = 0x8000000Fu;
};
