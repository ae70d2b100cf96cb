#pragma once

#include "platform/accessibility.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/pointers.h"

#include <QtCore/qnamespace.h>

// The typed properties of a control definition, free of any widget: what the tables
// of every window are written in and what the builder gives the controls.

// A control's edge. A label or picture draws Single as a one-pixel line; a text pane
// draws Sunken as the usual two-pixel well.
enum class Border { None, Single, Sunken };

enum class ScrollBars { None, Vertical };

// The place of a control in a control array: the controls of one name tell apart by it.
inline constexpr int noIndex = -1;

// Where a label's text sits when nothing else is said.
inline constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
