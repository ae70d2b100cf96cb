#pragma once

#include <QString>

// The fixed web addresses of the program, each named by a link id.
namespace Links {

struct Link
{
    const char *id;
    const char *address; // https, UTF-8, percent-encoded
    const char *about; // what it leads to, in Vietnamese, as screen readers say it
};

const Link *find(const QString &id);

/** Every link of the table, for checks that walk it. */
const Link *begin();
const Link *end();

} // namespace Links
