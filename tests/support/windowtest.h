// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testsupport.h"
#include "widgets/frmthang5.h"

#include <QDate>
#include <QObject>

#include <optional>

namespace TestSupport {

// The fixture of the tests that open pages from the shown main window. The date is
// outside May, so nothing opens at start-up; the seams and the window are made afresh
// in init() and dropped in cleanup(), so no test sees what another left behind.
class WindowTest : public QObject
{
protected:
    /** From initTestCase(). */
    void installSeams() { m_recorder = &install(); }
    /** From init(). */
    void openWindow()
    {
        m_seams.emplace();
        m_seams->setToday(QDate(2014, 6, 1));
        m_window = new FrmThang5;
        m_window->showCentred();
        m_recorder->clear();
    }
    /** From cleanup(). */
    void closeWindow()
    {
        delete m_window;
        m_window = nullptr;
        m_seams.reset();
    }
    Page *show(PageId id) { return showPage(m_window, id); }

    std::optional<Seams> m_seams;
    Recorder *m_recorder = nullptr;
    FrmThang5 *m_window = nullptr;
};

} // namespace TestSupport
