#include "linklauncher.h"

#include "model/links.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinks, "vesperon.links")

namespace LinkLauncher {

namespace {

std::function<void(const QUrl &)> &opener()
{
    static std::function<void(const QUrl &)> fn;
    return fn;
}

} // namespace

void setOpener(std::function<void(const QUrl &)> fn)
{
    opener() = std::move(fn);
}

void openLink(const QString &linkId)
{
    const Links::Link *link = Links::find(linkId);
    if (!link) {
        qCWarning(lcLinks) << "unknown link id" << linkId;
        return;
    }
    // Strict parsing: the table is ours, and an address is never built from input.
    const QUrl url(QString::fromUtf8(link->address), QUrl::StrictMode);
    if (opener()) {
        opener()(url);
        return;
    }
    // The desktop service starts the browser asynchronously; its result is not read.
    QDesktopServices::openUrl(url);
}

} // namespace LinkLauncher
