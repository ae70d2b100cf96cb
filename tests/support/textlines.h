// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Line-level helpers shared by the content checks.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace TextLines {

inline const QString crlf = QStringLiteral("\r\n");

inline bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

inline int leadingBlanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

// The lines of a text that ends with CR LF, without the empty piece after the last break.
inline QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(crlf);
    if (text.endsWith(crlf))
        lines.removeLast();
    return lines;
}

inline int size(const QStringList &lines)
{
    int n = 0;
    for (const QString &l : lines)
        n += l.size() + 2;
    return n;
}

inline QString where(const QString &text, int line, const QStringList &lines)
{
    return QStringLiteral("%1, line %2: \"%3\"")
        .arg(text)
        .arg(line + 1)
        .arg(line < lines.size() ? lines.at(line).left(80) : QStringLiteral("<end>"));
}

inline bool within(int value, int low, int high, double slack = 0.10)
{
    return value >= low * (1.0 - slack) && value <= high * (1.0 + slack);
}

inline QStringList words(const QStringList &lines)
{
    return lines.join(QLatin1Char(' ')).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

struct Section
{
    const char *daggerRule;
    const char *titledRule;
    int low, high; // characters
};

// The five sections of a day text, in order.
inline const Section sections[5] = {
    {"             ___________†___________", "___________5 Phút Lời Chúa___________", 1659, 1752},
    {"       ___________†___________", "___________BÀI ĐỌC___________", 2493, 5706},
    {"      ___________†___________", "______HẠNH CÁC THÁNH______", 1080, 6846},
    {"      ___________†___________", "__________LẼ SỐNG__________", 1317, 3911},
    {"      _______________†_______________", "__________Sách Tháng Đức Bà__________", 2907, 6038},
};

} // namespace TextLines
