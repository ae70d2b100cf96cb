#include "pagebuilder.h"

#include "bookpage.h"
#include "helppage.h"
#include "platform/accessibility.h"
#include "platform/contentstore.h"
#include "platform/shapes.h"
#include "platform/twips.h"
#include "platform/unilabel.h"
#include "platform/unitextbox.h"

namespace PageBuilder {

Accessibility::Text spokenText(const PageDefinition &page, const ControlDefinition &control)
{
    switch (control.kind) {
    case ControlKind::TextPane:
        return {page.title, page.summary};
    case ControlKind::Picture:
        return control.shows;
    case ControlKind::Label:
        return {Accessibility::spoken(control.caption), {}};
    }
    return {};
}

QWidget *createControl(const ControlDefinition &c, QWidget *parent)
{
    const QRect rect = Twips::rect(c.left, c.top, c.width, c.height);
    switch (c.kind) {
    case ControlKind::TextPane: {
        UniTextBox *pane = UniTextBox::hasUsualColors(c.foreColor, c.backColor)
            ? new UniTextBox(parent)
            : new TintedTextBox(c.foreColor, c.backColor, parent);
        pane->setObjectName(c.name);
        pane->setGeometry(rect);
        pane->setFontSpec(c.font);
        pane->setColors(c.foreColor, c.backColor);
        pane->setBorderStyle(c.borderStyle);
        pane->setScrollBarCode(c.scrollBar);
        return pane;
    }
    case ControlKind::Picture: {
        auto *box = new PictureBox(parent);
        box->setObjectName(c.name);
        box->setGeometry(rect);
        box->setBorder(c.pictureBorder);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setPicture(ContentStore::pixmap(c.picture));
        if (c.autoSize)
            box->fitToPicture();
        return box;
    }
    case ControlKind::Label: {
        auto *label = new UniLabel(parent);
        label->setObjectName(c.name);
        label->setFontSpec(c.font);
        label->setForeColor(c.foreColor);
        label->setBackColor(c.backColor);
        label->setBorderStyle(c.borderStyle);
        label->setAlignmentCode(c.alignment);
        label->setCaption(c.caption);
        label->place(rect);
        return label;
    }
    }
    return nullptr;
}

std::unique_ptr<Page> create(const PageDefinition &definition, QWidget *owner)
{
    switch (definition.kind) {
    case PageKind::Help:
        return std::make_unique<HelpPage>(definition, owner);
    case PageKind::Book:
        return std::make_unique<BookPage>(definition, owner);
    case PageKind::Reading:
        break;
    }
    auto page = std::make_unique<Page>(definition, owner);
    QList<QWidget *> order;
    for (const ControlDefinition &c : definition.controls) {
        QWidget *w = createControl(c, page.get());
        Accessibility::apply(w, spokenText(definition, c));
        // Labels take no keyboard focus; panes and picture boxes do.
        if (c.kind != ControlKind::Label)
            order << w;
    }
    page->setTabOrderFrom(order);
    return page;
}

} // namespace PageBuilder
