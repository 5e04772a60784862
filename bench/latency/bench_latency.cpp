// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for, seen from outside: another X client sends the key or button
// through XTest and watches the server's map events and raw damage rectangles until the
// pixels are on the screen. Floatcap side by side with flameshot and scrot, without and
// with picom, on the display it is given (run_bench_latency gives a 3840x2160 Xvfb with
// openbox showing desk4k.png).
//
// Painted means the window's own pixels: a compositor paints a frame as soon as a window maps,
// whatever the window holds, so a snap counts once the pixel over a marker, a small window put
// under everything while the overlay is up, is the desktop's own again: neither the marker's
// colour nor the overlay's dimmed picture (snap and overlay may show together). With picom, the
// root's wallpaper is handed to it through _XROOTPMAP_ID, so that it paints the same desktop.
//
//   bench_latency [ROUNDS]
//
// Environment: FLOATCAP_BIN_DIR (the built programs), FLOATCAP_FIXTURES (the pictures),
// BENCH_NO_PICOM=1 (only the run without a compositor), BENCH_ONLY_PICOM=1 (only the run with
// it).
#include <testsupport/desktop.h>
#include <testsupport/screenwatch.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegion>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

using namespace testsupport;

namespace {

constexpr xcb_keysym_t kControl = 0xffe3, kShift = 0xffe1, kFive = 0x35, kEscape = 0xff1b;
constexpr quint32 kMarkerColour = 0xff00ff;

// A pixel of the screen that tells when a window's own pixels are there: until it is `colour`
// (or, where given, within a level or two of `orColour`), or, with `untilOther`, until it is no
// longer `colour`.
struct Probe
{
    QPoint at;
    quint32 colour = 0;
    bool untilOther = false;
    std::optional<quint32> orColour;

