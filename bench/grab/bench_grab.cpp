// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-desktop capture against scrot, maim and ImageMagick's import, and the tool's own
// interactive timings, on the X display it is given (run_bench_grab gives a 3840x2160
// Xvfb showing desk4k.png on the root window).
//
//   bench_grab [ROUNDS]
//
// Environment: FLOATCAP_BIN_DIR (the built programs), FLOATCAP_FIXTURES (the pictures).
#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Times whole-desktop PNG captures by four commands, then one tool's interactive captures, and
// prints the medians as tables beside their goals. The main function shows the picture on the root
// window, calls timed() for each command in turn, then interactive() twice a round, once dragging
// and once clicking. All runs write to one path in a temporary directory, so both helpers delete
// the old file first and accept only a new, non-empty one. Failed measurements are left out, so a
// median may rest on fewer samples than there were rounds.
struct Run
{
    double seconds = 0;
    long peakKb = 0;
    qint64 bytes = 0;
    bool ok = false;
};

// Takes a copy so that sorting leaves the caller's samples in order. With an even count the upper
// middle value is used: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// wait4 gives this child's own peak memory.
Run timed(const QStringList &command, const QString &output)
{
    // A file left by the previous command would otherwise pass the size check below.
    QFile::remove(output);
    const testsupport::TimedRun t = testsupport::runTimed(command);
    Run r;
    r.seconds = t.seconds;
    r.peakKb = t.peakKb;
    r.bytes = QFileInfo(output).size();
    r.ok = t.succeeded && r.bytes > 0;
    return r;
}

bool xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

struct Interactive
{
    // In both fields -1 means the moment was not reached; main skips negative values.
    double toOverlayMs = -1;
    double releaseToFileMs = -1;
};

