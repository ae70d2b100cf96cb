// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unitextbox.h"

#include "fonts.h"

#include "platform/colors.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHash>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr Color usualFore = Color::bgr(0x000000);
constexpr Color usualBack = Color::System::WindowBackground;

// The colours of the class palettes, once they are set.
bool classPalettesSet = false;
std::pair<Color, Color> tintedClassColors {usualFore, usualBack};

// The text as the document holds it: one block per paragraph, where CR LF and a lone LF
// both end one, and no empty line after a text that ends with a line break. Stored texts
// come from caches kept for the whole run, so a page opened again hands its pane the very
// same string: its shown form is made once and kept beside it.
QString shownForm(const QString &text)
{
    struct Kept
    {
        QString text; // held, so that its buffer stays this text's for as long as it is kept
        QString shown;
    };
    static QHash<const QChar *, Kept> kept;
    constexpr qsizetype keptAtMost = 256; // the program has fewer texts; others made in tests pass through
    if (const auto it = kept.constFind(text.constData());
        it != kept.constEnd() && it->text.isSharedWith(text) && it->text.size() == text.size())
        return it->shown;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    if (text.isDetached()) // no cache holds it
        return shown;
    if (kept.size() >= keptAtMost)
        kept.clear();
    kept.insert(text.constData(), {text, shown});
    return shown;
}

QPalette withColors(QPalette pal, Color fore, Color back)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, fore.toQColor());
        pal.setColor(group, QPalette::Base, back.toQColor());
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
    // Locked: read-only, yet the reader can still select and copy with mouse and keyboard.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setBorder(Border::Sunken);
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
    const QString shown = shownForm(text);
    m_text = text;
    setPlainText(shown);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void UniTextBox::setFontSpec(const Fonts::Spec &spec)
{
    m_definedFont = Fonts::make(spec);
    m_textSize = normalTextSize;
    setFont(m_definedFont);
}

void UniTextBox::enlargeText()
{
    const auto next = std::upper_bound(textSizeSteps.begin(), textSizeSteps.end(), m_textSize);
    if (next != textSizeSteps.end())
        setTextSizePercent(*next);
}

void UniTextBox::shrinkText()
{
    const auto below = std::lower_bound(textSizeSteps.begin(), textSizeSteps.end(), m_textSize);
    if (below != textSizeSteps.begin())
        setTextSizePercent(*std::prev(below));
}

void UniTextBox::resetTextSize()
{
    setTextSizePercent(normalTextSize);
}

void UniTextBox::setTextSizePercent(int percent)
{
    if (percent == m_textSize)
        return;
    const int top = topLinePosition();
    m_textSize = percent;
    QFont sized = m_definedFont;
    sized.setPointSizeF(m_definedFont.pointSizeF() * percent / normalTextSize);
    setFont(sized);
    showAtTop(top);
}

int UniTextBox::topLinePosition() const
{
    // With wrapping the scroll bar counts visual lines: its value less the first line
    // of the top block is the line of that block shown at the top.
    const QTextBlock block = firstVisibleBlock();
    if (!block.isValid())
        return 0;
    const QTextLine line = block.layout()->lineAt(verticalScrollBar()->value() - block.firstLineNumber());
    return block.position() + (line.isValid() ? line.textStart() : 0);
}

void UniTextBox::showAtTop(int position)
{
    QTextDocument *doc = document();
    const QTextBlock target = doc->findBlock(position);
    if (!target.isValid())
        return;
    // Lines are counted only for blocks that have been laid out at the new size: lay out
    // every block, so the scroll bar's range and the target's line number are true.
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
        doc->documentLayout()->blockBoundingRect(b);
    const QTextLine line = target.layout()->lineForTextPosition(position - target.position());
    verticalScrollBar()->setValue(target.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
}

void UniTextBox::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        m_wheelAngle = 0;
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // One step for each notch (120 eighths of a degree); fine-grained wheels add up to one.
    constexpr int notch = 120;
    m_wheelAngle += event->angleDelta().y();
    for (; m_wheelAngle >= notch; m_wheelAngle -= notch)
        enlargeText();
    for (; m_wheelAngle <= -notch; m_wheelAngle += notch)
        shrinkText();
    event->accept();
}

QMenu *UniTextBox::makeContextMenu(const QPoint &pos)
{
    QMenu *menu = createStandardContextMenu(pos);
    menu->setObjectName(QStringLiteral("UniTextBoxMenu"));
    menu->addSeparator();
    QAction *print = menu->addAction(tr("In"));
    print->setObjectName(QStringLiteral("PrintAction"));
    connect(print, &QAction::triggered, this, &UniTextBox::printRequested);
    return menu;
}

void UniTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void UniTextBox::setColors(Color fore, Color back)
{
    // The style caches scroll-bar pixmaps by palette, and a palette given to a widget
    // becomes a copy of its own, with its scroll bars' copies under it: each open would
    // add cache entries that are never used again. Panes in the colours of their class
    // take them from the class palette instead, one palette shared by all of them.
    if (!classPalettesSet)
        qFatal("UniTextBox::setColors: the class palettes are not set yet (ClassPalettes::install)");
    if (!testAttribute(Qt::WA_SetPalette) && classColors() == std::pair {fore, back})
        return; // the class palette shows them (once the pane is polished)
    setPalette(withColors(palette(), fore, back));
}

bool UniTextBox::hasUsualColors(Color fore, Color back)
{
    return fore == usualFore && back == usualBack;
}

void UniTextBox::installClassPalettes(const QList<std::pair<Color, Color>> &paneColors)
{
    const QPalette base = QApplication::palette();
    QPalette usual = withColors(base, usualFore, usualBack);
    usual.setResolveMask(0); // taken as it is, not as changes to the window's palette
    QApplication::setPalette(usual, "UniTextBox");
    const auto tinted = std::find_if(paneColors.begin(), paneColors.end(),
        [](const std::pair<Color, Color> &colors) { return !hasUsualColors(colors.first, colors.second); });
    if (tinted != paneColors.end()) {
        tintedClassColors = *tinted;
        QPalette palette = withColors(base, tinted->first, tinted->second);
        palette.setResolveMask(0);
        QApplication::setPalette(palette, "TintedTextBox");
    }
    classPalettesSet = true;
}

void UniTextBox::setScrollBars(ScrollBars scrollBars)
{
    m_scrollBars = scrollBars;
    setVerticalScrollBarPolicy(scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void UniTextBox::setBorder(Border border)
{
    m_border = border;
    switch (border) {
    case Border::Single:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case Border::Sunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        break;
    case Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    }
}

std::pair<Color, Color> UniTextBox::classColors() const
{
    return {usualFore, usualBack};
}

TintedTextBox::TintedTextBox(Color fore, Color back, QWidget *parent)
    : UniTextBox(parent)
{
    // Panes in other colours than the class palette's get a palette of their own.
    setColors(fore, back);
}

std::pair<Color, Color> TintedTextBox::classColors() const
{
    return tintedClassColors;
}
