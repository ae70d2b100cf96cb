// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include "commandrunner.h"
#include "model/mainwindowlayout.h"

#include <array>
#include <functional>

class FocusRing;
class PageManager;
class UniLabel;

// The main calendar window: May 2014 as a month grid over a devotional picture,
// with the side panel around it. It owns every page the program opens; closing it
// ends the program. Its controls take no focus: the window takes the keys, moving a
// focus ring over the days and the clickable labels once the first key is pressed.
class FrmThang5 : public QWidget
{
    Q_OBJECT

public:
    /**
     * Builds the window, takes the start-up date for the today label and binds every
     * label's command. In May the day's pages open once the window is first on screen,
     * from the event loop after showCentred(); startedUp() says when.
     */
    explicit FrmThang5(QWidget *parent = nullptr);

    PageManager &pages() const { return *m_pages; }

    /** The key of the start-up date, taken once while the window loaded. */
    QString todayKey() const { return m_todayKey; }

    /** Shows the window centred on its screen. */
    void showCentred();

    /** Whether the start-up command has run; it runs once, after the window is first on screen. */
    bool hasStartedUp() const { return m_startup == Startup::Done; }

    /** The day the keyboard focus is on, or would be on in the grid. */
    int focusedDay() const { return m_focusDay; }

    /** The control the focus ring surrounds; none until the first key press. */
    const QWidget *focusedControl() const;

signals:
    /** A day number was clicked. */
    void dayClicked(int day);
    /** The start-up command has run (the day's pages are open, in May). */
    void startedUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A label that Tab reaches after the grid, and what its click does.
    struct LabelStop
    {
        UniLabel *label;
        std::function<void()> activate;
    };
    // Where the keyboard focus is: the grid (on m_focusDay) or one of m_labelStops.
    static constexpr int gridStop = -1;

    void buildControls();
    void activateFocused();
    void showFocus();
    void runDay(int day);
    void startUp();

    PageManager *m_pages = nullptr;
    CommandRunner m_runner;
    QPixmap m_background;
    UniLabel *m_todayLabel = nullptr;
    const MainWindowLayout::LabelDef *m_todayDef = nullptr;
    QString m_todayKey;
    Command m_todayCommand; // what the today label runs
    // Where the start-up command is: waiting for the window's first paint on screen,
    // queued behind it, or run.
    enum class Startup { Waiting, Queued, Done };
    std::span<const Step> m_startupCommand; // run once, after the window is first on screen
    Startup m_startup = Startup::Waiting;
    std::array<std::span<const Step>, 32> m_dayCommands {}; // indexed by day, 1 to 31
    std::array<UniLabel *, 32> m_dayLabels {}; // indexed by day, 1 to 31
    QList<LabelStop> m_labelStops; // in Tab order
    int m_stop = gridStop;
    int m_focusDay = 1;
    FocusRing *m_ring = nullptr; // made on the first key press
};
