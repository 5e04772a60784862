// SPDX-License-Identifier: GPL-3.0-or-later
// A picture handed over in a sealed memfd, put on a window by the X server straight from that
// memory: read back from the server, the window holds the picture's pixels.
#include <platform/picturehandoff.h>
#include <platform/sharedpicture.h>
#include <testsupport/desktop.h>
#include <testsupport/screenwatch.h>

#include <QRandomGenerator>
#include <QTest>

#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Each test passes a picture through a socket pair to get it in a memfd, attaches that memory
// through SharedPicture, puts it on a plain window and compares the window's pixels. Drawing is
// requested on the test's own connection, so a round trip on it comes before the pixels are read.
// The connection is declared ahead of the window and the shared picture, so it is destroyed after
// them and is still open while they go.
struct Connection
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(c); }
};

// A received picture of random pixels, as floatcap gets a capture.
picturehandoff::Handed handedPicture(QSize size, QImage::Format format)
{
    QImage picture(size, format);
    // The fixed seed gives the same pixels on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
        // One quint32 per pixel fits only 32-bit formats. Alpha is forced to 0xff, so
        // premultiplying changes nothing and both tested formats hold the same values.
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffff);
    }
    int ends[2];
    // A failure here or in the handoff ends in an empty Handed, whose null picture
    // windowHoldsThePicture checks for before going on.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    QString error;
    std::optional<picturehandoff::Handed> handed;
    if (picturehandoff::send(ends[1], picture, {}, &error))
        handed = picturehandoff::receive(ends[0], &error);
    close(ends[0]);
    close(ends[1]);
    return handed ? *handed : picturehandoff::Handed{};
}

} // namespace

class TestSharedPicture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowHoldsThePicture_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("opaque ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
    }
    void windowHoldsThePicture()
    {
        QFETCH(QImage::Format, format);
        const QSize size(301, 203);
        const picturehandoff::Handed handed = handedPicture(size, format);
        QVERIFY(!handed.picture.isNull());
        const int memfd = picturehandoff::memfdOf(handed.picture);
        QVERIFY(memfd >= 0);
        // A copy of the pixels is not in that memory.
        QCOMPARE(picturehandoff::memfdOf(handed.picture.copy()), -1);

        Connection x;
        const testsupport::PlainWindow window(size);
        const auto shared = SharedPicture::attach(x.c, memfd, size);
        QVERIFY(shared);
        shared->putOn(window.id());
        testsupport::roundTrip(x.c);
        // QImage equality also compares formats, so the premultiplied row needs converting before
        // it can match.
        QCOMPARE(window.pixels(), handed.picture.convertToFormat(QImage::Format_RGB32));
    }

    void windowOfAnotherSizeIsLeftAlone()
    {
        const QSize size(200, 100);
        const picturehandoff::Handed handed = handedPicture(size, QImage::Format_RGB32);
        Connection x;
        // One column wider than the picture. Attaching still succeeds, since it is told only the
        // picture's size; the mismatch matters in putOn.
        const testsupport::PlainWindow window(QSize(201, 100));
        const auto shared =
            SharedPicture::attach(x.c, picturehandoff::memfdOf(handed.picture), size);
        QVERIFY(shared);
        shared->putOn(window.id());
        testsupport::roundTrip(x.c);
        // The expected image covers the whole window, so even a partly drawn picture would fail.
        QImage background(QSize(201, 100), QImage::Format_RGB32);
        background.fill(testsupport::PlainWindow::kColour);
        QCOMPARE(window.pixels(), background);
    }
};

QTEST_GUILESS_MAIN(TestSharedPicture)
#include "test_sharedpicture.moc"
