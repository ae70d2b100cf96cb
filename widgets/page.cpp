// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page.h"

#include "pointers.h"

#include "accessibility.h"
#include "model/texts.h"
#include "pageprinter.h"
#include "pictures.h"
#include "platform/colors.h"
#include "platform/twips.h"
#include "unitextbox.h"

#include <QCloseEvent>
#include <QCursor>
#include <QPainter>
#include <QShortcut>

#include <array>

namespace {

// What screen readers say for the page window: its title, what it holds and what its picture shows.
Accessibility::Text spokenText(const PageDefinition &definition)
{
    QString description = definition.summary;
    // The back picture is no control of its own: the window says what it shows.
    if (!definition.backPictureShows.name.isEmpty())
        description
            += QStringLiteral(" %1: %2").arg(definition.backPictureShows.name, definition.backPictureShows.description);
    return {definition.title, description};
}

} // namespace

Page::Page(const PageDefinition &definition, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_definition(definition)
{
    setObjectName(PageIds::name(definition.id));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(definition.caption);
    setFixedSize(Twips::size(definition.clientWidth, definition.clientHeight));
    if (!definition.icon.isEmpty())
        setWindowIcon(Pictures::icon(definition.icon));
    if (definition.pointer != Pointer::Default)
        setCursor(Pointers::cursor(definition.pointer));
    if (!definition.backPicture.isEmpty())
        m_background = Pictures::pixmap(definition.backPicture);
    Accessibility::apply(this, spokenText(definition));
    makeShortcuts();
}

void Page::makeShortcuts()
{
    struct KeyDef
    {
        QKeyCombination keys;
        Command command;
    };
    static constexpr std::array<KeyDef, 7> keys {{
        {QKeyCombination(Qt::Key_Escape), Command::Close},
        {Qt::CTRL | Qt::Key_W, Command::Close},
        {Qt::CTRL | Qt::Key_Plus, Command::EnlargeText},
        {Qt::CTRL | Qt::Key_Equal, Command::EnlargeText},
        {Qt::CTRL | Qt::Key_Minus, Command::ShrinkText},
        {Qt::CTRL | Qt::Key_0, Command::ResetTextSize},
        {Qt::CTRL | Qt::Key_P, Command::Print},
    }};
    // The page's own shortcuts, so that no control of it keeps a key of its own.
    for (const KeyDef &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.keys), this);
        connect(shortcut, &QShortcut::activated, this, [this, command = k.command] { run(command); });
    }
}

void Page::run(Command command)
{
    if (command == Command::Close) {
        close();
        return;
    }
    UniTextBox *pane = keyPane();
    if (!pane)
        return;
    switch (command) {
    case Command::EnlargeText:
        pane->enlargeText();
        break;
    case Command::ShrinkText:
        pane->shrinkText();
        break;
    case Command::ResetTextSize:
        pane->resetTextSize();
        break;
    case Command::Print:
        printPane(pane);
        break;
    case Command::Close:
        break;
    }
}

UniTextBox *Page::keyPane() const
{
    auto paneOf = [this](QWidget *w) -> UniTextBox * {
        for (; w && w != this; w = w->parentWidget()) {
            if (auto *pane = qobject_cast<UniTextBox *>(w))
                return pane;
        }
        return nullptr;
    };
    if (UniTextBox *pane = paneOf(focusWidget()))
        return pane;
    if (UniTextBox *pane = paneOf(childAt(mapFromGlobal(QCursor::pos()))))
        return pane;
    return findChild<UniTextBox *>();
}

void Page::printPane(UniTextBox *pane)
{
    PagePrinter(windowTitle(), pane->text(), pane->definedFont()).printWithDialog(this);
}

bool Page::load(QString *error)
{
    auto *pane = findChild<UniTextBox *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pane)
        return true;
    // What is wrong: the file that is missing or does not read as a day text with its
    // devotion, or the reading that cannot be put together.
    const QString name = PageIds::name(m_definition.id);
    QString what = m_definition.day ? Texts::dayPath(m_definition.day) : Texts::pagePath(name);
    const std::optional<QString> text = m_definition.day ? Texts::day(m_definition.day, &what) : Texts::page(name);
    if (!text) {
        if (error)
            *error = tr("Thiếu nội dung của trang %1 (%2).").arg(name, what);
        return false;
    }
    pane->setText(*text);
    return true;
}

QWidget *Page::firstControl() const
{
    return m_tabOrder.isEmpty() ? nullptr : m_tabOrder.first();
}

void Page::setTabOrderFrom(const QList<QWidget *> &controls)
{
    m_tabOrder = controls;
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
    for (QWidget *control : controls) {
        if (auto *pane = qobject_cast<UniTextBox *>(control))
            connect(pane, &UniTextBox::printRequested, this, [this, pane] { printPane(pane); });
    }
    if (!controls.isEmpty())
        controls.first()->setFocus(Qt::OtherFocusReason);
}

void Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_definition.backColor.drawn().toQColor());
    // Drawn at its natural size from the top-left corner; what lies beyond the page is cut off.
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
}

void Page::closeEvent(QCloseEvent *event)
{
    emit closing(m_definition.id);
    QWidget::closeEvent(event);
}
