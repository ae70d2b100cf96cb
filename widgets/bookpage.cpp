// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookpage.h"

#include "messagebox.h"
#include "model/application.h"
#include "model/bookcontrols.h"
#include "model/texts.h"
#include "platform/colors.h"
#include "unitextbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

const char *const greeting = "Xin moi click vao tung ngay de xem theo ngay! Thanks!";

bool classPaletteSet = false;

} // namespace

DayButton::DayButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    if (!classPaletteSet)
        qFatal("DayButton: the class palette is not set yet (ClassPalettes::install)");
}

void DayButton::installClassPalette()
{
    // The palette a button takes from the application, with the day buttons' face.
    QPalette face = QApplication::palette("QAbstractButton");
    face.setColor(QPalette::Button, BookControls::buttonFace.toQColor());
    face.setResolveMask(0); // taken as it is, not as changes to the page's palette
    QApplication::setPalette(face, "DayButton");
    classPaletteSet = true;
}

void BookPage::bindControls()
{
    for (QPushButton *button : findChildren<QPushButton *>(QString::fromLatin1(BookControls::buttonName))) {
        const int index = button->property("index").toInt();
        connect(button, &QPushButton::clicked, this, [this, index] { chooseButton(index); });
        m_buttons << button;
    }
    m_reading = findChild<UniTextBox *>(QString::fromLatin1(BookControls::paneName));
    if (m_buttons.size() != BookControls::buttonCount || !m_reading)
        qFatal("BookPage: %d day buttons and %s reading pane were built, not %d and one", int(m_buttons.size()),
            m_reading ? "a" : "no", BookControls::buttonCount);
}

bool BookPage::load(QString *error)
{
    m_texts.clear();
    for (int pane = 0; pane < Texts::bookPanes; ++pane) {
        // A text that is cut short or not set as the book sets it fails as a missing one does.
        QString what;
        const std::optional<Devotion> devotion = Texts::devotion(pane, &what);
        if (!devotion) {
            if (error)
                *error = tr("Thiếu nội dung của sách Tháng Đức Bà (%1).").arg(what);
            return false;
        }
        m_texts << devotion->text();
    }
    MessageBox::show(
        parentWidget(), QString::fromLatin1(Application::title), QString::fromLatin1(greeting), MessageBox::Icon::None);
    m_reading->setText(m_texts.at(0));
    return true;
}

void BookPage::chooseButton(int index)
{
    if (index < 0 || index >= BookControls::buttonCount)
        return;
    const int pane = index == BookControls::monthButton ? 0 : index + 1;
    m_reading->setText(m_texts.value(pane));
}

void BookPage::keyPressEvent(QKeyEvent *event)
{
    // The buttons are no default buttons, so Enter comes up to the page: it presses the
    // focused button as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (enter && button && m_buttons.contains(button)) {
        button->click();
        return;
    }
    Page::keyPressEvent(event);
}

QString BookPage::storedText(int pane) const
{
    return m_texts.value(pane);
}
