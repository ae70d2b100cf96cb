#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The fixed web addresses of the program, each named by a link id.
namespace Links {

struct Link
{
    const char *id;
    const char *address; // https, UTF-8, percent-encoded
    const char *about; // what it leads to, in Vietnamese, as screen readers say it
};

const Link *find(const QString &id);

/** The address behind a link id; an unknown id gives none, with a warning. */
std::optional<QUrl> url(const QString &id);

/** Every link of the table, for checks that walk it. */
const Link *begin();
const Link *end();

} // namespace Links
