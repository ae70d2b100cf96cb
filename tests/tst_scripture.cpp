// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readings: references expanded from the stored verses, every day's
// readings matching their labels, every verse paired with the English it renders,
// and the glossary's names and formulas held everywhere.

#include "model/calendar.h"
#include "model/scripture.h"
#include "model/texts.h"
#include "platform/contentstore.h"
#include "tests/support/textlines.h"
#include "tests/support/textredirects.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace TextLines;
using Scripture::VerseRef;

namespace {

QString sourceFile(const QString &relative)
{
    // VESPERON_SOURCE_DIR is a string literal joined with "/" at compile time, so the result is an
    // absolute path in the source tree; a relative path that starts with a slash would give two in
    // a row.
    return QStringLiteral(VESPERON_SOURCE_DIR "/") + relative;
}

// The lines of a data file in the source tree, without empty and comment lines.
QStringList dataLines(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty list; callers that check for emptiness fail on
    // it, while the others simply see no lines.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Text mode turns line ends into '\n', so splitting on '\n' is enough. The empty string left
    // after a final newline is removed on the next line. Lines holding only blanks are kept.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.isEmpty() || line.startsWith(QLatin1Char('#')); });
    return lines;
}

// A stored verse file as a map "chapter:verse" → text.
QMap<QString, QString> verseFile(const QString &path)
{
    QMap<QString, QString> verses;
    for (const QString &line : dataLines(path)) {
        // The key is everything before the first space. For example, "1:3 ¶ Ba / bốn." gives key
        // "1:3" and text "¶ Ba / bốn.". A line with no space gives -1 here, so both key and text
        // are the whole line. A repeated key is overwritten, so the last line for a verse wins.
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        verses.insert(line.left(space), line.mid(space + 1));
    }
    return verses;
}

QStringList bookFiles()
{
    // Only file names such as "psalms.txt" are returned. Callers look the same name up under the
    // vi folder, so a book with no Vietnamese file of that name reads as empty there.
    return QDir(sourceFile(QStringLiteral("content/scripture/en"))).entryList({QStringLiteral("*.txt")}, QDir::Files);
}

// One glossary line of the form "X = a|b ≠ c, d": english "X", forms {"a", "b"}, rejected {"c",
// "d"}.
struct GlossaryEntry
{
    QString english;
    QStringList forms; // any one of them renders the English
    QStringList rejected; // never written anywhere
};

QList<GlossaryEntry> glossary()
{
    QList<GlossaryEntry> entries;
    for (const QString &line : dataLines(sourceFile(QStringLiteral("content/scripture/glossary.txt")))) {
        // The text is split on " ≠ " first, so sides.first() holds "english = forms" and anything
        // after the sign is the rejected list. A line without exactly one " = " is skipped without
        // a message.
        const QStringList sides = line.split(QStringLiteral(" ≠ "));
        const QStringList pair = sides.first().split(QStringLiteral(" = "));
        if (pair.size() != 2)
            continue;
        // Forms are split on '|' without trimming each one, so blanks around a bar stay inside the
        // form. Rejected forms, split on commas below, are trimmed.
        GlossaryEntry entry {pair.at(0).trimmed(), pair.at(1).trimmed().split(QLatin1Char('|')), {}};
        if (sides.size() > 1)
            for (const QString &form : sides.at(1).split(QLatin1Char(',')))
                entry.rejected << form.trimmed();
        entries << entry;
    }
    return entries;
}

// Whole words: no letter on either side.
QRegularExpression wholeWords(const QString &words, QRegularExpression::PatternOptions options = {})
{
    // A "…" in a phrase stands for a gap. Each piece is escaped and the pieces are joined by a
    // lazy run of 1 to 40 characters, so "a…b" matches "a", then up to 40 characters of anything,
    // then "b".
    QStringList pieces = words.split(QStringLiteral("…"));
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QString pattern = pieces.join(QStringLiteral(".{1,40}?"));
    // With Unicode properties, \w covers accented letters. The look-behind and look-ahead then
    // keep a Vietnamese word from matching inside a longer word.
    return QRegularExpression(QStringLiteral("(?<!\\w)") + pattern + QStringLiteral("(?!\\w)"),
        options | QRegularExpression::UseUnicodePropertiesOption);
}

// A reading of a day text: its label line and the references written under it.
struct Reading
{
    QString label;
    QString labelReference;
    QStringList references;
    QStringList lines; // the stored lines that hold the references
};

// The day text is walked line by line. Each label line opens a new Reading, and each later line
// holding a reference is added to the latest one. Reference lines before the first label are
// dropped. labelReference is empty when the label names no reference.
QList<Reading> readingsOf(const QString &dayText)
{
    QList<Reading> readings;
    for (const QString &line : linesOf(dayText)) {
        if (Scripture::isLabel(line))
            readings.append({line.trimmed(), Scripture::labelReference(line).value_or(QString()), {}, {}});
        else if (Scripture::hasReference(line) && !readings.isEmpty()) {
            readings.last().references << Scripture::referenceIn(line);
            readings.last().lines << line;
        }
    }
    return readings;
}

} // namespace

