#include "helppage.h"

#include "helpcontrols.h"

#include <QPushButton>

void HelpPage::bindControls()
{
    auto *close = findChild<QPushButton *>(QString::fromLatin1(HelpControls::closeButton));
    Q_ASSERT(close);
    // Closes this page only, exactly as its close box does.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}
