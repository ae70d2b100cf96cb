#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "platform/memory.h"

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
