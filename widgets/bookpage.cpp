#include "bookpage.h"

#include "accessibility.h"
#include "messagebox.h"
#include "model/application.h"
#include "model/texts.h"
#include "platform/colors.h"
#include "platform/twips.h"
#include "pointers.h"
#include "unitextbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// The day buttons: six columns, six rows; neighbours overlap by one pixel.
constexpr int gridLeft = 120;
constexpr int gridTop = 6360;
constexpr int pitchX = 960;
constexpr int pitchY = 360;
constexpr int buttonWidth = 975;
constexpr int buttonHeight = 375;
constexpr int columns = 6;
constexpr int lastRowTop = 8160;
constexpr int day31Left = 4920;
constexpr int monthButtonWidth = 4815;
constexpr quint32 lightGreen = 0x00C0FFC0;

const char *const greeting = "Xin moi click vao tung ngay de xem theo ngay! Thanks!";

QRect buttonRect(int index)
{
    if (index == BookPage::monthButton)
        return Twips::rect(gridLeft, lastRowTop, monthButtonWidth, buttonHeight);
    if (index == BookPage::monthButton - 1)
        return Twips::rect(day31Left, lastRowTop, buttonWidth, buttonHeight);
    return Twips::rect(
        gridLeft + pitchX * (index % columns), gridTop + pitchY * (index / columns), buttonWidth, buttonHeight);
}

QString buttonCaption(int index)
{
    return index == BookPage::monthButton ? QStringLiteral("THÁNG 5") : QStringLiteral("Ngày %1").arg(index + 1);
}

// What screen readers say for a button: the devotion it opens.
Accessibility::Text buttonSpoken(int index)
{
    if (index == BookPage::monthButton)
        return {QStringLiteral("Tháng 5: lời mở đầu Sách Tháng Đức Bà"),
            QStringLiteral("Hiện lời mở đầu của sách trong khung đọc bên phải.")};
    return {QStringLiteral("Ngày %1: bài Sách Tháng Đức Bà ngày %1 tháng 5").arg(index + 1),
        QStringLiteral("Hiện bài đọc kính Đức Mẹ của ngày %1 tháng 5 trong khung đọc bên phải.").arg(index + 1)};
}

} // namespace

DayButton::DayButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    static const bool classPaletteSet = [this] {
        QPalette face = palette();
        face.setColor(QPalette::Button, Colors::fromBgr(lightGreen));
        face.setResolveMask(0); // taken as it is, not as changes to the page's palette
        QApplication::setPalette(face, "DayButton");
        return true;
    }();
    Q_UNUSED(classPaletteSet);
}

BookPage::BookPage(const PageDefinition &definition, QWidget *owner)
    : Page(definition, owner)
{
    for (int i = 0; i < buttonCount; ++i) {
        auto *button = new DayButton(buttonCaption(i), this);
        button->setObjectName(QStringLiteral("CmdLenh"));
        button->setProperty("index", i);
        button->setGeometry(buttonRect(i));
        button->setFont(Fonts::make({"Arial", 9.75}));
        button->setCursor(Pointers::cursor(Pointer::Hand));
        button->setAutoDefault(false);
        Accessibility::apply(button, buttonSpoken(i));
        connect(button, &QPushButton::clicked, this, [this, i] { chooseButton(i); });
        m_buttons << button;
    }

    m_reading = new UniTextBox(this);
    m_reading->setObjectName(QStringLiteral("UniTextBox1"));
    m_reading->setProperty("index", readingPane);
    m_reading->setGeometry(Twips::rect(6000, 0, 8175, 8535));
    m_reading->setFontSpec({"Times New Roman", 12.75});
    m_reading->setColors(0x000000, 0x80000005u);
    m_reading->setScrollBarCode(UniTextBox::scrollBarVertical);
    Accessibility::apply(m_reading, {definition.title, definition.summary});

    QList<QWidget *> order {m_buttons.at(monthButton)};
    for (int i = 0; i < monthButton; ++i)
        order << m_buttons.at(i);
    order << m_reading;
    setTabOrderFrom(order);
}

bool BookPage::load(QString *error)
{
    m_texts.clear();
    for (int pane = 0; pane < Texts::bookPanes; ++pane) {
        const std::optional<QString> text = Texts::book(pane);
        if (!text) {
            if (error)
                *error = tr("Thiếu nội dung của sách Tháng Đức Bà (%1).").arg(Texts::bookPath(pane));
            return false;
        }
        m_texts << *text;
    }
    MessageBox::show(
        parentWidget(), QString::fromLatin1(Application::title), QString::fromLatin1(greeting), MessageBox::Icon::None);
    m_reading->setText(m_texts.at(0));
    return true;
}

void BookPage::chooseButton(int index)
{
    if (index < 0 || index >= buttonCount)
        return;
    const int pane = index == monthButton ? 0 : index + 1;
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
