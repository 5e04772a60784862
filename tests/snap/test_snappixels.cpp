// SPDX-License-Identifier: GPL-3.0-or-later
// A snap on a scaled desktop shows each of its picture's pixels on one of the screen's, at
// the place its corner was asked for, whatever the picture's size: read from the screen.
#include "snapsession.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using namespace snaptest;

#ifdef FLOATCAP_TEST_COMPOSITED
// A constant instead of an #ifdef round the checks keeps them compiled in both builds.
constexpr bool kComposited = true;
#else
constexpr bool kComposited = false;
#endif

class TestSnapPixels : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Kept after it is shown, as the reference for the pixels round a snap. It is read at the
    // screen's own coordinates.
    QImage desktop_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // RGB32 has no alpha to differ, so pixels can be compared directly with a grab converted
        // to the same format.
        desktop_ = testPicture(1920, 1080).convertToFormat(QImage::Format_RGB32);
        const QString background = dir_.filePath(QStringLiteral("desktop.png"));
        QVERIFY(writePng(desktop_, background));
        showOnRoot(background);
        writeFloatcapSettings({{"is_sendclipboard", 0}});
    }

    void pictureShowsPixelForPixel_data()
    {
        // A string, because it goes into the program's environment as it stands.
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("pointer"); // in the screen's pixels
        // Sizes and positions are chosen to fall between Qt's scaled units: at 2x, 401 pixels are
        // 200.5 units and the pointer at 1301 is at 650.5.
        QTest::newRow("2x, 401 x 301") << "2" << QSize(401, 301) << QPoint(1301, 801);
        // The pointer is on a whole unit here but the corner isn't: 1300 - 201 = 1099, or 549.5
        // units.
        QTest::newRow("2x, 201 x 151, pointer on even pixels")
            << "2" << QSize(201, 151) << QPoint(1300, 800);
        // The reverse case: the size is a whole 200 x 150 units, but the left edge, 1301 - 400 =
        // 901, is at 450.5.
        QTest::newRow("2x, 400 x 300") << "2" << QSize(400, 300) << QPoint(1301, 800);
        QTest::newRow("1.5x, 401 x 301") << "1.5" << QSize(401, 301) << QPoint(1301, 801);
        QTest::newRow("1.5x, 200 x 151") << "1.5" << QSize(200, 151) << QPoint(1000, 700);
        QTest::newRow("1.25x, 203 x 157") << "1.25" << QSize(203, 157) << QPoint(1002, 703);
        // Unscaled, as the plain case beside the scaled ones.
        QTest::newRow("1x, 401 x 301") << "1" << QSize(401, 301) << QPoint(1301, 801);
    }
    void pictureShowsPixelForPixel()
    {
        QFETCH(QString, scale);
        QFETCH(QSize, picture);
        QFETCH(QPoint, pointer);
        const QImage image =
            testPicture(picture.width(), picture.height()).convertToFormat(QImage::Format_RGB32);
        const QString path = dir_.filePath(QStringLiteral("odd.png"));
        QVERIFY(writePng(image, path));
        // The pointer must be in place before the program starts, since the snap is placed by it.
        QVERIFY(pointerTo(pointer.x(), pointer.y()));
        // Qt reads the scale factor when the application starts, so each row needs a program of
        // its own.
        SnapProgram snaps({path}, {QStringLiteral("QT_SCALE_FACTOR=") + scale});
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);

        // Its lower-right corner at the pointer, the pointer's pixel just past it.
        const QRect shown(pointer - QPoint(picture.width(), picture.height()), picture);
        // Takes a new grab on each call, cropped to where the picture belongs. In the first row
        // that is x 900 to 1300 and y 500 to 800, so the pointer at 1301,801 is just outside.
        const auto onScreen = [&] {
            return grabRoot().copy(shown).convertToFormat(QImage::Format_RGB32);
        };
        // The window can be there before its picture is painted, so the screen is polled until
        // every pixel matches.
        if (!waitUntil([&] { return onScreen() == image; })) {
            // Only for the failure message: a count of a few pixels points to an edge, a count
            // near the total to a shifted or rescaled picture.
            const QImage seen = onScreen();
            int differ = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    differ += seen.pixel(x, y) != image.pixel(x, y);
            QFAIL(qPrintable(QStringLiteral("%1 of %2 pixels differ; the window is at %3,%4 %5x%6")
                                 .arg(differ)
                                 .arg(image.width() * image.height())
                                 .arg(windowGeometry(ids.first()).x())
                                 .arg(windowGeometry(ids.first()).y())
                                 .arg(windowGeometry(ids.first()).width())
                                 .arg(windowGeometry(ids.first()).height())));
        }
        // Without a compositor nothing of the window shows beyond the picture: round it, the
        // desktop as it was.
        if (!kComposited) {
            // The ring is one pixel wide all round: in the first row x 899 to 1301 and y 499 to
            // 801. QRect's right() and bottom() are the last pixels inside, hence the <= in the
            // loops.
            const QImage screen = grabRoot().convertToFormat(QImage::Format_RGB32);
            const QRect ring = shown.adjusted(-1, -1, 1, 1);
            for (int x = ring.left(); x <= ring.right(); ++x)
                for (int y : {ring.top(), ring.bottom()})
                    QCOMPARE(screen.pixel(x, y), desktop_.pixel(x, y));
            // The left and right sides; the corners are checked a second time, which does no harm.
            for (int y = ring.top(); y <= ring.bottom(); ++y)
                for (int x : {ring.left(), ring.right()})
                    QCOMPARE(screen.pixel(x, y), desktop_.pixel(x, y));
        }
    }
};

QTEST_MAIN(TestSnapPixels)
#include "test_snappixels.moc"
