#include "frmthang5.h"

#include "calendarkeys.h"
#include "dayactions.h"
#include "mainwindowlayout.h"
#include "mainwindowspeech.h"
#include "pages/pagemanager.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/contentstore.h"
#include "platform/focusring.h"
#include "platform/shapes.h"
#include "platform/twips.h"
#include "platform/unilabel.h"
#include "sidepanel.h"
#include "today.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

void nameControl(QWidget *control, const char *name, int index)
{
    control->setObjectName(QString::fromLatin1(name));
    if (index != MainWindowLayout::noIndex)
        control->setProperty("index", index);
}

} // namespace

FrmThang5::FrmThang5(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_pages(new PageManager(this))
{
    setObjectName(QStringLiteral("FrmThang5"));
    setWindowTitle(QString::fromLatin1(MainWindowLayout::caption));
    setFixedSize(Twips::size(MainWindowLayout::clientWidth, MainWindowLayout::clientHeight));
    setWindowIcon(ContentStore::icon(QString::fromLatin1(MainWindowLayout::icon)));
    setCursor(Pointers::cursor(Pointer::Rose));
    Accessibility::apply(this, MainWindowSpeech::window());
    m_background = ContentStore::pixmap(QString::fromLatin1(MainWindowLayout::backPicture));
    buildControls();
    load();
}

void FrmThang5::buildControls()
{
    using namespace MainWindowLayout;
    // Children are drawn in the order they are made: boxes and lines, then the labels.
    for (const BoxDef &b : boxes()) {
        auto *box = new RoundedBox(b.fill, b.border, this);
        nameControl(box, b.name, b.index);
        box->setGeometry(Twips::rect(b.left, b.top, b.width, b.height));
    }
    for (const LineDef &l : lines()) {
        auto *line = new GridLine(Twips::point(l.x1, l.y1), Twips::point(l.x2, l.y2), l.color, this);
        nameControl(line, l.name, l.index);
    }
    for (const LabelDef &d : labels()) {
        UniLabel *label = d.kind == LabelKind::Plain ? new PlainLabel(this) : new UniLabel(this);
        nameControl(label, d.name, d.index);
        label->setFontSpec(d.font);
        label->setForeColor(d.foreColor);
        label->setTransparent(d.backColor == transparent);
        if (d.backColor != transparent)
            label->setBackColor(quint32(d.backColor));
        label->setAlignmentCode(d.alignment);
        label->setBorderStyle(d.borderStyle);
        label->setCaption(QString::fromUtf8(d.caption));
        label->setAutoSize(d.autoSize);
        label->place(Twips::rect(d.left, d.top, d.width, d.height));
        label->setMousePointer(d.pointer);
        Accessibility::applyWhenAsked(label, [&d, label] { return MainWindowSpeech::label(d, label->caption()); });
        // The keyboard runs the same function as the click.
        std::function<void()> click;
        switch (d.role) {
        case LabelRole::DayNumber:
            m_dayLabels.at(d.day) = label;
            click = [this, day = d.day] { runDay(day); };
            break;
        case LabelRole::Today:
            m_todayLabel = label;
            m_todayDef = &d;
            click = [this] { runToday(); };
            break;
        case LabelRole::Command:
            click = [this, name = QString::fromLatin1(d.name)] { runSideCommand(name); };
            break;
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

void FrmThang5::load()
{
    // The pages opened here are owned by this window: give it a native window first, so
    // the desktop knows them as its own before anything is shown.
    winId();
    const QDate today = Clock::today();
    m_todayLabel->setCaption(Today::text(today));
    Accessibility::applyWhenAsked(
        m_todayLabel, [d = m_todayDef, label = m_todayLabel] { return MainWindowSpeech::label(*d, label->caption()); });
    m_todayKey = Today::key(today);
    m_focusDay = CalendarKeys::home(m_todayKey);
    if (const DayAction *action = DayActions::find(DayActions::startupTable(), Today::matchingDay(m_todayKey)))
        DayActions::run(*action, *m_pages, this);
}

void FrmThang5::runDay(int day)
{
    emit dayClicked(day);
    if (const DayAction *action = DayActions::find(DayActions::clickTable(), day))
        DayActions::run(*action, *m_pages, this);
}

void FrmThang5::runToday()
{
    // The two boxes first, whatever the date; then the start-up day's pages, from the
    // key taken at load and not from the clock.
    const std::array<Step, 2> boxes {Steps::contactBox(), Steps::thanksBox()};
    if (!Steps::run(boxes, *m_pages, this))
        return;
    if (const DayAction *action = DayActions::find(DayActions::startupTable(), Today::matchingDay(m_todayKey)))
        DayActions::run(*action, *m_pages, this);
}

void FrmThang5::runSideCommand(const QString &control)
{
    if (const SideCommand *command = SidePanel::find(control))
        Steps::run(command->steps, *m_pages, this);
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
    if (const QScreen *s = screen()) {
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(s->availableGeometry().center());
        move(placed.topLeft());
    }
    show();
}

void FrmThang5::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Colors::fromBgr(MainWindowLayout::backColor));
    // Unscaled from the top-left corner; the picture's lowest rows fall outside the window.
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
}

void FrmThang5::closeEvent(QCloseEvent *event)
{
    m_pages->closeAll();
    QWidget::closeEvent(event);
}
