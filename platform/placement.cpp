// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QRect>
#include <QScreen>

namespace Placement {

QPoint centred(const QScreen &screen, const QSize &size)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(screen.availableGeometry().center());
    return placed.topLeft();
}

} // namespace Placement
