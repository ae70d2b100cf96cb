// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What happens when a page cannot be made: the command stops and says why, and the box
// names the file that is wrong (a day's text, the book's devotion, the verses) and what
// is wrong with it.

#include "model/texts.h"
#include "tests/support/testsupport.h"
#include "tests/support/windowtest.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestPageFailures : public TestSupport::WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unknownPageFails();
    void failingStepEndsTheCommandAndSaysWhy();
    void dayPageFailureNamesWhatIsWrong_data();
    void dayPageFailureNamesWhatIsWrong();
    void textThatDoesNotReadFailsLikeAMissingOne_data();
    void textThatDoesNotReadFailsLikeAMissingOne();
};

void TestPageFailures::initTestCase()
{
    installSeams();
}

void TestPageFailures::init()
{
    openWindow();
}

void TestPageFailures::cleanup()
{
    closeWindow();
}

void TestPageFailures::unknownPageFails()
{
    // Only a name that comes in as text can be unknown: it has no id.
    QString error;
    QVERIFY(!PageIds::fromName(u"FrmNoSuchPage", &error));
    QVERIFY(error.contains(QStringLiteral("FrmNoSuchPage")));
}

void TestPageFailures::failingStepEndsTheCommandAndSaysWhy()
{
    // The Fatima page's text is missing: day 13 opens its reading page, then stops.
    const QString path = Texts::pagePath(QStringLiteral("FrmDucMeFatima"));
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("FrmDucMeFatima.txt"));
    m_seams->redirect(path, file);
    REQUIRE_CHILD(QWidget, day13, m_window, QStringLiteral("Label9"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load text.*FrmDucMeFatima")));
    QTest::mouseClick(day13, Qt::LeftButton, {}, QPoint(5, 10));

    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), QStringList {"Frm13"});
    const Page *day13Page = m_window->pages().page(PageIds::day(13));
    QVERIFY(day13Page);
    QCOMPARE(day13Page->windowTitle(), QStringLiteral("Ngày 13/5/2014"));
    QVERIFY2(m_recorder->links.isEmpty(), "the steps after the failed one do not run");
    QCOMPARE(m_recorder->boxes.size(), 1);
    QCOMPARE(m_recorder->boxes.first().icon, MessageBox::Icon::Warning);
    QVERIFY(m_recorder->boxes.first().text.contains(QStringLiteral("FrmDucMeFatima")));

    // Nothing is lost: the program goes on, and the page opens once its content is back.
    QVERIFY(QFile::copy(path, file));
    QTest::mouseClick(day13, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(TestSupport::pageNames(m_window->pages().frontToBack()), (QStringList {"FrmDucMeFatima", "Frm13"}));
    QCOMPARE(m_recorder->links.size(), 1);
}

void TestPageFailures::dayPageFailureNamesWhatIsWrong_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QByteArray>("content"); // empty: the resource is missing
    QTest::addColumn<QStringList>("says");

    QTest::newRow("robustness: the book's devotion of the day is missing")
        << Texts::bookPath(15) << QByteArray() << QStringList {Texts::bookPath(15)};
    QTest::newRow("robustness: a verse of the Gospel is missing")
        << QStringLiteral(":/content/scripture/vi/john.txt") << QByteArray("13:16 Một.\n13:18 Ba.\n")
        << QStringList {QStringLiteral("ngày 15"), QStringLiteral("PHÚC ÂM: Ga 13, 16-20"), QStringLiteral("Ga 13,17")};
    QTest::newRow("robustness: a stored verse line is broken")
        << QStringLiteral(":/content/scripture/vi/acts.txt") << QByteArray("13:13 Một.\nmười bốn\n")
        << QStringList {
               QStringLiteral("ngày 15"), QStringLiteral("BÀI ĐỌC I: Cv 13, 13-25"), QStringLiteral("mười bốn")};
}

