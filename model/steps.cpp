// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps.h"

#include "calendar.h"
#include "contact.h"
#include "links.h"
#include "pagecatalog.h"

#include <QStringList>

namespace Steps {

QString contactText()
{
    return QStringList {
        QStringLiteral("For more information, please contact:"),
        QString::fromLatin1(Contact::email),
        QString::fromLatin1(Contact::socialPage),
        QStringLiteral("%1: %2").arg(QLatin1String(Contact::messengerService), QLatin1String(Contact::messengerHandle)),
    }
        .join(QLatin1String("\r\n"));
}

QString dayCaption(int day)
{
    return Calendar::dayTitle(day, Calendar::DayDigits::Two);
}

QString describe(std::span<const Step> steps)
{
    QStringList parts;
    for (const Step &step : steps) {
        QString part;
        switch (step.kind) {
        case Step::Kind::ShowPage:
            if (const PageDefinition *page = PageCatalog::find(step.page))
                part = QStringLiteral("mở trang %1").arg(page->title);
            break;
        case Step::Kind::SetDayCaption:
            break;
        case Step::Kind::OpenLink:
            part = QStringLiteral("mở %1 trong trình duyệt web").arg(QString::fromUtf8(Links::get(step.link).about));
            break;
        case Step::Kind::ContactBox:
            part = QStringLiteral("hiện cách liên hệ với tác giả");
            break;
        case Step::Kind::ThanksBox:
            part = QStringLiteral("hiện lời cảm ơn của tác giả");
            break;
        }
        // A page brought to the front again is opened only once.
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    }
    if (parts.isEmpty())
        return {};
    QString text = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    text[0] = text[0].toUpper();
    return text;
}

Command joined(std::span<const Step> first, std::span<const Step> second)
{
    Command command(first.begin(), first.end());
    command.insert(command.end(), second.begin(), second.end());
    return command;
}

} // namespace Steps
