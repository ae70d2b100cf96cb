#pragma once

#include "page.h"

// The welcome, help and contact page: what each day's pages hold, the abbreviations
// of the day texts, the author's contact lines, and a button that closes the page.
class HelpPage : public Page
{
    Q_OBJECT

public:
    HelpPage(const PageDefinition &definition, QWidget *owner);

    /** The lines of the contact label, CR LF between them. */
    static QString contactLines();
    /** The lines of the abbreviation list, CR LF between them. */
    static QString abbreviationLines();
    /** The abbreviations as screen readers say them: "Th. là Thánh; ...". */
    static QString abbreviationMeanings();
    /** The usage hint, CR LF between its lines. */
    static QString usageHint();
};