    bool shows(quint32 pixel) const
    {
        if (untilOther)
            return pixel != colour;
        const auto near = [pixel](quint32 c) {
            for (int shift : {0, 8, 16})
                if (qAbs(int((pixel >> shift) & 0xff) - int((c >> shift) & 0xff)) > 2)
                    return false;
            return true;
        };
        return pixel == colour || (orColour && near(*orColour));
    }
};

// `over` seen through `top` at `opacity`, 0xRRGGBB.
quint32 blended(quint32 top, quint32 over, double opacity)
{
    quint32 out = 0;
    for (int shift : {0, 8, 16}) {
        const double t = (top >> shift) & 0xff, o = (over >> shift) & 0xff;
        out |= quint32(qRound(t * opacity + o * (1 - opacity))) << shift;
    }
    return out;
}
constexpr int kReactionMs = 200; // a quick user's reaction to what appears

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

qint64 area(const QRegion &r)
{
    qint64 a = 0;
    for (const QRect &rect : r)
        a += qint64(rect.width()) * rect.height();
    return a;
}

// One X connection that drives input and watches the screen.
class Observer
{
public:
    Observer()
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        root_ = screen->root;
        screenRect_ = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        damageEvent_ = damage->first_event;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        free(xcb_test_get_version_reply(c_, xcb_test_get_version(c_, 2, 2), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        watch(root_);
        keys_ = xcb_key_symbols_alloc(c_);
        ok_ = true;
    }
    ~Observer()
    {
        if (keys_)
            xcb_key_symbols_free(keys_);
        xcb_disconnect(c_);
    }
    bool ok() const { return ok_; }
    QRect screen() const { return screenRect_; }

    bool compositorRuns()
    {
        auto *atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, false, 13, "_NET_WM_CM_S0"), nullptr);
        if (!atom)
            return false;
        auto *owner =
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, atom->atom), nullptr);
        const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
        free(owner);
        free(atom);
        return owned;
    }

    // A compositor paints the desktop's background from the pixmap the root's property names;
    // the root's pixels of now become that pixmap, kept for as long as this connection lasts.
    void publishBackground()
    {
        const xcb_pixmap_t pixmap = xcb_generate_id(c_);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        xcb_create_pixmap(c_, screen->root_depth, pixmap, root_, uint16_t(screenRect_.width()),
                          uint16_t(screenRect_.height()));
        const xcb_gcontext_t gc = xcb_generate_id(c_);
        const uint32_t inferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
        xcb_create_gc(c_, gc, pixmap, XCB_GC_SUBWINDOW_MODE, &inferiors);
        xcb_copy_area(c_, root_, pixmap, gc, 0, 0, 0, 0, uint16_t(screenRect_.width()),
                      uint16_t(screenRect_.height()));
        xcb_free_gc(c_, gc);
        auto *atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, false, 13, "_XROOTPMAP_ID"), nullptr);
        if (atom)
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, atom->atom, XCB_ATOM_PIXMAP, 32,
                                1, &pixmap);
        free(atom);
        reset();
    }

    // A compositor paints on its overlay window, whose damage the root's does not show.
    void watchCompositorOverlay()
    {
        const auto reply = xcb_composite_get_overlay_window_reply(
            c_, xcb_composite_get_overlay_window(c_, root_), nullptr);
        if (reply) {
            watch(reply->overlay_win);
            free(reply);
        }
        xcb_flush(c_);
    }
    void stopWatchingCompositorOverlay()
    {
        while (damages_.size() > 1) {
            xcb_damage_destroy(c_, damages_.back());
            damages_.pop_back();
        }
        xcb_composite_release_overlay_window(c_, root_);
        xcb_flush(c_);
    }

    void key(xcb_keysym_t sym, bool press)
    {
        fake(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code(sym));
    }
    void button(bool press) { fake(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1); }
    void move(int x, int y)
    {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x),
                            int16_t(y), 0);
        xcb_flush(c_);
    }
    void tap(xcb_keysym_t sym)
    {
        key(sym, true);
        key(sym, false);
    }
    void hotKey()
    {
        key(kControl, true);
        key(kShift, true);
        key(kFive, true);
    }
    void hotKeyUp()
    {
        key(kFive, false);
        key(kShift, false);
        key(kControl, false);
    }

    // Forgets every event so far: what follows is the answer to the next action.
    void reset()
    {
        roundTrip(c_);
        while (xcb_generic_event_t *e = xcb_poll_for_event(c_))
            free(e);
        mapped_.clear();
        damage_ = {};
        unmapped_ = 0;
    }

    quint32 pixel(QPoint at) { return screenPixel(c_, root_, at); }

    // Milliseconds from `clock` until a window at least `minimum` in size has been mapped and
    // damage since its map covers it (what of it is on screen); -1 after the timeout. With a
    // probe, the pixel there must also be as it says: the window's own pixels, not a
    // background the server filled in, nor a window still above it.
    double waitPainted(const QElapsedTimer &clock, QSize minimum, std::optional<Probe> probe = {},
                       int timeoutMs = 10000)
    {
        std::optional<QRect> window;
        while (clock.elapsed() < timeoutMs) {
            if (!next(clock, timeoutMs))
                continue;
            if (!window) {
                for (const QRect &w : mapped_)
                    if (w.width() >= minimum.width() && w.height() >= minimum.height()) {
                        window = w.intersected(screenRect_);
                        damage_ = {};
                    }
                continue;
            }
            if (area(damage_.intersected(*window)) < qint64(window->width()) * window->height())
                continue;
            const double ms = clock.nsecsElapsed() / 1e6;
            // A compositor paints a frame as soon as a window maps, whatever the window holds.
            if (!probe || probe->shows(pixel(probe->at)))
                return ms;
        }
        return -1;
    }

    // A small window of one colour at the bottom of the stack, under everything a capture shows:
    // what the screen shows there once the overlay has gone and before the snap has painted.
    void putMarker(QPoint at)
    {
        marker_ = testsupport::putMarker(c_, root_, at, kMarkerColour);
        reset();
    }
    void removeMarker()
    {
        if (marker_)
            xcb_destroy_window(c_, marker_);
        marker_ = 0;
        reset();
    }

    // The floor of this desktop: milliseconds from mapping a plain window of the whole screen,
    // which the X server fills with one colour itself, until it is on screen.
    double plainWindow()
    {
        const xcb_window_t w = xcb_generate_id(c_);
        const uint32_t colour = 0x3366cc;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, 0, 0, uint16_t(screenRect_.width()),
                          uint16_t(screenRect_.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &colour);
        const QPoint probe = screenRect_.center();
        reset();
        QElapsedTimer clock;
        clock.start();
        xcb_map_window(c_, w);
        xcb_flush(c_);
        const double ms = waitPainted(clock, screenRect_.size(), Probe{probe, colour, false, {}});
        xcb_destroy_window(c_, w);
        // The window manager's frame may show the colour a while longer; the next capture
        // is of the desktop.
        while (pixel(probe) == colour && clock.elapsed() < 20000)
            QThread::msleep(2);
        reset();
        return ms;
    }

    // Until damage touches `spot` (the overlay drew what the pointer did).
    bool waitDamageAt(const QRect &spot, int timeoutMs = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        damage_ = {};
        while (clock.elapsed() < timeoutMs) {
            next(clock, timeoutMs);
            if (damage_.intersects(spot))
                return true;
        }
        return false;
    }

    // Until a top-level window of at least `minimum` size is unmapped.
    bool waitUnmapped(int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            next(clock, timeoutMs);
            if (unmapped_ > 0)
                return true;
        }
        return false;
    }

