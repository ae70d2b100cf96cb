#include "page.h"

#include "content/texts.h"
#include "platform/accessibility.h"
#include "platform/colors.h"
#include "platform/contentstore.h"
#include "platform/twips.h"
#include "platform/unitextbox.h"

#include <QCloseEvent>
#include <QPainter>

Page::Page(const PageDefinition &definition, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_definition(definition)
{
    setObjectName(definition.name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(definition.caption);
    setFixedSize(Twips::size(definition.clientWidth, definition.clientHeight));
    if (!definition.icon.isEmpty())
        setWindowIcon(ContentStore::icon(definition.icon));
    if (definition.pointer != Pointer::Default)
        setCursor(Pointers::cursor(definition.pointer));
    if (!definition.backPicture.isEmpty())
        m_background = ContentStore::pixmap(definition.backPicture);
    Accessibility::apply(this, spokenText(definition));
}

Accessibility::Text Page::spokenText(const PageDefinition &definition)
{
    QString description = definition.summary;
    // The back picture is no control of its own: the window says what it shows.
    if (!definition.backPictureShows.name.isEmpty())
        description
            += QStringLiteral(" %1: %2").arg(definition.backPictureShows.name, definition.backPictureShows.description);
    return {definition.title, description};
}

bool Page::load(QString *error)
{
    auto *pane = findChild<UniTextBox *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pane)
        return true;
    // What is wrong: the file that is missing, or the reading that cannot be put together.
    QString what = m_definition.day ? Texts::dayPath(m_definition.day) : Texts::pagePath(m_definition.name);
    const std::optional<QString> text
        = m_definition.day ? Texts::day(m_definition.day, &what) : Texts::page(m_definition.name);
    if (!text) {
        if (error)
            *error = tr("Thiếu nội dung của trang %1 (%2).").arg(m_definition.name, what);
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
    if (!controls.isEmpty())
        controls.first()->setFocus(Qt::OtherFocusReason);
}

void Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Colors::fromBgr(m_definition.backColor.value_or(Colors::buttonFace)));
    // Drawn at its natural size from the top-left corner; what lies beyond the page is cut off.
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
}

void Page::closeEvent(QCloseEvent *event)
{
    emit closing(m_definition.name);
    QWidget::closeEvent(event);
}
