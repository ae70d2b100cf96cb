#include "unitextbox.h"

#include "colors.h"

#include <QApplication>
#include <QScrollBar>

namespace {

constexpr quint32 usualFore = 0x000000;
constexpr quint32 usualBack = Colors::windowBackground;

QPalette withColors(QPalette pal, quint32 foreBgr, quint32 backBgr)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, Colors::fromBgr(foreBgr));
        pal.setColor(group, QPalette::Base, Colors::fromBgr(backBgr));
    }
    return pal;
}

} // namespace

UniTextBox::UniTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
    setLocked(true);
    setBorderStyle(borderSunken);
}

QString UniTextBox::text() const
{
    if (isReadOnly())
        return m_text;
    QString current = toPlainText();
    current.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return current;
}

void UniTextBox::setText(const QString &text)
{
    m_text = text;
    QString shown = text;
    // The document keeps one block per paragraph; CR LF and a lone LF both end one.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A text that ends with a line break does not show an empty line after it.
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    setPlainText(shown);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void UniTextBox::setFontSpec(const Fonts::Spec &spec)
{
    setFont(Fonts::make(spec));
}

void UniTextBox::setColors(quint32 foreBgr, quint32 backBgr)
{
    // The style caches scroll-bar pixmaps by palette, and a palette given to a widget
    // becomes a copy of its own, with its scroll bars' copies under it: each open would
    // add cache entries that are never used again. Panes in the usual colours take them
    // from the class palette instead, one palette shared by all of them for the whole run.
    static const bool classPaletteSet = [this] {
        QPalette usual = withColors(palette(), usualFore, usualBack);
        usual.setResolveMask(0); // taken as it is, not as changes to the window's palette
        QApplication::setPalette(usual, "UniTextBox");
        return true;
    }();
    Q_UNUSED(classPaletteSet);
    if (foreBgr == usualFore && backBgr == usualBack && !testAttribute(Qt::WA_SetPalette))
        return;
    setPalette(withColors(palette(), foreBgr, backBgr));
}

void UniTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // Read-only, yet the reader can still select and copy with mouse and keyboard.
    setTextInteractionFlags(
        locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard : Qt::TextEditorInteraction);
    setFocusPolicy(Qt::StrongFocus);
}

void UniTextBox::setScrollBarCode(int code)
{
    m_scrollBar = code;
    setVerticalScrollBarPolicy(code == scrollBarVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void UniTextBox::setBorderStyle(int code)
{
    m_borderStyle = code;
    if (code == borderSingle) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
}
