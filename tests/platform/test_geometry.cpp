// SPDX-License-Identifier: GPL-3.0-or-later
#include <platform/geometry.h>

#include <QTest>

// Checks the conversions between coordinates whose y counts up from the bottom and Qt's, whose y
// counts down from the top. Rectangles go both ways in each row, so the two functions must undo
// each other.
class TestGeometry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rectRoundTrip_data()
    {
        QTest::addColumn<QRectF>("primary");
        QTest::addColumn<QRectF>("desk");
        QTest::addColumn<QRectF>("qt");
        QTest::newRow("bottom-left corner")
            << QRectF(0, 0, 1440, 900) << QRectF(0, 0, 200, 100) << QRectF(0, 800, 200, 100);
        QTest::newRow("top edge") << QRectF(0, 0, 1440, 900) << QRectF(301, 800, 200, 100)
                                  << QRectF(301, 0, 200, 100);
        // The primary's left edge is added to x, 1920 + 10 = 1930, and y is measured from its
        // bottom to the rectangle's top: 900 - 20 - 40 = 840.
        QTest::newRow("primary right of another screen")
            << QRectF(1920, 0, 1440, 900) << QRectF(10, 20, 30, 40) << QRectF(1930, 840, 30, 40);
    }
    void rectRoundTrip()
    {
        QFETCH(QRectF, primary);
        QFETCH(QRectF, desk);
        QFETCH(QRectF, qt);
        QCOMPARE(geometry::rectToQt(desk, primary), qt);
        QCOMPARE(geometry::rectFromQt(qt, primary), desk);
    }
    void pointsFlipAboutThePrimaryBottom()
    {
        const QRectF primary(0, 0, 1440, 900);
        QCOMPARE(geometry::pointFromQt({500, 600}, primary), QPointF(500, 300));
        QCOMPARE(geometry::pointToQt({500, 300}, primary), QPointF(500, 600));
    }
    void viewCoordinatesCountFromTheBottom()
    {
        // A point has no height to take off, 100 - 75 = 25, while a rectangle does: 100 - 24 - 48
        // = 28.
        QCOMPARE(geometry::viewPointToQt({5, 75}, 100), QPointF(5, 25));
        QCOMPARE(geometry::viewRectToQt({20, 24, 100, 48}, 100), QRectF(20, 28, 100, 48));
    }
};

QTEST_GUILESS_MAIN(TestGeometry)
#include "test_geometry.moc"