class TestScripture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void expandLine_data();
    void expandLine();
    void brokenReadingNamesDayReadingAndVerse_data();
    void brokenReadingNamesDayReadingAndVerse();

    void readingsMatchTheirLabels_data();
    void readingsMatchTheirLabels();
    void everyVerseHasItsEnglish_data();
    void everyVerseHasItsEnglish();
    void glossaryHoldsInTheVerses_data();
    void glossaryHoldsInTheVerses();
    void rejectedFormsAreNowhere_data();
    void rejectedFormsAreNowhere();
    void latinVersesShowOnTheirDay_data();
    void latinVersesShowOnTheirDay();

private:
    std::optional<TestSupport::TextRedirects> m_seams;
};

void TestScripture::init()
{
    // The redirects are made afresh for every test function and the scripture cache is emptied.
    // Verses read through one test's useVerses are therefore not served to the next.
    m_seams.emplace();
    Scripture::clearCache();
}

void TestScripture::cleanup()
{
    // Puts the bundled verses back and forgets what was read from the test's own.
    m_seams.reset();
}

void TestScripture::expandLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expanded");

    // The expected strings follow from the john file set in expandLine. The ¶ on 1:3 opens a
    // "\r\n" before "Ba" except at the start of a reading. " / " becomes a blank, and "3b" takes
    // the part after it, "bốn.". 1:5's closing comma becomes a full stop when the reading stops
    // there. "|lower" lowers the first letter of "“Năm.”".
    QTest::newRow("nominal: formula, paragraphs and closing") << "Khi ấy, {{Ga 1, 1-3}} Đó là lời Chúa."
                                                              << "Khi ấy, Một. Hai.\r\nBa bốn. Đó là lời Chúa.";
    QTest::newRow("nominal: a paragraph mark on the first verse opens no empty line") << "{{Ga 1, 3-4}}"
                                                                                      << "Ba bốn. “Năm.”";
    QTest::newRow("nominal: a stanza takes the parts it names") << "2) {{Ga 1, 3b. 4}}"
                                                                << "2) bốn. “Năm.”";
    QTest::newRow("nominal: a reading that stops inside a sentence ends it") << "{{Ga 1, 5}} Đó là lời Chúa."
                                                                             << "Sáu. Đó là lời Chúa.";
    QTest::newRow("nominal: a reading that goes on from its formula") << "Khi ấy, {{Ga 1, 4|lower}}"
                                                                      << "Khi ấy, “năm.”";
}

void TestScripture::expandLine()
{
    QFETCH(QString, line);
    QFETCH(QString, expanded);
    // The given text stands in for the stored john book. It uses "chapter:verse text" lines, and a
    // '#' line is a comment.
    QVERIFY(m_seams->useVerses(
        QStringLiteral("john"), QStringLiteral("# test\n1:1 Một.\n1:2 Hai.\n1:3 ¶ Ba / bốn.\n1:4 “Năm.”\n1:5 Sáu,\n")));
    QString error;
    const std::optional<QString> result = Scripture::expandLine(line, &error);
    QVERIFY2(result, qPrintable(error));
    QCOMPARE(*result, expanded);
}

