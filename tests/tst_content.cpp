// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored texts: their common form, and the structure of the book's devotions
// and of the feast and topic pages. A failure names the text, the line
// and what differs.

#include "model/pagecatalog.h"
#include "model/texts.h"
#include "tests/support/contentfacts.h"
#include "tests/support/textlines.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace TextLines;

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name once
// for each row. Every check reports the text, and where it can the line, through the helpers in
// TextLines.
class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void commonForm_data();
    void commonForm();
    void bookDevotion_data();
    void bookDevotion();
    void bookIntroduction();
    void pageText_data();
    void pageText();
    void visitationPageIsTheSaintsSectionOfDay31();
};

// Lists every .txt file below the resource directory, subdirectories included, and makes one row
// per file. The row name is the path with its first 16 characters dropped: ":/content/texts/" is
// 16 characters, so ":/content/texts/pages/FrmYCN.txt" becomes the row "pages/FrmYCN.txt".
void TestContent::commonForm_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(
        QStringLiteral(":/content/texts"), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    // The paths are sorted so the rows come in the same order on every run, whatever order
    // QDirIterator yields them in.
    paths.sort();
    for (const QString &p : paths)
        QTest::addRow("%s", qPrintable(p.mid(16))) << p;
}

// Checks the raw bytes of each stored file first. Then, for pages and book texts, it checks that
// the program serves exactly that text with its line breaks turned into CR LF.
void TestContent::commonForm()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "no byte order mark");
    QVERIFY2(!bytes.contains('\r'), "stored with LF; the program makes CR LF");
    QVERIFY2(!bytes.contains('\t'), "no tabs");
    const QString text = QString::fromUtf8(bytes);
    // Decoding and encoding again gives back the same bytes only if the file is valid UTF-8.
    // fromUtf8 replaces a bad sequence with U+FFFD, and U+FFFD encodes to different bytes.
    QCOMPARE(text.toUtf8(), bytes);
    QVERIFY2(text == text.normalized(QString::NormalizationForm_C), "precomposed letters");
    // NFC can leave a combining mark in place where no precomposed letter exists. So the Combining
    // Diacritical Marks block, U+0300 to U+036F, is also ruled out character by character.
    for (const QChar c : text)
        QVERIFY2(!(c.unicode() >= 0x300 && c.unicode() <= 0x36F), "no combining marks");
    // Only the file whose name ends in FrmYCN.txt lacks a final line break. Every other file must
    // end with one. The FrmYCN row of pageText expects the same.
    const bool noFinalBreak = path.endsWith(QLatin1String("FrmYCN.txt"));
    QCOMPARE(text.endsWith(QLatin1Char('\n')), !noFinalBreak);
    // What the program holds is exactly the stored text with CR LF line breaks.
    const std::optional<QString> held = path.contains(QLatin1String("/pages/"))
        ? Texts::page(QFileInfo(path).baseName())
        : path.contains(QLatin1String("/book/")) ? Texts::book(QFileInfo(path).baseName().toInt())
                                                 : std::optional<QString>(text);
    QVERIFY(held);
    // Day texts are left out of this comparison. For them the held text is the file text itself,
    // so only the byte checks above apply.
    if (!path.contains(QLatin1String("/days/")))
        QCOMPARE(*held, QString(text).replace(QLatin1Char('\n'), crlf));
}

void TestContent::bookDevotion_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(ContentFacts::bookTexts)); ++i)
        QTest::addRow("day %d", ContentFacts::bookTexts[i].pane) << i;
}

