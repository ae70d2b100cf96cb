#include "helppage.h"

#include "model/helpcontrols.h"
#include "accessibility.h"
#include "model/abbreviations.h"
#include "model/contact.h"
#include "platform/twips.h"
#include "uniframe.h"
#include "unilabel.h"

#include <QPushButton>

void HelpPage::bindControls()
{
    auto *close = findChild<QPushButton *>(QString::fromLatin1(HelpControls::closeButton));
    Q_ASSERT(close);
    // Closes this page only, exactly as its close box does.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}
