// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

namespace Clock {

namespace {
QDate fixed;
}

QDate today()
{
    return fixed.isValid() ? fixed : QDate::currentDate();
}

void setToday(const QDate &date)
{
    fixed = date;
}

} // namespace Clock