void TestContent::bookDevotion()
{
    QFETCH(int, row);
    const ContentFacts::BookText &facts = ContentFacts::bookTexts[row];
    const int day = facts.pane;
    QString error;
    const std::optional<Devotion> devotion = Texts::devotion(day, &error);
    QVERIFY2(devotion, qPrintable(error));
    const std::optional<QString> text = devotion->text();
    const QStringList lines = linesOf(*text);
    const QString name = QStringLiteral("book day %1").arg(day);
    QVERIFY2(text->endsWith(crlf), "ends with a line break");
    QVERIFY2(lines.value(0) == QString::fromUtf8(facts.opening), qPrintable(where(name, 0, lines)));
    QVERIFY2(devotion->heading() == QString::fromUtf8(facts.heading) && leadingBlanks(lines.value(1)) > 0
            && leadingBlanks(lines.value(1)) <= 48,
        qPrintable(where(name, 1, lines) + QStringLiteral(" should be the centred heading ")
            + QString::fromUtf8(facts.heading)));
    QVERIFY2(lines.value(2).isEmpty(), qPrintable(where(name, 2, lines)));
    int next = 3;
    QStringList titles {QString::fromUtf8(facts.title1)};
    if (facts.title2)
        titles << QString::fromUtf8(facts.title2);
    QCOMPARE(devotion->title().size(), titles.size());
    for (const QString &title : titles) {
        // Titles are compared exactly, with the blanks inside them.
        const QString line = devotion->title().value(next - 3);
        QVERIFY2(line.mid(leadingBlanks(line)) == title && leadingBlanks(line) <= 48,
            qPrintable(where(name, next, lines) + QStringLiteral(" should be the title ") + title));
        ++next;
    }
    QVERIFY2(isBlank(lines.value(next)), qPrintable(where(name, next, lines)));
    QCOMPARE(devotion->body(), lines.mid(next + 1));

    const bool numbered = facts.points != ContentFacts::Points::None;
    const bool prayer = facts.prayer;
    const QString storyHeading = QString::fromUtf8(facts.storyHeading);
    // indexOf gives -1 when the line is missing, so prayerAt > 0 tests for presence. The story
    // heading must come after the titles, and a prayer must come before the story with a non-blank
    // line after it.
    const int prayerAt = lines.indexOf(QStringLiteral("LỜI NGUYỆN:"));
    const int storyAt = lines.indexOf(storyHeading);
    QVERIFY2(storyAt > next, qPrintable(name + QStringLiteral(": no line \"") + storyHeading + QLatin1Char('"')));
    QCOMPARE(prayerAt > 0, prayer);
    if (prayer)
        QVERIFY2(prayerAt < storyAt && !isBlank(lines.value(prayerAt + 1)), qPrintable(where(name, prayerAt, lines)));
    QVERIFY2(storyAt + 1 < lines.size() && !isBlank(lines.value(storyAt + 1)), "a story follows its heading");

    // Without numbered points, any line that looks like one fails below.
    const QRegularExpression point(
        facts.points == ContentFacts::Points::Dashed ? QStringLiteral("^([0-9]+)- ") : QStringLiteral("^([0-9]+)\\. "));
    // This pattern matches both point styles. On a day with dashed points, a line such as "2. "
    // fails here as the wrong style, and the same holds the other way round.
    const QRegularExpression anyPoint(QStringLiteral("^[0-9]+[.-] "));
    int expected = 1;
    // Points are counted only in the meditation: from the body's first line up to the prayer, or
    // up to the story heading when there is no prayer. Numbers inside the story are not checked.
    const int meditationEnd = prayer ? prayerAt : storyAt;
    for (int i = next; i < meditationEnd; ++i) {
        const QRegularExpressionMatch m = point.match(lines.at(i));
        if (m.hasMatch()) {
            QVERIFY2(m.captured(1).toInt() == expected,
                qPrintable(where(name, i, lines) + QStringLiteral(" point %1 expected").arg(expected)));
            ++expected;
        } else {
            QVERIFY2(!anyPoint.match(lines.at(i)).hasMatch(),
                qPrintable(where(name, i, lines) + QStringLiteral(" wrong point style")));
        }
    }
    // Each match must carry the next number, so points 1, 2 and 3 leave expected at 4. Greater
    // than 2 means at least points 1 and 2 were found.
    if (numbered)
        QVERIFY2(expected > 2, qPrintable(name + QStringLiteral(": numbered points expected")));
    else
        QVERIFY2(expected == 1, qPrintable(name + QStringLiteral(": no numbered points on this day")));

    const int characters = text->size();
    // Both bounds are the stated character count. The line count below passes an extra 0.25 to
    // within, which the character check does not.
    QVERIFY2(within(characters, facts.characters, facts.characters),
        qPrintable(QStringLiteral("%1: %2 characters, %3 expected").arg(name).arg(characters).arg(facts.characters)));
    QVERIFY2(within(lines.size(), facts.lines, facts.lines, 0.25),
        qPrintable(QStringLiteral("%1: %2 lines, %3 expected").arg(name).arg(lines.size()).arg(facts.lines)));
}

