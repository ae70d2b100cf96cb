// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripture.h"

#include "platform/contentstore.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace Scripture {

namespace {

struct Book
{
    const char *abbreviation; // as the lectionary writes it
    const char *file; // content/scripture/vi/<file>.txt
};

// Longer abbreviations first, so that "1 Pr" is not read as something shorter.
constexpr Book books[] = {
    {"1 Cr", "1corinthians"},
    {"1 Pr", "1peter"},
    {"St", "genesis"},
    {"Tv", "psalms"},
    {"Is", "isaiah"},
    {"Xp", "zephaniah"},
    {"Mt", "matthew"},
    {"Lc", "luke"},
    {"Ga", "john"},
    {"Cv", "acts"},
    {"Rm", "romans"},
    {"Ep", "ephesians"},
};

// The lectionary numbers the psalms as the Greek and Latin psalter does, and counts a
// psalm's title as its first verse where the title is long; the stored verses follow
// the Hebrew numbering without titles.
struct Psalm
{
    const char *lectionary;
    int stored;
    int verseShift;
};

constexpr Psalm psalms[] = {
    {"2", 2, 0},
    {"15", 16, 0},
    {"18", 19, -1},
    {"22", 23, 0},
    {"26", 27, 0},
    {"30", 31, -1},
    {"32", 33, 0},
    {"41", 42, -1},
    {"42", 43, 0},
    {"46", 47, -1},
    {"56", 57, -1},
    {"65", 66, 0},
    {"67", 68, -1},
    {"86", 87, 0},
    {"88", 89, -1},
    {"89", 90, 0},
    {"95", 96, 0},
    {"97", 98, 0},
    {"99", 100, 0},
    {"112", 113, 0},
    {"113B", 115, 0},
    {"115", 116, 0},
    {"116", 117, 0},
    {"118", 119, 0},
    {"121", 122, 0},
    {"137", 138, 0},
    {"144", 145, 0},
    {"148", 148, 0},
    {"149", 149, 0},
};

// A verse of the lectionary that joins two stored verses: Tv 99, 2 ("Shout for joy...
// Serve Yahweh with gladness") is the Hebrew Ps 100:1-2.
struct JoinedVerse
{
    int storedChapter;
    int lectionaryVerse;
    int firstStored;
    int lastStored;
};

constexpr JoinedVerse joinedVerses[] = {{100, 2, 1, 2}};

// The labels of the readings taken from the verses, as the day texts write them (the
// Ascension's set of day 29 with their own capitals); "Hoặc đọc:" offers another reading.
const QStringList readingLabels {QStringLiteral("BÀI ĐỌC I"), QStringLiteral("BÀI ĐỌC II"), QStringLiteral("ĐÁP CA"),
    QStringLiteral("PHÚC ÂM"), QStringLiteral("Bài Ðọc I"), QStringLiteral("Bài Ðọc II"), QStringLiteral("Ðáp Ca")};

const QString lowerFlag = QStringLiteral("|lower");
const QString partSeparator = QStringLiteral(" / ");
const QChar paragraphMark(0x00B6);

using Chapter = QMap<int, Verse>;
using BookVerses = QMap<int, Chapter>;

QHash<QString, BookVerses> &cache()
{
    static QHash<QString, BookVerses> books;
    return books;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Scripture", text);
}

const Book *findBook(const QString &abbreviation)
{
    for (const Book &book : books)
        if (abbreviation == QLatin1String(book.abbreviation))
            return &book;
    return nullptr;
}

// The book a reference begins with ("1 Pr 2, 4-9" → "1 Pr").
QString bookPrefix(const QString &text)
{
    for (const Book &book : books) {
        const QString abbreviation = QLatin1String(book.abbreviation);
        if (text.startsWith(abbreviation + QLatin1Char(' ')) && text.size() > abbreviation.size() + 1
            && text.at(abbreviation.size() + 1).isDigit())
            return abbreviation;
    }
    return {};
}

const Psalm *findPsalm(const QString &lectionary)
{
    for (const Psalm &psalm : psalms)
        if (lectionary == QLatin1String(psalm.lectionary))
            return &psalm;
    return nullptr;
}

const BookVerses *load(const QString &file, QString *error)
{
    auto it = cache().constFind(file);
    if (it != cache().constEnd())
        return &*it;
    const QString path = QStringLiteral(":/content/scripture/vi/%1.txt").arg(file);
    const std::optional<QString> text = ContentStore::text(path);
    if (!text) {
        if (error)
            *error = tr("thiếu tệp %1").arg(path);
        return nullptr;
    }
    static const QRegularExpression line(QStringLiteral("^(\\d+):(\\d+)(?: (.*))?$"));
    BookVerses verses;
    for (const QString &row : text->split(QStringLiteral("\r\n"))) {
        if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch m = line.match(row);
        if (!m.hasMatch()) {
            if (error)
                *error = tr("dòng không đọc được trong %1: %2").arg(path, row.left(40));
            return nullptr;
        }
        Verse verse;
        QString body = m.captured(3);
        if (body.startsWith(paragraphMark)) {
            verse.paragraph = true;
            body = body.mid(1).trimmed();
        }
        verse.parts = body.split(partSeparator);
        verses[m.captured(1).toInt()][m.captured(2).toInt()] = verse;
    }
    return &*cache().insert(file, verses);
}

// A small reader over the text of a reference.
class Reader
{
public:
    explicit Reader(const QString &text)
        : m_text(text)
    {
    }

