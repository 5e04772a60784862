// SPDX-License-Identifier: GPL-3.0-or-later
// The whole screen to PNG at 7680x4320 against 3840x2160, floatcap-grab beside scrot, in one
// run: four times the pixels should cost no more than about four times the time.
//
//   bench_grab8k [ROUNDS]
//
// run_bench_grab8k starts it in a 3840x2160 session showing desk4k.png; it starts the
// 7680x4320 session itself, through the same session script, and runs again inside it with
// FLOATCAP_BENCH_4K_DISPLAY naming the first display, so that both screens are up at once and
// the rounds alternate between them.
//
// Environment: FLOATCAP_BIN_DIR (the built programs), FLOATCAP_FIXTURES (the pictures; without
// a desk8k.png there, the fixtures' make-desktop-picture.sh makes one).
#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kOtherDisplay[] = "FLOATCAP_BENCH_4K_DISPLAY";
constexpr char kPicture8k[] = "FLOATCAP_BENCH_8K_PICTURE";

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

struct Samples
{
    std::vector<double> seconds, cpu, peakMb, megabytes;
};

struct Tool
{
    const char *name;
    QString program;
    QStringList arguments;
    Samples at[2]; // 4K, 8K
};

struct Screen
{
    const char *name;
    QByteArray display;
};

QString outputFile(const QDir &dir, const Tool &tool, const Screen &screen)
{
    return dir.filePath(QStringLiteral("%1-%2.png")
                            .arg(QString::fromLatin1(tool.name), QString::fromLatin1(screen.name)));
}

void runOnce(Tool &tool, int size, const Screen &screen, const QString &file)
{
    QFile::remove(file);
    qputenv("DISPLAY", screen.display);
    // Each run starts on a clean disk: floatcap-grab's flush would otherwise also wait for the
    // file scrot left unflushed just before.
    ::sync();
    const testsupport::TimedRun t =
        testsupport::runTimed(QStringList{tool.program} << tool.arguments << file);
    const qint64 bytes = QFileInfo(file).size();
    if (!t.succeeded || bytes <= 0) {
        std::fprintf(stderr, "bench_grab8k: %s on %s failed\n", tool.name, screen.name);
        return;
    }
    Samples &s = tool.at[size];
    s.seconds.push_back(t.seconds);
    s.cpu.push_back(t.cpuSeconds);
    s.peakMb.push_back(t.peakKb / 1024.0);
    s.megabytes.push_back(bytes / 1e6);
}

// The file as ImageMagick reads it, against the screen as the X server gives it.
const char *readBack(const QString &file, const Screen &screen)
{
    qputenv("DISPLAY", screen.display);
    const QImage shown = testsupport::grabRoot();
    const QImage read = testsupport::magickDecode(file);
    if (shown.isNull() || read.isNull())
        return "unreadable";
    return read == shown ? "yes" : "NO";
}

