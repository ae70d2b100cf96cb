#pragma once

#include <QDate>
#include <QString>

// The date the program started on: the today label's text, and the key that says
// which day of May, if any, opens its pages by itself.
namespace Today {

/** " Hôm nay là 9/5/2014 ": day and month without leading zeros, framed by blanks. */
QString text(const QDate &date);

/** The day of the month followed by the month, without leading zeros: 9 May gives "95". */
QString key(const QDate &date);

/**
 * The day of May a key stands for, or 0. A key matches day d when its value is d × 10 + 5;
 * only May ends in 5, so any year's 1 to 31 May match and every other date matches none.
 */
int matchingDay(const QString &key);

} // namespace Today
