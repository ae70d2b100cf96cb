#pragma once

#include "pagedefinition.h"

#include <QPixmap>
#include <QWidget>

// A page window made from its definition: fixed size, a dialog frame with a close
// box only, owned by the main window so that it stays in front of it.
class Page : public QWidget
{
    Q_OBJECT

public:
    Page(const PageDefinition &definition, QWidget *owner);

    const PageDefinition &definition() const { return m_definition; }
    QString pageName() const { return m_definition.name; }

    /**
     * Fills the page with its content before it is first shown. Returns false, with the
     * reason in \a error, when content the page cannot do without is missing.
     */
    virtual bool load(QString *error);

    /** The control that has the keyboard focus when the page opens. */
    QWidget *firstControl() const;

    /** What screen readers say for the page window: its title, what it holds and what its picture shows. */
    static Accessibility::Text spokenText(const PageDefinition &definition);

    /** Controls in keyboard order; the first one gets the focus. */
    void setTabOrderFrom(const QList<QWidget *> &controls);

signals:
    void closing(const QString &pageName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    PageDefinition m_definition;
    QPixmap m_background;
    QList<QWidget *> m_tabOrder;
};