void TestScripture::brokenReadingNamesDayReadingAndVerse_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("says");

    QTest::newRow("robustness: a verse the store lacks") << "{{Ga 1, 1-3}}"
                                                         << "Ga 1,3";
    QTest::newRow("robustness: a verse outside the chapter") << "{{Ga 1, 9}}"
                                                             << "Ga 1,9";
    QTest::newRow("robustness: a reference that does not parse") << "{{Ga một, 1}}"
                                                                 << "Ga một, 1";
}

void TestScripture::brokenReadingNamesDayReadingAndVerse()
{
    QFETCH(QString, reading);
    QFETCH(QString, says);
    // Only 1:1 and 1:2 are stored, so the three rows fail on three causes: 1:3 is absent, 1:9 is
    // outside the chapter, and "một" does not parse. Each time, the error must name the day number
    // passed in, the reading's label and the offending reference.
    QVERIFY(m_seams->useVerses(QStringLiteral("john"), QStringLiteral("1:1 Một.\n1:2 Hai.\n")));
    const QString day = QStringLiteral("PHÚC ÂM: Ga 1, 1-3\r\nKhi ấy, %1 Đó là lời Chúa.\r\n").arg(reading);
    QString error;
    QVERIFY(!Texts::withScriptureExpanded(day, 7, &error));
    QVERIFY2(error.contains(QStringLiteral("ngày 7")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("PHÚC ÂM: Ga 1, 1-3")), qPrintable(error));
    QVERIFY2(error.contains(says), qPrintable(error));
}

void TestScripture::readingsMatchTheirLabels_data()
{
    QTest::addColumn<int>("day");
    // One row per calendar day, from 1 through Calendar::days.
    for (int day = 1; day <= Calendar::days; ++day)
        QTest::addRow("day %02d", day) << day;
}

void TestScripture::readingsMatchTheirLabels()
{
    QFETCH(int, day);
    // The stored text still holds its {{…}} references. shown is the same day after expansion, as
    // the page gets it.
    const std::optional<QString> stored = ContentStore::text(Texts::dayPath(day));
    QVERIFY(stored);
    QString error;
    const std::optional<QString> shown = Texts::day(day, &error);
    QVERIFY2(shown, qPrintable(error));

    int readings = 0;
    for (const Reading &reading : readingsOf(*stored)) {
        // A label naming no reference, such as the bare "ALLELUIA:", must have no reference lines
        // under it.
        if (reading.labelReference.isEmpty()) {
            QVERIFY2(
                reading.references.isEmpty(), qPrintable(reading.label + ": verses under a label without a reference"));
            continue;
        }
        ++readings;
        QVERIFY2(
            !reading.references.isEmpty(), qPrintable(reading.label + ": the reading is not taken from the verses"));
        const std::optional<Scripture::Reference> label = Scripture::parse(reading.labelReference, &error);
        QVERIFY2(label, qPrintable(error));
        QList<VerseRef> underIt;
        for (const QString &reference : reading.references) {
            const std::optional<Scripture::Reference> parsed = Scripture::parse(reference, &error);
            QVERIFY2(parsed, qPrintable(error));
            // Every reference under a label is from the label's book. Their verse lists, joined in
            // order, must equal the label's own list, so a label's range may be spread over
            // several lines as long as nothing is skipped or reordered.
            QCOMPARE(parsed->book, label->book);
            underIt += parsed->verses;
        }
        QVERIFY2(underIt == label->verses, qPrintable(reading.label + ": the verses shown differ from the label"));

        // Each verse shows once, in order, in the lines that stand for the reading.
        QString expanded;
        for (const QString &line : reading.lines)
            expanded += *Scripture::expandLine(line) + crlf;
        qsizetype at = 0;
        for (const VerseRef &verse : label->verses) {
            const std::optional<Scripture::Verse> stored = Scripture::verse(label->book, verse.chapter, verse.verse);
            QVERIFY2(stored, qPrintable(reading.label + QStringLiteral(": verse %1 is not stored").arg(verse.verse)));
            if (stored->omitted())
                continue; // left out by the World English Bible
            QString text = stored->words(verse);
            if (text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char(';')))
                text.chop(1); // the last verse of a reading or stanza ends its sentence
            QVERIFY2(
                !text.isEmpty(), qPrintable(reading.label + QStringLiteral(": verse %1 is empty").arg(verse.verse)));
            // The search starts where the previous verse ended, so the verses must appear in
            // order. It ignores case so that a verse whose first letter a formula lowered still
            // matches.
            const qsizetype found = expanded.indexOf(text, at, Qt::CaseInsensitive);
            QVERIFY2(found >= 0,
                qPrintable(reading.label + QStringLiteral(": verse %1 missing or out of order").arg(verse.verse)));
            // A second occurrence fails only for texts of 12 characters or more; a shorter text
            // may turn up again by chance.
            QVERIFY2(expanded.indexOf(text, found + 1, Qt::CaseInsensitive) < 0 || text.size() < 12,
                qPrintable(reading.label + QStringLiteral(": verse %1 shown twice").arg(verse.verse)));
            // The next verse is searched for just past this one's text.
            at = found + text.size();
        }
        // Only the first 60 characters of the trimmed expansion are looked for in the shown day.
        QVERIFY2(shown->contains(expanded.trimmed().left(60)), qPrintable(reading.label + ": not on the page"));
    }
    // Every day needs at least three labels that carry references.
    QVERIFY2(readings >= 3, "first reading, psalm and Gospel at least");
}

