// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "daytext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Text is split and joined on CRLF only, and parse refuses text that does not end in it.
const QString crlf = QStringLiteral("\r\n");

// A section opens with a rule of underscores around a dagger, then its title between underscores.
const QRegularExpression daggerRule(QStringLiteral("^ *_+\u2020_+$"));
// The capture needs at least two characters, and neither its first nor its last may be an
// underscore, so a one-character title never opens a section.
const QRegularExpression titledRule(QStringLiteral("^_+([^_].*[^_])_+$"));

// The head block: the date, the feast when there is one, the Gospel.
constexpr int fewestHeadLines = 2;
// The head block has two or three non-blank lines followed by a blank line.
constexpr int mostHeadLines = 3;

// This order is the order parse requires the sections to appear in; sectionTitled walks the same
// list.
constexpr DayText::Section allSections[] = {DayText::Section::Meditation, DayText::Section::Readings,
    DayText::Section::Saints, DayText::Section::Story, DayText::Section::Devotion};

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

bool mayBeLeftOut(DayText::Section section)
{
    // Only these two may be missing; the other three must be present.
    return section == DayText::Section::Saints || section == DayText::Section::Devotion;
}

std::optional<DayText::Section> sectionTitled(const QString &title)
{
    for (const DayText::Section section : allSections) {
        if (DayText::title(section) == title)
            return section;
    }
    return std::nullopt;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("DayText", text);
}

// The reason is written only when why is non-null, so a caller that does not need it may pass
// null.
template<typename T> std::optional<T> fail(QString *why, const QString &what)
{
    if (why)
        *why = what;
    return std::nullopt;
}

// A text that stops in the middle of a line was cut short.
const char *const cutShort = QT_TRANSLATE_NOOP("DayText", "văn bản bị cắt ngang, không hết ở cuối một dòng");

} // namespace

QString DayText::title(Section section)
{
    switch (section) {
    case Section::Meditation:
        return QStringLiteral("5 Phút Lời Chúa");
    case Section::Readings:
        return QStringLiteral("BÀI ĐỌC");
    case Section::Saints:
        return QStringLiteral("HẠNH CÁC THÁNH");
    case Section::Story:
        return QStringLiteral("LẼ SỐNG");
    case Section::Devotion:
        return QStringLiteral("Sách Tháng Đức Bà");
    }
    return QString();
}

std::optional<DayText> DayText::parse(const QString &text, QString *why)
{
    // Because the text ends in CRLF, the last piece of the split is always empty.
    if (!text.endsWith(crlf))
        return fail<DayText>(why, tr(cutShort));
    const QStringList lines = text.split(crlf);
    DayText out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::optional<Section> opens;
        // A part opens at a dagger rule followed by a titled rule that names a known section. An
        // unknown title leaves both lines in the current part. The contains check skips the
        // regular expression on most lines.
        if (i + 1 < lines.size() && lines.at(i).contains(QChar(0x2020)) && daggerRule.match(lines.at(i)).hasMatch()) {
            const QRegularExpressionMatch m = titledRule.match(lines.at(i + 1));
            if (m.hasMatch())
                opens = sectionTitled(m.captured(1));
        }
        if (opens)
            out.m_parts.append({*opens, {}});
        // Lines before the first section form the head; the two rule lines become the first lines
        // of their own part.
        if (out.m_parts.isEmpty())
            out.m_head << lines.at(i);
        else
            out.m_parts.last().lines << lines.at(i);
    }

    // The sections in their order, each at most once, those that must be there all there.
    qsizetype at = 0;
    // at walks the parts in step with allSections. Parts Meditation, Readings, Story: Saints is
    // not at index 2 and may be missing, Story matches, Devotion is skipped, and at ends at 3,
    // which is accepted.
    for (const Section section : allSections) {
        const QString name = title(section);
        if (at < out.m_parts.size() && out.m_parts.at(at).section == section) {
            if (out.body(section).isEmpty())
                return fail<DayText>(why, tr("mục \"%1\" trống").arg(name));
            ++at;
        } else if (!mayBeLeftOut(section)) {
            // Parts Meditation, Story, Readings: Readings is expected at index 1 and is present
            // elsewhere, so the error names Story, the part found in its place.
            if (out.has(section))
                return fail<DayText>(why, tr("mục \"%1\" không đúng chỗ").arg(title(out.m_parts.at(at).section)));
            return fail<DayText>(why, tr("thiếu mục \"%1\"").arg(name));
        }
    }
    // Parts left over after the walk are repeats or out of order, such as a second Meditation.
    if (at < out.m_parts.size())
        return fail<DayText>(why, tr("mục \"%1\" không đúng chỗ").arg(title(out.m_parts.at(at).section)));

    // Counts the leading non-blank lines of the head. A non-blank line after the first blank sets
    // the count to -1, which the range check refuses. A head with nothing after those lines is
    // refused too: date, gospel, blank gives 2 and is accepted.
    while (out.m_headLines < out.m_head.size() && !isBlank(out.m_head.at(out.m_headLines)))
        ++out.m_headLines;
    for (qsizetype i = out.m_headLines; i < out.m_head.size(); ++i) {
        if (!isBlank(out.m_head.at(i)))
            out.m_headLines = -1;
    }
    if (out.m_headLines < fewestHeadLines || out.m_headLines > mostHeadLines || out.m_head.size() == out.m_headLines)
        return fail<DayText>(
            why, tr("khối đầu không đúng: cần ngày, có thể một dòng lễ, bài Tin Mừng, rồi một dòng trống"));
    return out;
}

