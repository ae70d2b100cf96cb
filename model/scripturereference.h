// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <optional>

// A reference is written as the lectionary writes it: a Vietnamese book abbreviation,
// chapters and verses ("Cv 13, 13-25"), psalms in the lectionary's numbering. Parsed, it
// names every verse it takes in the program's numbering, where a psalm goes by the number
// of its stored verses.
namespace Scripture {

/** One verse, or the parts of it a reference takes, in the lectionary's numbering. */
struct VerseRef
{
    int chapter = 0;
    int verse = 0;
    int firstPart = 0; // parts a, b, c... of a verse are 0, 1, 2...
    int lastPart = allParts;

    static constexpr int allParts = 1000;
    bool operator==(const VerseRef &) const = default;
};

/** A parsed reference: the book's abbreviation and every verse it takes, in order. */
struct Reference
{
    QString book;
    QList<VerseRef> verses;
};

/**
 * Parses a reference such as "Cv 7, 51 – 8, 1a", "Tv 30, 3cd-4. 6 và 7b" or
 * "Tv 41, 2-3; 42, 3. 4". Ranges that cross a chapter take the verses the store
 * holds for that book. Returns nothing and sets \a error when it cannot.
 */
std::optional<Reference> parse(const QString &text, QString *error = nullptr);

/** The book abbreviation \a text begins with ("1 Pr 2, 4-9" gives "1 Pr"); empty when none. */
QString bookPrefix(const QString &text);

/** The file of a book's verses, by the lectionary's abbreviation; empty when unknown. */
QString bookFile(const QString &book);

/** The stored verses a verse of the lectionary stands for: one, or two it joins. */
struct StoredVerses
{
    int chapter;
    int first;
    int last;
};

/** Where the verse \a verse of \a chapter (program numbering) is stored: psalms shift. */
StoredVerses storedVerses(const QString &book, int chapter, int verse);

/** A verse as the lectionary names it ("Tv 30,3"), for messages. */
QString verseName(const QString &book, const VerseRef &verse);

} // namespace Scripture
