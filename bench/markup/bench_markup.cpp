// SPDX-License-Identifier: GPL-3.0-or-later
// Markup at 4K, seen from outside: another X client moves the pointer through XTest and
// watches the server's raw damage rectangles until the stroke's new pixels are on the screen,
// along a stroke of 10,000 points on a 3840x2160 snap; then 1,000 strokes are undone with
// Ctrl+Z until the screen shows none of them. In process: the model's own cost of those
// steps, without the screen.
//
//   bench_markup [POINTS]
//
// Environment: FLOATCAP_BIN_DIR (the built programs), FLOATCAP_FIXTURES (the pictures).
#include <snap/markupdocument.h>
#include <snap/markuppainter.h>
#include <testsupport/desktop.h>
#include <testsupport/screenwatch.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

using namespace testsupport;

namespace {

constexpr xcb_keysym_t kControl = 0xffe3, kE = 0x65, kZ = 0x7a;
// Has to stay the same colour as the markup_colour that main writes, #e51c23: the comparison in
// red() is exact, so a pixel blended with what lies under it does not count as drawn.
constexpr quint32 kRed = 0xe51c23;
constexpr int kTimeoutMs = 2000;

// The value at position n * p of the sorted list, rounded down. Of 10 values, 0.5 gives index 5,
// the sixth smallest, and 0.95 gives 9, the largest; the clamp to the last index keeps p = 1
// inside the list. The list comes by value, so sorting leaves the caller's order alone. No values
// give -1.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

bool red(quint32 pixel)
{
    return pixel == kRed;
}

// One X connection that sends input and watches the screen's damage.
class Screen
{
public:
    Screen()
    {
        // With no name given, the display comes from DISPLAY. xcb_connect does not return null on
        // failure but a connection in an error state, hence the separate check.
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        // The server hands out event numbers to its extensions at run time, so next() can know a
        // damage event only by this base.
        damageEvent_ = damage->first_event;
        // DAMAGE wants to hear the client's version before its other requests, so this has to come
        // ahead of xcb_damage_create. The replies are waited for, then thrown away.
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        free(xcb_test_get_version_reply(c_, xcb_test_get_version(c_, 2, 2), nullptr));
        const xcb_damage_damage_t d = xcb_generate_id(c_);
        // At the raw level every damaged rectangle comes as its own event and nothing has to be
        // subtracted to get the next one; the other levels go quiet until the client subtracts
        // what it was told.
        xcb_damage_create(c_, d, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        keys_ = xcb_key_symbols_alloc(c_);
        ok_ = true;
    }
    ~Screen()
    {
        if (keys_)
            xcb_key_symbols_free(keys_);
        xcb_disconnect(c_);
    }
    bool ok() const { return ok_; }

    // Detail 0 makes the motion absolute, in the root window's coordinates. The flush matters: xcb
    // keeps requests in a buffer, and an unsent motion would add its wait to the measured time.
    void move(QPoint at)
    {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(at.x()),
                            int16_t(at.y()), 0);
        xcb_flush(c_);
    }
    void button(bool press) { fake(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1); }
    // The server takes keycodes, not symbols, so the first keycode that carries the symbol is
    // sent. The list belongs to the caller, hence free as its deleter. A symbol the keyboard lacks
    // sends nothing.
    void key(xcb_keysym_t sym, bool press)
    {
        std::unique_ptr<xcb_keycode_t, decltype(&free)> codes(
            xcb_key_symbols_get_keycode(keys_, sym), &free);
        if (codes)
            fake(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, codes.get()[0]);
    }
    // Control goes down first and comes up last, so that both events of the other key carry the
    // modifier.
    void ctrlTap(xcb_keysym_t sym)
    {
        key(kControl, true);
        key(sym, true);
        key(sym, false);
        key(kControl, false);
    }

    quint32 pixel(QPoint at) { return screenPixel(c_, root_, at); }

