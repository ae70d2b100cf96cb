#include "testsupport.h"

#include "platform/linklauncher.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/pagemanager.h"

#include <QWidget>

namespace TestSupport {

void Recorder::clear()
{
    boxes.clear();
    links.clear();
    events.clear();
}

Recorder &install()
{
    static Recorder recorder;
    Fonts::registerBundled();
    MessageBox::setAnswerer([](const MessageBox::Shown &shown) {
        recorder.boxes << shown;
        recorder.events << QStringLiteral("box:") + shown.title;
    });
    LinkLauncher::setOpener([](const QUrl &url) {
        recorder.links << url;
        recorder.events << QStringLiteral("link:") + url.toString(QUrl::FullyEncoded);
    });
    return recorder;
}

QWidget *control(QWidget *root, const QString &name, int index)
{
    const QList<QWidget *> found = root->findChildren<QWidget *>(name);
    for (QWidget *w : found) {
        const QVariant i = w->property("index");
        if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index))
            return w;
    }
    return nullptr;
}

Page *showPage(FrmThang5 *window, const QString &name)
{
    QString error;
    if (!window->pages().showPage(name, &error))
        qWarning("%s", qPrintable(error));
    return window->pages().page(name);
}

QWidget *nextControl(QWidget *from)
{
    QWidget *w = from->nextInFocusChain();
    while (w != from && (from->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    return w;
}

} // namespace TestSupport
