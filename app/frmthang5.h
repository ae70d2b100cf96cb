#pragma once

#include <QPixmap>
#include <QWidget>

#include "mainwindowlayout.h"

class PageManager;
class UniLabel;

// The main calendar window: May 2014 as a month grid over a devotional picture,
// with the side panel around it. It owns every page the program opens; closing it
// ends the program.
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

signals:
    /** A day number was clicked. */
    void dayClicked(int day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void load();
    void runDay(int day);
    void runToday();
    void runSideCommand(const QString &control);

    PageManager *m_pages = nullptr;
    QPixmap m_background;
    UniLabel *m_todayLabel = nullptr;
    const MainWindowLayout::LabelDef *m_todayDef = nullptr;
    QString m_todayKey;
};
