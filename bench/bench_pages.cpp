// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening pages, beside bare read-only QPlainTextEdit panes holding the same text in
// the same font and size: the floor any page of text can reach. A page counts as open
// once its text pane (or, on a page without one, the page) has painted; closing and
// destroying it is not timed. Both kinds are opened in turn in one process.
//   bench_pages [runs]
// - the largest day page, opened and closed <runs> times;
// - every page once, first opens in the run (spread over the pages, and their sum);
// - every page once, <runs> rounds after that (spread over the rounds' sums).

#include "benchsupport.h"
#include "model/calendar.h"
#include "model/pagecatalog.h"
#include "model/pageid.h"
#include "model/texts.h"
#include "platform/clock.h"
#include "platform/linklauncher.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/messagebox.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <memory>
#include <numeric>
#include <vector>

namespace {

const char *const usageLine = "bench_pages [runs: 1 to 1000, default 20]";

// What a bare pane needs to stand beside a page: its window's size, and the pane's
// place, font and text as the page showed them.
struct Target
{
    PageId page {};
    QSize pageSize;
    bool hasPane = false;
    QRect paneGeometry;
    QFont font;
    QString text;
};

// The processor time of the last open, beside the elapsed time the functions return.
double lastCpu = 0;

bool isPaneViewport(QWidget *w)
{
    auto *edit = qobject_cast<QPlainTextEdit *>(w->parentWidget());
    return edit && edit->viewport() == w;
}

class Opener
{
public:
    Opener() { m_main.showCentred(); }

    // Opens a page of the program until it has painted; returns the milliseconds, and
    // fills \a target from the open page when given.
    double openPage(PageId id, bool hasPane, Target *target = nullptr)
    {
        const QString name = PageIds::name(id);
        Bench::PaintWatch watch([&name, hasPane](QWidget *w) {
            return w->window()->objectName() == name && (hasPane ? isPaneViewport(w) : w->isWindow());
        });
        QElapsedTimer timer;
        const double cpu = Bench::cpuMs();
        timer.start();
        QString error;
        if (!m_main.pages().showPage(id, &error))
            qFatal("cannot open %s: %s", qPrintable(name), qPrintable(error));
        watch.wait();
        const double ms = timer.nsecsElapsed() / 1e6;
        lastCpu = Bench::cpuMs() - cpu;
        if (target) {
            const Page *page = m_main.pages().page(id);
            target->page = id;
            target->pageSize = page->size();
            if (auto *pane = page->findChild<QPlainTextEdit *>()) {
                target->hasPane = true;
                target->paneGeometry = pane->geometry();
                target->font = pane->font();
                target->text = pane->toPlainText();
            }
        }
        m_main.pages().closePage(id);
        Bench::flushDeletes();
        return ms;
    }

