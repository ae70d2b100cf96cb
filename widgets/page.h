// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/pagedefinition.h"

#include <QPixmap>
#include <QWidget>

class UniTextBox;

// A page window made from its definition: fixed size, a dialog frame with a close
// box only, owned by the main window so that it stays in front of it. The page takes
// the keys: Esc and Ctrl+W close it; on a page with a reading pane Ctrl++ (or Ctrl+=),
// Ctrl+- and Ctrl+0 size the pane's text and Ctrl+P prints it.
class Page : public QWidget
{
    Q_OBJECT

public:
    Page(const PageDefinition &definition, QWidget *owner);

    const PageDefinition &definition() const { return m_definition; }
    PageId pageId() const { return m_definition.id; }

    /**
     * Fills the page with its content before it is first shown. Returns false, with the
     * reason in \a error, when content the page cannot do without is missing.
     */
    virtual bool load(QString *error);

    /** Connects the page's own controls to what they do, once the builder has made them. */
    virtual void bindControls() { }

    /** The control that has the keyboard focus when the page opens. */
    QWidget *firstControl() const;

    /** Controls in keyboard order; the first one gets the focus. Reading panes among them print the page. */
    void setTabOrderFrom(const QList<QWidget *> &controls);

    /** The reading pane the keys act on: the one with the focus, or under the pointer, or the first. */
    UniTextBox *keyPane() const;

    /** Prints the page's title and the whole text of \a pane through the print dialog. */
    void printPane(UniTextBox *pane);

signals:
    void closing(PageId page);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Command { Close, EnlargeText, ShrinkText, ResetTextSize, Print };
    void makeShortcuts();
    void run(Command command);

    PageDefinition m_definition;
    QPixmap m_background;
    QList<QWidget *> m_tabOrder;
};
