// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsession.h"

#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using namespace snaptest;

// Folding a snap into a tile and back, by Ctrl+T, its menu and a click, under openbox: the
// frames as the X server has them.
class TestSnapShrink : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString picturePath_;

    static bool frameBecomes(quint64 id, const QRect &frame)
    {
        return waitUntil([&] { return windowGeometry(id) == frame; });
    }
    static QString describe(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        picturePath_ = dir_.filePath(QStringLiteral("picture.png"));
        QVERIFY(writePng(testPicture(200, 100), picturePath_));
    }

    void foldsTowardItsCornerAndBack_data()
    {
        // A new snap's lower-right corner is at the pointer; the screen is 1920 x 1080.
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("corner"); // of the snap, 0 or 1 for left/right, top/bottom
        QTest::newRow("upper left keeps its top-left corner") << QPoint(500, 400) << QPoint(0, 0);
        QTest::newRow("upper right keeps its top-right corner")
            << QPoint(1800, 300) << QPoint(1, 0);
        QTest::newRow("lower left keeps its bottom-left corner")
            << QPoint(400, 1000) << QPoint(0, 1);
        QTest::newRow("lower right keeps its bottom-right corner")
            << QPoint(1900, 1060) << QPoint(1, 1);
    }
    void foldsTowardItsCornerAndBack()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, corner);
        OpenedSnap o = openSnap(picturePath_, pointer);
        QVERIFY(o.ready());
        const QRect unfolded = o.geometry;
        // 96 pixels on the longer side, the same shape.
        QRect tile(0, 0, 96, 48);
        tile.moveLeft(corner.x() ? unfolded.right() + 1 - 96 : unfolded.left());
        tile.moveTop(corner.y() ? unfolded.bottom() + 1 - 48 : unfolded.top());

        QVERIFY(key(QStringLiteral("ctrl+t")));
        QVERIFY2(frameBecomes(o.id, tile), qPrintable(describe(windowGeometry(o.id))));
        QVERIFY(key(QStringLiteral("ctrl+t")));
        QVERIFY2(frameBecomes(o.id, unfolded), qPrintable(describe(windowGeometry(o.id))));

        // A click on the tile unfolds it as well; a drag moves it first, and it unfolds moved
        // as much.
        QVERIFY(key(QStringLiteral("ctrl+t")));
        QVERIFY(frameBecomes(o.id, tile));
        QVERIFY(pointerTo(tile.center().x(), tile.center().y()));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY2(frameBecomes(o.id, unfolded), qPrintable(describe(windowGeometry(o.id))));

        QVERIFY(key(QStringLiteral("ctrl+t")));
        QVERIFY(frameBecomes(o.id, tile));
        const QPoint by = QPoint(corner.x() ? -60 : 60, corner.y() ? -40 : 40);
        QVERIFY(pointerTo(tile.center().x(), tile.center().y()));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(tile.center().x() + by.x() / 2, tile.center().y() + by.y() / 2));
        QVERIFY(pointerTo(tile.center().x() + by.x(), tile.center().y() + by.y()));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY2(frameBecomes(o.id, tile.translated(by)),
                 qPrintable(describe(windowGeometry(o.id))));
        QVERIFY(key(QStringLiteral("ctrl+t")));
        QVERIFY2(frameBecomes(o.id, unfolded.translated(by)),
                 qPrintable(describe(windowGeometry(o.id))));
    }

    void menuShrinksAndZoomWaits()
    {
        // In the screen's upper left quarter: it keeps its top-left corner.
        OpenedSnap o = openSnap(picturePath_, {700, 500});
        QVERIFY(o.ready());
        QVERIFY(pointerTo(o.geometry.x() + 150, o.geometry.y() + 20));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QVERIFY(waitForMenu(*o.snaps, o.id));
        // Shrink is the 14th item.
        for (int i = 0; i < 14; ++i)
            QVERIFY(key(QStringLiteral("Down")));
        QVERIFY(key(QStringLiteral("Return")));
        const QRect tile(o.geometry.topLeft(), QSize(96, 48));
        QVERIFY2(frameBecomes(o.id, tile), qPrintable(describe(windowGeometry(o.id))));
        // A tile does not zoom; Left, seen to move it, comes after the zoom key.
        QVERIFY(key(QStringLiteral("ctrl+plus")));
        QVERIFY(key(QStringLiteral("Left")));
        QVERIFY(frameBecomes(o.id, tile.translated(-1, 0)));
        QVERIFY(key(QStringLiteral("ctrl+t")));
        QVERIFY(frameBecomes(o.id, o.geometry.translated(-1, 0)));
    }
};

QTEST_MAIN(TestSnapShrink)
#include "test_snapshrink.moc"
