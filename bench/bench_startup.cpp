// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the main window shown, beside a bare window of the same size that
// paints the same picture: the floor any start-up of this window can reach.
// Each start is a fresh process, the two kinds alternating, timed from launch until
// its window has painted its first frame and the process has ended. Both start as
// the program does: the date is outside May, so no day page opens, and the first frame
// is the one painted when the window is shown (no extra rendering of it to a picture).
//   bench_startup [runs]

#include "benchsupport.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>

#include <memory>
#include <vector>

namespace {

const char *const usageLine = "bench_startup [runs: 1 to 1000, default 15]";

class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setFixedSize(1023, 638);
        m_picture.load(QStringLiteral(":/content/images/main-background.jpg"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// The child: start up, show one window, paint it once completely, and end.
int child(int argc, char *argv[], bool main)
{
    if (main)
        Memory::returnLargeBlocks(); // as main() does
    QApplication app(argc, argv);
    // The first frame: the window's paint, its children drawn with it in the same pass.
    Bench::PaintWatch firstFrame([](QWidget *w) { return w->isWindow(); });
    std::unique_ptr<QWidget> window;
    if (main) {
        Fonts::registerBundled();
        Clock::setToday(QDate(2014, 6, 1)); // a date outside May: the main window alone
        auto frm = std::make_unique<FrmThang5>();
        frm->showCentred();
        window = std::move(frm);
    } else {
        window = std::make_unique<BareWindow>();
        window->show();
    }
    return firstFrame.wait() ? 0 : 1;
}

struct Start
{
    double elapsed = 0;
    double cpu = 0;
};

Start timeStart(const QString &self, const char *kind)
{
    QElapsedTimer timer;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpuBefore = Bench::childrenCpuMs();
    timer.start();
    process.start(self, {QStringLiteral("--child"), QString::fromLatin1(kind)});
    process.waitForFinished(-1);
    return {timer.nsecsElapsed() / 1e6, Bench::childrenCpuMs() - cpuBefore};
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::choosePlatform();
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv, qstrcmp(argv[2], "main") == 0);
    if (argc > 2)
        return Bench::usage(usageLine);
    const std::optional<int> runs = argc > 1 ? Bench::parseCount(argv[1], 1000) : 15;
    if (!runs)
        return Bench::usage(usageLine);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    timeStart(self, "bare"); // warm the disk cache for both
    timeStart(self, "main");
    std::vector<double> mainRuns, bareRuns, mainCpu, bareCpu;
    for (int i = 0; i < *runs; ++i) {
        const Start bare = timeStart(self, "bare");
        const Start main = timeStart(self, "main");
        bareRuns.push_back(bare.elapsed);
        bareCpu.push_back(bare.cpu);
        mainRuns.push_back(main.elapsed);
        mainCpu.push_back(main.cpu);
    }
    Bench::print(QStringLiteral("start-up to first frame, %1 starts each").arg(*runs), QStringLiteral("ms"),
        Bench::spread(mainRuns), Bench::spread(bareRuns));
    Bench::print(QStringLiteral("  processor time of those starts"), QStringLiteral("ms"), Bench::spread(mainCpu),
        Bench::spread(bareCpu));
    return 0;
}
