// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagemanager.h"

#include "classpalettes.h"
#include "model/pagecatalog.h"
#include "page.h"
#include "pagebuilder.h"
#include "platform/placement.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

PageManager::PageManager(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

PageManager::~PageManager() = default;

Page *PageManager::page(PageId id) const
{
    return m_pages.value(id).data();
}

QList<PageId> PageManager::frontToBack() const
{
    return m_order;
}

bool PageManager::showPage(PageId id, QString *error)
{
    Page *page = this->page(id);
    const bool isNew = !page;
    if (isNew) {
        // Every id has its page; the catalogue is checked for it.
        const PageDefinition *definition = PageCatalog::find(id);
        if (!definition)
            qFatal("PageManager::showPage: the catalogue has no page %s", qPrintable(PageIds::name(id)));
        // Panes and day buttons live only on pages: their palettes are set before the first
        // page, not at start-up, which has no use for them.
        ClassPalettes::install();
        std::unique_ptr<Page> made = PageBuilder::create(*definition, m_owner);
        if (!made->load(error))
            return false;
        page = made.release();
        centre(page);
        connect(page, &Page::closing, this, &PageManager::forget);
        page->installEventFilter(this);
        m_pages.insert(id, page);
    }
    page->show();
    // The page's window tells when the window system has shown it.
    if (isNew)
        page->windowHandle()->installEventFilter(this);
    page->raise();
    page->activateWindow();
    bringToFront(id);
    return true;
}

bool PageManager::setCaption(PageId id, const QString &text, QString *error)
{
    Page *page = this->page(id);
    if (!page) {
        if (error)
            *error = tr("Trang %1 chưa mở.").arg(PageIds::name(id));
        return false;
    }
    page->setWindowTitle(text);
    return true;
}

void PageManager::closePage(PageId id)
{
    if (Page *page = this->page(id))
        page->close();
}

void PageManager::closeAll()
{
    const QList<PageId> open = m_order;
    for (PageId id : open)
        closePage(id);
}

void PageManager::restackWhenShown(const QList<PageId> &pages)
{
    m_restack = pages;
    restackIfShown();
}

void PageManager::restackIfShown()
{
    if (m_restack.isEmpty())
        return;
    for (PageId id : std::as_const(m_restack)) {
        // A page closed meanwhile is not waited for.
        const Page *p = page(id);
        if (p && !(p->windowHandle() && p->windowHandle()->isExposed()))
            return;
    }
    restack(std::exchange(m_restack, {}));
}

void PageManager::restack(const QList<PageId> &pages)
{
    Page *last = nullptr;
    for (PageId id : pages) {
        if (Page *p = page(id)) {
            p->raise();
            last = p;
        }
    }
    if (last)
        last->activateWindow();
}

bool PageManager::eventFilter(QObject *watched, QEvent *event)
{
    // A page the user clicks comes to the front of the program's windows.
    if (event->type() == QEvent::WindowActivate) {
        if (auto *page = qobject_cast<Page *>(watched))
            bringToFront(page->pageId());
    }
    // Filtered before the page's window takes it in: isExposed() already holds.
    if (event->type() == QEvent::Expose && watched->isWindowType())
        restackIfShown();
    return QObject::eventFilter(watched, event);
}

void PageManager::bringToFront(PageId id)
{
    m_order.removeAll(id);
    m_order.prepend(id);
}

void PageManager::forget(PageId id)
{
    m_pages.remove(id);
    m_order.removeAll(id);
    restackIfShown();
}

void PageManager::centre(Page *page) const
{
    if (const QScreen *screen = m_owner ? m_owner->screen() : nullptr)
        page->move(Placement::centred(*screen, page->size()));
}
