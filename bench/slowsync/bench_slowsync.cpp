// SPDX-License-Identifier: GPL-3.0-or-later
// A snap nudged with the arrow keys while floatcap keeps its state on a slow disk: how long
// each step takes to show, with every flush as it is and with every flush a second long
// (libfloatcap_slowsync under floatcap). Each step comes while the state written after the
// one before is being flushed. Run on a real X display: bench_slowsync SHIM [ROUNDS]

#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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
    printf("(goal: the second within twice the first)\n");
    return 0;
}
