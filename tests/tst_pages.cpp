// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every page window made from its definition in the catalogue: the controls, their
// places, kinds, faces and colours, the keyboard order, and what only some pages have.

#include "model/pagecatalog.h"

#include "platform/colors.h"
#include "platform/twips.h"
#include "tests/support/testsupport.h"
#include "tests/support/windowtest.h"
#include "widgets/bookpage.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"
#include "widgets/shapes.h"
#include "widgets/uniframe.h"
#include "widgets/unilabel.h"
#include "widgets/unitextbox.h"

#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// Checks every page window against its catalogue definition, and then a handful of feast and topic
// pages against their drawn layouts. Each row first opens the page through the fixture's show().
// The first test walks the definition's control list and checks, for each made widget, its parent,
// position and kind-specific properties, then the keyboard order built from tabIndex. The second
// test takes explicit rows of twips rectangles and optional extras, where a 0x0 size or an empty
// string means the page has none. installSeams runs once for the class, and openWindow and
// closeWindow wrap every test function and data row.
class TestPages : public TestSupport::WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyPageIsMadeFromItsDefinition_data();
    void everyPageIsMadeFromItsDefinition();
    void feastAndTopicPagesLayout_data();
    void feastAndTopicPagesLayout();
};

void TestPages::initTestCase()
{
    installSeams();
}

void TestPages::init()
{
    openWindow();
}

void TestPages::cleanup()
{
    closeWindow();
}

void TestPages::everyPageIsMadeFromItsDefinition_data()
{
    QTest::addColumn<PageId>("id");
    // Adds one row per catalogue id, named by PageIds::name, so a failure shows which page broke.
    for (PageId id : PageCatalog::ids())
        QTest::addRow("%s", qPrintable(PageIds::name(id))) << id;
}

