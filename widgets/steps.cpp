#include "model/steps.h"

#include "messagebox.h"
#include "model/application.h"
#include "model/contact.h"
#include "model/links.h"
#include "model/pagecatalog.h"
#include "pagemanager.h"
#include "platform/linklauncher.h"

#include <QCoreApplication>
#include <QTimer>

namespace Steps {

namespace {

// Long enough for a window manager to map the windows a command has just shown.
constexpr int restackDelayMs = 100;

const char *const contactTitle = "Welcome to Tavik!! ^^";
const char *const thanksText = "Thank You!! :-) :-D";

void reportFailure(QWidget *owner, const QString &reason)
{
    MessageBox::show(owner, QString::fromLatin1(Application::title),
        QCoreApplication::translate("Steps", "Không mở được trang này.\r\n%1").arg(reason), MessageBox::Icon::Warning);
}

} // namespace

QString contactText()
{
    return QStringList {
        QStringLiteral("For more information, please contact:"),
        QString::fromLatin1(Contact::email),
        QString::fromLatin1(Contact::socialPage),
        QStringLiteral("%1: %2").arg(QLatin1String(Contact::messengerService), QLatin1String(Contact::messengerHandle)),
    }
        .join(QLatin1String("\r\n"));
}

QString describe(std::span<const Step> steps)
{
    QStringList parts;
    for (const Step &step : steps) {
        QString part;
        switch (step.kind) {
        case Step::Kind::ShowPage:
            if (const PageDefinition *page = PageCatalog::find(QString::fromLatin1(step.target)))
                part = QStringLiteral("mở trang %1").arg(page->title);
            break;
        case Step::Kind::SetCaption:
            break;
        case Step::Kind::OpenLink:
            if (const Links::Link *link = Links::find(QString::fromLatin1(step.target)))
                part = QStringLiteral("mở %1 trong trình duyệt web").arg(QString::fromUtf8(link->about));
            break;
        case Step::Kind::ContactBox:
            part = QStringLiteral("hiện cách liên hệ với tác giả");
            break;
        case Step::Kind::ThanksBox:
            part = QStringLiteral("hiện lời cảm ơn của tác giả");
            break;
        }
        // A page brought to the front again is opened only once.
        if (!part.isEmpty() && !parts.contains(part))
            parts << part;
    }
    if (parts.isEmpty())
        return {};
    QString text = parts.join(QStringLiteral("; ")) + QLatin1Char('.');
    text[0] = text[0].toUpper();
    return text;
}

bool run(std::span<const Step> steps, PageManager &pages, QWidget *owner)
{
    QStringList shown; // in the order they must stack, the front one last
    for (const Step &step : steps) {
        QString error;
        bool ok = true;
        switch (step.kind) {
        case Step::Kind::ShowPage:
            ok = pages.showPage(QString::fromLatin1(step.target), &error);
            shown.removeAll(QString::fromLatin1(step.target));
            shown.append(QString::fromLatin1(step.target));
            break;
        case Step::Kind::SetCaption:
            ok = pages.setCaption(QString::fromLatin1(step.target), QString::fromUtf8(step.text), &error);
            break;
        case Step::Kind::OpenLink:
            // A link that cannot be opened is no failure: the browser's answer is not read.
            if (const std::optional<QUrl> url = Links::url(QString::fromLatin1(step.target)))
                LinkLauncher::open(*url);
            break;
        case Step::Kind::ContactBox:
            MessageBox::show(owner, QString::fromLatin1(contactTitle), contactText(), MessageBox::Icon::Information);
            break;
        case Step::Kind::ThanksBox:
            MessageBox::show(owner, QString::fromLatin1(Contact::authorName), QString::fromLatin1(thanksText),
                MessageBox::Icon::Information);
            break;
        }
        if (!ok) {
            reportFailure(owner, error);
            return false;
        }
    }
    // Once the window manager has taken in the pages this command showed, the page
    // shown last must still be in front.
    if (!shown.isEmpty())
        QTimer::singleShot(restackDelayMs, &pages, [&pages, shown] { pages.restack(shown); });
    return true;
}

} // namespace Steps