void TestScripture::everyVerseHasItsEnglish_data()
{
    QTest::addColumn<QString>("book");
    for (const QString &file : bookFiles())
        QTest::addRow("%s", qPrintable(file)) << file;
}

void TestScripture::everyVerseHasItsEnglish()
{
    QFETCH(QString, book);
    const QMap<QString, QString> english = verseFile(sourceFile(QStringLiteral("content/scripture/en/") + book));
    const QMap<QString, QString> ours = verseFile(sourceFile(QStringLiteral("content/scripture/vi/") + book));
    QVERIFY(!english.isEmpty());
    // This check and the loop below together require the English and Vietnamese files to hold
    // exactly the same verse keys. The Vietnamese texts must also be precomposed (NFC) and free of
    // tabs.
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        QVERIFY2(ours.contains(it.key()), qPrintable(book + QStringLiteral(": no rendering of ") + it.key()));
    for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
        QVERIFY2(english.contains(it.key()), qPrintable(book + QStringLiteral(": no English for ") + it.key()));
        QVERIFY2(it.value() == it.value().normalized(QString::NormalizationForm_C),
            qPrintable(book + QStringLiteral(": not precomposed at ") + it.key()));
        QVERIFY2(!it.value().contains(QLatin1Char('\t')), qPrintable(book + QStringLiteral(": tab at ") + it.key()));
    }
    // A psalm's verse has at least the English's lines as its parts, so that "3a" names the
    // same words; a line the lectionary divides may be split further.
    if (book == QLatin1String("psalms.txt")) {
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            QString ourVerse = ours.value(it.key());
            ourVerse.remove(QStringLiteral("¶ "));
            // The " / " counts are compared. For example, English "a / b / c" has two separators,
            // so our verse needs at least two, that is, three or more parts.
            QVERIFY2(ourVerse.count(QStringLiteral(" / ")) >= it.value().count(QStringLiteral(" / ")),
                qPrintable(QStringLiteral("psalm verse %1: parts differ from the English lines").arg(it.key())));
        }
    }
}

void TestScripture::glossaryHoldsInTheVerses_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("forms");
    const QList<GlossaryEntry> entries = glossary();
    QVERIFY(!entries.isEmpty());
    for (const GlossaryEntry &entry : entries)
        QTest::addRow("%s", qPrintable(entry.english)) << entry.english << entry.forms;
}