QList<DayText::Section> DayText::sections() const
{
    QList<Section> out;
    for (const Part &p : m_parts)
        out << p.section;
    return out;
}

const DayText::Part *DayText::part(Section section) const
{
    for (const Part &p : m_parts) {
        if (p.section == section)
            return &p;
    }
    return nullptr;
}

QStringList DayText::lines(Section section) const
{
    const Part *p = part(section);
    if (!p)
        return {};
    QStringList out = p->lines;
    // Trailing blank lines are dropped; blank lines inside the part are kept.
    while (!out.isEmpty() && isBlank(out.last()))
        out.removeLast();
    return out;
}

// Counts the trailing blank lines of the head, or of the part just before the section. For a
// section not present, the count comes from the last part.
int DayText::blanksBefore(Section section) const
{
    const QStringList *before = &m_head;
    for (const Part &p : m_parts) {
        if (p.section == section)
            break;
        before = &p.lines;
    }
    int blanks = 0;
    while (blanks < before->size() && isBlank(before->at(before->size() - 1 - blanks)))
        ++blanks;
    return blanks;
}

QString DayText::text() const
{
    QStringList all = m_head;
    for (const Part &p : m_parts)
        all << p.lines;
    // Joining is the inverse of parse's split: the empty last piece makes the result end in CRLF
    // again.
    return all.join(crlf);
}

std::optional<DayText> DayText::withLines(const std::function<std::optional<QString>(const QString &)> &change) const
{
    // The first from lines are kept unchanged. A result containing CRLF becomes several lines, and
    // any nullopt from change gives nullopt for the whole text.
    auto changed = [&change](const QStringList &lines, qsizetype from) -> std::optional<QStringList> {
        QStringList out = lines.mid(0, from);
        out.reserve(lines.size());
        for (qsizetype i = from; i < lines.size(); ++i) {
            const std::optional<QString> line = change(lines.at(i));
            if (!line)
                return std::nullopt;
            if (line->contains(crlf))
                out << line->split(crlf);
            else
                out << *line;
        }
        return out;
    };
    DayText out = *this;
    const std::optional<QStringList> head = changed(m_head, 0);
    if (!head)
        return std::nullopt;
    out.m_head = *head;
    for (Part &p : out.m_parts) {
        // Each part's rule lines stay as they are; only the head and the lines after the rules
        // pass through change.
        const std::optional<QStringList> lines = changed(p.lines, ruleLines);
        if (!lines)
            return std::nullopt;
        p.lines = *lines;
    }
    return out;
}

DayText DayText::withDevotion(const QString &devotionSection) const
{
    DayText out = *this;
    // Two blank lines after the text's last line, then the rules and an empty line.
    if (!out.m_parts.isEmpty())
        out.m_parts.last().lines << QString();
    const QStringList rules {QStringLiteral("      _______________\u2020_______________"),
        QStringLiteral("__________%1__________").arg(title(Section::Devotion)), QString()};
    // Split on CRLF, the section's own ending leaves an empty last piece, so text() ends in CRLF.
    out.m_parts.append({Section::Devotion, rules + devotionSection.split(crlf)});
    return out;
}

std::optional<Devotion> Devotion::parse(const QString &text, QString *why)
{
    if (!text.endsWith(crlf))
        return fail<Devotion>(why, tr(cutShort));
    Devotion out;
    out.m_text = text;
    out.m_lines = text.split(crlf);
    const QStringList &lines = out.m_lines;
    // value() gives an empty string past the end, which counts as blank, so a text that is too
    // short fails these checks instead of reading out of range.
    if (!isBlank(lines.value(0)) || isBlank(lines.value(headingLine)))
        return fail<Devotion>(why, tr("thiếu dòng tiêu đề ở dòng 2"));
    if (!isBlank(lines.value(headingLine + 1)) || isBlank(lines.value(titleLine)))
        return fail<Devotion>(why, tr("thiếu tên bài ở dòng 4, sau tiêu đề và một dòng trống"));
    // A title set on two centred lines.
    if (!isBlank(lines.value(titleLine + 1)))
        out.m_titleLines = 2;
    const QStringList body = out.body();
    if (body.isEmpty() || !isBlank(lines.value(titleLine + out.m_titleLines))
        || std::all_of(body.cbegin(), body.cend(), isBlank))
        return fail<Devotion>(why, tr("thiếu lời bài sau tên bài và một dòng trống"));
    return out;
}

QStringList Devotion::body() const
{
    // The piece after the last line break is empty.
    return m_lines.mid(titleLine + m_titleLines + 1, m_lines.size() - titleLine - m_titleLines - 2);
}

QString Devotion::asDaySection() const
{
    QStringList titleWords;
    for (const QString &line : title())
        titleWords << line.trimmed();
    // The title lines are trimmed and joined by spaces into one line after the heading; everything
    // from the blank after the title on is copied unchanged.
    QStringList out {heading(), titleWords.join(QLatin1Char(' '))};
    out << m_lines.mid(titleLine + m_titleLines);
    return out.join(crlf);
}
