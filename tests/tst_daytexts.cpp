// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The day texts: the head block and the five sections of each day, its readings,
// its saints, its story and its devotion, and their sizes. A failure names the day,
// the line and what differs.

#include "model/texts.h"
#include "tests/support/contentfacts.h"
#include "tests/support/textlines.h"

#include <QFile>
#include <QTest>

using namespace TextLines;

// One data-driven slot checks every day text listed in ContentFacts.
class TestDayTexts : public QObject
{
    Q_OBJECT

private slots:
    void dayText_data();
    void dayText();
};

namespace {

using Part = DayText::Section;

// Every section a day text may have, in order.
constexpr Part everySection[] = {Part::Meditation, Part::Readings, Part::Saints, Part::Story, Part::Devotion};
// Ties the list to DayText::sectionCount, so adding a section without listing it here stops the
// build.
static_assert(std::size(everySection) == DayText::sectionCount);

// The title lines and the size range of a section.
const TextLines::Section &rulesOf(Part section)
{
    // Indexes TextLines::sections by the section's enum value, so that table must follow the order
    // of the enum.
    return TextLines::sections[std::size_t(section)];
}

// The section's number as the reader counts them, from 1.
int numberOf(Part section)
{
    // This number appears in the error messages and in the "Section N" comments below.
    return int(section) + 1;
}

} // namespace

void TestDayTexts::dayText_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(ContentFacts::dayTexts)); ++i)
        QTest::addRow("day %d", ContentFacts::dayTexts[i].day) << i;
}

