// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "today.h"

#include "calendar.h"
#include "dayactions.h"

namespace Today {

QString text(const QDate &date)
{
    return QStringLiteral(" Hôm nay là %1/%2/%3 ").arg(date.day()).arg(date.month()).arg(date.year());
}

QString key(const QDate &date)
{
    return QString::number(date.day()) + QString::number(date.month());
}

int matchingDay(const QString &key)
{
    bool ok = false;
    const int value = key.toInt(&ok);
    if (!ok)
        return 0;
    // Compared in day order; at most one day can match.
    for (int day = 1; day <= Calendar::days; ++day) {
        if (value == day * 10 + Calendar::month)
            return day;
    }
    return 0;
}

std::span<const Step> startupCommand(const QString &key)
{
    const int day = matchingDay(key);
    return day ? DayActions::startup(day) : std::span<const Step>();
}

Command labelCommand(const QString &key)
{
    return Steps::joined(Steps::greeting, startupCommand(key));
}

} // namespace Today
