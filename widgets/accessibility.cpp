#include "accessibility.h"

#include <QWidget>

namespace Accessibility {

void apply(QWidget *control, const Text &text)
{
    if (!text.name.isEmpty())
        control->setAccessibleName(text.name);
    if (!text.description.isEmpty())
        control->setAccessibleDescription(text.description);
}

} // namespace Accessibility
