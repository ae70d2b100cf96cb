// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scripturereference.h"

#include <QList>
#include <QString>

#include <optional>

// The readings are stored once, verse by verse (content/scripture/vi/<book>.txt, our
// rendering of the World English Bible), and a day text refers to them:
//
//     Trong những ngày ấy, {{Cv 13, 13-25}} Đó là lời Chúa.
//     2) {{Tv 88, 21-22}}
//
// A reference is written as the lectionary writes it (Vietnamese book abbreviation,
// psalms in the lectionary's numbering), so it reads like the label above it. "|lower"
// after the reference starts the reading with a small letter, for a reading that goes
// on from an opening formula.
namespace Scripture {

/** A verse as stored: its parts (split at " / ") and whether it begins a paragraph. */
struct Verse
{
    QStringList parts;
    bool paragraph = false;

    /** A verse the World English Bible leaves out (Acts 8:37) is stored empty. */
    bool omitted() const { return parts.join(QString()).trimmed().isEmpty(); }
    /** The words of the parts \a ref takes, parts past the last one counting as the last. */
    QString words(const VerseRef &ref) const;
};

/** The stored verse that a verse of the lectionary stands for (psalms are renumbered). */
std::optional<Verse> verse(const QString &book, int chapter, int verse);

/**
 * The numbers of the verses stored in \a chapter (program numbering) of \a book, in order;
 * nothing, with \a error set, when the book's verses cannot be read.
 */
std::optional<QList<int>> chapterVerses(const QString &book, int chapter, QString *error = nullptr);

/**
 * The text of a reference: its verses in order, a new line where a verse begins a
 * paragraph (the first verse never does), "\r\n" between lines.
 */
std::optional<QString> text(const Reference &reference, QString *error = nullptr);

/**
 * \a line with its "{{...}}" reference replaced by the verses: the words before the
 * reference open the first line, the words after it close the last.
 */
std::optional<QString> expandLine(const QString &line, QString *error = nullptr);

/** Whether \a line holds a reference to be expanded. */
bool hasReference(const QString &line);

/** The reference written in \a line, without "{{", "}}" and flags. */
QString referenceIn(const QString &line);

/**
 * A reading's label line ("BÀI ĐỌC I: Cv 13, 13-25", "ĐÁP CA: ...", "Hoặc đọc: Rm ...")
 * gives its reference; other lines give nothing.
 */
std::optional<QString> labelReference(const QString &line);

/** Whether \a line is a reading's label line, with or without a reference. */
bool isLabel(const QString &line);

/** Forgets the verses read so far (tests that redirect the stored files). */
void clearCache();

} // namespace Scripture
