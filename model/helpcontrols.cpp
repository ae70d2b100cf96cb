// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpcontrols.h"

#include "abbreviations.h"
#include "contact.h"
#include "controlfactory.h"
#include "spokentext.h"
#include "tablecolors.h"

#include <QRect>
#include <QStringList>

#include <array>

namespace HelpControls {

namespace {

using namespace TableColors;

// The labels' fixed pale beige, not a system colour.
constexpr Color paleBeige = Color::bgr(0xD8E9EC);

// Text font of the usage and abbreviation labels; the contact label is given its own font in
// controls().
constexpr Fonts::Spec labelFont {"Times New Roman", 12.75};
// Caption font of the two inner frames, the abbreviations box and the contact box.
constexpr Fonts::Spec boxTitleFont {"Times New Roman", 12.75, true, false, true};

// Line separator of every multi-line caption built here; the spoken contact text swaps it for ";
// ".
const QString crlf = QStringLiteral("\r\n");

// The usage hint's lines as UTF-8; usageHint() converts and joins them again on each call.
constexpr std::array<const char *, 6> usageLines {{
    "Click vào từng ngày bạn sẽ thấy các mục:",
    "     + 5 Phút Lời Chúa; ",
    "     + Các Bài Đọc, Đáp Ca, Alleluia, Bài Phúc Âm; ",
    "     + Hạnh Các Thánh; ",
    "     + Lẽ Sống Mỗi Ngày",
    "     + Sách Tháng Đức Bà",
}};

// A frame placed at the given twips with the button-face background; an empty parent leaves it at
// the page's top level, as the outer frame is.
ControlDefinition frame(const char *name, const QString &parent, const QString &caption, QRect twips,
    const Fonts::Spec &font, Color foreColor)
{
    ControlDefinition c = ControlFactory::placed(ControlKind::Frame, name, twips);
    c.parent = parent;
    c.caption = caption;
    c.font = font;
    c.foreColor = foreColor;
    c.backColor = Color::System::ButtonFace;
    return c;
}

// Every label made here gets the pale beige background, whatever its text colour; the parent name
// is taken as Latin-1.
ControlDefinition label(const char *name, const char *parent, const QString &caption, QRect twips,
    const Fonts::Spec &font, Color foreColor, const Accessibility::Text &spoken)
{
    ControlDefinition c = ControlFactory::label(name, twips, caption, font, foreColor, paleBeige);
    c.parent = QString::fromLatin1(parent);
    c.spoken = spoken;
    return c;
}

} // namespace

QString usageHint()
{
    QStringList lines;
    for (const char *line : usageLines)
        lines << QString::fromUtf8(line);
    return lines.join(crlf);
}

// Each line is the short form, a.blanks spaces, then the meaning; for instance "Th." with blanks 3
// and meaning "Thánh" gives "Th.   Thánh".
QString abbreviationLines()
{
    QStringList lines;
    for (const Abbreviations::Abbreviation &a : Abbreviations::listed)
        lines << QString::fromUtf8(a.shortForm) + QString(a.blanks, QLatin1Char(' ')) + QString::fromUtf8(a.meaning);
    return lines.join(crlf);
}

QString abbreviationMeanings()
{
    QStringList parts;
    for (const Abbreviations::Abbreviation &a : Abbreviations::listed)
        parts << QStringLiteral("%1 là %2").arg(QString::fromUtf8(a.shortForm), QString::fromUtf8(a.meaning));
    return parts.join(QStringLiteral("; "));
}

// Four lines in fixed order: messenger, email, social page, update site.
QString contactLines()
{
    return QStringList {
        QStringLiteral("%1: %2").arg(QLatin1String(Contact::messengerService), QLatin1String(Contact::messengerHandle)),
        QStringLiteral("Email: %1").arg(QLatin1String(Contact::email)),
        QStringLiteral("%1: %2").arg(QLatin1String(Contact::socialNetwork), QLatin1String(Contact::socialPage)),
        QStringLiteral("Link Update: %1").arg(QLatin1String(Contact::updateSite)),
    }
        .join(crlf);
}

// The outer frame comes first and each inner frame comes before its label, so every parent named
// here is already in the list when its child follows.
std::vector<ControlDefinition> controls()
{
    // The same name is passed to the first frame below; the inner frames and the button refer to
    // it as their parent, so the two must stay equal.
    const QString outer = QStringLiteral("UniFrame1");
    std::vector<ControlDefinition> result;
    result.push_back(frame("UniFrame1", {}, QStringLiteral("Phần mềm Vesperon - Tháng 5/2014"),
        QRect(240, 120, 7095, 8295), {"Times New Roman", 17.25}, blue));
    result.push_back(label("UniLabel3", "UniFrame1", usageHint(), QRect(960, 720, 5295, 1815), labelFont, magenta,
        {QStringLiteral("Cách dùng"), Accessibility::spoken(usageHint())}));
    result.push_back(
        frame("UniFrame3", outer, QStringLiteral("Các từ viết tắt:"), QRect(900, 2520, 5055, 2895), boxTitleFont, red));
    result.push_back(label("UniLabel2", "UniFrame3", abbreviationLines(), QRect(720, 480, 3615, 2295), labelFont,
        darkGreen, {QStringLiteral("Các từ viết tắt"), abbreviationMeanings()}));
    result.push_back(
        frame("UniFrame2", outer, QStringLiteral("Liên hệ:"), QRect(960, 5445, 5055, 2055), boxTitleFont, red));
    // The spoken text is a copy with CR LF turned into "; ", because replace changes the string it
    // is called on; the caption keeps its line breaks.
    result.push_back(
        label("UniLabel1", "UniFrame2", contactLines(), QRect(240, 600, 4695, 1335), {"MS Sans Serif", 12}, darkGreen,
            {QStringLiteral("Liên hệ với tác giả"), QString(contactLines()).replace(crlf, QStringLiteral("; "))}));

    ControlDefinition close = ControlFactory::button(ControlKind::Button, closeButton, {2760, 7695, 1215, 375},
        QStringLiteral("Tavik"),
        {QStringLiteral("Tavik: đóng trang"), QStringLiteral("Đóng trang chào mừng và liên hệ, như nút đóng cửa sổ.")});
    // ControlFactory::button takes no parent, so the button is put into the outer frame
    // afterwards.
    close.parent = outer;
    result.push_back(close);
    return result;
}

} // namespace HelpControls