private:
    void watch(xcb_drawable_t drawable)
    {
        const xcb_damage_damage_t d = xcb_generate_id(c_);
        xcb_damage_create(c_, d, drawable, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        damages_.push_back(d);
    }

    xcb_keycode_t code(xcb_keysym_t sym)
    {
        std::unique_ptr<xcb_keycode_t, decltype(&free)> codes(
            xcb_key_symbols_get_keycode(keys_, sym), &free);
        return codes ? codes.get()[0] : 0;
    }

    void fake(uint8_t type, uint8_t detail)
    {
        xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(c_);
    }

    // Takes one event, waiting for it at most until the timeout; false when none came.
    bool next(const QElapsedTimer &clock, int timeoutMs)
    {
        xcb_generic_event_t *e = xcb_poll_for_event(c_);
        if (!e) {
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, int(std::max<qint64>(1, timeoutMs - clock.elapsed())));
            e = xcb_poll_for_event(c_);
        }
        if (!e)
            return false;
        const uint8_t type = e->response_type & 0x7f;
        if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
            // The compositor's overlay window lies at the root's origin.
            damage_ += QRect(d->area.x, d->area.y, d->area.width, d->area.height);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
            if (m->event == root_) {
                auto *g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, m->window), nullptr);
                if (g) {
                    mapped_.append(QRect(g->x, g->y, g->width, g->height));
                    free(g);
                }
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto *u = reinterpret_cast<xcb_unmap_notify_event_t *>(e);
            if (u->event == root_)
                ++unmapped_;
        }
        free(e);
        return true;
    }

    xcb_connection_t *c_ = nullptr;
    xcb_window_t root_ = 0;
    QRect screenRect_;
    uint8_t damageEvent_ = 0;
    std::vector<xcb_damage_damage_t> damages_;
    xcb_key_symbols_t *keys_ = nullptr;
    bool ok_ = false;
    QList<QRect> mapped_;
    QRegion damage_;
    int unmapped_ = 0;
    xcb_window_t marker_ = 0;
};

struct CommandRun
{
    double seconds = -1;
    qint64 bytes = 0;
};

// The wall time from fork to exit, and the size of the file it left.
CommandRun timed(const QStringList &command, const QString &outputDir)
{
    QDir(outputDir).removeRecursively();
    QDir().mkpath(outputDir);
    const TimedRun t = runTimed(command);
    CommandRun r;
    const QFileInfoList files = QDir(outputDir).entryInfoList(QDir::Files);
    if (t.succeeded && files.size() == 1 && files.first().size() > 0) {
        r.seconds = t.seconds;
        r.bytes = files.first().size();
    }
    return r;
}

