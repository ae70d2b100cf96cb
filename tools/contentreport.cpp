// Prints the size of every stored text as the program holds it (UTF-16 code units,
// CR LF counted as two) and its line count; for day texts also each section's size,
// then the readings of each day with the number of verses they take.
//   contentreport

#include "model/pagecatalog.h"
#include "model/scripture.h"
#include "model/texts.h"
#include "platform/contentstore.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace {

int lineCount(const QString &text)
{
    return text.count(QLatin1String("\r\n")) + (text.endsWith(QLatin1String("\r\n")) ? 0 : 1);
}

// A section opens with a rule of underscores around a dagger.
const QRegularExpression daggerRule(QStringLiteral("^ *_+\u2020_+$"));

QStringList sectionSizes(const QString &text)
{
    QStringList sizes;
    const QStringList lines = text.split(QLatin1String("\r\n"));
    int size = -1;
    int trailingBlank = 0;
    for (const QString &line : lines) {
        if (daggerRule.match(line).hasMatch()) {
            if (size >= 0)
                sizes << QString::number(size - trailingBlank);
            size = 0;
            trailingBlank = 0;
        }
        if (size < 0)
            continue;
        size += line.size() + 2;
        trailingBlank = line.trimmed().isEmpty() ? trailingBlank + line.size() + 2 : 0;
    }
    if (size >= 0)
        sizes << QString::number(size - trailingBlank);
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
    for (int day = 1; day <= Texts::daysInMay; ++day) {
        const std::optional<QString> t = Texts::day(day);
        out << "day " << day << '\t' << (t ? t->size() : -1) << '\t' << (t ? lineCount(*t) : 0) << '\t'
            << (t ? sectionSizes(*t).join(QLatin1Char(' ')) : QString()) << '\n';
    }
    for (const QString &name : PageCatalog::names()) {
        const PageDefinition *page = PageCatalog::find(name);
        if (page->day != 0 || page->kind != PageKind::Reading)
            continue;
        const std::optional<QString> t = Texts::page(name);
        out << name << '\t' << (t ? t->size() : -1) << '\t' << (t ? lineCount(*t) : 0) << "\t\n";
    }
    out << "\nday\treadings (verses)\n";
    for (int day = 1; day <= Texts::daysInMay; ++day) {
        const std::optional<QString> stored = ContentStore::text(Texts::dayPath(day));
        QStringList readings;
        int verses = 0;
        for (const QString &line : stored ? stored->split(QLatin1String("\r\n")) : QStringList()) {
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
