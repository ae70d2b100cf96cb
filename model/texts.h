// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "daytext.h"

#include <QString>
#include <QStringList>

#include <optional>

// The stored texts of the pages, as the program holds them: UTF-16, CR LF between lines.
namespace Texts {

inline constexpr int bookPanes = 32; // the introduction, then one devotion per day of May

QString bookPath(int pane);
QString dayPath(int day);
QString pagePath(const QString &pageName);

/** Pane 0 is the introduction to the month, pane d the devotion of day d. */
std::optional<QString> book(int pane);

/** A feast or topic page's text. */
std::optional<QString> page(const QString &pageName);

/**
 * The book's text of pane \a pane in its parts. A text that is missing, or that is
 * not a devotion as the book sets it, gives nothing, with what is wrong in \a error:
 * the file, and why when it is there.
 */
std::optional<Devotion> devotion(int pane, QString *error = nullptr);

/**
 * The reading text of a day of May: the day's own sections, then the devotion of the
 * same day from the book as the last section. The devotion is taken from the book,
 * and a section a feast page also shows from that page, rather than stored twice,
 * so the copies always read the same. When it cannot be put together, \a error names
 * the file that is missing or wrong and why, or the reading that cannot be expanded.
 */
std::optional<QString> day(int day, QString *error = nullptr);

/** The reading text of a day of May in its parts; see day(). */
std::optional<DayText> dayText(int day, QString *error = nullptr);

/** \a text with every "{{page:NAME}}" line replaced by that page's text after its title. */
std::optional<DayText> withPagesIncluded(const DayText &text, QString *error = nullptr);

/**
 * \a text with every Scripture reference ("{{Cv 13, 13-25}}") replaced by its verses.
 * A reference that cannot be expanded is an error naming the day, the reading and why.
 */
std::optional<DayText> withScriptureExpanded(const DayText &text, int day, QString *error = nullptr);
std::optional<QString> withScriptureExpanded(const QString &text, int day, QString *error = nullptr);

} // namespace Texts
