#include "texts.h"

#include "platform/contentstore.h"
#include "scripture.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace Texts {

namespace {

const QString crlf = QStringLiteral("\r\n");

// The title of the devotion section of a day text, and the empty lines before it.
const QString devotionSectionTitle = QStringLiteral("\r\n\r\n"
                                                    "      _______________\u2020_______________\r\n"
                                                    "__________S\u00e1ch Th\u00e1ng \u0110\u1ee9c B\u00e0__________\r\n"
                                                    "\r\n");

// Lines of a book devotion: an empty line, the day heading, an empty line, then the
// title of the day on one line or two, then a blank line.
constexpr int headingLine = 1;
constexpr int titleLine = 3;

// A day text may take a section from a feast page instead of holding a copy: a line
// "{{page:NAME}}" stands for that page's text after its empty first line and title.
const QRegularExpression includeLine(QStringLiteral("^\\{\\{page:(\\w+)\\}\\}$"));
constexpr int pageTitleLines = 2;

} // namespace

QString bookPath(int pane)
{
    return QStringLiteral(":/content/texts/book/%1.txt").arg(pane, 2, 10, QLatin1Char('0'));
}

QString dayPath(int day)
{
    return QStringLiteral(":/content/texts/days/%1.txt").arg(day, 2, 10, QLatin1Char('0'));
}

QString pagePath(const QString &pageName)
{
    return QStringLiteral(":/content/texts/pages/%1.txt").arg(pageName);
}

std::optional<QString> book(int pane)
{
    if (pane < 0 || pane >= bookPanes)
        return std::nullopt;
    return ContentStore::text(bookPath(pane));
}

std::optional<QString> page(const QString &pageName)
{
    return ContentStore::text(pagePath(pageName));
}

QString devotionAsDaySection(const QString &devotion)
{
    QStringList lines = devotion.split(crlf);
    if (lines.size() <= titleLine)
        return devotion;
    QStringList out;
    out << lines.at(headingLine).trimmed();
    QString title = lines.at(titleLine).trimmed();
    int next = titleLine + 1;
    // A title set on two centred lines becomes one line.
    if (next < lines.size() && !lines.at(next).trimmed().isEmpty()) {
        title += QLatin1Char(' ') + lines.at(next).trimmed();
        ++next;
    }
    out << title;
    for (int i = next; i < lines.size(); ++i)
        out << lines.at(i);
    return out.join(crlf);
}

std::optional<QString> withPagesIncluded(const QString &text, QString *error)
{
    QStringList lines = text.split(crlf);
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = includeLine.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        const std::optional<QString> included = page(m.captured(1));
        if (!included) {
            if (error)
                *error = pagePath(m.captured(1));
            return std::nullopt;
        }
        QStringList body = included->split(crlf);
        if (included->endsWith(crlf))
            body.removeLast();
        lines.replace(i, body.mid(pageTitleLines).join(crlf));
    }
    return lines.join(crlf);
}

std::optional<QString> withScriptureExpanded(const QString &text, int day, QString *error)
{
    QStringList lines = text.split(crlf);
    QString reading; // the label line of the reading being read, for the message
    for (QString &line : lines) {
        if (Scripture::isLabel(line))
            reading = line.trimmed();
        if (!Scripture::hasReference(line))
            continue;
        QString why;
        const std::optional<QString> expanded = Scripture::expandLine(line, &why);
        if (!expanded) {
            if (error)
                *error = QCoreApplication::translate("Texts", "ngày %1, %2: %3")
                             .arg(day)
                             .arg(reading.isEmpty() ? Scripture::referenceIn(line) : reading, why);
            return std::nullopt;
        }
        line = *expanded;
    }
    return lines.join(crlf);
}

std::optional<QString> day(int day, QString *error)
{
    // A day text is put together once and kept, until a redirect may change its parts.
    static QHash<int, QString> assembled;
    static quint64 generation = ContentStore::generation();
    if (generation != ContentStore::generation()) {
        assembled.clear();
        generation = ContentStore::generation();
    }
    if (const auto it = assembled.constFind(day); it != assembled.constEnd())
        return *it;
    auto missing = [error](const QString &path) -> std::optional<QString> {
        if (error)
            *error = path;
        return std::nullopt;
    };
    if (day < 1 || day > daysInMay)
        return missing(dayPath(day));
    const std::optional<QString> own = ContentStore::text(dayPath(day));
    if (!own)
        return missing(dayPath(day));
    const std::optional<QString> devotion = book(day);
    if (!devotion)
        return missing(bookPath(day));
    const std::optional<QString> included = withPagesIncluded(*own, error);
    if (!included)
        return std::nullopt;
    const std::optional<QString> whole = withScriptureExpanded(*included, day, error);
    if (!whole)
        return std::nullopt;
    return *assembled.insert(day, *whole + devotionSectionTitle + devotionAsDaySection(*devotion));
}

} // namespace Texts