    void skipSpaces()
    {
        while (m_at < m_text.size() && m_text.at(m_at).isSpace())
            ++m_at;
    }
    bool atEnd()
    {
        skipSpaces();
        return m_at >= m_text.size();
    }
    bool take(const QString &token)
    {
        skipSpaces();
        if (!QStringView(m_text).mid(m_at).startsWith(token))
            return false;
        m_at += token.size();
        return true;
    }
    bool takeDash() { return take(QStringLiteral("-")) || take(QStringLiteral("\u2013")); }
    QString number()
    {
        skipSpaces();
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text.at(m_at).isDigit())
            ++m_at;
        return m_text.mid(start, m_at - start);
    }
    QString letters()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text.at(m_at) >= QLatin1Char('a') && m_text.at(m_at) <= QLatin1Char('z')
            && !QStringView(m_text).mid(m_at).startsWith(QLatin1String("và")))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }
    // "12," ahead: a chapter number, not a verse.
    bool chapterAhead()
    {
        skipSpaces();
        qsizetype at = m_at;
        while (at < m_text.size() && (m_text.at(at).isDigit() || m_text.at(at).isUpper()))
            ++at;
        return at > m_at && at < m_text.size() && m_text.at(at) == QLatin1Char(',');
    }
    QString chapterToken()
    {
        skipSpaces();
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text.at(m_at).isDigit() || m_text.at(m_at).isUpper()))
            ++m_at;
        return m_text.mid(start, m_at - start);
    }
    qsizetype position() const { return m_at; }

private:
    const QString &m_text;
    qsizetype m_at = 0;
};

struct Point
{
    int verse = 0;
    QString letters;
};

int firstPartOf(const QString &letters)
{
    return letters.isEmpty() ? 0 : letters.front().unicode() - 'a';
}

int lastPartOf(const QString &letters)
{
    return letters.isEmpty() ? VerseRef::allParts : letters.back().unicode() - 'a';
}

// Chapter numbers of a book as the program counts them: a psalm by its stored number.
std::optional<int> chapterNumber(const QString &book, const QString &token)
{
    if (book == QLatin1String("Tv")) {
        const Psalm *psalm = findPsalm(token);
        if (!psalm)
            return std::nullopt;
        return psalm->stored; // inside the program a psalm goes by its stored number
    }
    bool ok = false;
    const int chapter = token.toInt(&ok);
    return ok ? std::optional<int>(chapter) : std::nullopt;
}

// Where a lectionary verse is stored: chapter and first and last stored verse.
struct Stored
{
    int chapter;
    int first;
    int last;
};

Stored stored(const QString &book, int chapter, int verse)
{
    if (book != QLatin1String("Tv"))
        return {chapter, verse, verse};
    for (const JoinedVerse &joined : joinedVerses)
        if (joined.storedChapter == chapter && joined.lectionaryVerse == verse)
            return {chapter, joined.firstStored, joined.lastStored};
    int shift = 0;
    for (const Psalm &psalm : psalms)
        if (psalm.stored == chapter)
            shift = psalm.verseShift;
    return {chapter, verse + shift, verse + shift};
}

