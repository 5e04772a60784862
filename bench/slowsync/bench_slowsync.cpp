// SPDX-License-Identifier: GPL-3.0-or-later
// A snap nudged with the arrow keys while floatcap keeps its state on a slow disk: how long
// each step takes to show, with every flush as it is and with every flush a second long
// (libfloatcap_slowsync under floatcap). Each step comes while the state written after the
// one before is being flushed. Then the hot key pressed again as soon as a capture's snap
// shows, while that capture's file is being flushed, until the overlay is painted.
// Run on a real X display: bench_slowsync SHIM [ROUNDS]

#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace testsupport;

namespace {

// The keeper writes this long after a change; a step this long after the one before falls
// into that write's flushes.
constexpr int kStepApartMs = 400;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Milliseconds from each Shift+Right until the snap stands 10 points further right.
std::vector<double> nudges(const QStringList &environment, int rounds)
{
    forgetFloatcapState();
    Program floatcap(builtProgram(QStringLiteral("floatcap")), {}, environment);
    if (!floatcap.waitForLog(QStringLiteral("started")))
        return {};
    const QString picture = QDir::tempPath() + QStringLiteral("/nudged.png");
    writePng(testPicture(200, 150), picture);
    run(builtProgram(QStringLiteral("floatcap")), {picture}, kPatience, {}, environment);
    if (!waitUntil([] { return snapWindows().size() == 1; }))
        return {};
    const quint64 snap = snapWindows().constFirst();
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(snap)});
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QThread::msleep(kStepApartMs);
        const int x = windowGeometry(snap).x();
        QElapsedTimer clock;
        clock.start();
        xdotool({QStringLiteral("key"), QStringLiteral("shift+Right")});
        if (!waitUntil([&] { return windowGeometry(snap).x() >= x + 10; }))
            return {};
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    floatcap.terminate();
    return times;
}

QString lastLog;

// Milliseconds from the hot key to the overlay painted, pressed as soon as the snap of the
// capture before shows, while that capture's tool still flushes its file.
std::vector<double> hotKeyAgain(const QStringList &environment, int rounds)
{
    forgetFloatcapState();
    Program floatcap(builtProgram(QStringLiteral("floatcap")), {},
                     environment + QStringList{QStringLiteral(
                                       "QT_MESSAGE_PATTERN=%{time yyyy-MM-ddTHH:mm:ss.zzz} "
                                       "%{category}: %{message}")});
    if (!floatcap.waitForLog(QStringLiteral("hot key Ctrl+Shift+5 registered")))
        return {};
    const auto count = [&](const char *text) { return floatcap.countLog(QLatin1String(text)); };
    const auto after = [&](const char *text, int seen) {
        return waitUntil([&] { return count(text) > seen; });
    };
    std::vector<double> times;
    const auto keep = qScopeGuard([&] { lastLog = floatcap.log().right(3000); });
    for (int i = 0; i < rounds; ++i) {
        const int grabbed = count("keyboard grabbed"), shown = count("shown from memory");
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+5")});
        if (!after("keyboard grabbed", grabbed))
            return {};
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        if (!after("shown from memory", shown))
            return {};
        const int painted = count("overlay painted"), grabbedAgain = count("keyboard grabbed");
        const qint64 pressed = QDateTime::currentMSecsSinceEpoch();
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+5")});
        if (!after("overlay painted", painted))
            return {};
        const QStringList lines = floatcap.log().split(QLatin1Char('\n'));
        const auto line = std::find_if(lines.rbegin(), lines.rend(), [](const QString &l) {
            return l.contains(QLatin1String("overlay painted"));
        });
        const QDateTime at =
            QDateTime::fromString(line->section(QLatin1Char(' '), 0, 0), Qt::ISODateWithMs);
        times.push_back(double(at.toMSecsSinceEpoch() - pressed));
        if (!after("keyboard grabbed", grabbedAgain))
            return {};
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        // Both tools of the round ended: the first with its file, the second called off.
        if (!waitUntil([&] { return count("captured ") >= 2 * (i + 1); }))
            return {};
    }
    floatcap.terminate();
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: bench_slowsync SHIM [ROUNDS]\n");
        return 2;
    }
    const QString shim = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 9;
    const std::vector<double> plain = nudges({}, rounds);
    const std::vector<double> slow = nudges({QStringLiteral("LD_PRELOAD=") + shim}, rounds);
    if (plain.empty() || slow.empty()) {
        fprintf(stderr, "bench_slowsync: the snap did not open or did not move\n");
        return 1;
    }
    printf("| a snap nudged, key to moved | median ms | slowest ms |\n|---|---|---|\n");
    printf("| flushes as they are | %.0f | %.0f |\n", median(plain),
           *std::max_element(plain.begin(), plain.end()));
    printf("| every flush a second | %.0f | %.0f |\n", median(slow),
           *std::max_element(slow.begin(), slow.end()));
    const std::vector<double> again = hotKeyAgain({}, rounds);
    const std::vector<double> slowAgain =
        hotKeyAgain({QStringLiteral("LD_PRELOAD=") + shim}, rounds);
    if (again.empty() || slowAgain.empty()) {
        fprintf(stderr, "bench_slowsync: a capture did not come\n%s", qPrintable(lastLog));
        return 1;
    }
    printf("\n| hot key right after a capture, to the overlay painted (xdotool's start included) "
           "| median ms | slowest ms |\n|---|---|---|\n");
    printf("| flushes as they are | %.0f | %.0f |\n", median(again),
           *std::max_element(again.begin(), again.end()));
    printf("| every flush a second | %.0f | %.0f |\n", median(slowAgain),
           *std::max_element(slowAgain.begin(), slowAgain.end()));
    printf("(goal: the second within twice the first)\n");
    return 0;
}