// A day page whose reading cannot be put together fails like a page whose text is
// missing, and the box names what is wrong rather than the day's own file.
void TestPageFailures::dayPageFailureNamesWhatIsWrong()
{
    QFETCH(QString, resource);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, says);
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("verses.txt"));
    if (!content.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    m_seams->redirect(resource, file);
    if (content.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load text")));
    QString error;
    QVERIFY(!m_window->pages().showPage(PageIds::day(15), &error));
    for (const QString &words : says)
        QVERIFY2(error.contains(words), qPrintable(error));
    QVERIFY2(!error.contains(Texts::dayPath(15)), qPrintable(error));

    // With the stored text in its place again, the page opens.
    QFile::remove(file);
    QVERIFY(QFile::copy(resource, file));
    m_seams->redirect(resource, file);
    QVERIFY(m_window->pages().showPage(PageIds::day(15), &error));
}

void TestPageFailures::textThatDoesNotReadFailsLikeAMissingOne_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says"); // what is wrong with the file

    // A small day text of the right form: the head block, then sections of one line.
    const QByteArray head = "15/05/14 THỨ NĂM TUẦN 4 PS\nGa 13,16-20\n\n";
    auto section = [](const QByteArray &title) {
        return "      ___________†___________\n___________" + title + "___________\n\nMột dòng.\n\n\n";
    };
    const QByteArray meditation = section("5 Phút Lời Chúa");
    const QByteArray readings = section("BÀI ĐỌC");
    const QByteArray story = section("LẼ SỐNG");
    QFile book(Texts::bookPath(15));
    QVERIFY(book.open(QIODevice::ReadOnly));
    const QByteArray bookStart = book.read(10); // an empty line and the blanks before the heading

    const QString day = Texts::dayPath(15);
    QTest::newRow("robustness: a day text without its story")
        << PageIds::day(15) << day << head + meditation + readings << QStringLiteral("thiếu mục \"LẼ SỐNG\"");
    QTest::newRow("robustness: a day text with its sections out of order") << PageIds::day(
        15) << day << head + readings + meditation + story << QStringLiteral("mục \"BÀI ĐỌC\" không đúng chỗ");
    QTest::newRow("robustness: a day text without its head block")
        << PageIds::day(15) << day << meditation + readings + story << QStringLiteral("khối đầu không đúng");
    QTest::newRow("robustness: a day text cut short")
        << PageIds::day(15) << day << (head + meditation + readings + story).chopped(4)
        << QStringLiteral("văn bản bị cắt ngang");
    for (const PageId page : {PageIds::day(15), PageId::Book}) {
        const QByteArray name = PageIds::name(page).toLatin1();
        QTest::addRow("robustness: %s, a book devotion of 10 bytes", name.data())
            << page << Texts::bookPath(15) << bookStart << QStringLiteral("văn bản bị cắt ngang");
        QTest::addRow("robustness: %s, a book devotion without its heading", name.data())
            << page << Texts::bookPath(15) << QByteArray("\n\n\n    ĐỨC MẸ\n\nMột dòng.\n")
            << QStringLiteral("thiếu dòng tiêu đề");
        QTest::addRow("robustness: %s, a book devotion with nothing after its title", name.data())
            << page << Texts::bookPath(15) << QByteArray("\n    NGÀY MƯỜI LĂM\n\n    ĐỨC MẸ\n\n")
            << QStringLiteral("thiếu lời bài");
    }
}

// A stored text that is there but does not read as its kind of text (a part missing,
// or cut short) fails as a missing one does, and the box names the file and what is
// wrong with it rather than showing a pane with part of it or nothing.
void TestPageFailures::textThatDoesNotReadFailsLikeAMissingOne()
{
    QFETCH(PageId, page);
    QFETCH(QString, resource);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("text.txt"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    m_seams->redirect(resource, file);
    QString error;
    QVERIFY(!m_window->pages().showPage(page, &error));
    QVERIFY2(error.contains(resource + QStringLiteral(": ") + says), qPrintable(error));
    QVERIFY(!m_window->pages().page(page));
    // With the stored text back (a copy of it), the page opens again.
    const QString copy = scratch.filePath(QStringLiteral("stored.txt"));
    QVERIFY(QFile::copy(resource, copy));
    m_seams->redirect(resource, copy);
    QVERIFY2(m_window->pages().showPage(page, &error), qPrintable(error));
}

QTEST_MAIN(TestPageFailures)
#include "tst_pagefailures.moc"
