// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "page.h"

// The welcome, help and contact page (its controls in helpcontrols.h): its button closes it.
class HelpPage : public Page
{
    Q_OBJECT

public:
    using Page::Page;

    void bindControls() override;
};
