// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/controltypes.h"
#include "model/spokentext.h"

#include <QString>

#include <functional>

class QWidget;

// What screen readers say for a control: its name and, where it helps, a description
// of what it holds or does. Every window gives its controls these through apply(), the
// one place they are set.
namespace Accessibility {

/** Gives \a control its accessible name and description; an empty part is left unset. */
void apply(QWidget *control, const Text &text);

/**
 * Gives \a control the text \a make returns, made when a screen reader (or a test) first
 * reads it, or at once while one is listening: a window of many plain controls starts
 * without working out what each says. For plain controls (Qt gives them its plain widget
 * interface), before they are shown.
 */
void applyWhenAsked(QWidget *control, std::function<Text()> make);

} // namespace Accessibility
