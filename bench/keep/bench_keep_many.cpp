// SPDX-License-Identifier: GPL-3.0-or-later
// Three hundred small remembered snaps: the time from starting floatcap until every one has
// painted. Run on a real X display (see bench/README.md): bench_keep_many [ROUNDS]

#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace testsupport;

namespace {

constexpr int kSnaps = 300;
constexpr double kGoalMs = 1500;

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle value: of
// 4 values, index 2. Empty input gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Counts the snap records in the state file as text, without parsing it. A file that cannot be
// opened counts as 0, so main can poll this before the file exists.
int keptSnaps()
{
    QFile file(floatcapStateFolder() + QStringLiteral("state.jsonl"));
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("{\"snap\":")) : 0;
}

// main follows the program only through its log, hence the debug categories switched on here.
std::unique_ptr<Program> startFloatcap()
{
    return std::make_unique<Program>(
        builtProgram(QStringLiteral("floatcap")), QStringList{},
        QStringList{QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
}

// SIGKILL cannot be caught, so the program gets no chance to save on the way out: the next start
// finds only what was already on disk. Waiting for the exit keeps two runs from overlapping.
void kill(std::unique_ptr<Program> &app)
{
    run(QStringLiteral("kill"), {QStringLiteral("-KILL"), QString::number(app->pid())});
    app->waitForExit();
    app.reset();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Text that is not a number reads as 0 and is raised to one round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // Small pictures, each of its own bytes, as a day of small captures gives.
    const QString folder = QDir::tempPath() + QStringLiteral("/many/");
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < kSnaps; ++i) {
        QImage picture = testPicture(64, 64);
        // The pixel's place differs for each i: 299 gives column 43, row 4, with colour (43, 212,
        // 17).
        picture.setPixel(i % 64, i / 64, qRgb(i % 256, 255 - i % 256, 17));
        files << folder + QStringLiteral("snap%1.png").arg(i);
        if (!writePng(picture, files.last()))
            return 1;
    }
    {
        auto first = startFloatcap();
        if (!first->waitForLog(QStringLiteral("started")))
            return 1;
        for (int i = 0; i < kSnaps; i += 30)
            run(builtProgram(QStringLiteral("floatcap")), files.mid(i, 30));
        // All records must be on disk before the kill below, or the rounds would wait for snaps
        // that were never kept.
        if (!waitUntil([] { return keptSnaps() == kSnaps; })) {
            QTextStream(stderr) << "bench_keep_many: the snaps were not kept (" << keptSnaps()
                                << ")\n";
            return 1;
        }
        kill(first);
    }
    // With the source pictures gone, the timed starts cannot read them again.
    for (const QString &file : files)
        QFile::remove(file);

    std::vector<double> painted, restored;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        auto again = startFloatcap();
        double restoredMs = -1;
        // Both times are as fine as the polling. restoredMs keeps the first sighting, and stays -1
        // if the line never shows.
        const bool all = waitUntil([&] {
            if (restoredMs < 0 && again->log().contains(QStringLiteral("restored ")))
                restoredMs = double(clock.nsecsElapsed()) / 1e6;
            return again->countLog(QStringLiteral("snap painted")) >= kSnaps;
        });
        const double paintedMs = double(clock.nsecsElapsed()) / 1e6;
        if (!all) {
            QTextStream(stderr) << "bench_keep_many: not every snap came back\n"
                                << again->log().right(2000);
            return 1;
        }
        painted.push_back(paintedMs);
        restored.push_back(restoredMs);
        out << "  round " << round + 1 << ": " << paintedMs << " ms\n";
        out.flush();
        kill(again);
    }
    out << kSnaps << " remembered 64x64 snaps, " << rounds << " starts:\n";
    // There is at least one round and a failed one returns early, so painted is not empty here.
    out << "  start until every snap has painted: median " << median(painted) << " ms, slowest "
        << *std::max_element(painted.begin(), painted.end()) << " ms (goal: about " << kGoalMs
        << " ms)\n";
    out << "  start until \"restored\": median " << median(restored) << " ms\n";
    return 0;
}
