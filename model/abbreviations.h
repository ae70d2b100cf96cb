// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The abbreviations of the month's captions, as the help page lists them; the blanks
// line the meanings up in its column.
namespace Abbreviations {

struct Abbreviation
{
    const char *shortForm;
    int blanks;
    const char *meaning;
};

inline constexpr std::array<Abbreviation, 8> listed {{
    {"Th.", 17, "Thánh"},
    {"TSHT", 12, "Tiến Sĩ Hội Thánh"},
    {"GM", 15, "Giám Mục"},
    {"LM", 16, "Linh Mục"},
    {"gd", 18, "giáo dân"},
    {"Tđ", 17, "Tử đạo"},
    {"tg", 18, "Thầy giảng"},
    {"ĐT", 16, "đầu tháng"},
}};

// Two more that the captions use and every reader knows; the help page leaves them out.
inline constexpr std::array<Abbreviation, 2> unlisted {{
    {"CN", 0, "Chúa Nhật"},
    {"QT", 0, "Quốc tế"},
}};

} // namespace Abbreviations
