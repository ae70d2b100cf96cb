// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include <QMessageBox>

namespace MessageBox {

namespace {

// The answerer is a function-local static, so it exists on first use from any caller; while it is
// empty, boxes are shown for real.
std::function<void(const Shown &)> &answerer()
{
    static std::function<void(const Shown &)> fn;
    return fn;
}

} // namespace

void setAnswerer(std::function<void(const Shown &)> answer)
{
    answerer() = std::move(answer);
}

void show(QWidget *parent, const QString &title, const QString &text, Icon icon)
{
    // With an answerer set, it gets the title, text and icon instead, and show() returns at once
    // as though the user had pressed OK.
    if (answerer()) {
        answerer()({title, text, icon});
        return;
    }
    // Icon::None, like any value that is neither Information nor Warning, gives a box with no
    // icon.
    QMessageBox box(icon == Icon::Information ? QMessageBox::Information
            : icon == Icon::Warning           ? QMessageBox::Warning
                                              : QMessageBox::NoIcon,
        title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    // Plain text, so that markup characters in a message are shown as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace MessageBox
