// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/memory.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Memory::returnLargeBlocks();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesperon"));
    // Lets the desktop match the window to the installed menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("vesperon"));
    Fonts::registerBundled();
    FrmThang5 window;
    window.showCentred();
    return app.exec();
}
