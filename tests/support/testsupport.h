#pragma once

#include "widgets/messagebox.h"

#include <QList>
#include <QString>
#include <QUrl>

class FrmThang5;
class Page;
class QWidget;

// Shared test fixtures: the bundled fonts, message boxes answered and recorded,
// browser addresses recorded instead of opened, and controls found by name.
namespace TestSupport {

struct Recorder
{
    QList<MessageBox::Shown> boxes;
    QList<QUrl> links;
    /** Everything in the order it happened, e.g. "box:Kelderin", "link:https://...". */
    QStringList events;

    void clear();
};

/** Installs the seams; call from initTestCase(). */
Recorder &install();

/** The child of \a root named \a name (and with property "index" == \a index, when given). */
QWidget *control(QWidget *root, const QString &name, int index = -1);

/** Shows a page of \a window's program and returns it; a page that cannot be made is reported. */
Page *showPage(FrmThang5 *window, const QString &name);

/** The next control the Tab key reaches from \a from, passing over the inner parts of a control. */
QWidget *nextControl(QWidget *from);

} // namespace TestSupport
