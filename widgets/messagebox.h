// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

// Modal message boxes with a title, a text, an information icon or none, and one
// OK button. Every box of the program goes through here, so tests can answer them.
namespace MessageBox {

enum class Icon { None, Information, Warning };

struct Shown
{
    QString title;
    QString text;
    Icon icon = Icon::None;
};

/** Shows the box modal to the application and returns when the user has closed it. */
void show(QWidget *parent, const QString &title, const QString &text, Icon icon);

/** Test seam: boxes go to \a answer, which stands for the user closing them. Pass {} to restore. */
void setAnswerer(std::function<void(const Shown &)> answer);

} // namespace MessageBox
