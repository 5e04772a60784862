// SPDX-License-Identifier: GPL-3.0-or-later
// The picture handed from the capture tool to floatcap through a real socket and memfd: the
// pixels and the placement arrive as sent.
#include <platform/picturehandoff.h>

#include <QTest>

#include <sys/socket.h>
#include <unistd.h>

// Sends a picture with its placement into one end of a socket pair and receives it at the other,
// then compares both with what is expected. Most rows expect the placement unchanged; an empty
// region is the exception. The metatype lets the placement be a column of the test table.
Q_DECLARE_METATYPE(PicturePlacement)

class TestPictureHandoff : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placementTravelsWithThePicture_data()
    {
        QTest::addColumn<PicturePlacement>("sent");
        QTest::addColumn<PicturePlacement>("received");
        // The pointer is on the region's last pixel: 10 + 200 - 1 = 209 and 20 + 150 - 1 = 169.
        QTest::newRow("region and pointer")
            << PicturePlacement{QRect(10, 20, 200, 150), QPoint(209, 169)}
            << PicturePlacement{QRect(10, 20, 200, 150), QPoint(209, 169)};
        QTest::newRow("a region left of the primary screen")
            << PicturePlacement{QRect(-1920, 0, 1920, 1080), std::nullopt}
            << PicturePlacement{QRect(-1920, 0, 1920, 1080), std::nullopt};
        QTest::newRow("nothing known") << PicturePlacement{} << PicturePlacement{};
        // A width of 0 makes the region empty. It arrives as no region at all, while the pointer
        // is kept.
        QTest::newRow("an empty region is dropped")
            << PicturePlacement{QRect(10, 20, 0, 150), QPoint(5, 6)}
            << PicturePlacement{std::nullopt, QPoint(5, 6)};
    }
    void placementTravelsWithThePicture()
    {
        QFETCH(PicturePlacement, sent);
        QFETCH(PicturePlacement, received);
        int ends[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        QImage picture(300, 200, QImage::Format_ARGB32);
        // Each channel follows the position differently, so swapped axes or channels show: pixel
        // (10, 20) is red 10, green 20, blue 30, alpha 138.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgba(x, y, (x + y) & 0xff, 0x80 + (x & 0x7f)));
        QString error;
        // Both calls run on this thread, so send() has to finish without waiting for an answer
        // from the receiving end.
        QVERIFY2(picturehandoff::send(ends[1], picture, sent, &error), qPrintable(error));
        const std::optional<picturehandoff::Handed> handed =
            picturehandoff::receive(ends[0], &error);
        // Closed before the checks, which return from the function when they fail.
        close(ends[0]);
        close(ends[1]);
        QVERIFY2(handed, qPrintable(error));
        QCOMPARE(handed->picture, picture);
        QCOMPARE(handed->placement.region, received.region);
        QCOMPARE(handed->placement.pointer, received.pointer);
    }
};

QTEST_GUILESS_MAIN(TestPictureHandoff)
#include "test_picturehandoff.moc"