// flameshot waits for a notification service long after the file is written, and says
// the file is saved only then: timed until its file is whole (a PNG ends with IEND).
CommandRun flameshotFull(const QString &outputDir)
{
    QDir(outputDir).removeRecursively();
    QDir().mkpath(outputDir);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral("flameshot"), {QStringLiteral("full"), QStringLiteral("-p"), outputDir});
    CommandRun r;
    auto whole = [&]() -> qint64 {
        const QFileInfoList files = QDir(outputDir).entryInfoList(QDir::Files);
        if (files.size() != 1)
            return 0;
        QFile f(files.first().filePath());
        if (!f.open(QIODevice::ReadOnly) || f.size() < 12 || !f.seek(f.size() - 8))
            return 0;
        return f.read(4) == "IEND" ? f.size() : 0;
    };
    while (clock.elapsed() < 20000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(2);
        p.readAll();
        if (const qint64 size = whole()) {
            r.seconds = clock.nsecsElapsed() / 1e9;
            r.bytes = size;
            break;
        }
    }
    p.kill();
    p.waitForFinished(3000);
    return r;
}

// The process and all its descendants.
QList<int> processTree(int pid)
{
    QList<int> all{pid};
    for (qsizetype i = 0; i < all.size(); ++i) {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(all[i]));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray &c : children.readAll().split(' '))
                if (c.trimmed().toInt() > 0)
                    all.append(c.trimmed().toInt());
    }
    return all;
}

struct Usage
{
    double rssMb = 0;
    double childRssMb = 0; // of that, the programs it started (a capture tool waiting ready)
    qint64 cpuTicks = 0;
    qint64 switches = 0; // context switches of every thread: each wake-up is one
};

Usage usageOf(int pid)
{
    Usage u;
    for (int p : processTree(pid)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(p));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:")) {
                    const double mb = line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
                    u.rssMb += mb;
                    if (p != pid)
                        u.childRssMb += mb;
                }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray text = stat.readAll();
            const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (f.size() > 13)
                u.cpuTicks += f[11].toLongLong() + f[12].toLongLong();
        }
        for (const QFileInfo &task : QDir(QStringLiteral("/proc/%1/task").arg(p))
                                         .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile ts(task.filePath() + QStringLiteral("/status"));
            if (ts.open(QIODevice::ReadOnly))
                for (const QByteArray &line : ts.readAll().split('\n'))
                    if (line.contains("ctxt_switches:"))
                        u.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return u;
}

// With BENCH_MAPS set: the largest resident mappings of a process, to tell what holds its memory.
void printLargestMappings(int pid, const char *when)
{
    if (qEnvironmentVariableIsEmpty("BENCH_MAPS"))
        return;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    std::vector<std::pair<double, QByteArray>> maps;
    QByteArray name;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 5 && f[0].contains('-') && !line.endsWith(':'))
            name = f.size() >= 6 ? f.mid(5).join(' ') : QByteArray("[anonymous]");
        else if (f.size() >= 2 && f[0] == "Rss:")
            maps.emplace_back(f[1].toDouble() / 1024, name);
    }
    std::sort(maps.begin(), maps.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    printf("  largest mappings %s:\n", when);
    for (size_t i = 0; i < std::min<size_t>(12, maps.size()); ++i)
        printf("    %7.1f MB  %s\n", maps[i].first, maps[i].second.constData());
}

// The figures of one desktop (without or with a compositor).
struct Figures
{
    std::vector<double> overlay, regionSnap, screenSnap, flameshotOverlay, plainWindow, openSnap;
    std::vector<double> grabSeconds, scrotSeconds, flameshotSeconds;
    qint64 grabBytes = 0, scrotBytes = 0, flameshotBytes = 0;
    std::optional<Usage> idleBefore, idleAfter; // before any capture, after the rounds
    double idleSeconds = 0;
};

// Process events of this process while waiting on the X server.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool hasProgram(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

class Bench
{
public:
    Bench(Observer &x, int rounds, QString tmp, QString openPicture)
        : x_(x), rounds_(rounds), tmp_(std::move(tmp)), openPicture_(std::move(openPicture)),
          openPixels_(openPicture_)
    {}