// Reads the day, checks that parsing the assembled text again gives the same parts, then checks
// the head block, the section order, the content of each section and the sizes.
void TestDayTexts::dayText()
{
    QFETCH(int, row);
    const ContentFacts::DayText &facts = ContentFacts::dayTexts[row];
    const int day = facts.day;
    QVERIFY2(QFile::exists(Texts::dayPath(day)), "the day has its own text");
    QString error;
    const std::optional<DayText> dayText = Texts::dayText(day, &error);
    QVERIFY2(dayText, qPrintable(error));
    const std::optional<QString> text = dayText->text();
    QCOMPARE(text, Texts::day(day));
    // The parts kept as the text was put together are those of the text read again.
    const std::optional<DayText> again = DayText::parse(*text, &error);
    QVERIFY2(again, qPrintable(error));
    QCOMPARE(dayText->head(), again->head());
    QCOMPARE(dayText->sections(), again->sections());
    for (const DayText::Section section : again->sections()) {
        QCOMPARE(dayText->lines(section), again->lines(section));
        QCOMPARE(dayText->blanksBefore(section), again->blanksBefore(section));
    }
    const QStringList lines = linesOf(*text);
    const QString name = QStringLiteral("day %1").arg(day);

    // Head block.
    int at = 0;
    QVERIFY2(lines.value(at) == QString::fromUtf8(facts.headLine), qPrintable(where(name, at, lines)));
    ++at;
    if (facts.saintLine) {
        QVERIFY2(lines.value(at) == QString::fromUtf8(facts.saintLine), qPrintable(where(name, at, lines)));
        ++at;
    }
    QVERIFY2(lines.value(at) == QString::fromUtf8(facts.gospelLine), qPrintable(where(name, at, lines)));
    QVERIFY2(lines.value(at + 1).isEmpty(), qPrintable(where(name, at + 1, lines)));
    // The parsed head ends at the Gospel line and leaves out the empty line after it.
    QCOMPARE(dayText->head(), lines.mid(0, at + 1));

    // The sections, in order, each with its two title lines and an empty line.
    QList<DayText::Section> order;
    for (const Part section : everySection) {
        const TextLines::Section &rules = rulesOf(section);
        // Only the saints section may be missing. When it is, neither the parse nor the raw text
        // may contain its titled rule.
        const bool present = section != Part::Saints || facts.saintsSection;
        if (!present) {
            QVERIFY2(!dayText->has(section) && !lines.contains(QString::fromUtf8(rules.titledRule)),
                qPrintable(name + QStringLiteral(": no saints section on this day")));
            continue;
        }
        order << section;
        const QStringList part = dayText->lines(section);
        QVERIFY2(part.value(0) == QString::fromUtf8(rules.daggerRule)
                && part.value(1) == QString::fromUtf8(rules.titledRule),
            qPrintable(name
                + QStringLiteral(": section title \"%1\" missing or out of order")
                      .arg(QString::fromUtf8(rules.titledRule))));
        QVERIFY2(part.value(2).isEmpty(),
            qPrintable(
                QStringLiteral("%1, section %2, line 3: \"%3\"").arg(name).arg(numberOf(section)).arg(part.value(2))));
        // The first section follows the head block. Every later section must be preceded by two or
        // three blank lines.
        if (section != Part::Meditation) {
            const int blanks = dayText->blanksBefore(section);
            QVERIFY2(blanks == 2 || blanks == 3,
                qPrintable(QStringLiteral("%1: section %2 has %3 blank lines before it")
                               .arg(name)
                               .arg(numberOf(section))
                               .arg(blanks)));
        }
    }
    // order collects the sections that were expected to be present, so this also checks that the
    // parse lists them in order.
    QCOMPARE(dayText->sections(), order);

    // Section 1: theme, key verse, and the four labelled paragraphs.
    {
        // Only non-blank lines count, so blank lines between paragraphs do not shift the item
        // numbers.
        QStringList items;
        for (const QString &l : dayText->body(Part::Meditation))
            if (!isBlank(l))
                items << l;
        QVERIFY2(items.size() >= 6, qPrintable(name + QStringLiteral(": section 1 has too few items")));
        // Comparing with toUpper accepts only a theme with no lower-case letters.
        QVERIFY2(items.at(0) == items.at(0).toUpper(),
            qPrintable(name + QStringLiteral(": the theme is in capitals: ") + items.at(0)));
        // The key verse must open with a straight or curly quote, close one later, and end with a
        // reference in parentheses, with only whitespace after it.
        QVERIFY2(QRegularExpression(QStringLiteral("^[\"“].*[\"”].*\\([^)]+\\)\\s*$")).match(items.at(1)).hasMatch(),
            qPrintable(name + QStringLiteral(": key verse in quotes with its reference: ") + items.at(1).left(80)));
        const char *labels[] = {"Suy niệm:", "Mời Bạn:", "Sống Lời Chúa:", "Cầu nguyện:"};
        // items.value gives an empty string for a missing item, so a short list fails here rather
        // than crashing.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(items.value(2 + i).startsWith(QString::fromUtf8(labels[i])),
                qPrintable(name
                    + QStringLiteral(": paragraph %1 should open with %2")
                          .arg(i + 1)
                          .arg(QString::fromUtf8(labels[i]))));
    }

    // Section 2: the readings in order.
    {
        const QStringList part = dayText->lines(Part::Readings);
        QStringList order {QStringLiteral("BÀI ĐỌC I:"), QStringLiteral("ĐÁP CA:")};
        if (facts.sunday)
            order << QStringLiteral("BÀI ĐỌC II:");
        order << QStringLiteral("ALLELUIA:") << QStringLiteral("PHÚC ÂM:");
        int from = 0;
        QHash<QString, int> labelAt;
        // Each label is searched only after the previous one, so a missing label and one out of
        // order fail alike.
        for (const QString &label : order) {
            int i = from;
            while (i < part.size() && !part.at(i).startsWith(label))
                ++i;
            QVERIFY2(i < part.size(),
                qPrintable(name + QStringLiteral(": reading label %1 missing or out of order").arg(label)));
            labelAt.insert(label, i);
            from = i + 1;
        }
        if (!facts.sunday)
            QVERIFY2(!part.join(crlf).contains(QStringLiteral("BÀI ĐỌC II:")),
                qPrintable(name + QStringLiteral(": no second reading on a weekday")));
        // A label, blanks, then a reference with a chapter number, an optional letter, a comma, a
        // blank and a digit. "PHÚC ÂM: … Ga 14, 6-14" matches, but "Ga 14,6-14" does not.
        const QRegularExpression reference(QStringLiteral("^[^:]+:\\s+\\S.*[0-9]+[A-Za-z]?, [0-9]"));
        for (const QString &label : order) {
            const QString line = part.at(labelAt.value(label));
            const bool bare = label == QLatin1String("ALLELUIA:") && facts.bareAlleluia;
            if (bare)
                QVERIFY2(
                    line.trimmed() == label, qPrintable(name + QStringLiteral(": the Alleluia label stands alone")));
            else
                QVERIFY2(reference.match(line).hasMatch(),
                    qPrintable(name + QStringLiteral(": label with its reference, a blank after the comma: ") + line));
        }
        // A blank is added after each comma of the Gospel line, so "Ga 14,6-14" becomes "Ga 14,
        // 6-14" before it is compared with the end of the Gospel label line.
        const QString gospel = QString::fromUtf8(facts.gospelLine).replace(QLatin1Char(','), QLatin1String(", "));
        QVERIFY2(part.at(labelAt.value(QStringLiteral("PHÚC ÂM:"))).endsWith(gospel),
            qPrintable(name + QStringLiteral(": the Gospel is ") + gospel));
        // Looks for a line starting with prefix after the label's line. The search stops with
        // false at the next line whose text up to its first colon is one of the reading labels, so
        // a match cannot come from the next reading.
        auto after = [&](const QString &label, const QString &prefix) {
            for (int i = labelAt.value(label) + 1; i < part.size(); ++i) {
                if (part.at(i).startsWith(prefix))
                    return true;
                if (order.contains(part.at(i).section(QLatin1Char(':'), 0, 0) + QLatin1Char(':')))
                    return false;
            }
            return false;
        };
        QVERIFY2(after(QStringLiteral("BÀI ĐỌC I:"), QStringLiteral("Trích ")),
            qPrintable(name + QStringLiteral(": source line of the first reading")));
        QVERIFY2(after(QStringLiteral("ĐÁP CA:"), QStringLiteral("Đáp:")),
            qPrintable(name + QStringLiteral(": response line")));
        QVERIFY2(after(QStringLiteral("ĐÁP CA:"), QStringLiteral("1) "))
                || after(QStringLiteral("ĐÁP CA:"), QStringLiteral("Xướng: 1) ")),
            qPrintable(name + QStringLiteral(": numbered stanzas")));
        QVERIFY2(after(QStringLiteral("ALLELUIA:"), QStringLiteral("Alleluia, alleluia! - ")),
            qPrintable(name + QStringLiteral(": Alleluia verse")));
        QVERIFY2(after(QStringLiteral("PHÚC ÂM:"), QStringLiteral("Tin Mừng Chúa Giêsu Kitô theo Thánh ")),
            qPrintable(name + QStringLiteral(": Gospel source line")));
        // Days marked ascension carry two sets of readings. The weekday set opens with its heading
        // before the first reading. A rule of 56 plus signs follows the weekday Gospel label, with
        // the Ascension heading on the very next line.
        if (facts.ascension) {
            // The weekday readings, then the Ascension's, each set under its own heading.
            const int weekday = part.indexOf(QStringLiteral("+ LỄ THƯỜNG:"));
            const int rule = part.indexOf(QString(56, QLatin1Char('+')));
            const int ascension = part.indexOf(QStringLiteral("+ LỄ THĂNG THIÊN"));
            QVERIFY2(weekday > 0 && weekday < labelAt.value(QStringLiteral("BÀI ĐỌC I:")),
                qPrintable(name + QStringLiteral(": \"+ LỄ THƯỜNG:\" opens the weekday set")));
            QVERIFY2(rule > labelAt.value(QStringLiteral("PHÚC ÂM:")) && ascension == rule + 1,
                qPrintable(name + QStringLiteral(": 56 plus signs and \"+ LỄ THĂNG THIÊN\" after the weekday set")));
            int from = ascension;
            for (const QString &label : {QStringLiteral("Bài Ðọc I:"), QStringLiteral("Ðáp Ca:"),
                     QStringLiteral("Bài Ðọc II:"), QStringLiteral("Alleluia:"), QStringLiteral("PHÚC ÂM:")}) {
                // Each Ascension label must come after the previous one, starting on the line
                // after the Ascension heading.
                int i = from + 1;
                while (i < part.size() && !part.at(i).startsWith(label))
                    ++i;
                QVERIFY2(i < part.size(),
                    qPrintable(
                        name + QStringLiteral(": Ascension reading label %1 missing or out of order").arg(label)));
                from = i;
            }
        }
        // The alternative first reading must sit between the first reading's label and the psalm's
        // label.
        if (facts.otherFirstReading) {
            int other = labelAt.value(QStringLiteral("BÀI ĐỌC I:")) + 1;
            while (other < labelAt.value(QStringLiteral("ĐÁP CA:"))
                && !part.at(other).startsWith(QStringLiteral("Hoặc đọc:")))
                ++other;
            QVERIFY2(other < labelAt.value(QStringLiteral("ĐÁP CA:")),
                qPrintable(name + QStringLiteral(": another first reading offered by \"Hoặc đọc:\"")));
        }
    }

    // Section 3: the saints, with a rule of asterisks between two saints.
    if (facts.saintsSection) {
        const QStringList part = dayText->lines(Part::Saints);
        // A count of zero means no rule of asterisks is checked on this day.
        const int stars = facts.starRule;
        if (stars)
            QVERIFY2(part.contains(QString(stars, QLatin1Char('*'))),
                qPrintable(name + QStringLiteral(": a line of %1 asterisks between the saints").arg(stars)));
        // Day 31 takes its saints from the Visitation page, whose paragraphs are all indented.
        if (facts.saintNamedFirst)
            QVERIFY2(!isBlank(part.value(3)) && leadingBlanks(part.value(3)) == 0,
                qPrintable(name + QStringLiteral(": the saint's name opens the section")));
    }

    // Section 4: a story closed by its source line.
    QCOMPARE(dayText->lines(Part::Story).last(), QStringLiteral("    Trích sách Lẽ Sống"));

    // Section 5: word for word the book's devotion of the same day.
    {
        // Compared through words(), not line by line, so the line layout of the two texts is not
        // compared directly.
        const QStringList part = dayText->body(Part::Devotion);
        QCOMPARE(words(part), words(linesOf(*Texts::book(day))));
    }

    // Sizes: each section within its range, the whole text near its stated size.
    for (const Part section : everySection) {
        if (section == Part::Saints && !facts.saintsSection)
            continue;
        const TextLines::Section &rules = rulesOf(section);
        const int chars = size(dayText->lines(section));
        const int high = section == Part::Readings ? facts.readingsHigh.value_or(rules.high) : rules.high;
        QVERIFY2(within(chars, rules.low, high),
            qPrintable(QStringLiteral("%1: section %2 has %3 characters, %4 to %5 expected")
                           .arg(name)
                           .arg(numberOf(section))
                           .arg(chars)
                           .arg(rules.low)
                           .arg(high)));
    }
    // As in the book check, both bounds are the stated character count of the whole day text.
    QVERIFY2(within(text->size(), facts.characters, facts.characters),
        qPrintable(QStringLiteral("%1: %2 characters, %3 expected").arg(name).arg(text->size()).arg(facts.characters)));
}

// Only texts are checked, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestDayTexts)
#include "tst_daytexts.moc"