    // Forgets the damage so far: what follows answers the next input.
    void reset()
    {
        // The server sends events before any later reply, so after the round trip all damage of
        // earlier input is in the local queue and the loop can empty it. Without it, late damage
        // would count for the next input.
        roundTrip(c_);
        while (xcb_generic_event_t *e = xcb_poll_for_event(c_))
            free(e);
        damage_ = {};
    }

    // Milliseconds from `clock` until damage has touched `spot` and the pixel at `probe` is as
    // `wanted` says; -1 after the timeout.
    double waitFor(const QElapsedTimer &clock, const QRect &spot, QPoint probe,
                   bool (*wanted)(quint32))
    {
        // The timeout runs from this call, while the result runs from the start of the clock,
        // which the caller starts before sending the input.
        const qint64 until = clock.elapsed() + kTimeoutMs;
        while (clock.elapsed() < until) {
            if (damage_.intersects(spot)) {
                // The time is taken before the pixel is read, because that read is a round trip of
                // its own and not part of what the user waits for.
                const double ms = clock.nsecsElapsed() / 1e6;
                if (wanted(pixel(probe)))
                    return ms;
                // Something touched the spot, but the wanted pixel is not there yet. Forgetting
                // the damage makes the loop wait for a new rectangle instead of asking for the
                // pixel over and over.
                damage_ = {};
            }
            next(until - clock.elapsed());
        }
        return -1;
    }

private:
    void fake(uint8_t type, uint8_t detail)
    {
        xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(c_);
    }
    void next(qint64 timeoutMs)
    {
        // The queue comes before the socket: reading a pixel's reply may already have pulled
        // events into xcb's queue, and poll() would not wake for those.
        xcb_generic_event_t *e = xcb_poll_for_event(c_);
        if (!e) {
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            // The time left can have run out since the loop's check, and a negative timeout would
            // make poll() wait for ever, so it waits at least 1 ms.
            poll(&p, 1, int(std::max<qint64>(1, timeoutMs)));
            e = xcb_poll_for_event(c_);
        }
        if (!e)
            return;
        // The top bit only marks events sent by another client, so it is masked off. Events of
        // other kinds are dropped.
        if ((e->response_type & 0x7f) == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
            damage_ += QRect(d->area.x, d->area.y, d->area.width, d->area.height);
        }
        free(e);
    }