    bool floatcapRounds(Figures &f)
    {
        // BENCH_FLOATCAP_PRELOAD: a library floatcap runs with, as bench/slowsync's slow disk.
        const QString preload = qEnvironmentVariable("BENCH_FLOATCAP_PRELOAD");
        Program floatcap(builtProgram(QStringLiteral("floatcap")), {},
                         preload.isEmpty() ? QStringList()
                                           : QStringList{QStringLiteral("LD_PRELOAD=") + preload});
        if (!floatcap.waitForLog(QStringLiteral("hot key Ctrl+Shift+5 registered"), 10000)) {
            fprintf(stderr, "bench_latency: floatcap did not start\n%s",
                    qPrintable(floatcap.log()));
            return false;
        }
        f.idleBefore = idle(floatcap);
        const QRect s = x_.screen();
        // Where a marker lies under each snap, and what the desktop shows there.
        const QPoint from(s.width() / 3, s.height() / 3), to = from + QPoint(500, 300);
        const QPoint regionSpot = from + QPoint(250, 150),
                     screenSpot(s.width() / 4, s.height() / 4);
        const quint32 regionDesktop = x_.pixel(regionSpot), screenDesktop = x_.pixel(screenSpot);
        for (int i = 0; i < rounds_; ++i) {
            const double overlay = openOverlay();
            reactToOverlay();
            // A 500x300 region dragged at a hand's speed.
            x_.putMarker(regionSpot);
            x_.move(from.x(), from.y());
            x_.button(true);
            for (int step = 1; step <= 10; ++step) {
                x_.move(from.x() + (to.x() - from.x()) * step / 10,
                        from.y() + (to.y() - from.y()) * step / 10);
                QThread::msleep(8);
            }
            x_.waitDamageAt(QRect(to - QPoint(4, 4), QSize(8, 8)));
            const double region = release(QSize(500, 300), {regionSpot, regionDesktop, false, {}});
            closeSnap();

            const double overlay2 = openOverlay();
            reactToOverlay();
            x_.putMarker(screenSpot);
            x_.move(s.width() / 2, s.height() / 2);
            x_.waitDamageAt(QRect(s.width() / 2 - 8, s.height() / 2 - 8, 16, 16));
            x_.button(true);
            const double screen = release(s.size(), {screenSpot, screenDesktop, false, {}});
            closeSnap();
            if (overlay < 0 || overlay2 < 0 || region < 0 || screen < 0) {
                fprintf(stderr,
                        "bench_latency: floatcap round %d timed out (overlay %.0f / %.0f, "
                        "snap %.0f / %.0f)\n%s",
                        i + 1, overlay, overlay2, region, screen,
                        qPrintable(floatcap.log().right(3000)));
                return false;
            }
            f.overlay.push_back(overlay);
            f.overlay.push_back(overlay2);
            f.regionSnap.push_back(region);
            f.screenSnap.push_back(screen);
            f.plainWindow.push_back(x_.plainWindow());
            const double opened = openFromOutside(screenSpot, screenDesktop);
            if (opened >= 0)
                f.openSnap.push_back(opened);
            printf("  floatcap round %d: hot key -> overlay %.0f / %.0f ms, release -> snap "
                   "500x300 %.0f ms, screen %.0f ms; floatcap FILE -> snap %.0f ms\n",
                   i + 1, overlay, overlay2, region, screen, opened);
            fflush(stdout);
        }
        f.idleAfter = idle(floatcap);
        f.idleSeconds = kIdleMs / 1000.0;
        floatcap.terminate();
        floatcap.waitForExit(5000);
        return true;
    }