void TestScripture::glossaryHoldsInTheVerses()
{
    QFETCH(QString, english);
    QFETCH(QStringList, forms);
    // The English term is matched with case, while each form is matched without case in the
    // Vietnamese verse. English verses without the term are skipped.
    const QRegularExpression term = wholeWords(english);
    for (const QString &book : bookFiles()) {
        const QMap<QString, QString> en = verseFile(sourceFile(QStringLiteral("content/scripture/en/") + book));
        const QMap<QString, QString> vi = verseFile(sourceFile(QStringLiteral("content/scripture/vi/") + book));
        for (auto it = en.cbegin(); it != en.cend(); ++it) {
            if (!term.match(it.value()).hasMatch())
                continue;
            // A key missing from the Vietnamese file gives an empty string here, which no form
            // matches, so the check fails.
            const QString ours = vi.value(it.key());
            const bool held = std::any_of(forms.cbegin(), forms.cend(), [&](const QString &form) {
                return wholeWords(form, QRegularExpression::CaseInsensitiveOption).match(ours).hasMatch();
            });
            QVERIFY2(held,
                qPrintable(QStringLiteral("%1 %2: \"%3\" is not rendered \"%4\"")
                               .arg(book, it.key(), english, forms.join(QStringLiteral("\" or \"")))));
        }
    }
}

void TestScripture::rejectedFormsAreNowhere_data()
{
    QTest::addColumn<QString>("path");
    QStringList paths;
    for (const QString &folder : {QStringLiteral("content/texts/days"), QStringLiteral("content/texts/book"),
             QStringLiteral("content/texts/pages"), QStringLiteral("content/scripture/vi")})
        for (const QString &file : QDir(sourceFile(folder)).entryList({QStringLiteral("*.txt")}, QDir::Files))
            QTest::addRow("%s/%s", qPrintable(folder.section(QLatin1Char('/'), -1)), qPrintable(file))
                << sourceFile(folder + QLatin1Char('/') + file);
}

void TestScripture::rejectedFormsAreNowhere()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Rejected forms are matched with case against the whole file, comments included. The message
    // names the entry's first accepted form.
    for (const GlossaryEntry &entry : glossary())
        for (const QString &form : entry.rejected)
            QVERIFY2(!wholeWords(form).match(text).hasMatch(),
                qPrintable(QStringLiteral("\"%1\" is written \"%2\"").arg(form, entry.forms.first())));
}

void TestScripture::latinVersesShowOnTheirDay_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("ours");
    const QStringList lines = dataLines(sourceFile(QStringLiteral("content/scripture/latin-verses.txt")));
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines) {
        // Each line is "day | latin | ours". A day field that is not a number gives 0 from toInt.
        const QStringList fields = line.split(QStringLiteral(" | "));
        QVERIFY2(fields.size() == 3, qPrintable(line));
        QTest::addRow("day %s", qPrintable(fields.at(0))) << fields.at(0).toInt() << fields.at(1) << fields.at(2);
    }
}

// An Alleluia verse that is not Scripture is kept beside the Latin it renders, and the
// day's bare "ALLELUIA:" label is followed by exactly that rendering.
void TestScripture::latinVersesShowOnTheirDay()
{
    QFETCH(int, day);
    QFETCH(QString, latin);
    QFETCH(QString, ours);
    QVERIFY(!latin.isEmpty());
    const QStringList lines = linesOf(*ContentStore::text(Texts::dayPath(day)));
    // The label must be a whole line reading exactly "ALLELUIA:". lines.value gives an empty
    // string past the end, so a label on the last line fails the comparison instead of reading out
    // of range.
    const qsizetype label = lines.indexOf(QStringLiteral("ALLELUIA:"));
    QVERIFY2(label >= 0, "the Alleluia label stands alone");
    QCOMPARE(lines.value(label + 1), QStringLiteral("Alleluia, alleluia! - %1 - Alleluia.").arg(ours));
}

QTEST_GUILESS_MAIN(TestScripture)
#include "tst_scripture.moc"
