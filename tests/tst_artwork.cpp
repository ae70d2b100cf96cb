// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture, icon and pointer of the program: its kind, its size, its images.

#include "tests/support/testsupport.h"
#include "widgets/pointers.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QTest>

// Data-driven checks on the bundled artwork: each *_data slot builds a table, and QtTest runs the
// slot of the same name without the suffix once per row.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::install(); }
    void pictures_data();
    void pictures();
    void icons_data();
    void icons();
    void pointers_data();
    void pointers();
};

void TestArtwork::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    // Sizes are the pixel dimensions stored in each file's header. Frames is 1 for still pictures
    // and 2 only for the GIF.
    QTest::newRow("main background") << "main-background.jpg" << QByteArray("jpeg") << QSize(1023, 650) << 1;
    QTest::newRow("book background") << "book-background.jpg" << QByteArray("jpeg") << QSize(400, 570) << 1;
    QTest::newRow("apostles") << "apostles.jpg" << QByteArray("jpeg") << QSize(339, 470) << 1;
    QTest::newRow("Fatima") << "fatima.jpg" << QByteArray("jpeg") << QSize(370, 558) << 1;
    QTest::newRow("Ascension") << "ascension.jpg" << QByteArray("jpeg") << QSize(370, 485) << 1;
    QTest::newRow("Visitation") << "visitation.bmp" << QByteArray("bmp") << QSize(350, 427) << 1;
    QTest::newRow("month of Mary") << "month-of-mary.gif" << QByteArray("gif") << QSize(456, 489) << 2;
    QTest::newRow("intentions") << "intentions.jpg" << QByteArray("jpeg") << QSize(476, 323) << 1;
    QTest::newRow("family year") << "family-year.jpg" << QByteArray("jpeg") << QSize(500, 500) << 1;
}

void TestArtwork::pictures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(int, frames);
    // The leading colon makes this a Qt resource path, so the pictures are read from the resources
    // built into the program.
    const QString path = QStringLiteral(":/content/images/") + file;
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    // QImageReader::size reads only the header. The decoded image must then match it, so both the
    // header and the pixel data are checked.
    QCOMPARE(reader.size(), size);
    // Only the GIF row has more than one frame, so only that row checks the image count.
    if (frames > 1)
        QCOMPARE(reader.imageCount(), frames);
    const QImage first = reader.read();
    QVERIFY2(!first.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(first.size(), size);

    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Only the main background has to be progressive. The check looks for the two marker bytes
    // anywhere in the file.
    if (file == QLatin1String("main-background.jpg"))
        QVERIFY2(bytes.contains(QByteArray("\xFF\xC2", 2)), "a progressive JPEG (SOF2 marker)");
    // A BMP keeps its 16-bit little-endian bits-per-pixel field at bytes 28 and 29. Bytes 0x18 and
    // 0x00 give 24, so this requires a 24-bit picture.
    if (format == "bmp")
        QCOMPARE(int(quint8(bytes.at(28))) | (int(quint8(bytes.at(29))) << 8), 24);
}

void TestArtwork::icons_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("depths");
    // Three sizes by two depths makes six directory entries per icon. The day icon has two sizes
    // at one depth, so it has two entries.
    const QList<int> six {48, 32, 16};
    QTest::newRow("window icon") << "main-icon.ico" << six << QList<int> {8, 32};
    QTest::newRow("rose") << "cursor-rose.ico" << six << QList<int> {8, 32};
    QTest::newRow("cross") << "cross-icon.ico" << six << QList<int> {8, 32};
    QTest::newRow("help") << "help-icon.ico" << six << QList<int> {8, 32};
    QTest::newRow("day pages") << "day-icon.ico" << QList<int> {32, 16} << QList<int> {4};
}

void TestArtwork::icons()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, depths);
    const QString path = QStringLiteral(":/content/images/") + file;
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // The icon directory: 6 bytes of header, then 16 bytes per image (width, height, ..., bit count).
    const int count = quint8(bytes.at(4)) | (quint8(bytes.at(5)) << 8);
    // The directory count must equal the number of size and depth pairs, so an extra or missing
    // image fails here.
    QCOMPARE(count, int(sizes.size() * depths.size()));
    QSet<QPair<int, int>> found;
    for (int i = 0; i < count; ++i) {
        const char *entry = bytes.constData() + 6 + 16 * i;
        // In the icon format a width byte of 0 stands for 256 pixels.
        const int width = quint8(entry[0]) ? quint8(entry[0]) : 256;
        // The directory's bit count may be 0; the image header's is always set.
        const quint32 offset
            = quint8(entry[12]) | (quint8(entry[13]) << 8) | (quint8(entry[14]) << 16) | (quint8(entry[15]) << 24);
        int depth = quint8(entry[6]) | (quint8(entry[7]) << 8);
        // A PNG-compressed image keeps the directory's bit count. Any other image starts with a
        // bitmap info header, whose bit count lies at offsets 14 and 15.
        if (bytes.mid(offset, 4) != QByteArray("\x89PNG", 4))
            depth = quint8(bytes.at(offset + 14)) | (quint8(bytes.at(offset + 15)) << 8);
        found.insert({width, depth});
    }
    // The count matched above, and found is a set. If an entry is duplicated, some expected pair
    // must be missing, so this loop fails.
    for (int s : sizes)
        for (int d : depths)
            QVERIFY2(found.contains({s, d}), qPrintable(QStringLiteral("%1 px at %2 bits").arg(s).arg(d)));
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), count);
}

void TestArtwork::pointers_data()
{
    QTest::addColumn<int>("pointer");
    QTest::addColumn<QPoint>("hotSpot");
    // Every pointer except the hand has its hot spot at the centre of a 32 by 32 picture. The
    // hand's hot spot lies at the top edge.
    QTest::newRow("rose") << int(Pointer::Rose) << QPoint(16, 16);
    QTest::newRow("book and hand") << int(Pointer::BookHand) << QPoint(16, 16);
    QTest::newRow("loudspeaker") << int(Pointer::Speaker) << QPoint(16, 16);
    QTest::newRow("hand with blue cuff") << int(Pointer::Hand) << QPoint(12, 1);
    QTest::newRow("information balloon") << int(Pointer::Info) << QPoint(16, 16);
    QTest::newRow("open book") << int(Pointer::OpenBook) << QPoint(16, 16);
    QTest::newRow("heart and cross") << int(Pointer::HeartCross) << QPoint(16, 16);
}

void TestArtwork::pointers()
{
    QFETCH(int, pointer);
    QFETCH(QPoint, hotSpot);
    const QCursor cursor = Pointers::cursor(Pointer(pointer));
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    QCOMPARE(cursor.hotSpot(), hotSpot);
    // The hot spot points at something drawn, not at a transparent corner.
    const QImage image = cursor.pixmap().toImage();
    // This scans the 5 by 5 block around the hot spot and needs one pixel with alpha above 128.
    // For the hand at (12, 1), the row at y = -1 falls outside the image and is skipped.
    bool opaqueNear = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = hotSpot + QPoint(dx, dy);
            if (image.rect().contains(p) && qAlpha(image.pixel(p)) > 128)
                opaqueNear = true;
        }
    QVERIFY2(opaqueNear, "the hot spot lies on the picture");
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