QString lectionaryChapter(const QString &book, int chapter)
{
    if (book == QLatin1String("Tv"))
        for (const Psalm &psalm : psalms)
            if (psalm.stored == chapter)
                return QLatin1String(psalm.lectionary);
    return QString::number(chapter);
}

QString verseName(const QString &book, const VerseRef &v)
{
    return QStringLiteral("%1 %2,%3").arg(book, lectionaryChapter(book, v.chapter)).arg(v.verse);
}

} // namespace

QString Verse::words(const VerseRef &ref) const
{
    const int last = qMin(ref.lastPart, int(parts.size()) - 1);
    const int first = qMin(ref.firstPart, last);
    return parts.mid(first, last - first + 1).join(QLatin1Char(' ')).trimmed();
}

QString bookFile(const QString &book)
{
    const Book *found = findBook(book);
    return found ? QString::fromLatin1(found->file) : QString();
}

void clearCache()
{
    cache().clear();
}

std::optional<Verse> verse(const QString &book, int chapter, int verse)
{
    const QString file = bookFile(book);
    const BookVerses *verses = file.isEmpty() ? nullptr : load(file, nullptr);
    if (!verses)
        return std::nullopt;
    const Stored where = stored(book, chapter, verse);
    const Chapter found = verses->value(where.chapter);
    Verse joined;
    for (int v = where.first; v <= where.last; ++v) {
        if (!found.contains(v))
            return std::nullopt;
        const Verse &one = found.value(v);
        if (v == where.first)
            joined.paragraph = one.paragraph;
        joined.parts += one.parts;
    }
    return joined;
}

std::optional<Reference> parse(const QString &text, QString *error)
{
    auto fail = [&](const QString &why) -> std::optional<Reference> {
        if (error)
            *error = tr("không hiểu đoạn Kinh Thánh \"%1\": %2").arg(text, why);
        return std::nullopt;
    };
    Reference reference;
    reference.book = bookPrefix(text.trimmed());
    if (reference.book.isEmpty())
        return fail(tr("không rõ sách"));
    const QString rest = text.trimmed().mid(reference.book.size());
    Reader in(rest);

    const QString file = bookFile(reference.book);
    QString loadError;
    const BookVerses *stored = load(file, &loadError);

    std::optional<int> chapter;
    bool expectChapter = true;
    while (!in.atEnd() || expectChapter) {
        if (expectChapter) {
            const QString token = in.chapterToken();
            chapter = chapterNumber(reference.book, token);
            if (!chapter || !in.take(QStringLiteral(",")))
                return fail(tr("chương \"%1\"").arg(token));
            expectChapter = false;
        }
        Point from {in.number().toInt(), in.letters()};
        if (from.verse == 0)
            return fail(tr("thiếu số câu"));
        int toChapter = *chapter;
        Point to = from;
        if (in.takeDash()) {
            if (in.chapterAhead()) {
                const std::optional<int> next = chapterNumber(reference.book, in.chapterToken());
                if (!next || !in.take(QStringLiteral(",")))
                    return fail(tr("chương sau dấu gạch"));
                toChapter = *next;
            }
            to = {in.number().toInt(), in.letters()};
            if (to.verse == 0)
                return fail(tr("thiếu câu cuối"));
        }
        if (toChapter == *chapter) {
            if (to.verse < from.verse)
                return fail(tr("câu cuối đứng trước câu đầu"));
            for (int v = from.verse; v <= to.verse; ++v)
                reference.verses.append({*chapter, v, v == from.verse ? firstPartOf(from.letters) : 0,
                    v == to.verse ? lastPartOf(to.letters) : VerseRef::allParts});
        } else {
            // Across chapters: the rest of this chapter as stored, then the next one up to the end.
            if (!stored) {
                if (error)
                    *error = loadError;
                return std::nullopt;
            }
            const Chapter first = stored->value(*chapter);
            for (auto it = first.lowerBound(from.verse); it != first.end(); ++it)
                reference.verses.append(
                    {*chapter, it.key(), it.key() == from.verse ? firstPartOf(from.letters) : 0, VerseRef::allParts});
            for (int v = 1; v <= to.verse; ++v)
                reference.verses.append({toChapter, v, 0, v == to.verse ? lastPartOf(to.letters) : VerseRef::allParts});
            chapter = toChapter;
        }
        if (in.atEnd())
            break;
        if (in.take(QStringLiteral(";"))) {
            expectChapter = true;
            continue;
        }
        if (!in.take(QStringLiteral(".")) && !in.take(QStringLiteral("và")))
            return fail(tr("dấu nối ở vị trí %1").arg(in.position()));
    }
    return reference;
}

