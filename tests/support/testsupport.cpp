// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include "model/scripture.h"
#include "platform/clock.h"
#include "platform/contentstore.h"
#include "platform/linklauncher.h"
#include "widgets/classpalettes.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/pagemanager.h"

namespace TestSupport {

namespace {

Recorder &theRecorder()
{
    static Recorder recorder;
    return recorder;
}

void recordBoxes()
{
    MessageBox::setAnswerer([](const MessageBox::Shown &shown) {
        theRecorder().boxes << shown;
        theRecorder().events << QStringLiteral("box:") + shown.title;
    });
}

void recordLinks()
{
    LinkLauncher::setOpener([](const QUrl &url) {
        theRecorder().links << url;
        theRecorder().events << QStringLiteral("link:") + url.toString(QUrl::FullyEncoded);
    });
}

// Qt's message handler takes a plain function: it reaches the counting fixture through here.
Seams *countingSeams = nullptr;

} // namespace

void Recorder::clear()
{
    boxes.clear();
    links.clear();
    events.clear();
}

Recorder &install()
{
    Fonts::registerBundled();
    ClassPalettes::install();
    recordBoxes();
    recordLinks();
    return theRecorder();
}

Seams::Seams()
    : m_recorder(&theRecorder())
{
    // Nothing a test before recorded counts for this one.
    m_recorder->clear();
    recordBoxes();
    recordLinks();
}

Seams::~Seams()
{
    // Back to the default of install(), whatever the test changed.
    recordBoxes();
    recordLinks();
    if (m_today)
        Clock::setToday({});
    if (m_printDialog)
        PagePrinter::setDialog({});
    if (m_messages) {
        qInstallMessageHandler(m_previousHandler);
        countingSeams = nullptr;
    }
}

void Seams::setToday(const QDate &date)
{
    Clock::setToday(date);
    m_today = true;
}

void Seams::answerBoxes(std::function<void(const MessageBox::Shown &)> answer)
{
    MessageBox::setAnswerer(std::move(answer));
}

void Seams::showRealBoxes()
{
    MessageBox::setAnswerer({});
}

void Seams::openLinksOnDesktop()
{
    LinkLauncher::setOpener({});
}

void Seams::redirect(const QString &path, const QString &file)
{
    m_texts.redirect(path, file);
}

void Seams::answerPrintDialog(PagePrinter::Dialog dialog)
{
    PagePrinter::setDialog(std::move(dialog));
    m_printDialog = true;
}

void Seams::countMessages(const QString &part)
{
    m_countedPart = part;
    m_counted = 0;
    countingSeams = this;
    const QtMessageHandler previous = qInstallMessageHandler(countMessage);
    if (!m_messages)
        m_previousHandler = previous;
    m_messages = true;
}

void Seams::countMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (countingSeams && message.contains(countingSeams->m_countedPart))
        ++countingSeams->m_counted;
}

QWidget *control(QWidget *root, const QString &name, int index)
{
    for (QWidget *w : root->findChildren<QWidget *>(name)) {
        const QVariant i = w->property("index");
        if (index == anyIndex || (index == noIndex ? !i.isValid() : i.isValid() && i.toInt() == index))
            return w;
    }
    return nullptr;
}

QString describe(const char *type, const QObject *parent, const QString &name, int index)
{
    QString control = QStringLiteral("%1 \"%2\"").arg(QLatin1String(type), name.isEmpty() ? QStringLiteral("*") : name);
    if (index >= 0)
        control += QStringLiteral("(%1)").arg(index);
    else if (index == noIndex)
        control += QStringLiteral(" outside every control array");
    const QString in = parent
        ? QStringLiteral("%1 \"%2\"").arg(QLatin1String(parent->metaObject()->className()), parent->objectName())
        : QStringLiteral("no window");
    return QStringLiteral("no control %1 in %2").arg(control, in);
}

Page *showPage(FrmThang5 *window, PageId id)
{
    QString error;
    if (!window->pages().showPage(id, &error))
        qWarning("%s", qPrintable(error));
    return window->pages().page(id);
}

QStringList pageNames(const QList<PageId> &pages)
{
    QStringList names;
    for (PageId id : pages)
        names << PageIds::name(id);
    return names;
}

QWidget *nextControl(QWidget *from)
{
    QWidget *w = from->nextInFocusChain();
    while (w != from && (from->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    return w;
}

} // namespace TestSupport
