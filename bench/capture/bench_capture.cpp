// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road through floatcap, as a user meets it: from the hot key to the capture
// overlay on screen, and from the mouse release that confirms a selection to the snap on
// screen. Both are read from floatcap's log ("overlay painted", "snap painted"), polled
// every millisecond; each figure includes starting one xdotool (a few ms).
#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace testsupport;

namespace {

// Milliseconds until the log holds more than `before` lines with `text`; -1 after 10 s.
double waitForCount(Program &app, const QString &text, int before, const QElapsedTimer &clock)
{
    while (clock.elapsed() < 10000) {
        if (app.countLog(text) > before)
            return clock.nsecsElapsed() / 1e6;
        // The log arrives through the event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString fixtures = qEnvironmentVariable("FLOATCAP_FIXTURES", FLOATCAP_FIXTURES_DIR);
    const QString picture = fixtures + "/desk4k.png";
    if (!QFileInfo::exists(picture)) {
        fprintf(stderr, "bench_capture: %s not found (set FLOATCAP_FIXTURES)\n",
                qPrintable(picture));
        return 2;
    }
    showOnRoot(picture);

    writeFloatcapSettings({{"is_autohide", 1}, {"is_menubar", 0}});
    Program floatcap(builtProgram("floatcap"), {}, {"QT_LOGGING_RULES=floatcap.*.debug=true"});
    if (!floatcap.waitForLog("hot key Ctrl+Shift+5 registered")) {
        fprintf(stderr, "bench_capture: floatcap did not start\n%s", qPrintable(floatcap.log()));
        return 1;
    }

    const int rounds =
        qEnvironmentVariableIntValue("ROUNDS") > 0 ? qEnvironmentVariableIntValue("ROUNDS") : 9;
    std::vector<double> toOverlay, toSnap;
    for (int i = 0; i < rounds; ++i) {
        xdotool({"mousemove", "200", "200"});
        const int overlays = floatcap.countLog("overlay painted");
        const int grabs = floatcap.countLog("keyboard grabbed");
        QElapsedTimer clock;
        clock.start();
        xdotool({"key", "ctrl+shift+5"});
        const double overlay = waitForCount(floatcap, "overlay painted", overlays, clock);
        waitForCount(floatcap, "keyboard grabbed", grabs, clock);
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", "1200", "900"});
        xdotool({"mousemove", "2300", "1700"});
        QThread::msleep(100);
        const int snaps = floatcap.countLog("snap painted");
        clock.restart();
        xdotool({"mouseup", "1"});
        const double snap = waitForCount(floatcap, "snap painted", snaps, clock);
        if (overlay < 0 || snap < 0) {
            fprintf(stderr, "bench_capture: round %d timed out\n%s", i, qPrintable(floatcap.log()));
            return 1;
        }
        toOverlay.push_back(overlay);
        toSnap.push_back(snap);
        printf("round %d: hot key -> overlay %.0f ms, release -> snap %.0f ms\n", i + 1, overlay,
               snap);
        fflush(stdout);
        QThread::msleep(300);
        xdotool({"key", "Escape"}); // closes the snap
        QThread::msleep(300);
    }
    printf("\n| measure (3840x2160, 2100x1500 region) | median ms | goal ms |\n|---|---|---|\n");
    printf("| hot key to overlay painted | %.0f | 160 |\n", median(toOverlay));
    printf("| mouse release to snap painted | %.0f | 250 |\n", median(toSnap));
    return 0;
}
