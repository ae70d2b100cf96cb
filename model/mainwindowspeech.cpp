// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowspeech.h"

#include "dayactions.h"
#include "sidepanel.h"
#include "spokentext.h"

#include <QDate>

namespace MainWindowSpeech {

namespace {

using namespace MainWindowLayout;

// Lunar days one to ten are said with "mùng", the others with "ngày".
constexpr int lastMungDay = 10;

int dayOf(const LabelDef &d)
{
    return dayAt(d.left, d.top);
}

const LabelDef *lunarLabel(int day)
{
    for (const LabelDef &d : labels()) {
        if (d.role == LabelRole::LunarDate && dayOf(d) == day)
            return &d;
    }
    return nullptr;
}

} // namespace

QString date(int day)
{
    const QDate date(Calendar::year, Calendar::month, day);
    // The weekday names of the grid, Sunday first.
    QString weekday;
    for (const LabelDef &d : labels()) {
        if (d.role == LabelRole::Weekday && d.index == date.dayOfWeek() % 7)
            weekday = QString::fromUtf8(d.caption);
    }
    return QStringLiteral("%1, %2 tháng %3 năm %4").arg(weekday).arg(day).arg(Calendar::month).arg(Calendar::year);
}

QString lunarDate(int day)
{
    // A cell shows "day/month" on the first day in view and on a lunar month's first day,
    // the day alone elsewhere: the month carries over from the days before.
    int lunarDay = 0;
    int lunarMonth = 0;
    for (int d = 1; d <= day && d <= Calendar::days; ++d) {
        const LabelDef *l = lunarLabel(d);
        if (!l)
            return {};
        const QStringList parts = QString::fromUtf8(l->caption).split(QLatin1Char('/'));
        lunarDay = parts.at(0).toInt();
        if (parts.size() == 2)
            lunarMonth = parts.at(1).toInt();
    }
    if (lunarDay == 0 || lunarMonth == 0)
        return {};
    return QStringLiteral("%1 %2 tháng %3 âm lịch")
        .arg(lunarDay <= lastMungDay ? QStringLiteral("mùng") : QStringLiteral("ngày"))
        .arg(lunarDay)
        .arg(lunarMonth);
}

QStringList captions(int day)
{
    QStringList result;
    for (const LabelDef &d : labels()) {
        if (d.role == LabelRole::Caption && dayOf(d) == day)
            result << Accessibility::spoken(QString::fromUtf8(d.caption));
    }
    return result;
}

QString dayName(int day)
{
    QStringList parts {date(day)};
    const QString lunar = lunarDate(day);
    if (!lunar.isEmpty())
        parts << lunar;
    parts << captions(day);
    return parts.join(QStringLiteral("; "));
}

Accessibility::Text window()
{
    return {QString::fromUtf8(spokenTitle), QString::fromUtf8(spokenDescription)};
}

Accessibility::Text label(const LabelDef &d, const QString &caption)
{
    switch (d.role) {
    case LabelRole::Weekday:
        return {QString::fromUtf8(d.caption), {}};
    case LabelRole::DayNumber:
        return {dayName(d.day), Steps::describe(DayActions::click(d.day))};
    case LabelRole::LunarDate:
        return {lunarDate(dayOf(d)), QStringLiteral("Âm lịch của ngày %1 tháng %2").arg(dayOf(d)).arg(Calendar::month)};
    case LabelRole::Caption:
        return {Accessibility::spoken(caption), QStringLiteral("Ngày %1 tháng %2").arg(dayOf(d)).arg(Calendar::month)};
    case LabelRole::Decoration:
        return {Accessibility::spoken(caption), QString::fromUtf8(monthTitleDescription)};
    case LabelRole::Today:
        return {Accessibility::spoken(caption), QString::fromUtf8(todayDescription)};
    case LabelRole::Command: {
        const SideCommand *command = SidePanel::find(QString::fromLatin1(d.name));
        // Every command label has its command: the window is bound from the same table.
        if (!command)
            qFatal("MainWindowSpeech::label: the label %s has no command in the side panel's table", d.name);
        return {QString::fromUtf8(command->spokenName), Steps::describe(command->steps)};
    }
    }
    return {};
}

} // namespace MainWindowSpeech
