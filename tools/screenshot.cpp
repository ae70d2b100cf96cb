// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders a window of the program to a PNG file, offscreen, for the README and for
// visual review:
//   screenshot [--date YYYY-MM-DD] [--page NAME] [--button N] out.png
// Without --page it renders the main window; --button presses a book page button first.

#include "platform/clock.h"
#include "platform/linklauncher.h"
#include "widgets/bookpage.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/messagebox.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

namespace {
constexpr int startupTimeoutMs = 5000;
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"date", "Start-up date (default 1 June 2014: no page opens).", "date", "2014-06-01"});
    parser.addOption({"page", "Page to render instead of the main window.", "name"});
    parser.addOption({"button", "Book page button to press before rendering.", "index"});
    parser.addPositionalArgument("out", "PNG file to write.");
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    Fonts::registerBundled();
    MessageBox::setAnswerer([](const MessageBox::Shown &) {});
    LinkLauncher::setOpener([](const QUrl &) {});
    Clock::setToday(QDate::fromString(parser.value("date"), Qt::ISODate));

    FrmThang5 window;
    window.showCentred();
    // In May the start-up day's pages open from the event loop once the window is on
    // screen: let them open before a page is chosen and the picture taken.
    QEventLoop startup;
    QObject::connect(&window, &FrmThang5::startedUp, &startup, &QEventLoop::quit);
    QTimer::singleShot(startupTimeoutMs, &startup, &QEventLoop::quit);
    if (!window.hasStartedUp())
        startup.exec();
    if (!window.hasStartedUp()) {
        QTextStream(stderr) << "the main window's start-up did not come\n";
        return 1;
    }
    QWidget *target = &window;
    if (parser.isSet("page")) {
        QString error;
        const std::optional<PageId> page = PageIds::fromName(parser.value("page"), &error);
        if (!page || !window.pages().showPage(*page, &error)) {
            QTextStream(stderr) << error << '\n';
            return 1;
        }
        target = window.pages().page(*page);
        if (parser.isSet("button")) {
            if (auto *book = qobject_cast<BookPage *>(target))
                book->chooseButton(parser.value("button").toInt());
        }
    }
    QApplication::processEvents();
    if (!target->grab().save(parser.positionalArguments().constFirst())) {
        QTextStream(stderr) << "cannot write " << parser.positionalArguments().constFirst() << '\n';
        return 1;
    }
    return 0;
}