void TestPages::everyPageIsMadeFromItsDefinition()
{
    QFETCH(PageId, id);
    // A missing definition fails the row here, before any page is shown.
    const PageDefinition *d = PageCatalog::find(id);
    QVERIFY(d);
    Page *page = show(id);
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), d->caption);
    QCOMPARE(page->size(), Twips::size(d->clientWidth, d->clientHeight));
    QVERIFY(!page->windowIcon().isNull());
    QVERIFY2(!d->controls.empty(), "every page is made from its controls' definitions");
    QList<QWidget *> made;
    for (const ControlDefinition &c : d->controls) {
        // Labels failure messages with name and index: a control Picture1 with index 0 gives
        // "Picture1[0]".
        const QString where = QStringLiteral("%1[%2]").arg(c.name).arg(c.index);
        REQUIRE_CHILD(QWidget, w, page, c.name, c.index);
        // made holds each widget at the same index as its definition. The keyboard-order and
        // no-focus checks below depend on this, because they index made and d->controls with one
        // number.
        made << w;
        // Inside the frame it names, or on the page itself.
        QWidget *parent = c.parent.isEmpty() ? page : TestSupport::control(page, c.parent);
        // A null parent, meaning the named frame was not found, fails here too.
        QVERIFY2(parent && w->parentWidget() == parent, qPrintable(where));
        // The definition's rectangle is in twips. Twips::rect converts it to the pixel rectangle
        // the widget is compared with.
        const QRect stored = Twips::rect(c.left, c.top, c.width, c.height);
        QCOMPARE(w->pos(), stored.topLeft());
        // Dispatches on the widget's class with qobject_cast, and the definition's kind must agree
        // with the class found. A widget that matches none of the branches fails at the final
        // else.
        if (auto *pane = qobject_cast<UniTextBox *>(w)) {
            QCOMPARE(c.kind, ControlKind::TextPane);
            QCOMPARE(pane->size(), stored.size());
            QVERIFY2(c.font, "a text pane names its font");
            // Compares the family actually resolved, via QFontInfo, with the substitute for the
            // Latin-1 face name, because the drawn family need not be the stored face.
            QCOMPARE(QFontInfo(pane->font()).family(), Fonts::substituteFor(QString::fromLatin1(c.font->face)));
            QCOMPARE(pane->font().pointSizeF(), c.font->points);
            QCOMPARE(pane->scrollBars(), c.scrollBars);
            QCOMPARE(pane->border(), c.border);
            QCOMPARE(pane->palette().color(QPalette::Text), c.foreColor.toQColor());
            // The base colour is compared with the definition's back colour after drawn(), not
            // with the raw stored value.
            QCOMPARE(pane->palette().color(QPalette::Base), c.backColor.drawn().toQColor());
            QVERIFY(pane->isLocked());
            QVERIFY2(!pane->text().isEmpty(), "the pane holds the page's text");
            // A freshly shown pane must start scrolled to the top.
            QCOMPARE(pane->verticalScrollBar()->value(), 0);
        } else if (auto *box = qobject_cast<PictureBox *>(w)) {
            QCOMPARE(c.kind, ControlKind::Picture);
            QCOMPARE(box->border(), c.border);
            // An auto-sized box with a picture is the picture plus a border on each side. For
            // example, a 100x80 picture with border width 2 gives 104x84. Without a picture it
            // keeps the stored size.
            if (c.autoSize && !box->picture().isNull())
                QCOMPARE(box->size(), box->picture().size() + QSize(2 * box->borderWidth(), 2 * box->borderWidth()));
            else
                QCOMPARE(box->size(), stored.size());
        } else if (auto *label = qobject_cast<UniLabel *>(w)) {
            QCOMPARE(c.kind, ControlKind::Label);
            QCOMPARE(label->caption(), c.caption);
            QCOMPARE(label->size(), stored.size());
            QCOMPARE(label->foreColor(), c.foreColor);
            QCOMPARE(label->isTransparent(), c.backColor.isTransparent());
            // A transparent label has no back colour to compare, so only opaque ones are checked.
            if (!c.backColor.isTransparent())
                QCOMPARE(label->backColor(), c.backColor.drawn());
            QCOMPARE(label->alignment(), c.alignment);
            QCOMPARE(label->border(), c.border);
            QVERIFY(c.font);
            QCOMPARE(QFontInfo(label->font()).family(), Fonts::substituteFor(QString::fromLatin1(c.font->face)));
            QCOMPARE(label->font().pointSizeF(), c.font->points);
        } else if (auto *frame = qobject_cast<UniFrame *>(w)) {
            QCOMPARE(c.kind, ControlKind::Frame);
            QCOMPARE(frame->caption(), c.caption);
            QCOMPARE(frame->size(), stored.size());
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            // A DayButton also casts to QPushButton, so this branch takes both kinds. The widget
            // must be a DayButton exactly when the definition says DayButton.
            QCOMPARE(qobject_cast<DayButton *>(button) != nullptr, c.kind == ControlKind::DayButton);
            QVERIFY(c.kind == ControlKind::Button || c.kind == ControlKind::DayButton);
            QCOMPARE(button->text(), c.caption);
            QCOMPARE(button->size(), stored.size());
            QVERIFY(!button->autoDefault());
            if (c.font)
                QCOMPARE(button->font().pointSizeF(), c.font->points);
            // A control marked with a pointer shows a bitmap cursor. Others inherit the page's
            // cursor shape.
            QCOMPARE(button->cursor().shape(), c.pointer ? Qt::BitmapCursor : page->cursor().shape());
        } else {
            QFAIL(qPrintable(QStringLiteral("%1 is of no kind a page has").arg(where)));
        }
    }
    // The keyboard order: by tabIndex, equal ones in the order of the list; the first has the focus.
    std::vector<qsizetype> order;
    for (qsizetype i = 0; i < made.size(); ++i) {
        if (made.at(i)->focusPolicy() != Qt::NoFocus)
            order.push_back(i);
    }
    // stable_sort keeps list order among equal tabIndex values. For tabIndex 2, 0, 2 on controls
    // 0, 1, 2, the order is 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
        [d](qsizetype a, qsizetype b) { return d->controls.at(a).tabIndex < d->controls.at(b).tabIndex; });
    QVERIFY2(!order.empty(), "every page has a control that takes the keyboard");
    // The page's first control is the front of that order. Each following one must be reached from
    // the previous by nextControl.
    QCOMPARE(page->firstControl(), made.at(order.front()));
    for (std::size_t i = 1; i < order.size(); ++i)
        QCOMPARE(TestSupport::nextControl(made.at(order.at(i - 1))), made.at(order.at(i)));
    // Labels and frames never take the keyboard.
    for (qsizetype i = 0; i < made.size(); ++i) {
        const ControlKind kind = d->controls.at(i).kind;
        // Because labels and frames have NoFocus, they are also left out of the order above.
        if (kind == ControlKind::Label || kind == ControlKind::Frame)
            QCOMPARE(made.at(i)->focusPolicy(), Qt::NoFocus);
    }
}

