// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandrunner.h"

#include "messagebox.h"
#include "model/application.h"
#include "model/contact.h"
#include "model/links.h"
#include "pagemanager.h"
#include "platform/linklauncher.h"

#include <QCoreApplication>

CommandRunner::CommandRunner(PageManager &pages, QWidget *owner)
    : m_pages(pages)
    , m_owner(owner)
{
}

bool CommandRunner::run(std::span<const Step> steps) const
{
    QList<PageId> shown; // in the order they must stack, the front one last
    for (const Step &step : steps) {
        QString error;
        if (!runStep(step, &error)) {
            MessageBox::show(m_owner, QString::fromLatin1(Application::title),
                QCoreApplication::translate("Steps", "Không mở được trang này.\r\n%1").arg(error),
                MessageBox::Icon::Warning);
            return false;
        }
        if (step.kind == Step::Kind::ShowPage) {
            shown.removeAll(step.page);
            shown.append(step.page);
        }
    }
    // The window system may map the new pages in any order: once it has shown them, the
    // page shown last must still be in front.
    if (!shown.isEmpty())
        m_pages.restackWhenShown(shown);
    return true;
}

bool CommandRunner::runStep(const Step &step, QString *error) const
{
    switch (step.kind) {
    case Step::Kind::ShowPage:
        return m_pages.showPage(step.page, error);
    case Step::Kind::SetDayCaption:
        // Only a reading page has a day to name; the tables are checked for it.
        if (!PageIds::dayOf(step.page))
            qFatal("CommandRunner: a day caption for %s, which is not a day's reading page",
                qPrintable(PageIds::name(step.page)));
        return m_pages.setCaption(step.page, Steps::dayCaption(PageIds::dayOf(step.page)), error);
    case Step::Kind::OpenLink:
        // A link that cannot be opened is no failure: the browser's answer is not read.
        LinkLauncher::open(Links::url(step.link));
        return true;
    case Step::Kind::ContactBox:
        MessageBox::show(
            m_owner, QString::fromLatin1(Steps::contactTitle), Steps::contactText(), MessageBox::Icon::Information);
        return true;
    case Step::Kind::ThanksBox:
        MessageBox::show(m_owner, QString::fromLatin1(Contact::authorName), QString::fromLatin1(Steps::thanksText),
            MessageBox::Icon::Information);
        return true;
    }
    qFatal("CommandRunner: step kind %d has no meaning", int(step.kind));
}
