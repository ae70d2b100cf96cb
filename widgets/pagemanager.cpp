// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagemanager.h"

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

Page *PageManager::page(const QString &name) const
{
    return m_pages.value(name).data();
}

QStringList PageManager::frontToBack() const
{
    return m_order;
}

bool PageManager::showPage(const QString &name, QString *error)
{
    Page *page = this->page(name);
    const bool isNew = !page;
    if (isNew) {
        const PageDefinition *definition = PageCatalog::find(name);
        if (!definition) {
            if (error)
                *error = tr("Không có trang %1.").arg(name);
            return false;
        }
        std::unique_ptr<Page> made = PageBuilder::create(*definition, m_owner);
        if (!made->load(error))
            return false;
        page = made.release();
        centre(page);
        connect(page, &Page::closing, this, &PageManager::forget);
        page->installEventFilter(this);
        m_pages.insert(name, page);
    }
    page->show();
    // The page's window tells when the window system has shown it.
    if (isNew)
        page->windowHandle()->installEventFilter(this);
    page->raise();
    page->activateWindow();
    bringToFront(name);
    return true;
}

bool PageManager::setCaption(const QString &name, const QString &text, QString *error)
{
    Page *page = this->page(name);
    if (!page) {
        if (error)
            *error = tr("Trang %1 chưa mở.").arg(name);
        return false;
    }
    page->setWindowTitle(text);
    return true;
}

void PageManager::closePage(const QString &name)
{
    if (Page *page = this->page(name))
        page->close();
}

void PageManager::closeAll()
{
    const QStringList open = m_order;
    for (const QString &name : open)
        closePage(name);
}

void PageManager::restackWhenShown(const QStringList &pages)
{
    m_restack = pages;
    restackIfShown();
}

void PageManager::restackIfShown()
{
    if (m_restack.isEmpty())
        return;
    for (const QString &name : std::as_const(m_restack)) {
        // A page closed meanwhile is not waited for.
        const Page *p = page(name);
        if (p && !(p->windowHandle() && p->windowHandle()->isExposed()))
            return;
    }
    restack(std::exchange(m_restack, {}));
}

void PageManager::restack(const QStringList &pages)
{
    Page *last = nullptr;
    for (const QString &name : pages) {
        if (Page *p = page(name)) {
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
            bringToFront(page->pageName());
    }
    // Filtered before the page's window takes it in: isExposed() already holds.
    if (event->type() == QEvent::Expose && watched->isWindowType())
        restackIfShown();
    return QObject::eventFilter(watched, event);
}

void PageManager::bringToFront(const QString &name)
{
    m_order.removeAll(name);
    m_order.prepend(name);
}

void PageManager::forget(const QString &name)
{
    m_pages.remove(name);
    m_order.removeAll(name);
    restackIfShown();
}

void PageManager::centre(Page *page) const
{
    if (const QScreen *screen = m_owner ? m_owner->screen() : nullptr)
        page->move(Placement::centred(*screen, page->size()));
}
