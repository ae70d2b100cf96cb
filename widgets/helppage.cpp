#include "helppage.h"

#include "accessibility.h"
#include "model/abbreviations.h"
#include "model/contact.h"
#include "platform/twips.h"
#include "uniframe.h"
#include "unilabel.h"

#include <QPushButton>

#include <array>

namespace {

constexpr quint32 blue = 0x00FF0000;
constexpr quint32 red = 0x000000FF;
constexpr quint32 magenta = 0x00FF00FF;
constexpr quint32 darkGreen = 0x00004000;
constexpr quint32 buttonFace = 0x8000000Fu;
// The labels' fixed pale beige, not a system colour.
constexpr quint32 paleBeige = 0x00D8E9EC;

const QString crlf = QStringLiteral("\r\n");

struct FrameDef
{
    const char *name;
    const char *caption;
    int left, top, width, height;
    Fonts::Spec font;
    quint32 foreColor;
};

const FrameDef outerFrame {
    "UniFrame1", "Phần mềm Vesperon - Tháng 5/2014", 240, 120, 7095, 8295, {"Times New Roman", 17.25}, blue};
const FrameDef abbreviationFrame {
    "UniFrame3", "Các từ viết tắt:", 900, 2520, 5055, 2895, {"Times New Roman", 12.75, true, false, true}, red};
const FrameDef contactFrame {
    "UniFrame2", "Liên hệ:", 960, 5445, 5055, 2055, {"Times New Roman", 12.75, true, false, true}, red};

constexpr std::array<const char *, 6> usageLines {{
    "Click vào từng ngày bạn sẽ thấy các mục:",
    "     + 5 Phút Lời Chúa; ",
    "     + Các Bài Đọc, Đáp Ca, Alleluia, Bài Phúc Âm; ",
    "     + Hạnh Các Thánh; ",
    "     + Lẽ Sống Mỗi Ngày",
    "     + Sách Tháng Đức Bà",
}};

// What screen readers say for the labels and the button.
const QString usageName = QStringLiteral("Cách dùng");
const QString abbreviationName = QStringLiteral("Các từ viết tắt");
const QString contactName = QStringLiteral("Liên hệ với tác giả");
const Accessibility::Text closeSpoken {
    QStringLiteral("Tavik: đóng trang"), QStringLiteral("Đóng trang chào mừng và liên hệ, như nút đóng cửa sổ.")};

UniFrame *makeFrame(const FrameDef &def, QWidget *parent)
{
    auto *frame = new UniFrame(parent);
    frame->setObjectName(QString::fromLatin1(def.name));
    frame->setGeometry(Twips::rect(def.left, def.top, def.width, def.height));
    frame->setCaption(QString::fromUtf8(def.caption));
    frame->setFontSpec(def.font);
    frame->setForeColor(def.foreColor);
    frame->setBackColor(buttonFace);
    Accessibility::apply(frame, {Accessibility::spoken(frame->caption()), {}});
    return frame;
}

UniLabel *makeLabel(const char *name, const QString &caption, const QRect &twips, const Fonts::Spec &font,
    quint32 foreColor, const Accessibility::Text &spoken, QWidget *parent)
{
    auto *label = new UniLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFontSpec(font);
    label->setForeColor(foreColor);
    label->setBackColor(paleBeige);
    label->setCaption(caption);
    label->place(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    Accessibility::apply(label, spoken);
    return label;
}

} // namespace

QString HelpPage::usageHint()
{
    QStringList lines;
    for (const char *line : usageLines)
        lines << QString::fromUtf8(line);
    return lines.join(crlf);
}

QString HelpPage::abbreviationLines()
{
    QStringList lines;
    for (const Abbreviations::Abbreviation &a : Abbreviations::listed)
        lines << QString::fromUtf8(a.shortForm) + QString(a.blanks, QLatin1Char(' ')) + QString::fromUtf8(a.meaning);
    return lines.join(crlf);
}

QString HelpPage::abbreviationMeanings()
{
    QStringList parts;
    for (const Abbreviations::Abbreviation &a : Abbreviations::listed)
        parts << QStringLiteral("%1 là %2").arg(QString::fromUtf8(a.shortForm), QString::fromUtf8(a.meaning));
    return parts.join(QStringLiteral("; "));
}

QString HelpPage::contactLines()
{
    return QStringList {
        QStringLiteral("%1: %2").arg(QLatin1String(Contact::messengerService), QLatin1String(Contact::messengerHandle)),
        QStringLiteral("Email: %1").arg(QLatin1String(Contact::email)),
        QStringLiteral("%1: %2").arg(QLatin1String(Contact::socialNetwork), QLatin1String(Contact::socialPage)),
        QStringLiteral("Link Update: %1").arg(QLatin1String(Contact::updateSite)),
    }
        .join(crlf);
}

HelpPage::HelpPage(const PageDefinition &definition, QWidget *owner)
    : Page(definition, owner)
{
    UniFrame *outer = makeFrame(outerFrame, this);
    const Fonts::Spec labelFont {"Times New Roman", 12.75};
    makeLabel("UniLabel3", usageHint(), QRect(960, 720, 5295, 1815), labelFont, magenta,
        {usageName, Accessibility::spoken(usageHint())}, outer);
    UniFrame *abbreviationBox = makeFrame(abbreviationFrame, outer);
    makeLabel("UniLabel2", abbreviationLines(), QRect(720, 480, 3615, 2295), labelFont, darkGreen,
        {abbreviationName, abbreviationMeanings()}, abbreviationBox);
    UniFrame *contactBox = makeFrame(contactFrame, outer);
    makeLabel("UniLabel1", contactLines(), QRect(240, 600, 4695, 1335), {"MS Sans Serif", 12}, darkGreen,
        {contactName, QString(contactLines()).replace(crlf, QStringLiteral("; "))}, contactBox);

    auto *close = new QPushButton(QStringLiteral("Tavik"), outer);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(Twips::rect(2760, 7695, 1215, 375));
    close->setAutoDefault(false);
    Accessibility::apply(close, closeSpoken);
    // Closes this page only, exactly as its close box does.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setTabOrderFrom({close});
}