    void flameshotRounds(Figures &f)
    {
        if (!hasProgram(QStringLiteral("flameshot")))
            return;
        // Its own daemon, as a desktop with a key bound to `flameshot gui` has it.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + "/flameshot/flameshot.ini";
        QDir().mkpath(QFileInfo(config).path());
        {
            QSettings s(config, QSettings::IniFormat);
            s.setValue("General/showHelp", false);
            s.setValue("General/showStartupLaunchMessage", false);
            s.setValue("General/showDesktopNotification", false);
            s.setValue("General/checkForUpdates", false);
            s.setValue("General/disabledTrayIcon", true);
            s.setValue("General/showSidePanelButton", false);
        }
        QProcess daemon;
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon.start(QStringLiteral("flameshot"), {});
        settle(1500);
        for (int i = 0; i < rounds_; ++i) {
            x_.move(x_.screen().width() / 3, x_.screen().height() / 3);
            const auto probe = desktopProbe();
            x_.reset();
            QElapsedTimer clock;
            clock.start();
            QProcess gui;
            gui.start(QStringLiteral("flameshot"), {QStringLiteral("gui")});
            const double overlay = x_.waitPainted(clock, x_.screen().size(), probe);
            x_.tap(kEscape);
            x_.waitUnmapped();
            // It stays to send a desktop notification, for which the test desktop has no service.
            gui.kill();
            gui.waitForFinished(5000);
            if (overlay < 0) {
                fprintf(stderr, "bench_latency: flameshot gui showed nothing\n");
                break;
            }
            f.flameshotOverlay.push_back(overlay);
            printf("  flameshot round %d: flameshot gui -> overlay %.0f ms\n", i + 1, overlay);
            fflush(stdout);
            settle(200);
        }
        daemon.terminate();
        daemon.waitForFinished(3000);
    }

    void commandRounds(Figures &f)
    {
        const QString out = tmp_ + QStringLiteral("/out");
        const QString grab = builtProgram(QStringLiteral("floatcap-grab"));
        for (int i = 0; i < rounds_; ++i) {
            const CommandRun g = timed({grab, "-x", "-t", "png", out + "/shot.png"}, out);
            CommandRun sc;
            if (hasProgram(QStringLiteral("scrot")))
                sc = timed({"scrot", "--overwrite", out + "/shot.png"}, out);
            if (g.seconds > 0)
                f.grabSeconds.push_back(g.seconds), f.grabBytes = g.bytes;
            if (sc.seconds > 0)
                f.scrotSeconds.push_back(sc.seconds), f.scrotBytes = sc.bytes;
            printf("  screen to PNG round %d: floatcap-grab %.3f s, scrot %.3f s\n", i + 1,
                   g.seconds, sc.seconds);
            fflush(stdout);
        }
        // Last: what flameshot starts through D-Bus goes on running after it and slows the
        // programs that use every core.
        for (int i = 0; i < rounds_ && hasProgram(QStringLiteral("flameshot")); ++i) {
            const CommandRun fl = flameshotFull(out);
            if (fl.seconds > 0)
                f.flameshotSeconds.push_back(fl.seconds), f.flameshotBytes = fl.bytes;
            printf("  screen to PNG round %d: flameshot %.3f s\n", i + 1, fl.seconds);
            fflush(stdout);
        }
    }

private:
    static constexpr int kIdleMs = 5000;

    Usage idle(Program &p)
    {
        settle(1000);
        const Usage a = usageOf(int(p.pid()));
        settle(kIdleMs);
        const Usage b = usageOf(int(p.pid()));
        printLargestMappings(int(p.pid()), "of floatcap");
        return Usage{b.rssMb, b.childRssMb, b.cpuTicks - a.cpuTicks, b.switches - a.switches};
    }

    // A spot away from the overlay's hint and magnifier: painted when it is dimmed.
    Probe desktopProbe()
    {
        const QPoint at(x_.screen().width() - 40, x_.screen().height() - 40);
        return {at, x_.pixel(at), true, {}};
    }

    double openOverlay()
    {
        const auto probe = desktopProbe();
        x_.reset();
        QElapsedTimer clock;
        clock.start();
        x_.hotKey();
        const double ms = x_.waitPainted(clock, x_.screen().size(), probe);
        x_.hotKeyUp();
        return ms;
    }

    // A user sees the overlay before moving: a release is timed from a desktop at rest, not
    // from one still busy with the overlay's start.
    static void reactToOverlay() { settle(kReactionMs); }