    xcb_connection_t *c_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_key_symbols_t *keys_ = nullptr;
    QRegion damage_;
    bool ok_ = false;
};

// A stroke back and forth in rows 4 pixels a step, away from the screen's edges and the
// toolbar.
std::vector<QPoint> strokePath(int points, QRect area)
{
    // Even rows run to the right, odd rows back to the left. In main's area, 3400 wide from x =
    // 200, a row has 850 points: row 0 goes from 200 to 3596, row 1 from 3599 down to 203, and
    // 10,000 points end in the twelfth row.
    std::vector<QPoint> path;
    int row = 0;
    while (int(path.size()) < points) {
        // Rows are 24 pixels apart, so a 4 pixel pen does not touch the row before and a new
        // point's pixel is not red already. Past the bottom the rows wrap: in a height of 1500,
        // row 63 lands at 1512 % 1500 = 12, between the first two rows.
        const int y = area.top() + (row * 24) % area.height();
        for (int x = 0; x < area.width() && int(path.size()) < points; x += 4)
            path.push_back(QPoint(row % 2 ? area.right() - x : area.left() + x, y));
        ++row;
    }
    return path;
}

void inProcess()
{
    using namespace markup;
    Document document;
    // A grid of 50 columns and 20 rows, one short line each; the last starts at (3530, 1850),
    // still inside the picture. One add for each shape is what the 1,000 undo calls below take
    // back.
    for (int i = 0; i < 1000; ++i) {
        Shape shape;
        shape.points = {QPointF(100 + (i % 50) * 70, 900 + (i / 50) * 50),
                        QPointF(140 + (i % 50) * 70, 910 + (i / 50) * 50)};
        document.add(shape);
    }
    QImage screen(3840, 2160, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QElapsedTimer clock;
    clock.start();
    {
        // The inner scope ends the painter before the clock is read, so its finishing work is
        // counted.
        QPainter painter(&screen);
        paint(painter, document.shapes(), QRectF(screen.rect()));
    }
    const double paintAll = clock.nsecsElapsed() / 1e6;
    clock.restart();
    for (int i = 0; i < 1000; ++i)
        document.undoStack()->undo();
    const double undoAll = clock.nsecsElapsed() / 1e6;

    // The newest segment of a long stroke, painted where it changed, at its start and its end.
    Shape stroke;
    for (const QPoint &p : strokePath(10000, QRect(200, 300, 3400, 1500)))
        stroke.points.append(QPointF(p));
    // Cuts the stroke to its first `end` points, at least 2, and paints it clipped to its last
    // segment plus 4 pixels for the pen. For 100 points that is x 588 to 600, y 296 to 304. At
    // 10,000 points the row runs leftwards, which is why the rectangle is normalized. Both areas
    // are 12 by 8, so a difference in time comes from the stroke's length. The result is the mean
    // of 50 paints.
    const auto segmentCost = [&](int end) {
        Shape partial = stroke;
        partial.points.resize(end);
        const QRectF dirty = QRectF(partial.points[end - 2], partial.points[end - 1])
                                 .normalized()
                                 .adjusted(-4, -4, 4, 4);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 50; ++i) {
            QPainter painter(&screen);
            painter.setClipRect(dirty);
            paint(painter, {partial}, dirty);
        }
        return t.nsecsElapsed() / 1e6 / 50;
    };
    const double early = segmentCost(100), late = segmentCost(10000);
    printf("\nin process (no screen)\n");
    printf("| what | ms |\n|---|---|\n");
    printf("| paint 1,000 shapes on a 4K picture | %.2f |\n", paintAll);
    printf("| undo 1,000 steps (the model) | %.2f |\n", undoAll);
    printf("| newest segment, stroke of 100 points | %.3f |\n", early);
    printf("| newest segment, stroke of 10,000 points | %.3f |\n", late);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // An argument that is not a number reads as 0 and so becomes 100, the least allowed.
    const int points = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;
    Screen screen;
    if (!screen.ok()) {
        fprintf(stderr, "bench_markup: no X display with DAMAGE and XTEST\n");
        return 2;
    }
    QString fixtures = qEnvironmentVariable("FLOATCAP_FIXTURES");
    if (fixtures.isEmpty())
        fixtures = QStringLiteral(FLOATCAP_FIXTURES_DIR);
    const QString picture = fixtures + QStringLiteral("/desk4k.png");
    // Written before snap-driver starts. Colour and width go with kRed and with the 7 pixel spots
    // watched below.
    writeFloatcapSettings({{"is_sendclipboard", 0},
                           {"markup_tool", "pen"},
                           {"markup_colour", "#e51c23"},
                           {"markup_width", 4}});
    // The snap's lower right at the screen's: the snap fills the screen.
    screen.move(QPoint(3839, 2159));
    // The round trip in here also makes sure that the server has moved the pointer before the
    // program starts.
    screen.reset();
    // The logging rule turns on the debug lines that the waits below look for.
    Program snaps(builtProgram(QStringLiteral("snap-driver")), {picture},
                  {QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
    if (!snaps.waitForLog(QStringLiteral("snap painted"))) {
        fprintf(stderr, "bench_markup: no snap\n%s\n", qPrintable(snaps.log()));
        return 1;
    }
    // Keys from XTest go to whichever window has the focus, so Ctrl+E has to wait until there is
    // one.
    waitUntil([] { return activeWindow() != 0; });
    screen.ctrlTap(kE);
    if (!snaps.waitForLog(QStringLiteral("markup on"))) {
        fprintf(stderr, "bench_markup: no markup mode\n%s\n", qPrintable(snaps.log()));
        return 1;
    }

    // One stroke: every motion until its pixels are on the screen.
    const std::vector<QPoint> path = strokePath(points, QRect(200, 300, 3400, 1500));
    screen.move(path.front());
    screen.reset();
    screen.button(true);
    std::vector<double> latency;
    latency.reserve(path.size());
    int missed = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        // Done before the clock starts, so that its round trip is not measured.
        screen.reset();
        QElapsedTimer clock;
        clock.start();
        screen.move(path[i]);
        const QRect spot = QRect(path[i] - QPoint(3, 3), QSize(7, 7));
        const double ms = screen.waitFor(clock, spot, path[i], red);
        // A motion that never showed has no time to give; it is counted apart and left out of the
        // percentiles.
        if (ms < 0)
            ++missed;
        else
            latency.push_back(ms);
    }
    screen.button(false);
    // With 9,999 motions shown, 999 at each end. Comparing the two tells whether a stroke gets
    // slower as it grows.
    const size_t tenth = latency.size() / 10;
    const std::vector<double> first(latency.begin(), latency.begin() + tenth);
    const std::vector<double> last(latency.end() - tenth, latency.end());
    printf("pen stroke on a 3840x2160 snap, %zu points: motion to pixels on screen\n", path.size());
    printf("| part | median ms | 95th ms | within 16 ms |\n|---|---|---|---|\n");
    const auto line = [](const char *what, const std::vector<double> &v) {
        const double within =
            v.empty()
                ? 0
                : double(std::count_if(v.begin(), v.end(), [](double ms) { return ms <= 16; })) /
                      double(v.size());
        printf("| %s | %.2f | %.2f | %.0f %% |\n", what, percentile(v, 0.5), percentile(v, 0.95),
               within * 100);
    };
    line("whole stroke", latency);
    line("first tenth", first);
    line("last tenth", last);
    if (missed)
        printf("%d motions never showed\n", missed);

    // 1,000 strokes, then as many Ctrl+Z as fast as they come, until none of them shows.
    screen.ctrlTap(kZ);
    std::vector<QPoint> marks;
    for (int i = 0; i < 1000; ++i) {
        const QPoint at(200 + (i % 50) * 68, 400 + (i / 50) * 60);
        screen.move(at);
        screen.button(true);
        screen.reset();
        QElapsedTimer clock;
        clock.start();
        screen.move(at + QPoint(20, 0));
        // The time is not used. The wait is for the stroke's end to show before the button comes
        // up and the next stroke begins.
        screen.waitFor(clock, QRect(at + QPoint(17, -3), QSize(7, 7)), at + QPoint(20, 0), red);
        screen.button(false);
        // The middle of the stroke, 10 pixels from either end.
        marks.push_back(at + QPoint(10, 0));
    }
    screen.reset();
    QElapsedTimer clock;
    clock.start();
    screen.key(kControl, true);
    for (int i = 0; i < 1000; ++i) {
        screen.key(kZ, true);
        screen.key(kZ, false);
    }
    screen.key(kControl, false);
    // The first stroke goes with the last undo.
    const double undone = screen.waitFor(clock, QRect(marks.front() - QPoint(3, 3), QSize(7, 7)),
                                         marks.front(), [](quint32 pixel) { return !red(pixel); });
    int left = 0;
    // One cleared mark does not prove the rest, so each is read from the screen.
    for (const QPoint &mark : marks)
        left += red(screen.pixel(mark)) ? 1 : 0;
    printf("\n1,000 strokes undone with 1,000 Ctrl+Z: %.1f ms until none shows (%d left)\n", undone,
           left);
    snaps.terminate();
    inProcess();
    return 0;
}
