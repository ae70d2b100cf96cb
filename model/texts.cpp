// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include "calendar.h"
#include "platform/contentstore.h"
#include "scripture.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace Texts {

namespace {

const QString crlf = QStringLiteral("\r\n");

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

std::optional<Devotion> devotion(int pane, QString *error)
{
    const std::optional<QString> text = book(pane);
    QString why;
    const std::optional<Devotion> parsed = text ? Devotion::parse(*text, &why) : std::nullopt;
    if (!parsed && error)
        *error = text ? QStringLiteral("%1: %2").arg(bookPath(pane), why) : bookPath(pane);
    return parsed;
}

std::optional<DayText> withPagesIncluded(const DayText &text, QString *error)
{
    return text.withLines([error](const QString &line) -> std::optional<QString> {
        const QRegularExpressionMatch m = includeLine.match(line);
        if (!m.hasMatch())
            return line;
        const std::optional<QString> included = page(m.captured(1));
        if (!included) {
            if (error)
                *error = pagePath(m.captured(1));
            return std::nullopt;
        }
        QStringList body = included->split(crlf);
        if (included->endsWith(crlf))
            body.removeLast();
        return body.mid(pageTitleLines).join(crlf);
    });
}

namespace {

// Expands the references of a text line by line, keeping the label of the reading
// being read for the message.
class ScriptureLines
{
public:
    ScriptureLines(int day, QString *error)
        : m_day(day)
        , m_error(error)
    {
    }

    std::optional<QString> operator()(const QString &line)
    {
        if (Scripture::isLabel(line))
            m_reading = line.trimmed();
        if (!Scripture::hasReference(line))
            return line;
        QString why;
        const std::optional<QString> expanded = Scripture::expandLine(line, &why);
        if (!expanded && m_error)
            *m_error = QCoreApplication::translate("Texts", "ngày %1, %2: %3")
                           .arg(m_day)
                           .arg(m_reading.isEmpty() ? Scripture::referenceIn(line) : m_reading, why);
        return expanded;
    }

private:
    int m_day;
    QString *m_error;
    QString m_reading;
};

} // namespace

std::optional<DayText> withScriptureExpanded(const DayText &text, int day, QString *error)
{
    return text.withLines(ScriptureLines(day, error));
}

std::optional<QString> withScriptureExpanded(const QString &text, int day, QString *error)
{
    QStringList lines = text.split(crlf);
    ScriptureLines expand(day, error);
    for (QString &line : lines) {
        const std::optional<QString> expanded = expand(line);
        if (!expanded)
            return std::nullopt;
        line = *expanded;
    }
    return lines.join(crlf);
}

namespace {

// A day's reading text, put together once: in its parts, and as the one text they make.
struct Assembled
{
    DayText parts;
    QString text;
};

const Assembled *assembled(int day, QString *error)
{
    // Kept until a redirect may change the stored texts it is made of.
    static QHash<int, Assembled> made;
    static quint64 generation = ContentStore::generation();
    if (generation != ContentStore::generation()) {
        made.clear();
        generation = ContentStore::generation();
    }
    if (const auto it = made.constFind(day); it != made.constEnd())
        return &*it;
    auto failWith = [error](const QString &path) -> const Assembled * {
        if (error)
            *error = path;
        return nullptr;
    };
    if (day < 1 || day > Calendar::days)
        return failWith(dayPath(day));
    const std::optional<QString> own = ContentStore::text(dayPath(day));
    if (!own)
        return failWith(dayPath(day));
    QString why;
    const std::optional<DayText> parsed = DayText::parse(*own, &why);
    if (!parsed)
        return failWith(QStringLiteral("%1: %2").arg(dayPath(day), why));
    const std::optional<Devotion> devotion = Texts::devotion(day, error);
    if (!devotion)
        return nullptr;
    const std::optional<DayText> included = withPagesIncluded(*parsed, error);
    if (!included)
        return nullptr;
    const std::optional<DayText> whole = withScriptureExpanded(*included, day, error);
    if (!whole)
        return nullptr;
    // The parts are kept as they were put together, not parsed again from their text.
    DayText parts = whole->withDevotion(devotion->asDaySection());
    QString text = parts.text();
    return &*made.insert(day, Assembled {std::move(parts), std::move(text)});
}

} // namespace

std::optional<QString> day(int day, QString *error)
{
    if (const Assembled *a = assembled(day, error))
        return a->text;
    return std::nullopt;
}

std::optional<DayText> dayText(int day, QString *error)
{
    if (const Assembled *a = assembled(day, error))
        return a->parts;
    return std::nullopt;
}

} // namespace Texts
