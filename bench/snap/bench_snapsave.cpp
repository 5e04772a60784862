// SPDX-License-Identifier: GPL-3.0-or-later
// How long a snap keeps its user waiting while the Save dialog's file is written: the 4K
// desktop picture saved through the real dialog, as PNG and as GIF, and a Shift+Right for the
// snap as soon as it has the keyboard again, with every flush as it is and with every flush a
// second long (libfloatcap_slowsync under the snap). Times from the Return that confirms the
// name until the snap stands 10 points further right, and until the file is saved. Run on a
// real X display, through the test session:  bench_snapsave SLOWSYNC [ROUNDS]

#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace testsupport;

namespace {

QString fixture(const QString &name)
{
    const QString folder =
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR));
    return QDir(folder).filePath(name);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

bool key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

bool dialogUp()
{
    const QList<quint64> dialogs = searchWindows(
        {QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Save$")});
    return dialogs.size() == 1 && activeWindow() == dialogs.first();
}

double ms(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// One snap of the picture, saved `rounds` times in each format; false when a step failed.
bool measure(const QString &picture, const QString &disk, const QStringList &environment,
             int rounds)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("3000"), QStringLiteral("1800")});
    Program driver(builtProgram(QStringLiteral("snap-driver")), {picture}, environment);
    static const QRegularExpression opened(QStringLiteral("snap window (\\d+)"));
    quint64 snap = 0;
    if (!waitUntil([&] {
            const QRegularExpressionMatch m = opened.match(driver.log());
            snap = m.hasMatch() ? m.captured(1).toULongLong() : 0;
            return snap && activeWindow() == snap;
        })) {
        fprintf(stderr, "bench_snapsave: the snap did not open\n%s", qPrintable(driver.log()));
        return false;
    }
    for (const char *extension : {"png", "gif"}) {
        std::vector<double> answered, saved;
        for (int round = 0; round < rounds; ++round) {
            const QString path =
                QDir::temp().filePath(QStringLiteral("saved-%1.%2").arg(round).arg(extension));
            QFile::remove(path);
            if (!key(QStringLiteral("ctrl+s")) || !waitUntil(dialogUp) ||
                !key(QStringLiteral("ctrl+a")) ||
                !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"),
                          path})) {
                fprintf(stderr, "bench_snapsave: no Save dialog\n");
                return false;
            }
            const int x = windowGeometry(snap).x();
            const int before = driver.countLog(QStringLiteral("file saved"));
            QElapsedTimer clock;
            clock.start();
            if (!key(QStringLiteral("Return")) ||
                !waitUntil([&] { return activeWindow() == snap; }) ||
                !key(QStringLiteral("shift+Right")) ||
                !waitUntil([&] { return windowGeometry(snap).x() >= x + 10; })) {
                fprintf(stderr, "bench_snapsave: the snap did not move\n");
                return false;
            }
            answered.push_back(ms(clock));
            if (!waitUntil([&] { return driver.countLog(QStringLiteral("file saved")) > before; }))
                return false;
            saved.push_back(ms(clock));
            // Back where it was, for the next round.
            key(QStringLiteral("shift+Left"));
            waitUntil([&] { return windowGeometry(snap).x() == x; });
        }
        printf("| %s, %s | %.0f | %.0f | %.0f |\n", extension, qPrintable(disk), median(answered),
               *std::max_element(answered.begin(), answered.end()), median(saved));
    }
    driver.terminate();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: bench_snapsave SLOWSYNC [ROUNDS]\n");
        return 2;
    }
    const QString shim = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QString picture = fixture(QStringLiteral("desk4k.png"));
    if (!QFile::exists(picture)) {
        fprintf(stderr, "bench_snapsave: no %s\n", qPrintable(picture));
        return 2;
    }
    printf("| 3840x2160 saved through the dialog | Return to the snap moved, median ms | slowest "
           "ms | Return to the file saved, median ms |\n|---|---|---|---|\n");
    const bool done =
        measure(picture, QStringLiteral("flushes as they are"), {}, rounds) &&
        measure(picture, QStringLiteral("every flush a second"),
                {QStringLiteral("LD_PRELOAD=") + shim, QStringLiteral("FLOATCAP_SLOWSYNC_MS=1000")},
                rounds);
    return done ? 0 : 1;
}
