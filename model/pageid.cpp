// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pageid.h"

#include "calendar.h"

#include <QCoreApplication>

#include <array>

namespace PageIds {

namespace {

// Pairs a non-day page id with its stored name; name() and find() both scan this one table, so a
// page added here can be both named and looked up.
struct Named
{
    PageId id;
    const char *name;
};

// The one table between the ids and the stored names of the pages that are not days.
constexpr std::array<Named, 10> named {{
    {PageId::MonthOfMary, "Frm052013"},
    {PageId::Apostles, "Frm2ThanhTD"},
    {PageId::Fatima, "FrmDucMeFatima"},
    {PageId::Ascension, "FrmThangThien"},
    {PageId::Visitation, "FrmDucMeThamVieng"},
    {PageId::Intentions, "FrmYCN"},
    {PageId::Catechism, "FrmGiaoLy"},
    {PageId::FamilyYear, "FrmNamPhucAmHoaDoiSongGiaDinh"},
    {PageId::Book, "FrmSachThangDucBa"},
    {PageId::Help, "FrmHelp"},
}};

// Day pages are not in the table: their name is this pattern filled with the day number, so day 10
// gives "Frm10".
const QString dayName = QStringLiteral("Frm%1");
constexpr QLatin1String dayPrefix("Frm");

} // namespace

// dayOf gives 0 for any id outside 1 to Calendar::days, so only reading pages take the first
// branch and every other id falls through to the table.
QString name(PageId id)
{
    if (const int day = dayOf(id))
        return dayName.arg(day);
    for (const Named &n : named) {
        if (n.id == id)
            return QString::fromLatin1(n.name);
    }
    // An id that is neither a day nor in the table stops the program here instead of returning a
    // name.
    qFatal("PageIds::name: page id %d has no name", int(id));
}

namespace {

// Table names are tried first because they share the "Frm" prefix with day names, so a name like
// "FrmHelp" never reaches the number parse.
std::optional<PageId> find(QStringView name)
{
    for (const Named &n : named) {
        if (name == QLatin1StringView(n.name))
            return n.id;
    }
    if (!name.startsWith(dayPrefix))
        return std::nullopt;
    const QStringView number = name.mid(dayPrefix.size());
    bool ok = false;
    // toInt alone would also accept forms like "+9" or "09", so the parsed value is printed back
    // and compared with the text below.
    const int day = number.toInt(&ok);
    // "Frm9" only: no sign, no leading zero.
    if (!ok || day < 1 || day > Calendar::days || number != QString::number(day))
        return std::nullopt;
    return PageId(day);
}

} // namespace

// error is written only when the lookup fails and a pointer was given; a found id leaves it
// untouched.
std::optional<PageId> fromName(QStringView name, QString *error)
{
    const std::optional<PageId> id = find(name);
    if (!id && error)
        *error = QCoreApplication::translate("PageIds", "Không có trang %1.").arg(name);
    return id;
}

QList<PageId> all()
{
    QList<PageId> ids;
    // Days come first, from 1 up to Calendar::days, then the named pages in table order.
    for (int day = 1; day <= Calendar::days; ++day)
        ids << PageId(day);
    for (const Named &n : named)
        ids << n.id;
    return ids;
}

} // namespace PageIds
