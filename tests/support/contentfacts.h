// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Facts every stored text is checked against: headings exactly as printed (some
// write the capital D with stroke as U+00D0), sizes in UTF-16 code units with CR LF
// counted as two, and line counts.

#include <QString>

#include <optional>

namespace ContentFacts {

/** How the meditation of a devotion numbers its points. */
enum class Points { Dotted, Dashed, None }; // "1. ", "1- ", or no numbers at all

struct BookText
{
    int pane;
    const char *heading;
    const char *title1;
    const char *title2; // second title line, or nullptr
    int characters;
    int lines;
    const char *opening; // the line before the heading
    Points points;
    bool prayer; // a "LỜI NGUYỆN:" before the story
    const char *storyHeading;
};

// pane, heading, title lines, characters, lines, opening line, points, prayer, story heading
inline constexpr BookText bookTexts[] = {
    {1, "NGÀY MỒNG MỘT", "CÒN NÓI VỀ NHỮNG VIỆC PHẢI LÀM TRONG THÁNG NÀY.", nullptr, 5319, 33, "", Points::Dotted, true,
        "THÁNH TÍCH:"},
    {2, "NGÀY MỒNG HAI", "ÐỨC MẸ CHẲNG MẮC TỘI TRUYỀN", nullptr, 4128, 24, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {3, "NGÀY MỒNG BA", "VỀ TÊN CỰC TRỌNG ÐỨC MẸ", nullptr, 3640, 30, " ", Points::Dotted, true, "THÁNH TÍCH:"},
    {4, "NGÀY MỒNG BỐN", "ÐỨC MẸ LÀ MẸ THIÊN CHÚA", nullptr, 3775, 21, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {5, "NGÀY MỒNG NĂM", "ÐỨC MẸ LÀ MẸ CÁC GIÁO HỮU", nullptr, 5324, 32, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {6, "NGÀY MỒNG SÁU", "VỀ QUYỀN THẾ VÀ LÒNG TỪ ÁI ÐỨC MẸ", nullptr, 3710, 20, "", Points::None, true, "THÁNH TÍCH:"},
    {7, "NGÀY MỒNG BẢY", "ÐỨC MẸ  BẦU CỬ CHO TA TRƯỚC MẶT THIÊN CHÚA", nullptr, 3394, 32, "", Points::Dotted, true,
        "THÁNH TÍCH:"},
    {8, "NGÀY MỒNG TÁM", "TRÁI TIM MẸ TRỌN HẢO VÀ ĐẦY LÒNG TỪ ÁI", nullptr, 2895, 21, "", Points::Dotted, true,
        "THÁNH TÍCH:"},
    {9, "NGÀY MỒNG CHÍN", "ÐỨC MẸ LÀ GƯƠNG MẠNH TIN", nullptr, 4366, 32, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {10, "NGÀY MỒNG MƯỜI", "ÐỨC MẸ LÀ MẸ CẬY TRÔNG", nullptr, 3956, 25, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {11, "NGÀY MƯỜI MỘT", "ÐỨC MẸ LÀM GƯƠNG MẾN CHÚA", nullptr, 3621, 21, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {12, "NGÀY MƯỜI HAI", "ÐỨC MẸ LÀM GƯƠNG ĐỨC YÊU NGƯỜI", nullptr, 4553, 25, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {13, "NGÀY MƯỜI BA", "ÐỨC MẸ LÀ MẸ TRINH KHIÊT", nullptr, 3869, 23, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {14, "NGÀY MƯỜI BỐN", "ÐỨC MẸ LÀM GƯƠNG ĐỨC KHÓ KHĂN", nullptr, 3824, 31, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {15, "NGÀY MƯỜI LĂM", "ÐỨC MẸ LÀM GƯƠNG VIỆC CẦU NGUYỆN", nullptr, 3587, 23, "", Points::Dotted, true,
        "THÁNH TÍCH:"},
    {16, "NGÀY MƯỜI SÁU", "ÐỨC MẸ LÀM GƯƠNG SỰ NĂNG RƯỚC LỄ", nullptr, 4262, 24, "", Points::Dotted, true,
        "THÁNH TÍCH:"},
    {17, "NGÀY MƯỜI BẢY", "ÐỨC MẸ NĂNG SUY NGẮM SỰ THƯƠNG KHÓ CHÚA GIÊSU", nullptr, 3707, 26, "", Points::Dotted, true,
        "THÁNH TÍCH:"},
    {18, "NGÀY MƯỜI TÁM", "ÐỨC MẸ LÀM GƯƠNG SỰ NHẪN NHỤC CHỊU ĐAU KHỔ", nullptr, 3489, 20, "", Points::None, true,
        "THÁNH TÍCH:"},
    {19, "NGÀY MƯỜI CHÍN", "ÐỨC MẸ BÀO CHỮA CÁC TỘI NHÂN", nullptr, 4718, 26, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {20, "NGÀY HAI MƯƠI", "ÐỨC MẸ CỨU GIÚP BỆNH NHÂN", nullptr, 3816, 25, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {21, "NGÀY HAI MƯƠI MỐT", "ÐỨC MẸ HẰNG HỘ GIÚP TA ĐƯỢC CHẾT LÀNH", nullptr, 3764, 18, "", Points::Dotted, true,
        "THÁNH TÍCH:"},
    {22, "NGÀY HAI MƯƠI HAI", "ÐỨC MẸ HAY CỨU GIÚP CÁC LINH HỒN Ở LUYỆN NGỤC", nullptr, 3663, 25, "", Points::None,
        true, "THÁNH TÍCH:"},
    {23, "NGÀY HAI MƯƠI BA", "VIỆC THỨ NHẤT NGƯỜI TA QUEN LÀM ĐỂ TÔN SÙNG ĐỨC MẸ LÀ", "LẦN HẠT MÂN CÔI", 3570, 24, "",
        Points::Dotted, true, "THÁNH TÍCH:"},
    {24, "NGÀY HAI MƯƠI BỐN", "VIỆC THỨ HAI NGƯỜI TA QUEN LÀM ĐỂ TÔN SÙNG ĐỨC MẸ LÀ", "MANG ÁO ĐỨC MẸ", 4333, 31, "",
        Points::Dotted, true, "THÁNH TÍCH:"},
    {25, "NGÀY HAI MƯƠI LĂM", "VIỆC THỨ BA NGƯỜI TA QUEN LÀM ĐỂ TÔN SÙNG ÐỨC MẸ LÀ", "MỪNG CÁC NGÀY LỄ CỦA NGƯỜI", 4460,
        29, "", Points::None, true, "THÁNH TÍCH"},
    {26, "NGÀY HAI MƯƠI SÁU", "VIỆC THỨ TƯ NGƯỜI TA QUEN LÀM ĐỂ TÔN SÙNG ÐỨC MẸ  LÀ", "NĂNG ĐỌC KINH KÍNH MỪNG", 4652,
        34, "", Points::Dotted, true, "THÁNH TÍCH:"},
    {27, "NGÀY HAI MƯƠI BẨY", "VIỆC THỨ NĂM NGƯỜI TA QUEN LÀM LÀ", "NĂNG ĐỌC KINH CẦU ÐỨC MẸ", 3191, 21, "",
        Points::None, false, "THÁNH TÍCH:"},
    {28, "NGÀY HAI MƯƠI TÁM", "VIỆC THỨ SÁU NGƯỜI TA QUEN LÀM ĐỂ TÔN SÙNG ĐỨC MẸ LÀ", "NĂNG ĐỌC KINH NỮ VƯƠNG", 4323,
        26, "", Points::Dashed, false, "THÁNH TÍCH:"},
    {29, "NGÀY HAI MƯƠI CHÍN", "VIỆC THỨ BẢY NGƯỜI TA QUEN LÀM ĐỂ TÔN SÙNG ĐỨC MẸ LÀ", "NĂNG ĐỌC KINH HÃY NHỚ", 2968,
        22, "", Points::Dashed, false, "THÁNH TÍCH:"},
    {30, "NGÀY BA MƯƠI", "VIỆC THỨ TÁM NGƯỜI TA QUEN LÀM ĐỂ TÔN SÙNG ĐỨC MẸ LÀ", "LÀM TUẦN BA HAY CHÍN NGÀY", 3747, 29,
        "", Points::Dashed, true, "THÁNH TÍCH:"},
    {31, "NGÀY BA MƯƠI MỐT", "THÀNH TÂM KÍNH MẾN ĐỨC MẸ CÁC THÁNH ĐỀU DẠY:",
        "AI THÀNH TÂM KÍNH MẾN ĐỨC MẸ, CHẮC SẼ ĐƯỢC RỖI LINH HỒN", 6013, 29, "", Points::Dashed, true, "THÁNH TÍCH:"},
};

struct DayText
{
    int day;
    const char *headLine;
    const char *saintLine; // or nullptr
    const char *gospelLine;
    bool sunday;
    int characters;
    bool saintsSection; // the section HẠNH CÁC THÁNH is there
    bool bareAlleluia; // the ALLELUIA: label has no reference
    bool ascension; // the Ascension's readings follow the weekday's
    bool otherFirstReading; // "Hoặc đọc:" offers another first reading
    int starRule; // asterisks in the rule between two saints; 0: no rule
    bool saintNamedFirst; // the saints section opens with a saint's name, unindented
    std::optional<int> readingsHigh; // the readings' size limit, when above every other day's
};

// day, head block lines, Sunday, characters, then: saints section, bare Alleluia, Ascension
// readings, another first reading, asterisks between saints, saint named first, readings limit
inline constexpr DayText dayTexts[] = {
    {1, "01/05/14 THỨ NĂM ĐẦU THÁNG TUẦN 2 PS", "Th. Giu-se Thợ", "Mt 13,54-58", false, 14249, true, false, false,
        false, 0, true, {}},
    {2, "02/05/14 THỨ SÁU ĐẦU THÁNG TUẦN 2 PS", "Th. A-tha-na-xi-ô, giám mục, tiến sĩ HT", "Ga 6,1-15", false, 16914,
        true, false, false, false, 0, true, {}},
    {3, "03/05/14 THỨ BẢY ĐẦU THÁNG TUẦN 2 PS", "Th. Phi-líp-phê và Gia-cô-bê, tông đồ", "Ga 14,6-14", false, 10399,
        false, false, false, false, 0, false, {}},
    {4, "04/05/14 CHÚA NHẬT TUẦN 3 PS – A ", nullptr, "Lc 24,13-35", true, 17214, true, false, false, false, 0, true,
        {}},
    {5, "05/05/14 THỨ HAI TUẦN 3 PS", nullptr, "Ga 6,22-29", false, 15425, true, false, false, false, 0, true, {}},
    {6, "06/05/14 THỨ BA TUẦN 3 PS", nullptr, "Ga 6,30-35", false, 12332, true, false, false, false, 0, true, {}},
    {7, "07/05/14 THỨ TƯ ĐẦU THÁNG TUẦN 3 PS", nullptr, "Ga 6,35-40", false, 12386, true, false, false, false, 0, true,
        {}},
    {8, "08/05/14 THỨ NĂM TUẦN 3 PS", nullptr, "Ga 6,44-51", false, 13923, true, false, false, false, 0, true, {}},
    {9, "09/05/14 THỨ SÁU TUẦN 3 PS", nullptr, "Ga 6,52-59", false, 15309, true, false, false, false, 0, true, {}},
    {10, "10/05/14 THỨ BẢY TUẦN 3 PS", "Th. Đa-miêng, linh mục", "Ga 6,60-69", false, 18974, true, false, false, false,
        54, true, {}},
    {11, "11/05/14 CHÚA NHẬT TUẦN 4 PS – A ", "Chúa Nhật Chúa Chiên Lành – Cầu cho ơn thiên triệu", "Ga 10,1-10", true,
        16255, true, false, false, false, 0, true, {}},
    {12, "12/05/14 THỨ HAI TUẦN 4 PS", "Th. Nê-rê-ô và A-ki-lê-ô, tử đạo", "Ga 10,11-18", false, 15390, true, true,
        false, false, 0, true, {}},
    {13, "13/05/14 THỨ BA TUẦN 4 PS", "Đức Mẹ Fa-ti-ma", "Ga 10,22-30", false, 11671, true, true, false, false, 0, true,
        {}},
    {14, "14/05/14 THỨ TƯ TUẦN 4 PS", "Th. Mát-thi-a, tông đồ", "Ga 15,9-17", false, 14617, true, false, false, false,
        0, true, {}},
    {15, "15/05/14 THỨ NĂM TUẦN 4 PS", nullptr, "Ga 13,16-20", false, 13390, true, false, false, false, 0, true, {}},
    {16, "16/05/14 THỨ SÁU TUẦN 4 PS", nullptr, "Ga 14,1-6", false, 14496, true, true, false, false, 0, true, {}},
    {17, "17/05/14 THỨ BẢY TUẦN 4 PS", nullptr, "Ga 14,7-14", false, 14031, true, false, false, false, 0, true, {}},
    {18, "18/05/14 CHÚA NHẬT TUẦN 5 PS – A ", nullptr, "Ga 14,1-12", true, 15026, true, false, false, false, 0, true,
        {}},
    {19, "19/05/14 THỨ HAI TUẦN 5 PS", nullptr, "Ga 14,21-26", false, 15928, true, false, false, false, 0, true, {}},
    {20, "20/05/14 THỨ BA TUẦN 5 PS", "Th. Bê-na-đi-nô Xi-ê-na, linh mục", "Ga 14,27-31", false, 14146, true, false,
        false, false, 0, true, {}},
    {21, "21/05/14 THỨ TƯ TUẦN 5 PS", "Th. Ki-tô-phô-rô Ma-ga-la-nê và các bạn tử đạo", "Ga 15,1-8", false, 14129, true,
        false, false, false, 0, true, {}},
    {22, "22/05/14 THỨ NĂM TUẦN 5 PS", "Th. Ri-ta Ca-xi-a", "Ga 15,9-11", false, 13429, true, false, false, false, 0,
        true, {}},
    {23, "23/05/14 THỨ SÁU TUẦN 5 PS", nullptr, "Ga 15,12-17", false, 12870, true, false, false, false, 0, true, {}},
    {24, "24/05/14 THỨ BẢY TUẦN 5 PS", nullptr, "Ga 15,18-21", false, 15276, true, false, false, false, 0, true, {}},
    {25, "25/05/14 CHÚA NHẬT TUẦN 6 PS – A ", nullptr, "Ga 14,15-21", true, 15120, true, false, false, false, 0, true,
        {}},
    {26, "26/05/14 THỨ HAI TUẦN 6 PS", "Th. Phi-líp-phê Nê-ri, linh mục", "Ga 15,26-16,4a", false, 15507, true, false,
        false, false, 0, true, {}},
    {27, "27/05/14 THỨ BA TUẦN 6 PS", "Th. Âu-tinh, giám mục Can-tơ-bơ-ri", "Ga 16,5-11", false, 13422, true, false,
        false, false, 0, true, {}},
    {28, "28/05/14 THỨ TƯ TUẦN 6 PS", nullptr, "Ga 16,12-15", false, 13922, true, false, false, false, 0, true, {}},
    {29, "29/05/14 THỨ NĂM TUẦN 6 PS", nullptr, "Ga 16,16-20", false, 15677, true, false, true, false, 0, true, 7243},
    {30, "30/05/14 THỨ SÁU TUẦN 6 PS", nullptr, "Ga 16,20-23a", false, 16831, true, false, false, false, 41, true, {}},
    {31, "31/05/14 THỨ BẢY TUẦN 6 PS", "Đức Ma-ri-a thăm viếng bà Ê-li-sa-bét", "Lc 1,39-56", false, 17041, true, false,
        false, true, 0, false, {}},
};

} // namespace ContentFacts
