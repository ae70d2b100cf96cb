// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// What every benchmark shares: reading its arguments, waiting for a window to paint,
// reading the memory in use, and printing a figure beside its baseline.
namespace Bench {

/** Offscreen unless the caller chose a platform (QT_QPA_PLATFORM=xcb under a display). */
void choosePlatform();

/** A count given on the command line: a whole number from 1 to \a max, else nothing. */
std::optional<int> parseCount(const char *text, int max);

/** Prints "usage: ..." on standard error and returns the exit code for a bad call. */
int usage(const char *line);

struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

Spread spread(std::vector<double> values);

/** "name: median M unit (min A, max B); baseline median ... ; ratio R" on standard output. */
void print(const QString &name, const QString &unit, const Spread &program, const Spread &baseline);

/**
 * Watches every widget of the program for the paint event of the one \a isTarget picks,
 * from the moment it is made: a window may paint while it is being shown.
 */
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool(QWidget *)> isTarget);
    ~PaintWatch() override;

    /** Processes events until the target has painted, or a few seconds have gone by. */
    bool wait();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(QWidget *)> m_isTarget;
    bool m_painted = false;
};

/** Deletes the widgets closed so far, as the event loop would after a close. */
void flushDeletes();

/**
 * Milliseconds of processor time this process (all its threads) has used; beside the
 * elapsed time it shows the work alone, when other programs share the processors.
 */
double cpuMs();

/** Milliseconds of processor time used by the child processes waited for so far. */
double childrenCpuMs();

/** Resident memory of this process in MB. */
double residentMB();

} // namespace Bench
