// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace Bench {

namespace {

// The offscreen platform says on every page shown that it cannot raise a window; that
// says nothing about the figures and would bury them.
void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Any message starting with this text is dropped, whatever its type; every other message goes
    // to standard error, one per line.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    QTextStream(stderr) << message << "\n";
    if (type == QtFatalMsg)
        abort();
}

} // namespace

void choosePlatform()
{
    // main calls this before any application object exists, so messages printed while the platform
    // plugin loads pass through the handler too.
    qInstallMessageHandler(quietHandler);
    // An unset or empty variable counts as no choice; a value the caller set is left alone, so the
    // same benchmark can run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<int> parseCount(const char *text, int max)
{
    bool ok = false;
    // "0" parses but is below 1, "1001" with a max of 1000 is above it, and "12x" does not parse;
    // each of these gives nothing.
    const int value = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok || value < 1 || value > max)
        return std::nullopt;
    return value;
}

int usage(const char *line)
{
    QTextStream(stderr) << "usage: " << line << "\n";
    // Exit code 2 keeps a bad call apart from the 1 that a bench_startup child returns when its
    // window never painted.
    return 2;
}

// The vector is taken by value, so sorting it leaves the caller's figures in their order; an empty
// list gives zero for all three.
Spread spread(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // Odd count: {3, 1, 2} sorts to {1, 2, 3}, median 2. Even count: {4, 1, 3, 2} sorts to {1, 2,
    // 3, 4}, median (2 + 3) / 2 = 2.5.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

void print(const QString &name, const QString &unit, const Spread &program, const Spread &baseline)
{
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    // Figures in MB get two decimals; every other unit gets three.
    out.setRealNumberPrecision(unit == QLatin1String("MB") ? 2 : 3);
    out << name << ": program " << program.median << " " << unit << " (min " << program.min << ", max " << program.max
        << "); baseline " << baseline.median << " " << unit << " (min " << baseline.min << ", max " << baseline.max
        << ")";
    // The ratio always has two decimals, and it is left out when the baseline median is not above
    // zero, such as after an empty baseline.
    out.setRealNumberPrecision(2);
    if (baseline.median > 0)
        out << "; ratio " << program.median / baseline.median;
    out << "\n";
}

PaintWatch::PaintWatch(std::function<bool(QWidget *)> isTarget)
    : m_isTarget(std::move(isTarget))
{
    // A filter on the application object sees each event before it reaches its object, including a
    // paint sent while show() runs, so the watch must exist before the window is made.
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch()
{
    qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first paint of a target counts. Returning false passes every event on to its widget
    // unchanged.
    if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()
        && m_isTarget(static_cast<QWidget *>(watched)))
        m_painted = true;
    return false;
}

bool PaintWatch::wait()
{
    QElapsedTimer timer;
    timer.start();
    // Events run in slices of at most 50 ms until the target has painted or 5000 ms have gone by;
    // false means time ran out.
    while (!m_painted && timer.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return m_painted;
}

void flushDeletes()
{
    QApplication::processEvents();
    // Objects given to deleteLater are deleted here by sending their deferred-delete events
    // directly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds and nanoseconds combine into milliseconds: 2 s and 500000000 ns give 2500 ms.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double childrenCpuMs()
{
    rusage usage {};
    // Only children that have ended and been waited for are counted, so a caller takes the
    // difference across one waited process; user and system time are added.
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval &v) { return v.tv_sec * 1e3 + v.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // The second field of statm is resident pages: 25600 pages of 4096 bytes give 100 MB. An
    // unreadable or short file gives 0.
    return fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace Bench
