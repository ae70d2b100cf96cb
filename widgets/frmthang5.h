#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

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
    /** Builds the window and runs its load step: the today label and, in May, the day's pages. */
    explicit FrmThang5(QWidget *parent = nullptr);

    PageManager &pages() const { return *m_pages; }

    /** The key of the start-up date, taken once while the window loaded. */
    QString todayKey() const { return m_todayKey; }

    /** Shows the window centred on its screen. */
    void showCentred();

    /** The day the keyboard focus is on, or would be on in the grid. */
    int focusedDay() const { return m_focusDay; }

    /** The control the focus ring surrounds; none until the first key press. */
    const QWidget *focusedControl() const;

signals:
    /** A day number was clicked. */
    void dayClicked(int day);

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
    void load();
    void runDay(int day);
    void runToday();
    void runSideCommand(const QString &control);

    PageManager *m_pages = nullptr;
    QPixmap m_background;
    UniLabel *m_todayLabel = nullptr;
    const MainWindowLayout::LabelDef *m_todayDef = nullptr;
    QString m_todayKey;
    std::array<UniLabel *, 32> m_dayLabels {}; // indexed by day, 1 to 31
    QList<LabelStop> m_labelStops; // in Tab order
    int m_stop = gridStop;
    int m_focusDay = 1;
    FocusRing *m_ring = nullptr; // made on the first key press
};
