// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A day's reading text as its parts: the head block (the date and day of the week,
// the feast when there is one, the Gospel), then its sections, each opened by a rule
// with a dagger and a rule with the section's title:
//
//     04/05/14 CHÚA NHẬT TUẦN 3 PS – A
//     Lc 24,13-35
//
//                  ___________†___________
//     ___________5 Phút Lời Chúa___________
//
//     ...
//
// The text is split into lines once; the parts together are the text unchanged.
class DayText
{
public:
    enum class Section { Meditation, Readings, Saints, Story, Devotion };
    static constexpr int sectionCount = 5;

    /** The title a section carries in its rule, e.g. "BÀI ĐỌC". */
    static QString title(Section section);

    /**
     * Splits \a text (CR LF between lines) into its parts. A text whose head block or
     * sections are not all there, or in another order, or that stops in the middle of a
     * line, gives nothing, with what is wrong in \a why. The saints and the devotion
     * may be left out; the devotion is what the book adds.
     */
    static std::optional<DayText> parse(const QString &text, QString *why = nullptr);

    /** The head block's lines, without the blank lines after it. */
    QStringList head() const { return m_head.mid(0, m_headLines); }

    /** The sections the text has, in order. */
    QList<Section> sections() const;
    bool has(Section section) const { return part(section) != nullptr; }

    /** A section from its dagger rule to its last line that is not blank; empty when it is not there. */
    QStringList lines(Section section) const;
    /** The section's lines under its two rules. */
    QStringList body(Section section) const { return lines(section).mid(ruleLines); }
    /** How many blank lines stand between the section and what comes before it. */
    int blanksBefore(Section section) const;

    QString text() const;

    /**
     * The text with every line but the section rules passed through \a change, which may
     * make one line into several or fail; the sections stay as they are.
     */
    std::optional<DayText> withLines(const std::function<std::optional<QString>(const QString &)> &change) const;

    /** The text with \a devotionSection, the book's devotion as set in a day text, as its last section. */
    DayText withDevotion(const QString &devotionSection) const;

private:
    static constexpr int ruleLines = 2; // the dagger rule and the titled rule

    struct Part
    {
        Section section;
        QStringList lines; // from the rule up to the next section, blank lines included
    };
    const Part *part(Section section) const;

    QStringList m_head; // up to the first section, blank lines included
    int m_headLines = 0;
    QList<Part> m_parts;
};

// A text of the book: the introduction (pane 0) or the devotion of a day: an empty
// line, the heading, an empty line, the title on one line or two, an empty line, then
// the devotion itself.
class Devotion
{
public:
    /** The stored text's parts, or nothing with what is wrong in \a why. */
    static std::optional<Devotion> parse(const QString &text, QString *why = nullptr);

    QString heading() const { return m_lines.at(headingLine).trimmed(); }
    /** The title lines as stored, with their blanks. */
    QStringList title() const { return m_lines.mid(titleLine, m_titleLines); }
    /** The lines after the title and the empty line below it, up to the last line break. */
    QStringList body() const;
    const QString &text() const { return m_text; }

    /** The devotion as the last section of a day text: heading not centred, title on one line. */
    QString asDaySection() const;

private:
    static constexpr int headingLine = 1;
    static constexpr int titleLine = 3;

    QString m_text;
    QStringList m_lines;
    int m_titleLines = 1;
};
