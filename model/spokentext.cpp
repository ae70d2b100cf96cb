// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokentext.h"

#include "abbreviations.h"

#include <QList>
#include <QRegularExpression>

namespace Accessibility {

namespace {

struct Expansion
{
    QRegularExpression pattern;
    QString meaning;
};

Expansion expansion(const Abbreviations::Abbreviation &a)
{
    const QString shortForm = QString::fromUtf8(a.shortForm);
    // A whole word only; a form ending in a full stop may run straight into the next word ("Th.Giuse").
    QString pattern = QStringLiteral("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(shortForm);
    if (shortForm.back().isLetter())
        pattern += QStringLiteral("(?![\\p{L}\\p{N}])");
    const QString meaning
        = QString::fromUtf8(a.meaning) + (shortForm.back().isLetter() ? QString() : QStringLiteral(" "));
    return {QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), meaning};
}

const QList<Expansion> &expansions()
{
    static const QList<Expansion> list = [] {
        QList<Expansion> result;
        for (const auto &a : Abbreviations::listed)
            result << expansion(a);
        for (const auto &a : Abbreviations::unlisted)
            result << expansion(a);
        return result;
    }();
    return list;
}

} // namespace

QString spoken(const QString &caption)
{
    QString text = caption;
    for (const Expansion &e : expansions()) {
        // Back to front, so the offsets of the matches still to replace stay valid.
        QList<QRegularExpressionMatch> matches;
        for (auto it = e.pattern.globalMatch(text); it.hasNext();)
            matches.prepend(it.next());
        for (const QRegularExpressionMatch &m : matches) {
            // "tđ" in a caption stays lower case: "tử đạo".
            QString meaning = e.meaning;
            if (m.captured().front().isLower())
                meaning.front() = meaning.front().toLower();
            text.replace(m.capturedStart(), m.capturedLength(), meaning);
        }
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression comma(QStringLiteral("\\s*,\\s*"));
    static const QRegularExpression semicolon(QStringLiteral("\\s*;\\s*"));
    text.replace(blanks, QStringLiteral(" "));
    text.replace(comma, QStringLiteral(", "));
    text.replace(semicolon, QStringLiteral("; "));
    return text.trimmed();
}

} // namespace Accessibility
