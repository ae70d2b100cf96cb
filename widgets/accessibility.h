#pragma once

#include "model/controltypes.h"
#include "model/spokentext.h"

#include <QString>

class QWidget;

// What screen readers say for a control: its name and, where it helps, a description
// of what it holds or does. Every window gives its controls these through apply(), the
// one place they are set.
namespace Accessibility {

/** Gives \a control its accessible name and description; an empty part is left unset. */
void apply(QWidget *control, const Text &text);

} // namespace Accessibility