    // Until the snap's own pixels, the desktop's as they were, are on screen where the marker
    // lies under it: neither the marker nor the overlay's dimmed picture. A snap under the
    // pointer shows at 90 % (its hover feedback) where a compositor runs, the marker through it.
    double release(QSize minimum, Probe snap)
    {
        snap.orColour = blended(snap.colour, kMarkerColour, 0.9);
        x_.reset();
        QElapsedTimer clock;
        clock.start();
        x_.button(false);
        const double ms = x_.waitPainted(clock, minimum, snap);
        if (ms < 0)
            fprintf(stderr, "bench_latency: the snap shows %06x at %d,%d, the desktop %06x\n",
                    x_.pixel(snap.at), snap.at.x(), snap.at.y(), snap.colour);
        return ms;
    }

    // `floatcap FILE` of a 4K picture, as a file manager runs it, until the snap's own pixels
    // are on screen: the picture is the desktop's mirrored, so that its pixels differ.
    double openFromOutside(QPoint spot, quint32 desktop)
    {
        if (openPixels_.isNull())
            return -1;
        const quint32 own = openPixels_.pixel(spot) & 0xffffff;
        x_.move(x_.screen().width() / 2, x_.screen().height() / 2);
        x_.reset();
        QElapsedTimer clock;
        clock.start();
        QProcess opener;
        opener.start(builtProgram(QStringLiteral("floatcap")), {openPicture_});
        const double ms = x_.waitPainted(clock, x_.screen().size() / 2,
                                         Probe{spot, own, false, blended(own, desktop, 0.9)});
        opener.waitForFinished(10000);
        if (ms < 0)
            fprintf(stderr, "bench_latency: the opened snap shows %06x at %d,%d, not %06x\n",
                    x_.pixel(spot), spot.x(), spot.y(), own);
        closeSnap();
        return ms;
    }

    void closeSnap()
    {
        settle(150);
        x_.reset();
        x_.tap(kEscape);
        x_.waitUnmapped();
        x_.removeMarker();
        settle(150);
    }

    Observer &x_;
    int rounds_;
    QString tmp_;
    QString openPicture_;
    QImage openPixels_;
};

void row(const char *what, double floatcap, double other, const char *otherName, const char *goal)
{
    if (other > 0)
        printf("| %s | %.0f | %.0f (%s) | %.2f | %s |\n", what, floatcap, other, otherName,
               floatcap / other, goal);
    else
        printf("| %s | %.0f | — | — | %s |\n", what, floatcap, goal);
}

