// SPDX-License-Identifier: GPL-3.0-or-later
// A picture handed over in a sealed memfd, put on a window by the X server straight from that
// memory: read back from the server, the window holds the picture's pixels.
#include <platform/picturehandoff.h>
#include <platform/sharedpicture.h>

#include <QRandomGenerator>
#include <QTest>

#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct Connection
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(c); }
};

// A received picture of random pixels, as floatcap gets a capture.
picturehandoff::Handed handedPicture(QSize size, QImage::Format format)
{
    QImage picture(size, format);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffff);
    }
    int ends[2];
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

// An override-redirect window of one colour, mapped and exposed.
xcb_window_t exposedWindow(xcb_connection_t *c, QSize size)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {0x123456, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 10, 10, uint16_t(size.width()),
                      uint16_t(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c, w);
    xcb_flush(c);
    while (xcb_generic_event_t *e = xcb_wait_for_event(c)) {
        const bool exposed = (e->response_type & 0x7f) == XCB_EXPOSE;
        free(e);
        if (exposed)
            break;
    }
    return w;
}

// The window's pixels as the X server has them, 0xffRRGGBB.
QImage windowPixels(xcb_connection_t *c, xcb_window_t w, QSize size)
{
    auto *reply =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0,
                                          uint16_t(size.width()), uint16_t(size.height()), ~0u),
                            nullptr);
    if (!reply)
        return {};
    QImage image(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4,
                 QImage::Format_RGB32);
    image = image.copy();
    free(reply);
    return image;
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
        const xcb_window_t w = exposedWindow(x.c, size);
        const auto shared = SharedPicture::attach(x.c, memfd, size);
        QVERIFY(shared);
        shared->putOn(w);
        QCOMPARE(windowPixels(x.c, w, size), handed.picture.convertToFormat(QImage::Format_RGB32));
    }

    void windowOfAnotherSizeIsLeftAlone()
    {
        const QSize size(200, 100);
        const picturehandoff::Handed handed = handedPicture(size, QImage::Format_RGB32);
        Connection x;
        const xcb_window_t w = exposedWindow(x.c, QSize(201, 100));
        const auto shared =
            SharedPicture::attach(x.c, picturehandoff::memfdOf(handed.picture), size);
        QVERIFY(shared);
        shared->putOn(w);
        QImage background(QSize(201, 100), QImage::Format_RGB32);
        background.fill(0xff123456);
        QCOMPARE(windowPixels(x.c, w, QSize(201, 100)), background);
    }
};

QTEST_GUILESS_MAIN(TestSharedPicture)
#include "test_sharedpicture.moc"