// Book text 0 is the introduction, checked line by line because its layout differs from the daily
// devotions.
void TestContent::bookIntroduction()
{
    const std::optional<QString> text = Texts::book(0);
    QVERIFY(text);
    const QStringList lines = linesOf(*text);
    const QString name = QStringLiteral("book introduction");
    QVERIFY2(lines.value(0).isEmpty(), qPrintable(where(name, 0, lines)));
    QVERIFY2(lines.value(1).trimmed() == QStringLiteral("THÁNG NĂM DƯƠNG LỊCH"), qPrintable(where(name, 1, lines)));
    QVERIFY2(lines.value(2) == QString(9, QLatin1Char(' ')), qPrintable(where(name, 2, lines)));
    // The two blanks inside the title are part of the expected text and must stay.
    QVERIFY2(lines.value(3).mid(leadingBlanks(lines.value(3))) == QStringLiteral("THÁNG HOA  KÍNH ĐỨC MẸ"),
        qPrintable(where(name, 3, lines)));
    QVERIFY2(lines.value(4).isEmpty(), qPrintable(where(name, 4, lines)));
    QVERIFY2(lines.value(5) == QStringLiteral("Tìm hiểu gốc tích Tháng Hoa Đức Mẹ"), qPrintable(where(name, 5, lines)));
    const int rule = lines.indexOf(QString(32, QLatin1Char('_')));
    QVERIFY2(rule > 5, "a rule of 32 underscores closes the article");
    QVERIFY2(lines.value(rule + 1).isEmpty(), qPrintable(where(name, rule + 1, lines)));
    QVERIFY2(lines.value(rule + 2).trimmed() == QStringLiteral("TỐI TRƯỚC NGÀY MỒNG MỘT"),
        qPrintable(where(name, rule + 2, lines)));
    QVERIFY2(
        lines.value(rule + 3) == QStringLiteral("VỀ GỐC TÍCH THÁNG ĐỨC MẸ CÙNG NHỮNG VIỆC PHẢI LÀM TRONG THÁNG NÀY"),
        qPrintable(where(name, rule + 3, lines)));
    // Three resolutions, each with its paragraphs and then a blank line.
    int at = rule + 4;
    // For each mark, the loop skips ahead to the line that starts with it, then moves past that
    // line and its paragraph. It stops at a blank line, at the next "N-" line or at the prayer
    // heading, and only a blank line passes. A resolution running straight into the next mark or
    // into the prayer fails.
    for (const char *mark : {"1-", "2-", "3-"}) {
        while (at < lines.size() && !lines.at(at).startsWith(QLatin1String(mark)))
            ++at;
        QVERIFY2(at < lines.size(), mark);
        ++at;
        while (at < lines.size() && !isBlank(lines.at(at))
            && !QRegularExpression(QStringLiteral("^[0-9]-")).match(lines.at(at)).hasMatch()
            && lines.at(at) != QStringLiteral("LỜI NGUYỆN:"))
            ++at;
        QVERIFY2(isBlank(lines.value(at)),
            qPrintable(
                where(name, at, lines) + QStringLiteral(" a blank line after resolution ") + QLatin1String(mark)));
    }
    // The prayer heading is searched only after the last resolution and must be the second-to-last
    // line, so exactly one line follows it.
    const int prayer = lines.indexOf(QStringLiteral("LỜI NGUYỆN:"), at);
    QVERIFY2(prayer > at && prayer == lines.size() - 2, "the prayer closes the introduction");
    // U+00D0 (Eth) and U+0110 (D with stroke) look alike, but only U+0110 is accepted here.
    QVERIFY2(!text->contains(QChar(0x00D0)), "the introduction writes Đ as U+0110");
    QVERIFY2(within(text->size(), 9574, 9574), qPrintable(QString::number(text->size())));
}

