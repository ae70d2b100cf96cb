// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/controltypes.h"

#include <QFont>
#include <QString>

// The windows name the classic desktop faces (Arial, Times New Roman, Tahoma,
// MS Sans Serif). The program carries openly licensed faces with the same metrics
// and maps those names onto them, so text is drawn and wrapped alike everywhere.
namespace Fonts {

/** Registers the bundled faces and the name mapping; call once after QApplication exists. */
void registerBundled();

/** The font a layout table describes, with fractional point sizes kept (9.75, 12.75...). */
QFont make(const Spec &spec);

/** The face a classic name is drawn with, e.g. "Liberation Sans" for "Arial". */
QString substituteFor(const QString &face);

} // namespace Fonts
