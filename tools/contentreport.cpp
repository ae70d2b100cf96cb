// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the size of every stored text as the program holds it (UTF-16 code units,
// CR LF counted as two) and its line count; for day texts also each section's size,
// then the readings of each day with the number of verses they take.
//   contentreport

#include "model/calendar.h"
#include "model/daytext.h"
#include "model/pagecatalog.h"
#include "model/scripture.h"
#include "model/texts.h"
#include "platform/contentstore.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int lineCount(const QString &text)
{
    return text.count(QLatin1String("\r\n")) + (text.endsWith(QLatin1String("\r\n")) ? 0 : 1);
}

// Each section's size, from its first rule to its last line that is not blank.
QStringList sectionSizes(const DayText &text)
{
    QStringList sizes;
    for (const DayText::Section section : text.sections()) {
        int size = 0;
        for (const QString &line : text.lines(section))
            size += line.size() + 2;
        sizes << QString::number(size);
    }
    return sizes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "text\tcharacters\tlines\tsections\n";
    for (int pane = 0; pane < Texts::bookPanes; ++pane) {
        const std::optional<QString> t = Texts::book(pane);
        out << "book " << pane << '\t' << (t ? t->size() : -1) << '\t' << (t ? lineCount(*t) : 0) << "\t\n";
    }
    for (int day = 1; day <= Calendar::days; ++day) {
        const std::optional<DayText> d = Texts::dayText(day);
        const std::optional<QString> t = d ? std::optional<QString>(d->text()) : std::nullopt;
        out << "day " << day << '\t' << (t ? t->size() : -1) << '\t' << (t ? lineCount(*t) : 0) << '\t'
            << (d ? sectionSizes(*d).join(QLatin1Char(' ')) : QString()) << '\n';
    }
    for (PageId id : PageCatalog::ids()) {
        const PageDefinition *page = PageCatalog::find(id);
        const QString name = PageIds::name(id);
        if (page->day != 0 || page->kind != PageKind::Reading)
            continue;
        const std::optional<QString> t = Texts::page(name);
        out << name << '\t' << (t ? t->size() : -1) << '\t' << (t ? lineCount(*t) : 0) << "\t\n";
    }
    out << "\nday\treadings (verses)\n";
    for (int day = 1; day <= Calendar::days; ++day) {
        // The labels as stored, before their references are expanded.
        const std::optional<QString> stored = ContentStore::text(Texts::dayPath(day));
        const std::optional<DayText> d = stored ? DayText::parse(*stored) : std::nullopt;
        QStringList readings;
        int verses = 0;
        for (const QString &line : d ? d->lines(DayText::Section::Readings) : QStringList()) {
            const std::optional<QString> reference = Scripture::labelReference(line);
            const std::optional<Scripture::Reference> parsed
                = reference ? Scripture::parse(*reference) : std::optional<Scripture::Reference>();
            if (!parsed)
                continue;
            readings << QStringLiteral("%1 (%2)").arg(*reference).arg(parsed->verses.size());
            verses += int(parsed->verses.size());
        }
        out << day << '\t' << readings.join(QStringLiteral(" · ")) << "; " << verses << " verses\n";
    }
    return 0;
}