    // A bare pane in a window of the page's size (or, alone, at the pane's size) until it has painted.
    static double openBare(const Target &t, bool paneAlone)
    {
        QElapsedTimer timer;
        const double cpu = Bench::cpuMs();
        timer.start();
        std::unique_ptr<QWidget> window;
        QPlainTextEdit *edit = nullptr;
        if (paneAlone) {
            edit = new QPlainTextEdit;
            window.reset(edit);
            edit->resize(t.paneGeometry.size());
        } else {
            window = std::make_unique<QWidget>();
            window->setFixedSize(t.pageSize);
            if (t.hasPane) {
                edit = new QPlainTextEdit(window.get());
                edit->setGeometry(t.paneGeometry);
            }
        }
        if (edit) {
            edit->setReadOnly(true);
            edit->setFont(t.font);
            edit->setPlainText(t.text);
        }
        QWidget *painted = edit ? edit->viewport() : window.get();
        Bench::PaintWatch watch([painted](QWidget *w) { return w == painted; });
        window->show();
        watch.wait();
        const double ms = timer.nsecsElapsed() / 1e6;
        lastCpu = Bench::cpuMs() - cpu;
        window->close();
        window.reset();
        Bench::flushDeletes();
        return ms;
    }

private:
    FrmThang5 m_main;
};

int largestDay()
{
    int best = 1;
    qsizetype bestSize = 0;
    for (int day = 1; day <= Calendar::days; ++day) {
        const qsizetype size = Texts::day(day).value_or(QString()).size();
        if (size > bestSize) {
            best = day;
            bestSize = size;
        }
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::choosePlatform();
    if (argc > 2)
        return Bench::usage(usageLine);
    const std::optional<int> runs = argc > 1 ? Bench::parseCount(argv[1], 1000) : 20;
    if (!runs)
        return Bench::usage(usageLine);

    QApplication app(argc, argv);
    Fonts::registerBundled();
    MessageBox::setAnswerer([](const MessageBox::Shown &) {});
    LinkLauncher::setOpener([](const QUrl &) {});
    Clock::setToday(QDate(2014, 6, 1)); // no page opens at start-up
    Opener bench;

    // Every page once: the first open of each in this run, the bare pane after it.
    const QList<PageId> ids = PageCatalog::ids();
    std::vector<Target> targets(ids.size());
    std::vector<double> firstProgram, firstBare;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const PageDefinition *d = PageCatalog::find(ids.at(i));
        const bool hasPane = d->kind == PageKind::Book
            || std::any_of(d->controls.begin(), d->controls.end(),
                [](const ControlDefinition &c) { return c.kind == ControlKind::TextPane; });
        firstProgram.push_back(bench.openPage(ids.at(i), hasPane, &targets[i]));
        firstBare.push_back(Opener::openBare(targets[i], false));
    }

    const int day = largestDay();
    const PageId dayPage = PageIds::day(day);
    const Target &dayTarget = targets[ids.indexOf(dayPage)];
    std::vector<double> dayProgram, dayBare, dayProgramCpu, dayBareCpu;
    for (int i = 0; i < *runs; ++i) {
        dayBare.push_back(Opener::openBare(dayTarget, true));
        dayBareCpu.push_back(lastCpu);
        dayProgram.push_back(bench.openPage(dayPage, true));
        dayProgramCpu.push_back(lastCpu);
    }

    std::vector<double> roundProgram, roundBare, roundProgramCpu, roundBareCpu;
    for (int r = 0; r < *runs; ++r) {
        double program = 0, bare = 0, programCpu = 0, bareCpu = 0;
        for (const Target &t : targets) {
            bare += Opener::openBare(t, false);
            bareCpu += lastCpu;
            program += bench.openPage(t.page, t.hasPane);
            programCpu += lastCpu;
        }
        roundProgram.push_back(program);
        roundBare.push_back(bare);
        roundProgramCpu.push_back(programCpu);
        roundBareCpu.push_back(bareCpu);
    }

    const double firstSumProgram = std::accumulate(firstProgram.begin(), firstProgram.end(), 0.0);
    const double firstSumBare = std::accumulate(firstBare.begin(), firstBare.end(), 0.0);
    Bench::print(QStringLiteral("largest day page (%1, %2 characters), %3 opens each")
                     .arg(PageIds::name(dayPage))
                     .arg(dayTarget.text.size())
                     .arg(*runs),
        QStringLiteral("ms"), Bench::spread(dayProgram), Bench::spread(dayBare));
    Bench::print(QStringLiteral("  processor time of those opens"), QStringLiteral("ms"), Bench::spread(dayProgramCpu),
        Bench::spread(dayBareCpu));
    Bench::print(QStringLiteral("each of the %1 pages once, first open, spread over pages").arg(ids.size()),
        QStringLiteral("ms"), Bench::spread(firstProgram), Bench::spread(firstBare));
    Bench::print(QStringLiteral("each of the %1 pages once, first open, sum").arg(ids.size()), QStringLiteral("ms"),
        {firstSumProgram, firstSumProgram, firstSumProgram}, {firstSumBare, firstSumBare, firstSumBare});
    Bench::print(QStringLiteral("all %1 pages in turn, %2 rounds, per round").arg(ids.size()).arg(*runs),
        QStringLiteral("ms"), Bench::spread(roundProgram), Bench::spread(roundBare));
    Bench::print(QStringLiteral("  processor time of those rounds"), QStringLiteral("ms"),
        Bench::spread(roundProgramCpu), Bench::spread(roundBareCpu));
    return 0;
}
