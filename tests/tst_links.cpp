// The link table and the one way addresses reach the browser.

#include "model/dayactions.h"
#include "model/links.h"
#include "platform/linklauncher.h"
#include "tests/support/testsupport.h"
#include "widgets/sidepanel.h"

#include <QDesktopServices>
#include <QTest>

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void catchUrl(const QUrl &url) { urls << url; }
};

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_recorder = &TestSupport::install(); }
    void init() { m_recorder->clear(); }

    void everyAddressIsWellFormedHttps_data();
    void everyAddressIsWellFormedHttps();
    void everyLinkTheCommandsNameExists();
    void openLinkHandsTheAddressOverUnchanged();
    void unknownIdOpensNothing();
    void desktopServiceReceivesTheAddress();

private:
    TestSupport::Recorder *m_recorder = nullptr;
};

void TestLinks::everyAddressIsWellFormedHttps_data()
{
    QTest::addColumn<QString>("address");
    for (const Links::Link *l = Links::begin(); l != Links::end(); ++l)
        QTest::newRow(l->id) << QString::fromUtf8(l->address);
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
    auto check = [](std::span<const Step> steps, const char *owner) {
        for (const Step &step : steps) {
            if (step.kind == Step::Kind::OpenLink)
                QVERIFY2(Links::find(QString::fromLatin1(step.target)),
                    qPrintable(QStringLiteral("%1 names unknown link %2")
                                   .arg(QLatin1String(owner), QLatin1String(step.target))));
        }
    };
    for (const DayAction &a : DayActions::clickTable())
        check(a.steps, a.dayLabel);
    for (const DayAction &a : DayActions::startupTable())
        check(a.steps, a.dayLabel);
    for (const SideCommand &c : SidePanel::commands())
        check(c.steps, c.control);
}

void TestLinks::openLinkHandsTheAddressOverUnchanged()
{
    LinkLauncher::open(*Links::url(QStringLiteral("LinkAuthorPage")));
    LinkLauncher::open(*Links::url(QStringLiteral("LinkHymnsFatima")));
    QCOMPARE(m_recorder->links.size(), 2);
    QCOMPARE(m_recorder->links.at(0).toEncoded(), QByteArray(Links::find(QStringLiteral("LinkAuthorPage"))->address));
    QCOMPARE(m_recorder->links.at(1).toEncoded(), QByteArray(Links::find(QStringLiteral("LinkHymnsFatima"))->address));
}

void TestLinks::unknownIdOpensNothing()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown link id")));
    QVERIFY(!Links::url(QStringLiteral("LinkNoSuchThing")));
    QVERIFY(m_recorder->links.isEmpty());
}

void TestLinks::desktopServiceReceivesTheAddress()
{
    // Without the test seam the address goes to the desktop's handler for https.
    LinkLauncher::setOpener({});
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "catchUrl");
    LinkLauncher::open(*Links::url(QStringLiteral("LinkSongAscension")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    TestSupport::install();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toEncoded(), QByteArray(Links::find(QStringLiteral("LinkSongAscension"))->address));
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
