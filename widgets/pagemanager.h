// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/pageid.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class Page;
class QWidget;

// Opens and closes the pages. Each page has at most one window at a time, made on
// first use from its definition and destroyed when it is closed. Every page is
// owned by the main window, so it stays in front of it and closes with it.
class PageManager : public QObject
{
    Q_OBJECT

public:
    explicit PageManager(QWidget *owner);
    ~PageManager() override;

    /**
     * Shows a page, creating and loading it when it has no window, and brings it to the
     * front. Returns false with the reason in \a error when the page cannot be made.
     */
    bool showPage(PageId id, QString *error = nullptr);

    /** Sets the window title of an open page; false when the page is not open. */
    bool setCaption(PageId id, const QString &text, QString *error = nullptr);

    /** Closes a page exactly as its close box does. */
    void closePage(PageId id);

    void closeAll();

    /**
     * Asks the window manager once more to stack \a pages in this order, the last one in
     * front and active, as soon as the window system has shown every one of them. A window
     * manager maps a new window on top, and may focus it, whenever it gets to it: that can
     * be after a later step raised another page. A later call replaces one still waiting.
     */
    void restackWhenShown(const QList<PageId> &pages);

    Page *page(PageId id) const;

    /** The open pages, the front one first. */
    QList<PageId> frontToBack() const;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void bringToFront(PageId id);
    void forget(PageId id);
    void centre(Page *page) const;
    void restackIfShown();
    void restack(const QList<PageId> &pages);

    QWidget *m_owner;
    QHash<PageId, QPointer<Page>> m_pages;
    QList<PageId> m_order;
    QList<PageId> m_restack; // waiting for the window system to show these pages
};
