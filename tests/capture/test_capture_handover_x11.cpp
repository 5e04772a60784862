// SPDX-License-Identifier: GPL-3.0-or-later
// From a capture's overlay to its snap the desktop never shows between, with a compositor or
// without: the overlay stays until the snap is on the screen. Seen from another X client, a
// marker window put under everything while the overlay is up is never on the screen from the
// release until the snap shows, and the overlay goes only once the snap's window is mapped.
#include <testsupport/desktop.h>
#include <testsupport/screenwatch.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

using namespace testsupport;

namespace {

constexpr quint32 kMarker = 0xff00ff;

// A connection of the test's own that watches the root's children map and unmap.
class Watcher
{
public:
    Watcher() : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Watcher() { xcb_disconnect(c_); }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    bool isValid() const { return root_ != 0; }

    quint32 pixel(QPoint at) { return screenPixel(c_, root_, at); }
    void putMarker(QPoint at) { testsupport::putMarker(c_, root_, at, kMarker); }

    void watchRoot()
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        roundTrip(c_);
    }

    // The maps and unmaps of the root's children since the last call, in order: the
    // window, and whether it was a map of a window the window manager frames.
    struct Change
    {
        xcb_window_t window;
        bool managedMap;
        bool unmap;
    };
    QList<Change> changes()
    {
        QList<Change> seen;
        while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (map->event == root_)
                    seen.push_back({map->window, !map->override_redirect, false});
            } else if (type == XCB_UNMAP_NOTIFY) {
                const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
                if (unmap->event == root_)
                    seen.push_back({unmap->window, false, true});
            }
            free(e);
        }
        return seen;
    }

private:
    xcb_connection_t *c_;
    xcb_window_t root_ = 0;
};

} // namespace

class TestCaptureHandover : public QObject
{
    Q_OBJECT
    QImage desktop_;
    std::unique_ptr<Program> app_;

private Q_SLOTS:
    void initTestCase()
    {
        // One colour: the snap shows it wherever it is placed, the overlay shows it dimmed.
        desktop_ = QImage(1920, 1080, QImage::Format_RGB32);
        desktop_.fill(QColor(40, 150, 90));
        const QString picture = QDir::tempPath() + "/desktop.png";
        QVERIFY(writePng(desktop_, picture));
        showOnRoot(picture);
        writeFloatcapSettings({{"is_autohide", 1}, {"image_format", 0}, {"restore_snaps", 0}});
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{});
        QVERIFY(app_->waitForLog("hot key Ctrl+Shift+5 registered"));
    }

    // A small region and most of the screen: the snap of the second takes the longest to
    // make its first frame.
    void desktopNeverShowsBetweenOverlayAndSnap_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::newRow("small region") << QRect(400, 300, 300, 200);
        QTest::newRow("most of the screen") << QRect(20, 20, 1880, 1040);
    }
    void desktopNeverShowsBetweenOverlayAndSnap()
    {
        QFETCH(QRect, region);
        Watcher x;
        QVERIFY(x.isValid());
        const QPoint spot = region.center() + QPoint(region.width() / 4, 0);
        const quint32 desktop = x.pixel(spot);
        QVERIFY(desktop != kMarker);
        const int before = app_->countLog("shown from memory");

        QVERIFY(
            xdotool({"mousemove", QString::number(region.left()), QString::number(region.top())}));
        QVERIFY(xdotool({"key", "ctrl+shift+5"}));
        QVERIFY(waitUntil([&] { return app_->countLog("keyboard grabbed") > before; }));
        const QList<quint64> overlays = visibleWindowsOfClass("floatcap-grab");
        QCOMPARE(overlays.size(), 1);
        const xcb_window_t overlay = xcb_window_t(overlays.first());
        QVERIFY(xdotool({"mousedown", "1"}));
        QVERIFY(xdotool({"mousemove", QString::number(region.center().x()),
                         QString::number(region.center().y())}));
        QVERIFY(xdotool({"mousemove", QString::number(region.right() + 1),
                         QString::number(region.bottom() + 1)}));
        x.putMarker(spot);
        x.watchRoot();

        // The release, while the screen is watched from before it.
        QProcess release;
        release.start("xdotool", {"mouseup", "1"});
        bool markerShown = false;
        int snapMapped = -1, overlayGone = -1, changes = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kPatience) {
            for (const Watcher::Change &change : x.changes()) {
                if (change.managedMap && snapMapped < 0)
                    snapMapped = changes;
                if (change.unmap && change.window == overlay && overlayGone < 0)
                    overlayGone = changes;
                ++changes;
            }
            const quint32 shown = x.pixel(spot);
            markerShown = markerShown || shown == kMarker;
            if (overlayGone >= 0 && shown == desktop)
                break;
        }
        QVERIFY(release.waitForFinished(kPatience));
        QVERIFY2(overlayGone >= 0, "the overlay did not go");
        QVERIFY2(snapMapped >= 0 && snapMapped < overlayGone,
                 "the overlay went before the snap's window was mapped");
        QVERIFY2(!markerShown, "the desktop showed between the overlay and the snap");
        QVERIFY2(waitUntil([&] { return app_->countLog("shown from memory") > before; }),
                 qPrintable(app_->log()));
        // The snap it became, of the region's size at least (with its shadow round it where
        // a compositor runs).
        // One listing serves the wait and the reading: a second one may come back empty.
        QList<quint64> snaps;
        QVERIFY(waitUntil([&] {
            snaps = snapWindows();
            return snaps.size() == 1;
        }));
        const QSize shown = windowGeometry(snaps.first()).size();
        QVERIFY2(shown.width() >= region.width() && shown.height() >= region.height(),
                 qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
        QVERIFY(xdotool({"key", "Escape"}));
        QVERIFY(waitUntil([] { return snapWindows().isEmpty(); }));
    }

    void cleanupTestCase() { app_.reset(); }
};

QTEST_MAIN(TestCaptureHandover)
#include "test_capture_handover_x11.moc"
