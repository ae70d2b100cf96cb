// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every command the main window binds, walked table by table without a window: each
// page and link id resolves, and each step can run where it stands.

#include "model/calendar.h"
#include "model/dayactions.h"
#include "model/links.h"
#include "model/mainwindowlayout.h"
#include "model/pagecatalog.h"
#include "model/pageid.h"
#include "model/sidepanel.h"
#include "model/today.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace MainWindowLayout;

namespace {

enum class Table { Click, Startup, SidePanel, TodayLabel };

// The command a row stands for: a day's, a side-panel label's or the today label's for a key.
Command commandOf(Table table, const QString &key)
{
    std::span<const Step> steps;
    switch (table) {
    case Table::Click:
        steps = DayActions::click(key.toInt());
        break;
    case Table::Startup:
        steps = DayActions::startup(key.toInt());
        break;
    case Table::SidePanel:
        if (const SideCommand *command = SidePanel::find(key))
            steps = command->steps;
        break;
    case Table::TodayLabel:
        return Today::labelCommand(key);
    }
    return Command(steps.begin(), steps.end());
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void pageIdsAndNamesMeetOnce_data();
    void pageIdsAndNamesMeetOnce();
    void unknownPageNamesHaveNoId_data();
    void unknownPageNamesHaveNoId();
    void everyLabelHasOneCommand();
    void everyStepCanRun_data();
    void everyStepCanRun();
    void startupFollowsTheKey_data();
    void startupFollowsTheKey();
};

void TestCommands::pageIdsAndNamesMeetOnce_data()
{
    QTest::addColumn<PageId>("id");
    // Every page of the catalogue and every id: the two lists must be the same.
    QList<PageId> ids = PageCatalog::ids();
    for (PageId id : PageIds::all()) {
        if (!ids.contains(id))
            ids << id;
    }
    for (PageId id : std::as_const(ids))
        QTest::newRow(qPrintable(PageIds::name(id))) << id;
}

void TestCommands::pageIdsAndNamesMeetOnce()
{
    QFETCH(PageId, id);
    QVERIFY2(PageCatalog::find(id), "an id names a page the catalogue does not hold");
    QCOMPARE(PageCatalog::ids().count(id), qsizetype(1));
    QVERIFY2(PageIds::all().contains(id), "a page of the catalogue has no id");
    QCOMPARE(PageIds::all().count(id), qsizetype(1));
    // The stored name and the id meet once, both ways.
    const QString name = PageIds::name(id);
    QCOMPARE(PageIds::fromName(name), std::optional<PageId>(id));
    // A reading page's id is its day; no other page has a day.
    const PageDefinition *page = PageCatalog::find(id);
    QCOMPARE(PageIds::dayOf(id), page->day);
}

void TestCommands::unknownPageNamesHaveNoId_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"", "Frm", "Frm0", "Frm32", "Frm09", "Frm+9", "Frm 9", "frm9", "FrmNoSuchPage", "Frm1x"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCommands::unknownPageNamesHaveNoId()
{
    QFETCH(QString, name);
    QVERIFY(!PageIds::fromName(name));
}

void TestCommands::everyLabelHasOneCommand()
{
    // Each day of May has one day number, and each side-panel command one label of that
    // role: the window binds them when it is built and stops on one that has none.
    QSet<int> days;
    QSet<QString> commands;
    for (const LabelDef &d : labels()) {
        const QString name = QString::fromLatin1(d.name);
        if (d.role == LabelRole::DayNumber) {
            QVERIFY2(d.day >= 1 && d.day <= Calendar::days, qPrintable(name));
            QVERIFY2(!days.contains(d.day), qPrintable(name + QStringLiteral(": a day with two numbers")));
            days << d.day;
            QCOMPARE(dayLabel(d.day).name, d.name);
            QCOMPARE(dayAt(d.left, d.top), d.day);
        } else if (d.role == LabelRole::Command) {
            QVERIFY2(SidePanel::find(name), qPrintable(name + QStringLiteral(" has no side-panel command")));
            commands << name;
        } else {
            QVERIFY2(d.role == LabelRole::Today || !SidePanel::find(name),
                qPrintable(name + QStringLiteral(" has a command but is not clickable")));
        }
    }
    QCOMPARE(days.size(), Calendar::days);
    for (const SideCommand &command : SidePanel::commands())
        QVERIFY2(commands.contains(QString::fromLatin1(command.control)), command.control);
    QCOMPARE(commands.size(), qsizetype(SidePanel::commands().size()));
}

void TestCommands::everyStepCanRun_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("day"); // the day whose page the command opens first; 0 for none
    for (int day = 1; day <= Calendar::days; ++day) {
        QTest::addRow("click of day %d", day) << Table::Click << QString::number(day) << day;
        QTest::addRow("start-up of day %d", day) << Table::Startup << QString::number(day) << day;
    }
    for (const SideCommand &command : SidePanel::commands())
        QTest::addRow("side panel %s", command.control)
            << Table::SidePanel << QString::fromLatin1(command.control) << 0;
    QTest::newRow("today label on 9 May") << Table::TodayLabel << QStringLiteral("95") << 0;
    QTest::newRow("today label on 1 June") << Table::TodayLabel << QStringLiteral("16") << 0;
}

