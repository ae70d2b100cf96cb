// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classpalettes.h"

#include "bookpage.h"
#include "model/pagecatalog.h"
#include "unitextbox.h"

#include <QList>

#include <utility>

namespace ClassPalettes {

void install()
{
    static bool installed = false;
    // std::exchange sets the flag and returns its old value, so only the first call goes on and
    // every later call returns at once.
    if (std::exchange(installed, true))
        return;
    // One foreground and drawn background pair per text pane, gathered from the controls of every
    // catalogued page.
    QList<std::pair<Color, Color>> paneColors;
    for (PageId id : PageCatalog::ids()) {
        for (const ControlDefinition &c : PageCatalog::find(id)->controls) {
            if (c.kind == ControlKind::TextPane)
                paneColors.append({c.foreColor, c.backColor.drawn()});
        }
    }
    UniTextBox::installClassPalettes(paneColors);
    DayButton::installClassPalette();
}

} // namespace ClassPalettes