int runBoth(int rounds)
{
    const QString bin = qEnvironmentVariable("FLOATCAP_BIN_DIR");
    const Screen screens[2] = {{"4K", qgetenv(kOtherDisplay)}, {"8K", qgetenv("DISPLAY")}};
    qputenv("DISPLAY", screens[1].display);
    testsupport::showOnRoot(qEnvironmentVariable(kPicture8k));

    std::vector<Tool> tools{
        {"floatcap-grab",
         QDir(bin).filePath(QStringLiteral("floatcap-grab")),
         {"-x", "-t", "png"},
         {}},
        {"scrot", QStringLiteral("scrot"), {"--overwrite"}, {}},
    };
    QTemporaryDir dir;
    // Round by round and size by size, so that a busy moment of the machine hits all alike.
    for (int round = 0; round < rounds; ++round)
        for (int size = 0; size < 2; ++size)
            for (Tool &tool : tools)
                runOnce(tool, size, screens[size],
                        outputFile(QDir(dir.path()), tool, screens[size]));

    std::printf("Whole screen to PNG, 7680x4320 (8K) against 3840x2160 (4K), medians of %d "
                "rounds\n\n",
                rounds);
    std::printf("| tool | 4K (s) | 8K (s) | 8K/4K | 4K CPU (s) | 8K CPU (s) | 8K/4K CPU | 4K file "
                "(MB) | 8K file (MB) | peak memory 4K / 8K (MB) | read back equal 4K / 8K |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Tool &tool : tools) {
        const Samples &a = tool.at[0], &b = tool.at[1];
        const char *equal4k = readBack(outputFile(QDir(dir.path()), tool, screens[0]), screens[0]);
        const char *equal8k = readBack(outputFile(QDir(dir.path()), tool, screens[1]), screens[1]);
        std::printf("| %s | %.3f | %.3f | %.2f | %.3f | %.3f | %.2f | %.2f | %.2f | %.0f / %.0f | "
                    "%s / %s |\n",
                    tool.name, median(a.seconds), median(b.seconds),
                    ratio(median(b.seconds), median(a.seconds)), median(a.cpu), median(b.cpu),
                    ratio(median(b.cpu), median(a.cpu)), median(a.megabytes), median(b.megabytes),
                    median(a.peakMb), median(b.peakMb), equal4k, equal8k);
    }
    const double ours = ratio(median(tools[0].at[1].seconds), median(tools[0].at[0].seconds));
    std::printf("\nGoal: floatcap-grab at 8K within 4.1x its time at 4K: %s (%.2fx; scrot "
                "%.2fx)\n",
                ours > 0 && ours <= 4.1 ? "met" : "MISSED", ours,
                ratio(median(tools[1].at[1].seconds), median(tools[1].at[0].seconds)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    if (qEnvironmentVariableIsSet(kOtherDisplay))
        return runBoth(rounds);

    const QDir fixtures(
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR)));
    const QString picture4k = fixtures.filePath(QStringLiteral("desk4k.png"));
    if (!QFileInfo::exists(picture4k)) {
        std::fprintf(stderr, "bench_grab8k: %s not found (set FLOATCAP_FIXTURES)\n",
                     qPrintable(picture4k));
        return 1;
    }
    QTemporaryDir made;
    QString picture8k = fixtures.filePath(QStringLiteral("desk8k.png"));
    if (!QFileInfo::exists(picture8k)) {
        // The script leaves its pieces in the folder it runs in.
        picture8k = QDir(made.path()).filePath(QStringLiteral("desk8k.png"));
        std::fprintf(stderr, "bench_grab8k: making a 7680x4320 desktop picture\n");
        QProcess make;
        make.setWorkingDirectory(made.path());
        make.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        make.start(fixtures.filePath(QStringLiteral("make-desktop-picture.sh")),
                   {QStringLiteral("7680"), QStringLiteral("4320"), picture8k});
        if (!make.waitForFinished(-1) || make.exitCode() != 0 || !QFileInfo::exists(picture8k)) {
            std::fprintf(stderr, "bench_grab8k: make-desktop-picture.sh failed\n");
            return 1;
        }
    }
    testsupport::showOnRoot(picture4k);

    QProcess inner;
    inner.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kOtherDisplay), qEnvironmentVariable("DISPLAY"));
    environment.insert(QString::fromLatin1(kPicture8k), picture8k);
    inner.setProcessEnvironment(environment);
    inner.start(QStringLiteral(FLOATCAP_SESSION_SCRIPT),
                {QStringLiteral("--x11"), QStringLiteral("--no-tray"), QStringLiteral("--screen"),
                 QStringLiteral("7680x4320x24"), QStringLiteral("--"),
                 QCoreApplication::applicationFilePath(), QString::number(rounds)});
    if (!inner.waitForFinished(-1) || inner.exitStatus() != QProcess::NormalExit)
        return 1;
    return inner.exitCode();
}
