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

// The labels of the readings taken from the verses, as the day texts write them (the
// Ascension's set of day 29 with their own capitals); "Hoặc đọc:" offers another reading.
const QStringList readingLabels {QStringLiteral("BÀI ĐỌC I"), QStringLiteral("BÀI ĐỌC II"), QStringLiteral("ĐÁP CA"),
    QStringLiteral("PHÚC ÂM"), QStringLiteral("Bài Ðọc I"), QStringLiteral("Bài Ðọc II"), QStringLiteral("Ðáp Ca")};

// Suffix inside "{{...}}" that asks for the reading's first letter in lower case; referenceIn
// strips it before parsing, and expandLine checks for it on the raw text between the braces.
const QString lowerFlag = QStringLiteral("|lower");
// Divides a stored verse into its parts a, b, c..., which a reference selects with letters such as
// "3cd".
const QString partSeparator = QStringLiteral(" / ");
// A verse body that begins with this pilcrow starts a new paragraph when verses are joined into a
// reading.
const QChar paragraphMark(0x00B6);

using Chapter = QMap<int, Verse>;
using BookVerses = QMap<int, Chapter>;

// Parsed books keyed by file name; load fills it and only clearCache empties it.
QHash<QString, BookVerses> &cache()
{
    static QHash<QString, BookVerses> books;
    return books;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Scripture", text);
}

// Returns the cached book when present; otherwise reads the resource, parses every "chapter:verse
// text" row and caches the result. A missing file or an unreadable row returns nullptr without
// caching anything, so the next call reads the file again.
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
    // For example, "13:25 ¶Text / more" gives chapter 13, verse 25 and the body "¶Text / more";
    // the body is optional, so a bare "8:37" stores an empty verse, which omitted() then reports.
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
        // A repeated chapter:verse pair overwrites the earlier one.
        verses[m.captured(1).toInt()][m.captured(2).toInt()] = verse;
    }
    return &*cache().insert(file, verses);
}

} // namespace

// Clamps the requested part range to the parts the verse has. With parts ["x","y","z"], firstPart
// 1 and lastPart allParts (1000), last becomes 2 and first stays 1, giving "y z". A firstPart
// beyond the end becomes last.
QString Verse::words(const VerseRef &ref) const
{
    const int last = qMin(ref.lastPart, int(parts.size()) - 1);
    const int first = qMin(ref.firstPart, last);
    return parts.mid(first, last - first + 1).join(QLatin1Char(' ')).trimmed();
}

void clearCache()
{
    cache().clear();
}

// Maps the lectionary verse to its stored range with storedVerses, then appends the parts of each
// stored verse in that range. A joined verse such as Tv 99, 2 becomes one Verse made from stored
// 100:1 and 100:2. If any stored verse is missing, nothing is returned. The paragraph flag comes
// from the first stored verse only.
std::optional<Verse> verse(const QString &book, int chapter, int verse)
{
    const QString file = bookFile(book);
    // An unknown book gives an empty file name and skips loading; load's error is dropped here.
    const BookVerses *verses = file.isEmpty() ? nullptr : load(file, nullptr);
    if (!verses)
        return std::nullopt;
    const StoredVerses where = storedVerses(book, chapter, verse);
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

// A chapter the book does not hold gives an empty list, not nothing; only a failed load returns
// nothing.
std::optional<QList<int>> chapterVerses(const QString &book, int chapter, QString *error)
{
    const BookVerses *verses = load(bookFile(book), error);
    if (!verses)
        return std::nullopt;
    return verses->value(chapter).keys();
}

std::optional<QString> text(const Reference &reference, QString *error)
{
    const QString file = bookFile(reference.book);
    // Loading up front lets a missing or unreadable file be reported through error, which verse()
    // below cannot do.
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
        // Omitted verses are skipped without an error, unlike a verse whose selected parts come
        // out empty.
        if (stored->omitted())
            continue;
        const QString words = stored->words(ref);
        if (words.isEmpty()) {
            if (error)
                *error = tr("câu %1 trống").arg(verseName(reference.book, ref));
            return std::nullopt;
        }
        // A new line begins only when text has already been gathered, so a paragraph flag on the
        // first verse that is used does not produce an empty first line.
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
    // After trailing commas and semicolons are removed, "…lời Chúa," becomes "…lời Chúa" and then
    // "…lời Chúa."; a reading that ends in a quotation mark or "?" keeps its ending.
    if (!current.isEmpty() && current.back().isLetter())
        current += QLatin1Char('.');
    lines.append(current);
    return lines.join(QLatin1String("\r\n"));
}

// True only when "{{" is followed later by "}}" and the line has no "{{page:" link anywhere;
// "{{page:x}}" gives false.
bool hasReference(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1String("{{"));
    return open >= 0 && line.indexOf(QLatin1String("}}"), open) > open && !line.contains(QLatin1String("{{page:"));
}

// Takes the text between the first "{{" and the "}}" after it, then drops a trailing "|lower" and
// the surrounding spaces.
QString referenceIn(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1String("{{"));
    const qsizetype close = line.indexOf(QLatin1String("}}"), open);
    QString inside = line.mid(open + 2, close - open - 2);
    if (inside.endsWith(lowerFlag))
        inside.chop(lowerFlag.size());
    return inside.trimmed();
}

// Only the first "{{...}}" is replaced; the text before it and after it is kept around the verses,
// which may span several "\r\n" lines.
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

// The label regex is built once from readingLabels plus "Hoặc đọc". The text after the colon
// counts only if it begins with a known book abbreviation, a space and a digit, so a label
// followed by ordinary words gives nothing.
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

// Also true for "ALLELUIA:" and "Alleluia:" lines, which carry no reference.
bool isLabel(const QString &line)
{
    static const QRegularExpression label(
        QStringLiteral("^(?:%1|ALLELUIA|Alleluia):").arg(readingLabels.join(QLatin1Char('|'))));
    return label.match(line).hasMatch() || labelReference(line).has_value();
}

} // namespace Scripture
