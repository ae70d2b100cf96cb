// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "page.h"

#include <QList>

#include <memory>
#include <vector>

// Makes every window's controls from their definitions: the pages and the main window.
namespace PageBuilder {

/** The window of a page, its controls made and in keyboard order, its own controls bound. */
std::unique_ptr<Page> create(const PageDefinition &definition, QWidget *owner);

/**
 * Makes \a controls on \a window in the order of the list, which is the drawing order,
 * each inside the frame it names as parent. Returns them in the same order. \a paneText
 * is what a text pane says that has no words of its own: its page's title and summary.
 */
QList<QWidget *> build(
    const std::vector<ControlDefinition> &controls, QWidget *window, const Accessibility::Text &paneText = {});

} // namespace PageBuilder
