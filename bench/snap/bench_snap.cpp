// SPDX-License-Identifier: GPL-3.0-or-later
// Snaps of real screenshots: the time to open one (decode, clipboard data, first paint), the
// memory one holds, a soak of opening and closing hundreds, the fixed cost of small ones, and
// saving in each format.
// Run on a real X display (see bench/README.md):
//   bench_snap open | memory | soak [COUNT] | small [COUNT] | save

#include <imaging/imagecodec.h>
#include <settings/userdefaults.h>
#include <snap/snaps.h>
#include <snap/snapview.h>
#include <snap/snapwindow.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <malloc.h>
#include <vector>

namespace {

QTextStream out(stdout);

QString fixture(const QString &name)
{
    const QString dir =
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR));
    return dir + QLatin1Char('/') + name;
}

long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Freed memory goes back to the system first, so that what is left is what is held.
long residentKilobytes()
{
    malloc_trim(0);
    return statusKilobytes("VmRSS:");
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Lets the event loop and the worker threads run for a while.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Notices the end of a widget's first paint.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The application's hand-over, as it opens every snap.
SnapWindow *openSnapOf(const QString &path)
{
    return openSnap(path, true).window;
}

// Opens a snap and returns once its first paint has reached the X server.
SnapWindow *openPainted(const QString &path)
{
    SnapWindow *w = openSnapOf(path);
    if (!w)
        return nullptr;
    PaintWatch watch(w->view());
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return w;
}

void closeAll(QList<QPointer<SnapWindow>> &snaps)
{
    for (const auto &snap : snaps)
        if (snap)
            snap->close();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int benchOpen()
{
    const QString path = fixture(QStringLiteral("desk4k.png"));
    QList<QPointer<SnapWindow>> snaps;
    // The first snap loads plugins and fonts; it is not counted.
    snaps << openPainted(fixture(QStringLiteral("desk1080.png")));
    closeAll(snaps);

    std::vector<double> times;
    for (int run = 0; run < 15; ++run) {
        QElapsedTimer timer;
        timer.start();
        snaps << openPainted(path);
        times.push_back(timer.nsecsElapsed() / 1e6);
        closeAll(snaps);
    }
    out << "open 3840x2160 PNG as a snap: median " << median(times) << " ms (min "
        << *std::min_element(times.begin(), times.end()) << ", max "
        << *std::max_element(times.begin(), times.end()) << ", 15 runs)\n";
    return 0;
}

// In a process of its own, so that nothing of earlier snaps is counted.
int benchMemory()
{
    QList<QPointer<SnapWindow>> snaps;
    snaps << openPainted(fixture(QStringLiteral("desk1080.png")));
    closeAll(snaps);
    settle(500);
    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    const long before = residentKilobytes();
    snaps << openPainted(fixture(QStringLiteral("desk4k.png")));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // The TIFF encoding runs on a worker thread for a little after the first paint.
    snaps.last()->thumbImage();
    const long with = residentKilobytes();
    out << "memory of one open 4K snap: " << (with - before) / 1024.0 << " MB (resident "
        << before / 1024.0 << " -> " << with / 1024.0 << " MB, peak "
        << statusKilobytes("VmHWM:") / 1024.0 << " MB)\n";
    closeAll(snaps);
    return 0;
}

int benchSoak(int count)
{
    const QString path = fixture(QStringLiteral("desk1080.png"));
    QList<QPointer<SnapWindow>> snaps;
    QList<QPointer<SnapView>> views;
    long early = 0;
    long baseline = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        SnapWindow *w = openPainted(path);
        if (!w)
            return 1;
        views << w->view();
        snaps << w;
        // Closed with its opening message still up.
        closeAll(snaps);
        snaps.clear();
        // Settled: the encoding of the last snap may still run on a worker thread.
        if (i == 19 || i == 99) {
            settle(500);
            (i == 19 ? early : baseline) = residentKilobytes();
        }
        if ((i + 1) % 100 == 0)
            out << "  after " << i + 1 << " snaps: resident " << residentKilobytes() / 1024.0
                << " MB\n";
    }
    settle(500);
    const long after = residentKilobytes();
    const auto alive =
        std::count_if(views.begin(), views.end(), [](auto &v) { return !v.isNull(); });
    out << "soak: " << count << " snaps opened and closed in " << timer.elapsed() / 1000.0
        << " s; settled resident after 20: " << early / 1024.0
        << " MB, after 100: " << baseline / 1024.0 << " MB, at the end: " << after / 1024.0
        << " MB (" << (after - baseline) / 1024.0 << " MB since 100)\n";
    out << "left behind: " << alive << " views, " << QApplication::topLevelWidgets().size()
        << " top-level widgets, " << QGuiApplication::allWindows().size() << " windows\n";
    return alive == 0 ? 0 : 1;
}

// The fixed cost of a snap: many small ones open at once, as a long list of small pictures
// or a burst of clipboard requests opens them.
int benchSmall(int count)
{
    QTemporaryDir dir;
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    const QString path = dir.filePath(QStringLiteral("small.png"));
    if (!picture.save(path))
        return 1;
    QList<QPointer<SnapWindow>> snaps;
    snaps << openPainted(path);
    closeAll(snaps);
    settle(500);
    QGuiApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    const long before = residentKilobytes();
    const size_t heapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        snaps << openPainted(path);
    const double openMs = timer.nsecsElapsed() / 1e6;
    // Each snap's opening message, and its clipboard data made on a worker, run their course.
    settle(2500);
    const long with = residentKilobytes();
    const size_t heapWith = mallinfo2().uordblks + mallinfo2().hblkhd;
    out << count << " snaps of 64x64: " << (with - before) / 1024.0 << " MB more resident ("
        << (with - before) / double(count) << " KB each; heap in use "
        << double(heapWith - heapBefore) / 1024.0 / count << " KB each), resident " << with / 1024.0
        << " MB, opened in " << openMs / 1000.0 << " s\n";
    if (qEnvironmentVariableIsSet("BENCH_MAPS")) {
        QFile maps(QStringLiteral("/proc/self/smaps_rollup"));
        if (maps.open(QIODevice::ReadOnly))
            out << maps.readAll();
    }
    closeAll(snaps);
    return 0;
}

int benchSave()
{
    const QString path = fixture(QStringLiteral("desk4k.png"));
    SnapWindow *w = openPainted(path);
    if (!w)
        return 1;
    const QImage picture = w->originalImage();
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        ImageFormat format;
    } formats[] = {{"png", ImageFormat::Png},
                   {"jpg", ImageFormat::Jpeg},
                   {"tiff", ImageFormat::Tiff},
                   {"gif", ImageFormat::Gif}};
    double gifMs = 0;
    qint64 gifBytes = 0;
    for (const auto &f : formats) {
        const QString file = dir.filePath(QStringLiteral("out.") + QLatin1String(f.name));
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            if (!saveImage(picture, file, f.format))
                return 1;
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        const qint64 bytes = QFileInfo(file).size();
        out << "save " << f.name << ": median " << median(times) << " ms, " << bytes / 1e6
            << " MB\n";
        if (f.format == ImageFormat::Gif) {
            gifMs = median(times);
            gifBytes = bytes;
        }
    }
    std::vector<double> convertTimes;
    const QString convertOut = dir.filePath(QStringLiteral("convert.gif"));
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (QProcess::execute(QStringLiteral("convert"), {path, convertOut}) != 0)
            return 1;
        convertTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const qint64 convertBytes = QFileInfo(convertOut).size();
    out << "convert to gif: median " << median(convertTimes) << " ms, " << convertBytes / 1e6
        << " MB\n";
    out << "gif against convert: time " << gifMs / median(convertTimes) << "x, size "
        << double(gifBytes) / double(convertBytes) << "x\n";
    w->close();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    initUserDefaults();
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0, QStringLiteral("open"));
    int result = 2;
    if (mode == QLatin1String("open"))
        result = benchOpen();
    else if (mode == QLatin1String("memory"))
        result = benchMemory();
    else if (mode == QLatin1String("soak"))
        result = benchSoak(args.value(1, QStringLiteral("500")).toInt());
    else if (mode == QLatin1String("save"))
        result = benchSave();
    else if (mode == QLatin1String("small"))
        result = benchSmall(args.value(1, QStringLiteral("300")).toInt());
    else
        out << "usage: bench_snap open | memory | soak [COUNT] | small [COUNT] | save\n";
    out.flush();
    return result;
}