// Rows are given in twips except pictureSize, which is in pixels. Every extra column uses a null
// QSize, empty QRect or empty string when it does not apply.
void TestPages::feastAndTopicPagesLayout_data()
{
    // The layouts as the pages were drawn, in twips: caption, client area, and the
    // controls in keyboard order (name and rectangle; auto-sized boxes by their picture).
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<QRect>>("rects");
    // What only some pages have: a picture of a fixed size in pixels, a box that keeps its
    // drawn rectangle and cuts its picture (box size minus picture size), a greeting label
    // (its caption and rectangle), a pane whose whole text shows without a scroll bar in a
    // bold face, and a picture drawn sunken. Empty (a 0x0 size) where the page has none.
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("boxMinusPicture");
    QTest::addColumn<QString>("greeting");
    QTest::addColumn<QRect>("greetingRect");
    QTest::addColumn<QString>("wholeTextFace");
    QTest::addColumn<QString>("sunkenPicture");
    // (-7, 16) means the box is 7 pixels narrower than its picture and 16 pixels taller.
    QTest::newRow("Frm052013") << PageId::MonthOfMary << "Tháng 5" << QSize(13455, 8910)
                               << QStringList {"UniTextBox1", "Picture1"}
                               << QList<QRect> {{0, 0, 6735, 8895}, {6720, 0, 6735, 7575}} << QSize(0, 0)
                               << QSize(-7, 16) << QStringLiteral("AVE MARIA! Con dâng lời chào Mẹ!")
                               << QRect(6840, 7680, 6615, 1080) << QString() << QString();
    // Picture1 is sunken here, so its size is compared with the row's rectangle rather than taken
    // from its picture.
    QTest::newRow("FrmYCN") << PageId::Intentions << "Y Cau Nguyen" << QSize(7425, 8805)
                            << QStringList {"UniTextBox1", "Picture1"}
                            << QList<QRect> {{105, 5085, 7215, 3615}, {120, 120, 7215, 4900}} << QSize(0, 0)
                            << QSize(0, 0) << QString() << QRect() << QStringLiteral("DejaVu Sans Condensed")
                            << QStringLiteral("Picture1");
    // Picture1 here is neither sunken nor in a row with boxMinusPicture, so its rectangle's size
    // is skipped and pictureSize checks it in pixels instead.
    QTest::newRow("family year") << PageId::FamilyYear << "Nam Tân Phúc-Âm-Hóa Doi Song Gia Dinh" << QSize(13665, 7530)
                                 << QStringList {"Picture1", "UniTextBox1"}
                                 << QList<QRect> {{0, 0, 7530, 7530}, {7560, 0, 6135, 7575}} << QSize(502, 502)
                                 << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("FrmGiaoLy") << PageId::Catechism << "Giáo Lý Tháng 5 - 2014" << QSize(11625, 9240)
                               << QStringList {"UniTextBox1"} << QList<QRect> {{0, 0, 11655, 9255}} << QSize(0, 0)
                               << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("Frm2ThanhTD") << PageId::Apostles << "Thannh Philipphe va Thanh Giacobe Tong Do"
                                 << QSize(14250, 7005) << QStringList {"UniTextBox1"}
                                 << QList<QRect> {{5040, 0, 9255, 6975}} << QSize(0, 0) << QSize(0, 0) << QString()
                                 << QRect() << QString() << QString();
    QTest::newRow("FrmDucMeFatima") << PageId::Fatima << "Duc Me Fatima" << QSize(12510, 8370)
                                    << QStringList {"UniTextBox1", "Picture1"}
                                    << QList<QRect> {{0, 0, 6975, 8415}, {6960, 0, 5550, 8370}} << QSize(0, 0)
                                    << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("FrmThangThien") << PageId::Ascension << "Le Thang Thien" << QSize(12120, 7185)
                                   << QStringList {"UniTextBox1"} << QList<QRect> {{5520, 0, 6615, 7215}} << QSize(0, 0)
                                   << QSize(0, 0) << QString() << QRect() << QString() << QString();
    QTest::newRow("FrmDucMeThamVieng") << PageId::Visitation << "Le Duc Me Tham Vieng" << QSize(13080, 6375)
                                       << QStringList {"UniTextBox1"} << QList<QRect> {{5040, 0, 8055, 6375}}
                                       << QSize(0, 0) << QSize(0, 0) << QString() << QRect() << QString() << QString();
}

