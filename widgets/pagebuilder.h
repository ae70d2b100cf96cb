#pragma once

#include "page.h"

#include <memory>

// Makes the window of a page from its definition, with every control in tab order.
namespace PageBuilder {

std::unique_ptr<Page> create(const PageDefinition &definition, QWidget *owner);

/**
 * What screen readers say for a control of \a page: a text pane carries the page's title
 * and what it holds, a picture what it shows, a label its caption.
 */
Accessibility::Text spokenText(const PageDefinition &page, const ControlDefinition &control);

/** One control of a definition, placed on \a parent. */
QWidget *createControl(const ControlDefinition &control, QWidget *parent);

} // namespace PageBuilder