std::optional<QString> text(const Reference &reference, QString *error)
{
    const QString file = bookFile(reference.book);
    if (file.isEmpty() || !load(file, error))
        return std::nullopt;
    QStringList lines;
    QString current;
    for (const VerseRef &ref : reference.verses) {
        const std::optional<Verse> stored = verse(reference.book, ref.chapter, ref.verse);
        if (!stored) {
            if (error)
                *error = tr("không có câu %1").arg(verseName(reference.book, ref));
            return std::nullopt;
        }
        if (stored->omitted())
            continue;
        const QString words = stored->words(ref);
        if (words.isEmpty()) {
            if (error)
                *error = tr("câu %1 trống").arg(verseName(reference.book, ref));
            return std::nullopt;
        }
        if (stored->paragraph && !current.isEmpty()) {
            lines.append(current);
            current.clear();
        }
        if (!current.isEmpty())
            current += QLatin1Char(' ');
        current += words;
    }
    // A reading may stop where the verse's sentence goes on ("..., "): end it there.
    while (current.endsWith(QLatin1Char(',')) || current.endsWith(QLatin1Char(';')))
        current.chop(1);
    if (!current.isEmpty() && current.back().isLetter())
        current += QLatin1Char('.');
    lines.append(current);
    return lines.join(QLatin1String("\r\n"));
}

bool hasReference(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1String("{{"));
    return open >= 0 && line.indexOf(QLatin1String("}}"), open) > open && !line.contains(QLatin1String("{{page:"));
}

QString referenceIn(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1String("{{"));
    const qsizetype close = line.indexOf(QLatin1String("}}"), open);
    QString inside = line.mid(open + 2, close - open - 2);
    if (inside.endsWith(lowerFlag))
        inside.chop(lowerFlag.size());
    return inside.trimmed();
}

std::optional<QString> expandLine(const QString &line, QString *error)
{
    const qsizetype open = line.indexOf(QLatin1String("{{"));
    const qsizetype close = line.indexOf(QLatin1String("}}"), open);
    const QString inside = line.mid(open + 2, close - open - 2);
    const std::optional<Reference> reference = parse(referenceIn(line), error);
    if (!reference)
        return std::nullopt;
    std::optional<QString> verses = text(*reference, error);
    if (!verses)
        return std::nullopt;
    if (inside.endsWith(lowerFlag) && !verses->isEmpty()) {
        // Skip an opening quotation mark to reach the first letter.
        qsizetype at = 0;
        while (at < verses->size() && !verses->at(at).isLetter())
            ++at;
        if (at < verses->size())
            (*verses)[at] = verses->at(at).toLower();
    }
    return line.left(open) + *verses + line.mid(close + 2);
}

std::optional<QString> labelReference(const QString &line)
{
    static const QRegularExpression label(
        QStringLiteral("^(?:%1|Hoặc đọc):\\s*(.+)$").arg(readingLabels.join(QLatin1Char('|'))));
    const QRegularExpressionMatch m = label.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const QString reference = m.captured(1).trimmed();
    if (bookPrefix(reference).isEmpty())
        return std::nullopt;
    return reference;
}

bool isLabel(const QString &line)
{
    static const QRegularExpression label(
        QStringLiteral("^(?:%1|ALLELUIA|Alleluia):").arg(readingLabels.join(QLatin1Char('|'))));
    return label.match(line).hasMatch() || labelReference(line).has_value();
}

} // namespace Scripture