void TestPages::feastAndTopicPagesLayout()
{
    QFETCH(PageId, page);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QStringList, order);
    QFETCH(QList<QRect>, rects);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, boxMinusPicture);
    QFETCH(QString, greeting);
    QFETCH(QRect, greetingRect);
    QFETCH(QString, wholeTextFace);
    QFETCH(QString, sunkenPicture);
    Page *p = show(page);
    QVERIFY(p);
    QCOMPARE(p->windowTitle(), caption);
    // The client size in twips is converted to pixels before comparing.
    QCOMPARE(p->size(), Twips::size(client.width(), client.height()));
    QWidget *previous = nullptr;
    for (int i = 0; i < order.size(); ++i) {
        REQUIRE_CHILD(QWidget, w, p, order.at(i));
        const QRect r = rects.at(i);
        QCOMPARE(w->pos(), Twips::point(r.x(), r.y()));
        auto *box = qobject_cast<PictureBox *>(w);
        // A picture box that is not sunken, and is not in a row whose box cuts its picture, takes
        // its size from the picture, so only its position is checked against the row.
        const bool sizedByPicture = box && box->border() != Border::Sunken && boxMinusPicture.isNull();
        if (!sizedByPicture)
            QCOMPARE(w->size(), Twips::size(r.width(), r.height()));
        // The first control in the row must hold focus. Each later one must follow the previous
        // one in keyboard order.
        if (previous)
            QCOMPARE(TestSupport::nextControl(previous), w);
        else
            QCOMPARE(p->focusWidget(), w);
        previous = w;
    }
    if (!pictureSize.isNull()) {
        REQUIRE_CHILD(QWidget, picture, p, QStringLiteral("Picture1"));
        // The size is compared in pixels directly, not through Twips.
        QCOMPARE(picture->size(), pictureSize);
    }
    if (!p->definition().backPicture.isEmpty()) {
        // Unscaled from the top-left corner, its right edge under the text pane.
        const QImage picture(p->definition().backPicture);
        // Three sampled pixels of the grabbed page must equal the same pixels of the image. This
        // shows the picture is drawn unscaled from the origin.
        const QImage shown = p->grab().toImage();
        for (const QPoint at : {QPoint(0, 0), QPoint(100, 200), QPoint(300, 400)})
            QCOMPARE(shown.pixelColor(at), picture.pixelColor(at));
        REQUIRE_CHILD(UniTextBox, pane, p);
        QVERIFY(pane->x() < picture.width());
    }
    if (!boxMinusPicture.isNull()) {
        // The still picture is cut at the right and leaves a strip of the box below it.
        REQUIRE_CHILD(PictureBox, box, p, QStringLiteral("Picture1"));
        // QSize subtraction is per dimension, so this matches the row's width and height
        // differences.
        QCOMPARE(box->size() - box->picture().size(), boxMinusPicture);
    }
    if (!greeting.isEmpty()) {
        REQUIRE_CHILD(UniLabel, label, p, QStringLiteral("UniLabel1"));
        QCOMPARE(label->geometry(),
            Twips::rect(greetingRect.x(), greetingRect.y(), greetingRect.width(), greetingRect.height()));
        QCOMPARE(label->caption(), greeting);
        QCOMPARE(label->foreColor(), Color::bgr(0x0000FF));
        QCOMPARE(label->backColor(), Color::bgr(0x80FFFF));
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(label->font().pointSizeF(), 18.0);
        QVERIFY(label->font().bold());
        // The label emits clicked exactly once, yet opens no other page and records no event. The
        // front-to-back list still holds only this page.
        QSignalSpy clicked(label, &UniLabel::clicked);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(m_window->pages().frontToBack(), QList<PageId> {page});
        QVERIFY(m_recorder->events.isEmpty());
    }
    if (!wholeTextFace.isEmpty()) {
        REQUIRE_CHILD(UniTextBox, pane, p);
        // With the scroll bar off, a maximum of 0 shows the text needs no scrolling at all.
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(QFontInfo(pane->font()).family(), wholeTextFace);
        QVERIFY(pane->font().bold());
        // The whole text shows without a scroll bar.
        QCOMPARE(pane->verticalScrollBar()->maximum(), 0);
    }
    if (!sunkenPicture.isEmpty()) {
        // The column names which control must be drawn sunken.
        REQUIRE_CHILD(PictureBox, picture, p, sunkenPicture);
        QCOMPARE(picture->border(), Border::Sunken);
    }
}

// QTEST_MAIN supplies main() for this class, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