// Starts the tool, waits for its first painted frame, then drags (or clicks) and times
// the confirming release to the tool's exit with the file written.
Interactive interactive(const QString &tool, const QString &output, bool drag)
{
    QFile::remove(output);
    Interactive result;
    xdotool({"mousemove", "60", "60"});
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    // waitForReadyRead watches only the current read channel, and the log lines come on standard
    // error.
    p.setReadChannel(QProcess::StandardError);
    p.start(tool, {"-x", "-t", "png", "-i", output});
    QByteArray err;
    bool ready = false;
    while (!ready && p.state() != QProcess::NotRunning && clock.elapsed() < 10000) {
        p.waitForReadyRead(50);
        // The text is accumulated because a phrase may be split between two reads.
        err += p.readAllStandardError();
        if (result.toOverlayMs < 0 && err.contains("overlay painted"))
            result.toOverlayMs = clock.nsecsElapsed() / 1e6;
        // Both log lines are required, in whichever order they come, before input is sent.
        ready = err.contains("keyboard grabbed") && result.toOverlayMs >= 0;
    }
    // The overlay time may already be set here, and main still uses it. If the tool is still
    // running, QProcess's destructor kills it.
    if (!ready)
        return result;
    if (drag)
        xdotool({"mousedown", "1", "mousemove", "1000", "700", "mousemove", "2100", "1560"});
    QThread::msleep(100);
    // Started after the pause, so those 100 ms are not part of the figure.
    QElapsedTimer release;
    release.start();
    xdotool(drag ? QStringList{"mouseup", "1"} : QStringList{"click", "1"});
    p.waitForFinished(10000);
    if (p.exitCode() == 0 && QFileInfo(output).size() > 0)
        result.releaseToFileMs = release.nsecsElapsed() / 1e6;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // No argument means 9 rounds. atoi turns text that is not a number into 0, which the lower
    // bound raises to 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString bin = qEnvironmentVariable("FLOATCAP_BIN_DIR");
    const QString fixtures =
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR));
    const QString picture = QDir(fixtures).filePath(QStringLiteral("desk4k.png"));
    if (!QFileInfo::exists(picture)) {
        std::fprintf(stderr, "bench_grab: %s not found (set FLOATCAP_FIXTURES)\n",
                     qPrintable(picture));
        return 1;
    }
    // execute() returns only when display has exited, so the picture is set before the first
    // capture.
    QProcess::execute(QStringLiteral("display"), {"-window", "root", picture});
    QTemporaryDir dir;
    const QString grab = QDir(bin).filePath(QStringLiteral("floatcap-grab"));

    struct Tool
    {
        const char *name;
        QStringList command;
        // The three lists grow together, one entry for each successful run.
        std::vector<double> seconds, peakMb, megabytes;
    };
    const QString out = dir.filePath(QStringLiteral("shot.png"));
    // The order matters: the ratios and goals below take floatcap-grab as tools[0] and scrot as
    // tools[1].
    std::vector<Tool> tools{
        {"floatcap-grab", {grab, "-x", "-t", "png", out}, {}, {}, {}},
        {"scrot", {"scrot", "--overwrite", out}, {}, {}, {}},
        {"maim", {"maim", out}, {}, {}, {}},
        {"import -window root", {"import", "-window", "root", out}, {}, {}, {}},
    };
    // Interleaved rounds, so that a busy moment of the machine hits every tool alike.
    for (int round = 0; round < rounds; ++round) {
        for (Tool &t : tools) {
            const Run r = timed(t.command, out);
            if (!r.ok) {
                std::fprintf(stderr, "bench_grab: %s failed\n", t.name);
                continue;
            }
            t.seconds.push_back(r.seconds);
            // Memory is divided by 1024, so 2048 KB prints as 2, while file sizes use decimal
            // megabytes.
            t.peakMb.push_back(r.peakKb / 1024.0);
            t.megabytes.push_back(r.bytes / 1e6);
        }
    }

    std::printf("Whole desktop %s to PNG, medians of %d runs\n\n", "3840x2160", rounds);
    std::printf("| tool | time (s) | x scrot | peak memory (MB) | file (MB) | x scrot |\n");
    std::printf("|---|---|---|---|---|---|\n");
    const double scrotTime = median(tools[1].seconds), scrotSize = median(tools[1].megabytes);
    for (const Tool &t : tools) {
        const double s = median(t.seconds), size = median(t.megabytes);
        std::printf("| %s | %.3f | %.2f | %.0f | %.2f | %.2f |\n", t.name, s,
                    scrotTime > 0 ? s / scrotTime : 0, median(t.peakMb), size,
                    scrotSize > 0 ? size / scrotSize : 0);
    }

    std::vector<double> overlay, releaseRegion, releaseScreen;
    for (int round = 0; round < rounds; ++round) {
        const Interactive a = interactive(grab, out, true);
        const Interactive b = interactive(grab, out, false);
        // Both kinds of run start the tool the same way, so their overlay times share one list: 9
        // rounds give up to 18 samples. Release times stay apart because the captured areas
        // differ.
        for (const Interactive &i : {a, b})
            if (i.toOverlayMs >= 0)
                overlay.push_back(i.toOverlayMs);
        if (a.releaseToFileMs >= 0)
            releaseRegion.push_back(a.releaseToFileMs);
        if (b.releaseToFileMs >= 0)
            releaseScreen.push_back(b.releaseToFileMs);
    }
    std::printf("\nInteractive, medians (the release includes starting xdotool)\n\n");
    std::printf("| measure | ms | goal |\n|---|---|---|\n");
    std::printf("| tool start to overlay painted | %.0f | 160 |\n", median(overlay));
    std::printf("| release to file written, 2100x1560 region | %.0f | 250 |\n",
                median(releaseRegion));
    std::printf("| release to file written, whole screen | %.0f | 250 |\n", median(releaseScreen));

    // With scrot at 0.400 s, 0.200 s still meets the time goal and 0.201 s misses it.
    const double ours = median(tools[0].seconds), oursSize = median(tools[0].megabytes);
    std::printf("\nGoals: time <= 0.5x scrot: %s; file <= 1.15x scrot: %s; overlay <= 160 ms: %s\n",
                ours <= 0.5 * scrotTime ? "met" : "MISSED",
                oursSize <= 1.15 * scrotSize ? "met" : "MISSED",
                median(overlay) <= 160 ? "met" : "MISSED");
    // A missed goal is only printed; it does not change the exit status.
    return 0;
}
