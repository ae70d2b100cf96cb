// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The keyboard focus drawn as a ring around a control of a window whose controls take
// no focus themselves. It lets clicks through to what lies below it.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *parent);

    /** Surrounds \a control, a child of the same window, and shows the ring above it. */
    void surround(const QWidget *control);

    /** The control the ring surrounds. */
    const QWidget *target() const { return m_target; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QWidget *m_target = nullptr;
};