// Each row names a page and gives its expected character and line counts. It also gives an ordered
// list of line openings and two layout flags.
void TestContent::pageText_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("inOrder"); // line openings after leading blanks, in this order
    QTest::addColumn<bool>("finalBreak"); // the text ends with a line break
    QTest::addColumn<bool>("indented"); // every paragraph after the title is indented by four blanks
    // u builds the underscore rules by repetition, for example u.repeated(28) is a line of 28
    // underscores.
    const QString u = QStringLiteral("_");
    QTest::newRow("Frm052013") << "Frm052013" << 7927 << 186
                               << QStringList {"THÁNG NĂM DƯƠNG LỊCH", "THÁNG HOA  KÍNH ĐỨC MẸ", u.repeated(28),
                                      "KINH CẦU ĐỨC BÀ",
                                      "Xướng (X): ", "Đáp (Đ): ", "X: ", "Đ: ", "LỜI NGUYỆN: ", u.repeated(42),
                                      "KINH LẠY NỮ VƯƠNG", "Bản LATINH:", u.repeated(44), "KINH HÃY NHỚ", "Bản LATINH:"}
                               << true << false;
    // This is the only row without a final line break. Its line count is not used, because
    // pageText then requires exactly seven lines split on CR LF.
    QTest::newRow("FrmYCN") << "FrmYCN" << 458 << 7
                            << QStringList {u.repeated(23) + "†" + u.repeated(23),
                                   "Ý Cầu Nguyện - Tháng 5:", "- Ý Chỉ Chung:", "- Ý Truyền Giáo:"}
                            << false << false;
    QTest::newRow("family year") << "FrmNamPhucAmHoaDoiSongGiaDinh" << 2821 << 20
                                 << QStringList {"NĂM TÂN PHÚC-ÂM-HÓA ĐỜI SỐNG GIA ĐÌNH",
                                        "Ý NGHĨA LOGO:", u.repeated(19), u.repeated(19)}
                                 << true << false;
    // An opening may repeat. Each one is matched on a later line than the one before, so the four
    // "(Bản Toát yếu…" entries need four separate lines, each after its own lesson heading.
    QTest::newRow("FrmGiaoLy") << "FrmGiaoLy" << 4723 << 57
                               << QStringList {u.repeated(41) + "†" + u.repeated(41), "Giáo lý - Bài 20",
                                      "(Bản Toát yếu sách GLHTCG, số", "Giáo lý - Bài 21",
                                      "(Bản Toát yếu sách GLHTCG, số", "Giáo lý - Bài 22",
                                      "(Bản Toát yếu sách GLHTCG, số", "Giáo lý - Bài 23",
                                      "(Bản Toát yếu sách GLHTCG, số"}
                               << true << false;
    QTest::newRow("Frm2ThanhTD") << "Frm2ThanhTD" << 7483 << 83
                                 << QStringList {"THÁNH PHILIPPHÊ VÀ THÁNH GIACÔBÊ TÔNG ĐỒ",
                                        "Thánh Philipphê:", "Thánh Giacôbê Hậu:", u.repeated(45),
                                        "Lời Chúa: Ga 14, 6-14", "Suy niệm:", "Cầu nguyện:"}
                                 << true << false;
    QTest::newRow("FrmDucMeFatima") << "FrmDucMeFatima" << 6336 << 34
                                    << QStringList {"ĐỨC MẸ FATIMA", u.repeated(22), "Lời Bàn:", "Lời Trích:"} << true
                                    << false;
    QTest::newRow("FrmThangThien") << "FrmThangThien" << 7710 << 27
                                   << QStringList {"LỄ THĂNG THIÊN", "Nguồn gốc, lịch sử phụng vụ và ý nghĩa thần học",
                                          "1.     Nguồn gốc Thánh Kinh", "2. Lịch sử phụng vụ", "3. Ý nghĩa thần học"}
                                   << true << false;
    // This is the only row with indented set. visitationPageIsTheSaintsSectionOfDay31 also
    // compares this page with day 31's saints section.
    QTest::newRow("FrmDucMeThamVieng") << "FrmDucMeThamVieng" << 2957 << 16
                                       << QStringList {"LỄ ĐỨC MẸ THĂM VIẾNG", "Lời Bàn", "Lời Trích"} << true << true;
}

