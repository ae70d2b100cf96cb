// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/steps.h"

#include <span>

class PageManager;
class QWidget;

// Carries out the steps of a command on the program's pages, the browser and message
// boxes, in order. Every command of the main window runs through one runner.
class CommandRunner
{
public:
    /** Pages open through \a pages; message boxes are modal to \a owner. */
    CommandRunner(PageManager &pages, QWidget *owner);

    /**
     * Runs \a steps in order. Returns false when a step failed; the reader has then been
     * shown a message box that names the failure, and the steps after it did not run.
     */
    bool run(std::span<const Step> steps) const;

private:
    bool runStep(const Step &step, QString *error) const;

    PageManager &m_pages;
    QWidget *m_owner;
};
