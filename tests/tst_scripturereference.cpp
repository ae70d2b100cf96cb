// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// References as the lectionary writes them, parsed into the verses they take: groups,
// parts of verses, psalms renumbered, ranges across chapters, and what is refused.

#include "model/scripturereference.h"
#include "tests/support/textredirects.h"

#include <QtTest>

using Scripture::VerseRef;

// Lets VerseRef, and so QList<VerseRef>, be a QTest data column and be read back with QFETCH in
// parse().
Q_DECLARE_METATYPE(Scripture::VerseRef)

namespace {

// Shorthand for the rows below. In each VerseRef of the rows, the third value is the first part
// taken (a is 0, b is 1, c is 2) and the fourth is the last part, or all to run to the verse's
// end.
constexpr int all = VerseRef::allParts;

} // namespace

class TestScriptureReference : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void parseRefuses_data();
    void parseRefuses();

private:
    // Held in an optional so init() builds a fresh one for each row and cleanup() destroys it,
    // which ends that row's redirections.
    std::optional<TestSupport::TextRedirects> m_seams;
};

void TestScriptureReference::init()
{
    m_seams.emplace();
    // Cleared after the seams are in place, so nothing read in an earlier row is reused.
    Scripture::clearCache();
}

void TestScriptureReference::cleanup()
{
    // Puts the bundled verses back and forgets what was read from the test's own.
    m_seams.reset();
}

void TestScriptureReference::parse_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QList<VerseRef>>("verses");

    QTest::newRow("nominal: one range") << "Ga 13, 16-18"
                                        << QList<VerseRef> {{13, 16, 0, all}, {13, 17, 0, all}, {13, 18, 0, all}};
    QTest::newRow("nominal: groups skip verses")
        << "Cv 1, 15. 20-21" << QList<VerseRef> {{1, 15, 0, all}, {1, 20, 0, all}, {1, 21, 0, all}};
    // The Tv rows read psalm numbers as the lectionary writes them, and the chapter comes out one
    // higher: 30 gives chapter 31. 3cd starts at part c and runs to the end, and 7b takes only
    // part b.
    QTest::newRow("nominal: parts of the first and last verse")
        << "Tv 30, 3cd-4. 6 và 7b"
        << QList<VerseRef> {{31, 3, 2, all}, {31, 4, 0, all}, {31, 6, 0, all}, {31, 7, 1, 1}};
    QTest::newRow("nominal: a range ending in part a")
        << "Tv 65, 1-3a" << QList<VerseRef> {{66, 1, 0, all}, {66, 2, 0, all}, {66, 3, 0, 0}};
    // The lettered psalm 113B comes out as chapter 115, not one higher like the plain numbers.
    QTest::newRow("nominal: psalm chapters by the lectionary's name")
        << "Tv 113B, 1-2" << QList<VerseRef> {{115, 1, 0, all}, {115, 2, 0, all}};
    QTest::newRow("nominal: a new chapter after a semicolon")
        << "Tv 41, 2-3; 42, 3. 4"
        << QList<VerseRef> {{42, 2, 0, all}, {42, 3, 0, all}, {43, 3, 0, all}, {43, 4, 0, all}};
    // 7:60 is taken only because the text given for acts holds it as the last verse of chapter 7
    // before 8:1.
    QTest::newRow("nominal: across chapters, with an en dash")
        << "Cv 7, 59 – 8, 1a" << QList<VerseRef> {{7, 59, 0, all}, {7, 60, 0, all}, {8, 1, 0, 0}};
    QTest::newRow("nominal: across chapters, compact")
        << "Ga 15, 27-16, 1" << QList<VerseRef> {{15, 27, 0, all}, {16, 1, 0, all}};
    QTest::newRow("nominal: a book with a number")
        << "1 Pr 2, 20b-21" << QList<VerseRef> {{2, 20, 1, all}, {2, 21, 0, all}};
}

void TestScriptureReference::parse()
{
    QFETCH(QString, reference);
    QFETCH(QList<VerseRef>, verses);
    // Ranges across chapters take the verses the store holds.
    QVERIFY(m_seams->useVerses(QStringLiteral("acts"), QStringLiteral("7:59 a\n7:60 b\n8:1 c / d\n")));
    QVERIFY(m_seams->useVerses(QStringLiteral("john"), QStringLiteral("15:26 a\n15:27 b\n16:1 c\n")));
    QString error;
    const std::optional<Scripture::Reference> parsed = Scripture::parse(reference, &error);
    QVERIFY2(parsed, qPrintable(error));
    QCOMPARE(parsed->verses, verses);
}

void TestScriptureReference::parseRefuses_data()
{
    QTest::addColumn<QString>("reference");
    QTest::newRow("robustness: unknown book") << "Kn 3, 1-2";
    // 300 has no entry in the psalm renumbering, so this reference is refused, unlike the Tv rows
    // above.
    QTest::newRow("robustness: unknown psalm numbering") << "Tv 300, 1";
    QTest::newRow("robustness: no verse") << "Ga 13,";
    QTest::newRow("robustness: range backwards") << "Ga 13, 20-16";
    QTest::newRow("robustness: stray words") << "Ga 13, 16 hay 18";
}

void TestScriptureReference::parseRefuses()
{
    QFETCH(QString, reference);
    QString error;
    QVERIFY(!Scripture::parse(reference, &error));
    // Each refusal must quote, in its error text, the whole reference it was given.
    QVERIFY2(error.contains(reference), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestScriptureReference)
#include "tst_scripturereference.moc"