void TestCommands::everyStepCanRun()
{
    QFETCH(Table, table);
    QFETCH(QString, key);
    QFETCH(int, day);
    const Command command = commandOf(table, key);
    QVERIFY2(!command.empty(), "a bound command does nothing");
    if (day) {
        // A day opens its own reading page first, and gives it the day's title.
        QCOMPARE(command.front().kind, Step::Kind::ShowPage);
        QCOMPARE(command.front().page, PageIds::day(day));
        QVERIFY(std::any_of(command.begin(), command.end(),
            [day](const Step &s) { return s.kind == Step::Kind::SetDayCaption && s.page == PageIds::day(day); }));
    }
    QSet<int> shown; // pages by id
    for (const Step &step : command) {
        switch (step.kind) {
        case Step::Kind::ShowPage:
            QVERIFY2(PageCatalog::find(step.page), qPrintable(PageIds::name(step.page)));
            shown << int(step.page);
            break;
        case Step::Kind::SetDayCaption:
            // Only an open page takes a caption, and only a reading page has a day to name.
            QVERIFY2(
                shown.contains(int(step.page)), qPrintable(PageIds::name(step.page) + QStringLiteral(" is not open")));
            QVERIFY2(PageIds::dayOf(step.page), qPrintable(PageIds::name(step.page)));
            QCOMPARE(Steps::dayCaption(PageIds::dayOf(step.page)),
                QStringLiteral("Ngày %1/5/2014").arg(PageIds::dayOf(step.page), 2, 10, QLatin1Char('0')));
            break;
        case Step::Kind::OpenLink: {
            const Links::Link *byName = Links::find(QString::fromLatin1(Links::get(step.link).name));
            QVERIFY2(byName, Links::get(step.link).name);
            QCOMPARE(byName->id, step.link);
            break;
        }
        case Step::Kind::ContactBox:
        case Step::Kind::ThanksBox:
            break;
        }
    }
}

void TestCommands::startupFollowsTheKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("day"); // 0: no page opens at start-up
    QTest::newRow("9 May") << QStringLiteral("95") << 9;
    QTest::newRow("1 May") << QStringLiteral("15") << 1;
    QTest::newRow("31 May") << QStringLiteral("315") << 31;
    QTest::newRow("1 June") << QStringLiteral("16") << 0;
    QTest::newRow("15 January") << QStringLiteral("151") << 0;
}

// Start-up runs the day's start-up command; the today label greets first, then runs the same.
void TestCommands::startupFollowsTheKey()
{
    QFETCH(QString, key);
    QFETCH(int, day);
    const std::span<const Step> startup = Today::startupCommand(key);
    if (day)
        QCOMPARE(Command(startup.begin(), startup.end()), commandOf(Table::Startup, QString::number(day)));
    else
        QVERIFY(startup.empty());
    const Command label = Today::labelCommand(key);
    QCOMPARE(label.size(), Steps::greeting.size() + startup.size());
    QVERIFY(std::equal(Steps::greeting.begin(), Steps::greeting.end(), label.begin()));
    QVERIFY(std::equal(startup.begin(), startup.end(), label.begin() + Steps::greeting.size()));
    // The title label greets with the very same steps.
    const SideCommand *titleCommand = SidePanel::find(QStringLiteral("UniLabel2"));
    QVERIFY(titleCommand);
    const std::span<const Step> title = titleCommand->steps;
    QVERIFY(std::equal(title.begin(), title.end(), Steps::greeting.begin(), Steps::greeting.end()));
}

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
