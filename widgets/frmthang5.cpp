// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmthang5.h"

#include "accessibility.h"
#include "focusring.h"
#include "model/calendarkeys.h"
#include "model/dayactions.h"
#include "model/mainwindowlayout.h"
#include "model/mainwindowspeech.h"
#include "model/sidepanel.h"
#include "model/today.h"
#include "pagebuilder.h"
#include "pagemanager.h"
#include "pictures.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "pointers.h"
#include "unilabel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

FrmThang5::FrmThang5(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_pages(new PageManager(this))
    , m_runner(*m_pages, this)
{
    setObjectName(QStringLiteral("FrmThang5"));
    setWindowTitle(QString::fromLatin1(MainWindowLayout::caption));
    setFixedSize(Twips::size(MainWindowLayout::clientWidth, MainWindowLayout::clientHeight));
    setWindowIcon(Pictures::icon(QString::fromLatin1(MainWindowLayout::icon)));
    setCursor(Pointers::cursor(Pointer::Rose));
    Accessibility::apply(this, MainWindowSpeech::window());
    m_background = Pictures::pixmap(QString::fromLatin1(MainWindowLayout::backPicture));
    // The date is read once: the today label and its command keep it for the whole run.
    const QDate today = Clock::today();
    m_todayKey = Today::key(today);
    m_todayCommand = Today::labelCommand(m_todayKey);
    m_startupCommand = Today::startupCommand(m_todayKey);
    m_focusDay = CalendarKeys::home(m_todayKey);
    buildControls();
    m_todayLabel->setCaption(Today::text(today));
    Accessibility::applyWhenAsked(
        m_todayLabel, [d = m_todayDef, label = m_todayLabel] { return MainWindowSpeech::label(*d, label->caption()); });
    // The pages are owned by this window: give it a native window first, so the desktop
    // knows them as its own from the start.
    winId();
}

void FrmThang5::buildControls()
{
    using namespace MainWindowLayout;
    // Children are drawn in the order they are made: boxes and lines, then the labels.
    std::vector<ControlDefinition> definitions = controls();
    const std::span<const LabelDef> table = labels();
    const std::size_t firstLabel = definitions.size() - table.size();
    const QList<QWidget *> made = PageBuilder::build(definitions, this);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const LabelDef &d = table[i];
        auto *label = static_cast<UniLabel *>(made.at(qsizetype(firstLabel + i)));
        // What a label says is worked out when a screen reader first asks for it.
        Accessibility::applyWhenAsked(label, [&d, label] { return MainWindowSpeech::label(d, label->caption()); });
        // The keyboard runs the same function as the click.
        std::function<void()> click;
        switch (d.role) {
        case LabelRole::DayNumber:
            m_dayLabels.at(d.day) = label;
            m_dayCommands.at(d.day) = DayActions::click(d.day);
            click = [this, day = d.day] { runDay(day); };
            break;
        case LabelRole::Today:
            m_todayLabel = label;
            m_todayDef = &d;
            click = [this] { m_runner.run(m_todayCommand); };
            break;
        case LabelRole::Command: {
            const SideCommand *command = SidePanel::find(QString::fromLatin1(d.name));
            if (!command)
                qFatal("FrmThang5: the side-panel label %s has no command", d.name);
            click = [this, steps = command->steps] { m_runner.run(steps); };
            break;
        }
        case LabelRole::Decoration:
        case LabelRole::Weekday:
        case LabelRole::LunarDate:
        case LabelRole::Caption:
            continue;
        }
        connect(label, &UniLabel::clicked, this, click);
        if (d.role != LabelRole::DayNumber)
            m_labelStops.append({label, click});
    }
}

void FrmThang5::runDay(int day)
{
    emit dayClicked(day);
    m_runner.run(m_dayCommands.at(day));
}

void FrmThang5::startUp()
{
    m_runner.run(m_startupCommand);
    m_startup = Startup::Done;
    emit startedUp();
}

const QWidget *FrmThang5::focusedControl() const
{
    return m_ring ? m_ring->target() : nullptr;
}

void FrmThang5::keyPressEvent(QKeyEvent *event)
{
    using CalendarKeys::Move;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // An arrow on a label first brings the focus back to its day in the grid.
    auto moveInGrid = [this](Move move) {
        if (m_stop == gridStop)
            m_focusDay = CalendarKeys::move(m_focusDay, move);
        m_stop = gridStop;
    };
    switch (event->key()) {
    case Qt::Key_Left:
        moveInGrid(Move::PreviousDay);
        break;
    case Qt::Key_Right:
        moveInGrid(Move::NextDay);
        break;
    case Qt::Key_Up:
        moveInGrid(Move::PreviousWeek);
        break;
    case Qt::Key_Down:
        moveInGrid(Move::NextWeek);
        break;
    case Qt::Key_Home:
        m_stop = gridStop;
        m_focusDay = CalendarKeys::home(m_todayKey);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        showFocus();
        activateFocused();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    showFocus();
}

bool FrmThang5::focusNextPrevChild(bool next)
{
    // Tab goes from the grid through the labels and back to the grid; Shift+Tab the other way.
    const int stops = int(m_labelStops.size()) + 1;
    const int place = m_stop + 1; // the grid is place 0
    m_stop = (place + (next ? 1 : stops - 1)) % stops - 1;
    showFocus();
    return true;
}

void FrmThang5::activateFocused()
{
    if (m_stop == gridStop)
        runDay(m_focusDay);
    else
        m_labelStops.at(m_stop).activate();
}

void FrmThang5::showFocus()
{
    if (!m_ring)
        m_ring = new FocusRing(this);
    m_ring->surround(m_stop == gridStop ? m_dayLabels.at(m_focusDay) : m_labelStops.at(m_stop).label);
}

void FrmThang5::showCentred()
{
    if (const QScreen *s = screen())
        move(Placement::centred(*s, frameGeometry().size()));
    show();
}

void FrmThang5::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), MainWindowLayout::backColor.toQColor());
    // Unscaled from the top-left corner; the picture's lowest rows fall outside the window.
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
    // The first paint on screen comes when the window is shown and exposed (a grab() before
    // that does not count). The start-up command runs from the event loop after it, once, so
    // that a page's failure box comes up over the drawn window and showCentred() has returned.
    if (m_startup == Startup::Waiting && testAttribute(Qt::WA_Mapped)) {
        m_startup = Startup::Queued;
        QMetaObject::invokeMethod(this, &FrmThang5::startUp, Qt::QueuedConnection);
    }
}

void FrmThang5::closeEvent(QCloseEvent *event)
{
    m_pages->closeAll();
    QWidget::closeEvent(event);
}
