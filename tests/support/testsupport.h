// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/pageid.h"
#include "textredirects.h"
#include "widgets/messagebox.h"
#include "widgets/pageprinter.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <source_location>

class FrmThang5;
class Page;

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

/**
 * Registers the fonts, sets the class palettes as the main window does, and lets the recorder
 * answer boxes and take links: the default of every test.
 */
Recorder &install();

/**
 * The program's test seams for one test. Made in init() and destroyed in cleanup(), so
 * whatever a test set is back to the default for the next one, even when a check failed
 * half-way: boxes and links recorded, the system clock, the compiled-in texts, the system
 * print dialog and Qt's message handler. A test changes a seam only through here.
 */
class Seams
{
public:
    Seams();
    ~Seams();
    Q_DISABLE_COPY_MOVE(Seams)

    Recorder &recorder() const { return *m_recorder; }

    /** Clock::today() returns \a date until the test ends. */
    void setToday(const QDate &date);
    /** Boxes go to \a answer, which stands for the user closing them, instead of the recorder. */
    void answerBoxes(std::function<void(const MessageBox::Shown &)> answer);
    /** The real modal boxes come up; the test closes them. */
    void showRealBoxes();
    /** Addresses go to the desktop's URL handlers instead of the recorder. */
    void openLinksOnDesktop();
    /**
     * \a path is read from \a file. What was read and reported of it before is forgotten, so
     * the next read, its report and the verses made from it are new.
     */
    void redirect(const QString &path, const QString &file);
    /** \a dialog stands for the system print dialog. */
    void answerPrintDialog(PagePrinter::Dialog dialog);
    /** Every message Qt would log is kept off the log; those containing \a part are counted. */
    void countMessages(const QString &part);
    int countedMessages() const { return m_counted; }

private:
    static void countMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    Recorder *m_recorder;
    bool m_today = false;
    TextRedirects m_texts;
    bool m_printDialog = false;
    bool m_messages = false;
    QtMessageHandler m_previousHandler = nullptr;
    QString m_countedPart;
    int m_counted = 0;
};

/** Index arguments: any control of that name, or one outside every control array. */
inline constexpr int anyIndex = -2;
inline constexpr int noIndex = -1;

/** The child of \a root named \a name with property "index" == \a index, or outside every array. */
QWidget *control(QWidget *root, const QString &name, int index = noIndex);

/** Names a control for a failure message: its type, name and index, and where it was looked for. */
QString describe(const char *type, const QObject *parent, const QString &name, int index);

/**
 * The child of type T of \a parent named \a name (any name when empty): the first one, the
 * one with property "index" == \a index, or with noIndex one outside every control array.
 * When there is none, the current test fails naming the control and nullptr comes back;
 * the caller returns then, which REQUIRE_CHILD does.
 */
template<class T = QWidget>
T *requireChild(const QObject *parent, const QString &name = {}, int index = anyIndex,
    const std::source_location &where = std::source_location::current())
{
    if (parent) {
        for (T *child : parent->findChildren<T *>(name)) {
            const QVariant i = child->property("index");
            if (index == anyIndex || (index == noIndex ? !i.isValid() : i.isValid() && i.toInt() == index))
                return child;
        }
    }
    QTest::qFail(qPrintable(describe(T::staticMetaObject.className(), parent, name, index)), where.file_name(),
        int(where.line()));
    return nullptr;
}

/** How long a test waits for the main window's start-up command after showCentred(). */
inline constexpr int startupTimeoutMs = 5000;

/** Shows a page of \a window's program and returns it; a page that cannot be made is reported. */
Page *showPage(FrmThang5 *window, PageId id);

/** The stored names of \a pages, as the windows' object names read. */
QStringList pageNames(const QList<PageId> &pages);

/** The next control the Tab key reaches from \a from, passing over the inner parts of a control. */
QWidget *nextControl(QWidget *from);

} // namespace TestSupport

/**
 * Declares \a var as TestSupport::requireChild<T>(parent, name[, index]) and ends the
 * test, which has failed naming the control, when there is no such child.
 */
#define REQUIRE_CHILD(T, var, ...)                                                                                     \
    T *const var = TestSupport::requireChild<T>(__VA_ARGS__);                                                          \
    if (!var)                                                                                                          \
    return

/**
 * Waits until \a window (a FrmThang5 shown with showCentred()) has run its start-up
 * command, which comes from the event loop once the window is on screen; fails the test
 * and ends it when that does not happen in time.
 */
#define WAIT_FOR_STARTUP(window) QTRY_VERIFY_WITH_TIMEOUT((window)->hasStartedUp(), TestSupport::startupTimeoutMs)
