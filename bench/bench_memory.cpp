// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory over many open/close cycles, beside bare widgets going through the same
// cycles: the resident memory after the first cycle (by then every window of the
// scenario has been opened once, and the caches of glyphs and pictures hold what it
// shows), after the last cycle, and the growth between them: what the cycles leave behind.
// Each scenario and kind runs in a fresh process, the kinds alternating. Offscreen by
// default; QT_QPA_PLATFORM=xcb measures under a display.
//   bench_memory [runs] [cycles] [scenario]
// Scenarios, one cycle each: day 10 opened and closed; every page opened and closed in
// turn; the book page opened, its 32 buttons pressed one by one, and closed.

#include "benchsupport.h"
#include "model/pagecatalog.h"
#include "model/pageid.h"
#include "model/texts.h"
#include "platform/clock.h"
#include "platform/linklauncher.h"
#include "platform/memory.h"
#include "platform/twips.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/messagebox.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>

#include <array>
#include <memory>
#include <vector>

namespace {

const char *const usageLine
    = "bench_memory [runs: 1 to 100, default 1] [cycles: 1 to 100000, default 1000] [scenario: day10, pages or book; "
      "default all]";

enum class Scenario { Day10, AllPages, Book };

struct ScenarioName
{
    Scenario scenario;
    const char *key;
    const char *title;
};

constexpr std::array<ScenarioName, 3> scenarios {{
    {Scenario::Day10, "day10", "day 10 opened and closed"},
    {Scenario::AllPages, "pages", "every page opened and closed in turn"},
    {Scenario::Book, "book", "book page with its 32 buttons pressed"},
}};

constexpr PageId bookPage = PageId::Book;

QString shownText(const std::optional<QString> &text)
{
    QString shown = text.value_or(QString());
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

void press(QPushButton *button)
{
    button->setDown(true);
    button->repaint();
    button->click();
    QApplication::processEvents();
}

// One kind of window going through the cycles of a scenario.
class Cycler
{
public:
    virtual ~Cycler() = default;
    virtual void cycle(Scenario scenario) = 0;
};

class ProgramCycler : public Cycler
{
public:
    ProgramCycler() { m_main.showCentred(); }

    void cycle(Scenario scenario) override
    {
        if (scenario == Scenario::Day10)
            openAndClose(scenario, PageIds::day(10));
        else if (scenario == Scenario::Book)
            openAndClose(scenario, bookPage);
        else {
            for (PageId id : PageCatalog::ids())
                openAndClose(scenario, id);
        }
    }

private:
    void openAndClose(Scenario scenario, PageId id)
    {
        const QString name = PageIds::name(id);
        Bench::PaintWatch watch([&name](QWidget *w) { return w->window()->objectName() == name; });
        if (!m_main.pages().showPage(id))
            qFatal("cannot open %s", qPrintable(name));
        watch.wait();
        if (scenario == Scenario::Book) {
            for (QPushButton *button : m_main.pages().page(id)->findChildren<QPushButton *>())
                press(button);
        }
        m_main.pages().closePage(id);
        Bench::flushDeletes();
    }

    FrmThang5 m_main;
};

// Bare Qt widgets of the same sizes, fonts and texts, with Qt's own palette.
class BareCycler : public Cycler
{
public:
    BareCycler()
    {
        for (PageId id : PageCatalog::ids()) {
            const PageDefinition *d = PageCatalog::find(id);
            QString text;
            if (d->day)
                text = shownText(Texts::day(d->day));
            else if (d->kind == PageKind::Book)
                text = shownText(Texts::book(0));
            else if (d->kind == PageKind::Reading)
                text = shownText(Texts::page(PageIds::name(id)));
            m_pages.push_back({Twips::size(d->clientWidth, d->clientHeight), text});
        }
        for (int pane = 0; pane < Texts::bookPanes; ++pane)
            m_bookTexts << shownText(Texts::book(pane));
        m_font = Fonts::make({"Times New Roman", 12.75});
    }

    void cycle(Scenario scenario) override
    {
        if (scenario == Scenario::Day10)
            openAndClose(scenario, 9);
        else if (scenario == Scenario::Book)
            openAndClose(scenario, PageCatalog::ids().indexOf(bookPage));
        else {
            for (qsizetype page = 0; page < qsizetype(m_pages.size()); ++page)
                openAndClose(scenario, page);
        }
    }

private:
    void openAndClose(Scenario scenario, qsizetype page)
    {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(m_pages[page].size);
        auto *edit = new QPlainTextEdit(window.get());
        edit->setGeometry(window->rect());
        edit->setReadOnly(true);
        edit->setFont(m_font);
        edit->setPlainText(m_pages[page].text);
        QList<QPushButton *> buttons;
        if (scenario == Scenario::Book) {
            edit->setGeometry(window->width() / 2, 0, window->width() / 2, window->height());
            for (int i = 0; i < Texts::bookPanes; ++i) {
                auto *button = new QPushButton(QStringLiteral("Ngày %1").arg(i + 1), window.get());
                button->setGeometry(8 + 64 * (i % 6), 424 + 24 * (i / 6), 65, 25);
                QObject::connect(
                    button, &QPushButton::clicked, edit, [this, edit, i] { edit->setPlainText(m_bookTexts.value(i)); });
                buttons << button;
            }
        }
        QWidget *painted = edit->viewport();
        Bench::PaintWatch watch([painted](QWidget *w) { return w == painted; });
        window->show();
        watch.wait();
        for (QPushButton *button : buttons)
            press(button);
        window->close();
        window.reset();
        Bench::flushDeletes();
    }

    struct BarePage
    {
        QSize size;
        QString text;
    };
    std::vector<BarePage> m_pages;
    QStringList m_bookTexts;
    QFont m_font;
};

// The child: runs one scenario in one kind and prints the memory after the first cycle
// and after the last.
int child(int argc, char *argv[])
{
    const bool program = qstrcmp(argv[3], "program") == 0;
    if (program)
        Memory::returnLargeBlocks(); // as main() does; the bare widgets keep glibc's defaults
    QApplication app(argc, argv);
    Fonts::registerBundled();
    MessageBox::setAnswerer([](const MessageBox::Shown &) {});
    LinkLauncher::setOpener([](const QUrl &) {});
    Clock::setToday(QDate(2014, 6, 1)); // no page opens at start-up
    const Scenario scenario = scenarios[QByteArray(argv[2]).toInt()].scenario;
    const int cycles = QByteArray(argv[4]).toInt();
    std::unique_ptr<Cycler> cycler;
    if (program)
        cycler = std::make_unique<ProgramCycler>();
    else
        cycler = std::make_unique<BareCycler>();
    cycler->cycle(scenario);
    const double first = Bench::residentMB();
    for (int i = 1; i < cycles; ++i)
        cycler->cycle(scenario);
    QTextStream(stdout) << first << ' ' << Bench::residentMB() << '\n';
    return 0;
}

struct Sample
{
    double first = 0;
    double last = 0;
};

Sample runChild(const QString &self, int scenario, const char *kind, int cycles)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(self,
        {QStringLiteral("--child"), QString::number(scenario), QString::fromLatin1(kind), QString::number(cycles)});
    process.waitForFinished(-1);
    const QList<QByteArray> fields = process.readAllStandardOutput().simplified().split(' ');
    if (process.exitCode() != 0 || fields.size() != 2)
        qFatal("a %s run of scenario %d failed", kind, scenario);
    return {fields.at(0).toDouble(), fields.at(1).toDouble()};
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::choosePlatform();
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    if (argc > 4)
        return Bench::usage(usageLine);
    const std::optional<int> runs = argc > 1 ? Bench::parseCount(argv[1], 100) : 1;
    const std::optional<int> cycles = argc > 2 ? Bench::parseCount(argv[2], 100000) : 1000;
    if (!runs || !cycles)
        return Bench::usage(usageLine);
    int only = -1; // every scenario
    if (argc > 3) {
        for (int s = 0; s < int(scenarios.size()); ++s) {
            if (qstrcmp(argv[3], scenarios[s].key) == 0)
                only = s;
        }
        if (only < 0)
            return Bench::usage(usageLine);
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QTextStream(stdout) << "platform " << qgetenv("QT_QPA_PLATFORM") << ", " << *runs << " runs of " << *cycles
                        << " cycles\n";
    for (int s = 0; s < int(scenarios.size()); ++s) {
        if (only >= 0 && s != only)
            continue;
        std::vector<double> firstP, lastP, growP, firstB, lastB, growB;
        for (int r = 0; r < *runs; ++r) {
            const Sample bare = runChild(self, s, "bare", *cycles);
            const Sample program = runChild(self, s, "program", *cycles);
            firstB.push_back(bare.first);
            lastB.push_back(bare.last);
            growB.push_back(bare.last - bare.first);
            firstP.push_back(program.first);
            lastP.push_back(program.last);
            growP.push_back(program.last - program.first);
        }
        const QString title = QString::fromLatin1(scenarios[s].title);
        QTextStream(stdout) << title << "\n";
        Bench::print(QStringLiteral("  RSS after the first cycle"), QStringLiteral("MB"), Bench::spread(firstP),
            Bench::spread(firstB));
        Bench::print(QStringLiteral("  RSS after %1 cycles").arg(*cycles), QStringLiteral("MB"), Bench::spread(lastP),
            Bench::spread(lastB));
        Bench::print(QStringLiteral("  growth from the first cycle to the last"), QStringLiteral("MB"),
            Bench::spread(growP), Bench::spread(growB));
    }
    return 0;
}