// The page must be known by name to PageIds and to PageCatalog before its text is checked.
void TestContent::pageText()
{
    QFETCH(QString, page);
    QFETCH(int, characters);
    QFETCH(int, lines);
    QFETCH(QStringList, inOrder);
    QFETCH(bool, finalBreak);
    QFETCH(bool, indented);
    const std::optional<PageId> id = PageIds::fromName(page);
    QVERIFY(id);
    QVERIFY(PageCatalog::find(*id));
    const std::optional<QString> text = Texts::page(page);
    QVERIFY(text);
    // all is the text split on CR LF. It is used for the seven-line check and the ordered search.
    // body comes from linesOf and is used for the blank first line, the line count and the indent
    // check.
    const QStringList all = text->split(crlf);
    const QStringList body = linesOf(*text);
    if (!finalBreak) {
        QVERIFY2(!text->endsWith(crlf), "no final line break");
        QCOMPARE(all.size(), 7);
    } else {
        QVERIFY2(text->endsWith(crlf), "ends with a line break");
        QVERIFY2(isBlank(body.first()), "begins with an empty line");
        QVERIFY2(within(body.size(), lines, lines, 0.15),
            qPrintable(QStringLiteral("%1 lines, %2 expected").arg(body.size()).arg(lines)));
    }
    // This is an ordered scan. at moves past each matched line, so every opening must appear after
    // the one before it. Leading blanks are ignored, so centred titles still match.
    int at = 0;
    for (const QString &opening : inOrder) {
        while (at < all.size() && !all.at(at).mid(leadingBlanks(all.at(at))).startsWith(opening))
            ++at;
        QVERIFY2(at < all.size(),
            qPrintable(QStringLiteral("%1: no line opening with \"%2\" in its place").arg(page, opening)));
        ++at;
    }
    QVERIFY2(within(text->size(), characters, characters),
        qPrintable(QStringLiteral("%1: %2 characters, %3 expected").arg(page).arg(text->size()).arg(characters)));
    if (indented) {
        // The first two lines are skipped: the empty line the page opens with, and the title.
        for (const QString &l : body.mid(2))
            QVERIFY2(isBlank(l) || l.startsWith(QLatin1String("    ")),
                qPrintable(page + QStringLiteral(": paragraphs indented by four blanks: ") + l.left(40)));
    }
}

// The saints section of day 31 must be the Visitation page: the same title rule, and a body equal
// to the page's lines.
void TestContent::visitationPageIsTheSaintsSectionOfDay31()
{
    QString error;
    const std::optional<DayText> day = Texts::dayText(31, &error);
    QVERIFY2(day, qPrintable(error));
    QCOMPARE(day->lines(DayText::Section::Saints).value(1), QString::fromUtf8(sections[2].titledRule));
    const QStringList saints = day->body(DayText::Section::Saints);
    // Dropping the first two lines removes the page's opening blank line and its title. Trailing
    // blank lines are removed too, so only the paragraphs are compared with the section body.
    QStringList page = linesOf(*Texts::page(QStringLiteral("FrmDucMeThamVieng"))).mid(2);
    while (!page.isEmpty() && isBlank(page.last()))
        page.removeLast();
    QCOMPARE(saints, page);
}

// These checks need no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
