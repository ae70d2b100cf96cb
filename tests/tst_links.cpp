// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link table and the one way addresses reach the browser.

#include "model/calendar.h"
#include "model/dayactions.h"
#include "model/links.h"
#include "model/sidepanel.h"
#include "platform/linklauncher.h"
#include "tests/support/linkrecorder.h"

#include <QDesktopServices>
#include <QTest>

#include <optional>

// Takes the https addresses the desktop service is asked to open, for as long as it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "catchUrl"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> urls;

public slots:
    void catchUrl(const QUrl &url) { urls << url; }
};

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_recorder.emplace(); }
    void cleanup() { m_recorder.reset(); }

    void everyAddressIsWellFormedHttps_data();
    void everyAddressIsWellFormedHttps();
    void everyLinkTheCommandsNameExists();
    void openLinkHandsTheAddressOverUnchanged();
    void unknownNameHasNoLink();
    void desktopServiceReceivesTheAddress();

private:
    std::optional<TestSupport::LinkRecorder> m_recorder;
};

void TestLinks::everyAddressIsWellFormedHttps_data()
{
    QTest::addColumn<QString>("address");
    for (const Links::Link *l = Links::begin(); l != Links::end(); ++l)
        QTest::newRow(l->name) << QString::fromUtf8(l->address);
    QCOMPARE(Links::end() - Links::begin(), 10);
}

void TestLinks::everyAddressIsWellFormedHttps()
{
    QFETCH(QString, address);
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(!url.host().isEmpty());
    QVERIFY2(url.host().contains(QLatin1Char('.')), "a real host name");
    // Every character is already encoded: what the table holds is what the browser gets.
    QCOMPARE(url.toEncoded(), address.toLatin1());
}

void TestLinks::everyLinkTheCommandsNameExists()
{
    // A command names a link by its id; the launcher finds it again by its stored name.
    auto check = [](std::span<const Step> steps, const QString &owner) {
        for (const Step &step : steps) {
            if (step.kind != Step::Kind::OpenLink)
                continue;
            const char *name = Links::get(step.link).name;
            const Links::Link *found = Links::find(QString::fromLatin1(name));
            QVERIFY2(found && found->id == step.link,
                qPrintable(
                    QStringLiteral("%1 names link %2, which its name does not find").arg(owner, QLatin1String(name))));
        }
    };
    for (int day = 1; day <= Calendar::days; ++day) {
        check(DayActions::click(day), QStringLiteral("the click of day %1").arg(day));
        check(DayActions::startup(day), QStringLiteral("the start-up of day %1").arg(day));
    }
    for (const SideCommand &c : SidePanel::commands())
        check(c.steps, QString::fromLatin1(c.control));
}

void TestLinks::openLinkHandsTheAddressOverUnchanged()
{
    LinkLauncher::open(Links::url(LinkId::AuthorPage));
    LinkLauncher::open(Links::url(LinkId::HymnsFatima));
    QCOMPARE(m_recorder->links().size(), 2);
    const Links::Link *author = Links::find(QStringLiteral("LinkAuthorPage"));
    const Links::Link *hymns = Links::find(QStringLiteral("LinkHymnsFatima"));
    QVERIFY(author && hymns);
    QCOMPARE(m_recorder->links().at(0).toEncoded(), QByteArray(author->address));
    QCOMPARE(m_recorder->links().at(1).toEncoded(), QByteArray(hymns->address));
}

void TestLinks::unknownNameHasNoLink()
{
    // Stored names become ids in one place; a name the table lacks has no link to open.
    QVERIFY(!Links::find(QStringLiteral("LinkNoSuchThing")));
    QVERIFY(m_recorder->links().isEmpty());
}

void TestLinks::desktopServiceReceivesTheAddress()
{
    // Without the test seam the address goes to the desktop's handler for https.
    m_recorder->openOnDesktop();
    UrlCatcher catcher;
    LinkLauncher::open(Links::url(LinkId::SongAscension));
    QCOMPARE(catcher.urls.size(), 1);
    const Links::Link *song = Links::find(QStringLiteral("LinkSongAscension"));
    QVERIFY(song);
    QCOMPARE(catcher.urls.first().toEncoded(), QByteArray(song->address));
}

QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
