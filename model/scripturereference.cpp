// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripturereference.h"

#include "scripture.h"

#include <QCoreApplication>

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
    // The psalm number as the lectionary writes it; it is text because it can carry a letter, as
    // in "113B".
    const char *lectionary;
    // The chapter under which the psalm's verses are stored, and the chapter a parsed psalm
    // VerseRef carries inside the program.
    int stored;
    // Added to a lectionary verse number to find the stored verse: -1 where the title counted as
    // verse 1, so Tv 88, 21 is stored as 89:20.
    int verseShift;
};

// Only psalms listed here can be parsed; chapterNumber gives nothing for any other "Tv" chapter,
// and lectionaryChapter uses the first entry whose stored number matches.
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

// storedVerses checks these before it applies any verse shift, so a listed verse maps to its
// stored range as written here.
constexpr JoinedVerse joinedVerses[] = {{100, 2, 1, 2}};

QString tr(const char *text)
{
    return QCoreApplication::translate("Scripture", text);
}

// Exact, case-sensitive match against the table, in table order.
const Book *findBook(const QString &abbreviation)
{
    for (const Book &book : books)
        if (abbreviation == QLatin1String(book.abbreviation))
            return &book;
    return nullptr;
}

const Psalm *findPsalm(const QString &lectionary)
{
    for (const Psalm &psalm : psalms)
        if (lectionary == QLatin1String(psalm.lectionary))
            return &psalm;
    return nullptr;
}

// A small reader over the text of a reference.
class Reader
{
public:
    // m_text is a reference, so the string passed in must outlive the Reader; parse passes a local
    // string that does.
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
    // Moves past the token only when it comes next after any spaces; on failure only those spaces
    // have been consumed.
    bool take(const QString &token)
    {
        skipSpaces();
        if (!QStringView(m_text).mid(m_at).startsWith(token))
            return false;
        m_at += token.size();
        return true;
    }
    // Accepts a hyphen or an en dash, as in "Cv 7, 51 – 8, 1a".
    bool takeDash() { return take(QStringLiteral("-")) || take(QStringLiteral("\u2013")); }
    // Returns an empty string when no digit follows, which toInt turns into 0; parse treats verse
    // 0 as missing.
    QString number()
    {
        skipSpaces();
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text.at(m_at).isDigit())
            ++m_at;
        return m_text.mid(start, m_at - start);
    }
    // Reads part letters directly after a verse number without skipping spaces, so "3cd" gives
    // "cd" and "6 và" gives "", leaving "và" for the separator check. It also stops before "và"
    // when no space comes first.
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
        // Looks ahead without moving: after a dash, "8, 1a" has a comma after "8" and is a
        // chapter, while "4. 6" stops at "." and is a verse.
        return at > m_at && at < m_text.size() && m_text.at(at) == QLatin1Char(',');
    }
    // Capital letters are allowed so that a psalm token such as "113B" is read whole.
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

// Maps a letter to a part index, "a" to 0 and "c" to 2; only the first letter counts, so "cd"
// starts at part 2.
int firstPartOf(const QString &letters)
{
    return letters.isEmpty() ? 0 : letters.front().unicode() - 'a';
}

// Only the last letter counts, so "cd" ends at part 3; with no letters the range runs through
// allParts, the whole verse.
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
    // Other books read the chapter as a plain number; a token with letters fails toInt and gives
    // nothing.
    bool ok = false;
    const int chapter = token.toInt(&ok);
    return ok ? std::optional<int>(chapter) : std::nullopt;
}

// Inverse of chapterNumber, used in messages: stored 89 gives "88"; a stored psalm not in the
// table falls back to its own number.
QString lectionaryChapter(const QString &book, int chapter)
{
    if (book == QLatin1String("Tv"))
        for (const Psalm &psalm : psalms)
            if (psalm.stored == chapter)
                return QLatin1String(psalm.lectionary);
    return QString::number(chapter);
}

} // namespace

QString bookFile(const QString &book)
{
    const Book *found = findBook(book);
    return found ? QString::fromLatin1(found->file) : QString();
}

// Requires the abbreviation, then a space, then a digit: "Tv 30, 3" gives "Tv", but "Tv" alone or
// "Tv x" gives nothing.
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

// Other books map one verse to one verse. For psalms, a joined verse is checked first; otherwise
// the shift of the psalm with this stored chapter applies. Tv 30, 3 has stored chapter 31 and
// shift -1, so it becomes 31:2. A chapter missing from the table is not shifted.
StoredVerses storedVerses(const QString &book, int chapter, int verse)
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

// Chapter 31, verse 3 of "Tv" prints as "Tv 30,3".
QString verseName(const QString &book, const VerseRef &v)
{
    return QStringLiteral("%1 %2,%3").arg(book, lectionaryChapter(book, v.chapter)).arg(v.verse);
}

// Each group starts with a chapter and a comma, followed by a verse or a range. "." or "và" adds
// another verse in the same chapter; ";" starts a new group with its own chapter.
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

    std::optional<int> chapter;
    bool expectChapter = true;
    // expectChapter keeps the loop going after ";" even at the end of the text, so a trailing ";"
    // fails on the empty chapter token.
    while (!in.atEnd() || expectChapter) {
        if (expectChapter) {
            const QString token = in.chapterToken();
            chapter = chapterNumber(reference.book, token);
            if (!chapter || !in.take(QStringLiteral(",")))
                return fail(tr("chương \"%1\"").arg(token));
            expectChapter = false;
        }
        // For "Tv 30, 3cd-4", from is {3, "cd"} and to is {4, ""}, which gives chapter 31 verse 3
        // with parts 2 through allParts, then verse 4 whole.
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
        // Within one chapter, only the first verse takes its start from the letters and only the
        // last takes its end from them; the verses between are whole.
        if (toChapter == *chapter) {
            if (to.verse < from.verse)
                return fail(tr("câu cuối đứng trước câu đầu"));
            for (int v = from.verse; v <= to.verse; ++v)
                reference.verses.append({*chapter, v, v == from.verse ? firstPartOf(from.letters) : 0,
                    v == to.verse ? lastPartOf(to.letters) : VerseRef::allParts});
        } else {
            // Across chapters: the rest of this chapter as stored, then the next one up to the end.
            const std::optional<QList<int>> first = chapterVerses(reference.book, *chapter, error);
            // A range across chapters needs the book's file, so it can fail here with the store's
            // error message.
            if (!first)
                return std::nullopt;
            for (const int v : *first)
                if (v >= from.verse)
                    reference.verses.append(
                        {*chapter, v, v == from.verse ? firstPartOf(from.letters) : 0, VerseRef::allParts});
            // The later chapter starts at verse 1, so "Cv 7, 51 – 8, 1a" takes 7:51 to the last
            // stored verse of chapter 7, then 8:1 part a only.
            for (int v = 1; v <= to.verse; ++v)
                reference.verses.append({toChapter, v, 0, v == to.verse ? lastPartOf(to.letters) : VerseRef::allParts});
            // Verses added later with "." or "và" belong to the chapter where the range ended.
            chapter = toChapter;
        }
        if (in.atEnd())
            break;
        if (in.take(QStringLiteral(";"))) {
            expectChapter = true;
            continue;
        }
        // Any other character between verses is an error; the position reported is the reader's
        // offset in the text after the book abbreviation.
        if (!in.take(QStringLiteral(".")) && !in.take(QStringLiteral("và")))
            return fail(tr("dấu nối ở vị trí %1").arg(in.position()));
    }
    return reference;
}

} // namespace Scripture
