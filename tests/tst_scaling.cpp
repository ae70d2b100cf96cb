// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sharp at any scale: on a screen at twice the pixels (this test runs with
// QT_SCALE_FACTOR=2) every picture, icon and pointer is read from its rendering at twice
// the size and keeps its logical size; at 100 % the pictures are read as they always were.

#include "model/mainwindowlayout.h"
#include "model/pagecatalog.h"
#include "platform/clock.h"
#include "platform/contentstore.h"
#include "tests/support/testsupport.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pictures.h"
#include "widgets/pointers.h"
#include "widgets/shapes.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_seams.emplace(); }
    void cleanup() { m_seams.reset(); }

    void pictures_data();
    void pictures();
    void icons_data();
    void icons();
    void pointers();
    void redirectsReachPicturesAndCachedIcons();
    void windowsDrawTheFinePictureAtTheirLogicalSize();

private:
    std::optional<TestSupport::Seams> m_seams;
};

namespace {

// Every picture the windows draw, from their tables.
QStringList picturePaths()
{
    QStringList paths {QString::fromLatin1(MainWindowLayout::backPicture)};
    for (PageId id : PageCatalog::ids()) {
        const PageDefinition *page = PageCatalog::find(id);
        if (!page->backPicture.isEmpty())
            paths << page->backPicture;
        for (const ControlDefinition &c : page->controls) {
            if (!c.picture.isEmpty())
                paths << c.picture;
        }
    }
    return paths;
}

QStringList iconPaths()
{
    QStringList paths {QString::fromLatin1(MainWindowLayout::icon)};
    for (PageId id : PageCatalog::ids()) {
        // Every id comes from the catalogue; one it could not find is a path that fails the check.
        const PageDefinition *page = PageCatalog::find(id);
        const QString icon = page ? page->icon : QStringLiteral("(no page %1)").arg(PageIds::name(id));
        if (!icon.isEmpty() && !paths.contains(icon))
            paths << icon;
    }
    return paths;
}

} // namespace

void TestScaling::initTestCase()
{
    TestSupport::install();
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
    QCOMPARE(Pictures::screenRatio(), 2.0);
}

void TestScaling::pictures_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : picturePaths())
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -1))) << path;
}

void TestScaling::pictures()
{
    QFETCH(QString, path);
    const QSize logical = QImageReader(path).size();
    QVERIFY(logical.isValid());

    // At 100 %, and at any ratio not above it, the picture itself.
    QCOMPARE(Pictures::sourceFor(path, 1.0), path);
    const QPixmap plain = Pictures::pixmap(path, 1.0);
    QCOMPARE(plain.devicePixelRatio(), 1.0);
    QCOMPARE(plain.size(), logical);

    // Above it, its rendering at twice the size, drawn at the same logical size.
    const QString fine = Pictures::sourceFor(path, 1.25);
    QVERIFY2(fine.contains(QLatin1String("@2x.")), qPrintable(fine));
    QCOMPARE(QImageReader(fine).size(), logical * 2);
    const QPixmap scaled = Pictures::pixmap(path);
    QCOMPARE(scaled.devicePixelRatio(), 2.0);
    QCOMPARE(scaled.size(), logical * 2);
    QCOMPARE(scaled.deviceIndependentSize().toSize(), logical);
    QVERIFY(ContentStore::reportedPaths().isEmpty());
}

void TestScaling::icons_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : iconPaths())
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -1))) << path;
}

void TestScaling::icons()
{
    QFETCH(QString, path);
    const QIcon plain = Pictures::icon(path, 1.0);
    const QIcon scaled = Pictures::icon(path);
    // The twice-sized images come on top of the icon's own, never in their place.
    for (const QSize &size : plain.availableSizes())
        QVERIFY(scaled.availableSizes().contains(size));
    QVERIFY(!plain.availableSizes().contains(QSize(64, 64)));
    QVERIFY(scaled.availableSizes().contains(QSize(64, 64)));
    // A 32-pixel icon on this screen is drawn from a 64-pixel image, not enlarged.
    const QPixmap drawn = scaled.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(drawn.size(), QSize(64, 64));
    QCOMPARE(drawn.deviceIndependentSize().toSize(), QSize(32, 32));
}

void TestScaling::redirectsReachPicturesAndCachedIcons()
{
    // A test's file stands in for a resource even where a twice-sized rendering exists,
    // and an icon read before the redirect is not handed out from the cache after it.
    const QString picture = QString::fromLatin1(MainWindowLayout::backPicture);
    const QString icon = QString::fromLatin1(MainWindowLayout::icon);
    QVERIFY(!Pictures::icon(icon).isNull());
    QTemporaryFile broken;
    QVERIFY(broken.open());
    broken.write("this is no picture");
    broken.close();
    m_seams->redirect(picture, broken.fileName());
    m_seams->redirect(icon, broken.fileName());

    QCOMPARE(Pictures::sourceFor(picture, 2.0), broken.fileName());
    QVERIFY(Pictures::pixmap(picture).isNull());
    QVERIFY(Pictures::icon(icon).isNull());
    QCOMPARE(ContentStore::reportedPaths(), QStringList({picture, icon}));

    // With copies of the stored files in their place, both read again.
    QTemporaryDir scratch;
    const QString pictureCopy = scratch.filePath(picture.section(QLatin1Char('/'), -1));
    const QString iconCopy = scratch.filePath(icon.section(QLatin1Char('/'), -1));
    QVERIFY(QFile::copy(picture, pictureCopy) && QFile::copy(icon, iconCopy));
    m_seams->redirect(picture, pictureCopy);
    m_seams->redirect(icon, iconCopy);
    QVERIFY(!Pictures::icon(icon).isNull());
    QVERIFY(!Pictures::pixmap(picture).isNull());
}

void TestScaling::pointers()
{
    for (const Pointer p : {Pointer::Rose, Pointer::BookHand, Pointer::Speaker, Pointer::Hand, Pointer::Info,
             Pointer::OpenBook, Pointer::HeartCross}) {
        const QCursor cursor = Pointers::cursor(p);
        QCOMPARE(cursor.pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
        QCOMPARE(cursor.pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), Pointers::definition(p)->hotSpot);
    }
}

void TestScaling::windowsDrawTheFinePictureAtTheirLogicalSize()
{
    m_seams->setToday(QDate(2014, 6, 1));
    FrmThang5 window;
    QCOMPARE(window.size(), QSize(1023, 638));
    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.size(), QSize(2046, 1276));
    // Device pixels of the empty first-row box are the fine picture's own.
    const QImage fine(Pictures::sourceFor(QString::fromLatin1(MainWindowLayout::backPicture), 2.0));
    for (const QPoint p : {QPoint(500, 200), QPoint(801, 301), QPoint(1121, 341)})
        QCOMPARE(shown.pixelColor(p), fine.pixelColor(p));

    // A picture box sized by its picture keeps the size it has at 100 %.
    Page *page = TestSupport::showPage(&window, PageId::FamilyYear);
    QVERIFY(page);
    REQUIRE_CHILD(PictureBox, picture, page, QStringLiteral("Picture1"));
    QCOMPARE(picture->size(), QSize(502, 502));
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
