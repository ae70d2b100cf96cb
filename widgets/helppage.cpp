// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helppage.h"

#include "model/helpcontrols.h"

#include <QPushButton>

void HelpPage::bindControls()
{
    auto *close = findChild<QPushButton *>(QString::fromLatin1(HelpControls::closeButton));
    if (!close)
        qFatal("HelpPage: the close button %s was not built", HelpControls::closeButton);
    // Closes this page only, exactly as its close box does.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}
