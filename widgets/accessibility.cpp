// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace Accessibility {

namespace {

// Texts not made yet, by control; a control that goes away takes its entry with it.
QHash<QObject *, std::function<Text()>> &pending()
{
    static QHash<QObject *, std::function<Text()>> controls;
    return controls;
}

void makePendingText(QObject *control)
{
    const auto it = pending().constFind(control);
    if (it == pending().constEnd())
        return;
    const std::function<Text()> make = *it;
    pending().erase(it);
    apply(static_cast<QWidget *>(control), make());
}

// Qt makes an interface for each control as it is shown, whether anyone listens or not;
// for a control whose text is still to make, it is the plain widget's interface Qt would
// make, which makes the text when it is first read.
class PendingTextInterface : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text part) const override
    {
        makePendingText(object());
        return QAccessibleWidget::text(part);
    }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    return pending().contains(object) ? new PendingTextInterface(static_cast<QWidget *>(object)) : nullptr;
}

} // namespace

void apply(QWidget *control, const Text &text)
{
    if (!text.name.isEmpty())
        control->setAccessibleName(text.name);
    if (!text.description.isEmpty())
        control->setAccessibleDescription(text.description);
}

void applyWhenAsked(QWidget *control, std::function<Text()> make)
{
    if (QAccessible::isActive()) {
        pending().remove(control);
        apply(control, make());
        return;
    }
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    if (!pending().contains(control))
        QObject::connect(control, &QObject::destroyed, control, [](QObject *gone) { pending().remove(gone); });
    pending().insert(control, std::move(make));
}

} // namespace Accessibility
