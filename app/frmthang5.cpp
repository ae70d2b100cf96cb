#include "frmthang5.h"

#include "dayactions.h"
#include "mainwindowlayout.h"
#include "mainwindowspeech.h"
#include "pages/pagemanager.h"
#include "platform/clock.h"
#include "platform/colors.h"
#include "platform/contentstore.h"
#include "platform/shapes.h"
#include "platform/twips.h"
#include "platform/unilabel.h"
#include "sidepanel.h"
#include "today.h"

#include <QCloseEvent>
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
        Accessibility::apply(label, MainWindowSpeech::label(d, label->caption()));
        switch (d.role) {
        case LabelRole::DayNumber:
            connect(label, &UniLabel::clicked, this, [this, day = d.day] { runDay(day); });
            break;
        case LabelRole::Today:
            m_todayLabel = label;
            m_todayDef = &d;
            connect(label, &UniLabel::clicked, this, &FrmThang5::runToday);
            break;
        case LabelRole::Command:
            connect(
                label, &UniLabel::clicked, this, [this, name = QString::fromLatin1(d.name)] { runSideCommand(name); });
            break;
        case LabelRole::Decoration:
        case LabelRole::Weekday:
        case LabelRole::LunarDate:
        case LabelRole::Caption:
            break;
        }
    }
}

void FrmThang5::load()
{
    // The pages opened here are owned by this window: give it a native window first, so
    // the desktop knows them as its own before anything is shown.
    winId();
    const QDate today = Clock::today();
    m_todayLabel->setCaption(Today::text(today));
    Accessibility::apply(m_todayLabel, MainWindowSpeech::label(*m_todayDef, m_todayLabel->caption()));
    m_todayKey = Today::key(today);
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