void report(const char *desktop, const Figures &f)
{
    printf("\n%s (medians; overlay of %zu, other figures of %zu)\n\n", desktop, f.overlay.size(),
           f.regionSnap.size());
    printf("| measure | floatcap ms | other ms | x other | goal |\n|---|---|---|---|---|\n");
    row("hot key to overlay painted", median(f.overlay), median(f.flameshotOverlay),
        "flameshot gui", "60 ms");
    row("release to snap painted, 500x300", median(f.regionSnap), -1, "", "40 ms");
    row("release to snap painted, screen", median(f.screenSnap), -1, "", "60 ms");
    row("floatcap FILE to snap painted, 4K PNG", median(f.openSnap), median(f.plainWindow),
        "a plain window's map", "70 ms");
    printf("(the floor here: a plain window of the whole screen that the X server fills itself is "
           "on screen %.0f ms after it is mapped)\n",
           median(f.plainWindow));
    const double scrot = median(f.scrotSeconds);
    printf("\n| screen to PNG | s | x scrot | MB | x scrot |\n|---|---|---|---|---|\n");
    auto line = [&](const char *name, const std::vector<double> &s, qint64 bytes) {
        if (s.empty())
            return;
        printf("| %s | %.3f | %.2f | %.2f | %.2f |\n", name, median(s),
               scrot > 0 ? median(s) / scrot : 0, bytes / 1e6,
               f.scrotBytes > 0 ? double(bytes) / f.scrotBytes : 0);
    };
    line("floatcap-grab -x -t png FILE", f.grabSeconds, f.grabBytes);
    line("scrot FILE", f.scrotSeconds, f.scrotBytes);
    line("flameshot full -p DIR (until \"Capture saved\")", f.flameshotSeconds, f.flameshotBytes);
    printf("(goal: floatcap-grab at most 0.15x scrot's time, 1.15x its size)\n");
    if (f.idleBefore && f.idleAfter) {
        const long hz = sysconf(_SC_CLK_TCK);
        printf("\n| idle floatcap, %.0f s | RSS MB | of which its children | CPU ms | wake-ups "
               "|\n|---|---|---|---|---|\n",
               f.idleSeconds);
        for (const auto &[when, u] : {std::pair{"before any capture", *f.idleBefore},
                                      std::pair{"after the captures", *f.idleAfter}})
            printf("| %s | %.1f | %.1f | %.0f | %lld |\n", when, u.rssMb, u.childRssMb,
                   u.cpuTicks * 1000.0 / hz, u.switches);
        printf("(goal: at most 40 MB, no CPU and no wake-ups when idle)\n");
    }
    fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString fixtures =
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR));
    const QString picture = QDir(fixtures).filePath(QStringLiteral("desk4k.png"));
    if (!QFileInfo::exists(picture)) {
        fprintf(stderr, "bench_latency: %s not found (set FLOATCAP_FIXTURES)\n",
                qPrintable(picture));
        return 2;
    }
    showOnRoot(picture);
    {
        QSettings s(floatcapSettingsFile(), QSettings::IniFormat);
        s.setValue("is_autohide", 1);
        s.setValue("is_menubar", 0);
    }
    Observer x;
    if (!x.ok()) {
        fprintf(stderr, "bench_latency: no X display with DAMAGE and XTEST\n");
        return 2;
    }
    QTemporaryDir tmp;
    const QString mirrored = tmp.filePath(QStringLiteral("mirrored.png"));
    if (!QImage(picture).mirrored(true, false).save(mirrored))
        fprintf(stderr, "bench_latency: cannot write %s\n", qPrintable(mirrored));
    Bench bench(x, rounds, tmp.path(), mirrored);
    printf("%dx%d, %d rounds%s%s\n", x.screen().width(), x.screen().height(), rounds,
           hasProgram(QStringLiteral("flameshot")) ? "" : "; flameshot not installed",
           hasProgram(QStringLiteral("scrot")) ? "" : "; scrot not installed");

    Figures plain;
    const bool onlyPicom = qEnvironmentVariableIntValue("BENCH_ONLY_PICOM");
    if (!onlyPicom) {
        printf("\nopenbox\n");
        if (!bench.floatcapRounds(plain))
            return 1;
        // BENCH_ONLY_FLOATCAP: floatcap's own figures, without the other programs.
        if (!qEnvironmentVariableIntValue("BENCH_ONLY_FLOATCAP")) {
            bench.commandRounds(plain);
            bench.flameshotRounds(plain);
        }
        report("openbox, no compositor", plain);
    }

    if (qEnvironmentVariableIntValue("BENCH_NO_PICOM") || !hasProgram(QStringLiteral("picom")))
        return 0;
    x.publishBackground();
    QProcess picom;
    picom.start(QStringLiteral("picom"), {QStringLiteral("--backend"), QStringLiteral("xrender"),
                                          QStringLiteral("--no-fading-openclose")});
    if (!waitUntil([&x] { return x.compositorRuns(); }, 10000)) {
        fprintf(stderr, "bench_latency: picom did not start\n");
        return 1;
    }
    settle(1000);
    x.watchCompositorOverlay();
    Figures composited;
    printf("\nopenbox + picom\n");
    if (!bench.floatcapRounds(composited))
        return 1;
    bench.commandRounds(composited);
    bench.flameshotRounds(composited);
    x.stopWatchingCompositorOverlay();
    picom.terminate();
    picom.waitForFinished(3000);
    if (!onlyPicom)
        report("openbox, no compositor", plain);
    report("openbox + picom", composited);
    return 0;
}
