// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagecatalog.h"

#include "bookcontrols.h"
#include "calendar.h"
#include "helpcontrols.h"
#include "pageid.h"
#include "tablecolors.h"

namespace PageCatalog {

namespace {

// The day pages take dayIcon, topicPage gives every other page crossIcon, and the help page then
// swaps in helpIcon.
const QString dayIcon = QStringLiteral(":/content/images/day-icon.ico");
const QString crossIcon = QStringLiteral(":/content/images/cross-icon.ico");
const QString helpIcon = QStringLiteral(":/content/images/help-icon.ico");

using namespace TableColors;

// Every pane starts as "UniTextBox1" in Times New Roman 12.75 with a sunken border and a vertical
// scroll bar. Callers change the name, font, scroll bars, border or colours on the returned copy.
// Its index stays noIndex, so it is not part of a control array.
ControlDefinition textPane(int left, int top, int width, int height)
{
    ControlDefinition c;
    c.kind = ControlKind::TextPane;
    c.name = QStringLiteral("UniTextBox1");
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.font = Fonts::Spec {"Times New Roman", 12.75};
    c.border = Border::Sunken;
    c.scrollBars = ScrollBars::Vertical;
    return c;
}

// What each picture shows, as screen readers say it.
const Accessibility::Text monthOfMaryShows {QStringLiteral("Tranh Tháng Hoa kính Đức Mẹ"),
    QStringLiteral("Đức Mẹ dang rộng hai tay, đầu đội triều thiên mười hai ngôi sao, đứng trên thảm hoa; "
                   "hai thiếu nữ mặc áo dài dâng hoa kính Mẹ.")};
const Accessibility::Text intentionsShows {QStringLiteral("Tranh ý cầu nguyện"),
    QStringLiteral("Trái đất dưới ngôi sao của Đức Maria, Ngôi Sao Truyền Giáo; một ăng-ten phát sóng; "
                   "thập giá và chim bồ câu của sứ vụ truyền giáo.")};
const Accessibility::Text familyYearShows {QStringLiteral("Biểu trưng Năm Tân Phúc-Âm-Hóa Đời Sống Gia Đình"),
    QStringLiteral("Cha, mẹ và con dưới thập giá trong mái nhà hình trái tim; chim bồ câu bay phía trên; "
                   "cuốn Sách Lời Chúa mở ra.")};
const Accessibility::Text apostlesShows {QStringLiteral("Tranh hai Thánh Tông Đồ"),
    QStringLiteral("Thánh Philipphê cầm cây gậy thánh giá và Thánh Giacôbê Hậu cầm chiếc chày của thợ dệt vải.")};
const Accessibility::Text fatimaShows {QStringLiteral("Tranh Đức Mẹ Fatima"),
    QStringLiteral("Đức Mẹ Fatima hiện ra trên cây sồi xanh; ba trẻ Lucia, Phanxicô và Giaxinta quỳ cầu nguyện.")};
const Accessibility::Text ascensionShows {QStringLiteral("Tranh Lễ Thăng Thiên"),
    QStringLiteral("Chúa Kitô trong vinh quang ngự trên đám mây; Đức Maria và các tông đồ đứng trên núi Ô-liu.")};
const Accessibility::Text visitationShows {QStringLiteral("Tranh Đức Mẹ Thăm Viếng"),
    QStringLiteral("Đức Maria và bà Isave ôm nhau trước nhà ông Dacaria, trong khung tranh màu xám.")};
const Accessibility::Text bookShows {QStringLiteral("Tranh Đức Mẹ bồng Chúa Hài Đồng"),
    QStringLiteral("Đức Mẹ đội triều thiên ngự trên ngai, bồng Chúa Hài Đồng, với hai thiên thần và hai thiên thần "
                   "nhỏ dưới vòm hoa hồng.")};

// Every picture is named "Picture1". The resource path goes through fromLatin1, so it must be
// plain ASCII. With autoSize the box grows to its picture instead of keeping width and height. The
// shows text becomes what screen readers say for the picture.
ControlDefinition pictureBox(int left, int top, int width, int height, const char *picture, Border border,
    bool autoSize, const Accessibility::Text &shows)
{
    ControlDefinition c;
    c.kind = ControlKind::Picture;
    c.name = QStringLiteral("Picture1");
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.picture = QString::fromLatin1(picture);
    c.border = border;
    c.autoSize = autoSize;
    c.spoken = shows;
    return c;
}

// Setting day makes the page take its text from that day's texts. The summary is filled with the
// day, then Calendar's month and year, so day 3 reads "... của ngày 3 tháng …".
PageDefinition dayPage(int day)
{
    PageDefinition p;
    p.id = PageIds::day(day);
    p.clientWidth = 7920;
    p.clientHeight = 9450;
    p.icon = dayIcon;
    p.day = day;
    p.title = Calendar::dayTitle(day, Calendar::DayDigits::AsIs);
    p.summary = QStringLiteral("Các bài đọc Thánh Lễ, 5 phút Lời Chúa, hạnh các thánh, lẽ sống mỗi ngày và bài "
                               "Sách Tháng Đức Bà của ngày %1 tháng %2 năm %3.")
                    .arg(day)
                    .arg(Calendar::month)
                    .arg(Calendar::year);
    // The pane is 7935 by 9495 twips against a 7920 by 9450 client area, so it runs 15 and 45
    // twips past the right and bottom edges and hides the window's own face.
    ControlDefinition pane = textPane(0, 0, 7935, 9495);
    // Two day pages were laid out with a differently named pane.
    if (day == 1 || day == 6)
        pane.name = QStringLiteral("r");
    // The pane is the page's only control.
    p.controls.push_back(pane);
    return p;
}

// This sets only what all topic pages share. The back colour stays the dialog face and the kind
// stays Reading unless the caller changes them. The icon is crossIcon until the caller replaces
// it.
PageDefinition topicPage(
    PageId id, const QString &caption, int width, int height, const QString &title, const QString &summary)
{
    PageDefinition p;
    p.id = id;
    p.caption = caption;
    p.title = title;
    p.summary = summary;
    p.clientWidth = width;
    p.clientHeight = height;
    p.icon = crossIcon;
    return p;
}

// The pages go in this order: days 1 to Calendar::days, the topic pages in the order below, then
// the book and the help page. ids() returns this order, and find() searches in it. Each page is
// built in its own braces, so the names p and pane can be reused.
std::vector<PageDefinition> build()
{
    std::vector<PageDefinition> pages;
    for (int day = 1; day <= Calendar::days; ++day)
        pages.push_back(dayPage(day));

    {
        // The pane fills the left half and the picture the right; the picture starts at 6720,
        // overlapping the pane's right edge at 6735 by 15 twips. The greeting sits below the
        // picture, whose bottom is 7575, and ends at 7680 + 1080 = 8760, inside the 8910 client
        // height.
        PageDefinition p = topicPage(PageId::MonthOfMary, QStringLiteral("Tháng 5"), 13455, 8910,
            QStringLiteral("Tháng 5, Tháng Hoa kính Đức Mẹ"), QStringLiteral("Bài về tháng Hoa dâng kính Đức Mẹ."));
        p.backColor = yellow;
        p.controls.push_back(textPane(0, 0, 6735, 8895));
        p.controls.push_back(pictureBox(
            6720, 0, 6735, 7575, ":/content/images/month-of-mary.gif", Border::None, false, monthOfMaryShows));
        ControlDefinition greeting;
        greeting.kind = ControlKind::Label;
        greeting.name = QStringLiteral("UniLabel1");
        greeting.left = 6840;
        greeting.top = 7680;
        greeting.width = 6615;
        greeting.height = 1080;
        greeting.caption = QStringLiteral("AVE MARIA! Con dâng lời chào Mẹ!");
        greeting.font = Fonts::Spec {"Times New Roman", 18, true};
        greeting.foreColor = red;
        greeting.backColor = yellow;
        greeting.alignment = Qt::AlignCenter;
        p.controls.push_back(greeting);
        pages.push_back(p);
    }
    {
        // The picture fills the top, from 120 to 5020, and the pane sits below it, from 5085 to
        // 8700. The pane has bold Tahoma and no scroll bars, so its text must fit in 3615 twips.
        PageDefinition p = topicPage(PageId::Intentions, QStringLiteral("Y Cau Nguyen"), 7425, 8805,
            QStringLiteral("Ý cầu nguyện của Đức Giáo Hoàng tháng 5/2014"),
            QStringLiteral("Các ý cầu nguyện Đức Giáo Hoàng xin trong tháng 5 năm 2014."));
        p.backColor = lightYellow;
        ControlDefinition pane = textPane(105, 5085, 7215, 3615);
        pane.font = Fonts::Spec {"Tahoma", 12, true};
        pane.scrollBars = ScrollBars::None;
        p.controls.push_back(pane);
        p.controls.push_back(pictureBox(
            120, 120, 7215, 4900, ":/content/images/intentions.jpg", Border::Sunken, false, intentionsShows));
        pages.push_back(p);
    }
    {
        // The picture sits at the left with autoSize, so its 7530 square is only the starting
        // size. The pane starts at 7560, beside it, and uses the system's active-border colour as
        // its background.
        PageDefinition p = topicPage(PageId::FamilyYear, QStringLiteral("Nam Tân Phúc-Âm-Hóa Doi Song Gia Dinh"), 13665,
            7530, QStringLiteral("Năm Tân Phúc-Âm-Hóa Đời Sống Gia Đình"),
            QStringLiteral("Bài về năm Tân Phúc-Âm-Hóa đời sống gia đình 2014."));
        p.controls.push_back(
            pictureBox(0, 0, 7530, 7530, ":/content/images/family-year.jpg", Border::Single, true, familyYearShows));
        ControlDefinition pane = textPane(7560, 0, 6135, 7575);
        pane.foreColor = blue;
        pane.backColor = Color::System::ActiveBorder;
        pane.border = Border::Single;
        p.controls.push_back(pane);
        pages.push_back(p);
    }
    {
        PageDefinition p = topicPage(PageId::Catechism, QStringLiteral("Giáo Lý Tháng 5 - 2014"), 11625, 9240,
            QStringLiteral("Giáo lý tháng 5 năm 2014"), QStringLiteral("Bài giáo lý của tháng 5."));
        p.controls.push_back(textPane(0, 0, 11655, 9255));
        pages.push_back(p);
    }
    {
        // The back picture shows through the 5040 twips left of the pane. The pane ends at 5040 +
        // 9255 = 14295, 45 twips past the client width. backPictureShows is what screen readers
        // say for the picture.
        PageDefinition p = topicPage(PageId::Apostles, QStringLiteral("Thannh Philipphe va Thanh Giacobe Tong Do"),
            14250, 7005, QStringLiteral("Thánh Philipphê và Thánh Giacôbê Tông Đồ"),
            QStringLiteral("Hạnh hai thánh tông đồ, lễ kính ngày 3 tháng 5."));
        p.backPicture = QStringLiteral(":/content/images/apostles.jpg");
        p.backPictureShows = apostlesShows;
        ControlDefinition pane = textPane(5040, 0, 9255, 6975);
        pane.border = Border::Single;
        p.controls.push_back(pane);
        pages.push_back(p);
    }
    {
        // The picture's autoSize lets it grow past the 5550 by 8370 it is given.
        PageDefinition p = topicPage(PageId::Fatima, QStringLiteral("Duc Me Fatima"), 12510, 8370,
            QStringLiteral("Đức Mẹ Fatima"), QStringLiteral("Bài về Đức Mẹ Fatima, lễ nhớ ngày 13 tháng 5."));
        p.controls.push_back(textPane(0, 0, 6975, 8415));
        p.controls.push_back(
            pictureBox(6960, 0, 5550, 8370, ":/content/images/fatima.jpg", Border::None, true, fatimaShows));
        pages.push_back(p);
    }
    {
        // The image comes from the back picture, which shows through the 5520 twips left of the
        // pane.
        PageDefinition p = topicPage(PageId::Ascension, QStringLiteral("Le Thang Thien"), 12120, 7185,
            QStringLiteral("Lễ Thăng Thiên"), QStringLiteral("Bài về Lễ Chúa Thăng Thiên, ngày 29 tháng 5."));
        p.backPicture = QStringLiteral(":/content/images/ascension.jpg");
        p.backPictureShows = ascensionShows;
        p.controls.push_back(textPane(5520, 0, 6615, 7215));
        pages.push_back(p);
    }
    {
        PageDefinition p = topicPage(PageId::Visitation, QStringLiteral("Le Duc Me Tham Vieng"), 13080, 6375,
            QStringLiteral("Lễ Đức Mẹ Thăm Viếng"),
            QStringLiteral("Bài về Lễ Đức Mẹ đi viếng bà Thánh Isave, ngày 31 tháng 5."));
        p.backPicture = QStringLiteral(":/content/images/visitation.bmp");
        p.backPictureShows = visitationShows;
        p.controls.push_back(textPane(5040, 0, 8055, 6375));
        pages.push_back(p);
    }
    {
        // The Book kind makes its day buttons choose the text and makes it greet on load.
        // BookControls supplies the page's whole control list.
        PageDefinition p = topicPage(PageId::Book, QStringLiteral("Sach Thang Duc Ba"), 14190, 8565,
            QStringLiteral("Sách Tháng Đức Bà"),
            QStringLiteral("Bài đọc mỗi ngày của tháng Đức Bà; các nút ngày bên trái chọn bài đọc."));
        p.backPicture = QStringLiteral(":/content/images/book-background.jpg");
        p.backPictureShows = bookShows;
        p.kind = PageKind::Book;
        p.controls = BookControls::controls();
        pages.push_back(p);
    }
    {
        // The help page is the one page that changes both the icon and the pointer set by
        // topicPage.
        PageDefinition p = topicPage(PageId::Help, QStringLiteral("Welcome to Vesperon - May 2014 - Tavik Kelderin"),
            7560, 8520, QStringLiteral("Chào mừng đến với Vesperon, tháng 5/2014"),
            QStringLiteral("Cách dùng chương trình, các từ viết tắt và cách liên hệ với tác giả."));
        p.icon = helpIcon;
        p.pointer = Pointer::HeartCross;
        p.kind = PageKind::Help;
        p.controls = HelpControls::controls();
        pages.push_back(p);
    }
    return pages;
}

// The static local builds the list once, on the first call, and C++ makes that first
// initialisation safe across threads. The vector never changes afterwards, so the pointers find()
// returns stay valid for the rest of the program.
const std::vector<PageDefinition> &catalogue()
{
    static const std::vector<PageDefinition> pages = build();
    return pages;
}

} // namespace

// This is a linear scan in catalogue order. If two pages share an id, the first one is returned.
// An id that is not in the list gives nullptr.
const PageDefinition *find(PageId id)
{
    for (const PageDefinition &p : catalogue()) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

// The ids come out in the same order build() added their pages.
QList<PageId> ids()
{
    QList<PageId> result;
    for (const PageDefinition &p : catalogue())
        result << p.id;
    return result;
}

} // namespace PageCatalog
