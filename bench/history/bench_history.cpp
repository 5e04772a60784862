// SPDX-License-Identifier: GPL-3.0-or-later
// The history with fifty 4K captures: memory growth, the cost of entering one capture and the
// time to open the menus. Run on a real X display (see bench/README.md).

#include <history/historymenu.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kEntries = 50;
constexpr int kRuns = 15;

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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

// Milliseconds from popup() until the menu has painted.
double timeToPaint(QMenu &menu)
{
    PaintWatch watch(&menu);
    QElapsedTimer timer;
    timer.start();
    menu.popup(QPoint(40, 40));
    while (!watch.painted && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = timer.nsecsElapsed() / 1e6;
    menu.hide();
    QCoreApplication::processEvents();
    return ms;
}

QByteArray readFixture(const QString &name)
{
    const QString folder =
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR));
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QByteArray capture = readFixture(QStringLiteral("desk4k.png"));
    if (capture.isEmpty()) {
        QTextStream(stderr) << "bench_history: desk4k.png not found; set FLOATCAP_FIXTURES\n";
        return 1;
    }
    QTemporaryDir directory;

    // The tray menu as the application builds it, with the history as a submenu.
    QMenu tray;
    QMenu recent(QStringLiteral("Recent Captures"));
    recent.addSeparator();
    recent.addAction(QStringLiteral("Clear History"));
    tray.addAction(QStringLiteral("Capture"));
    tray.addMenu(&recent);
    tray.addAction(QStringLiteral("Open..."));
    tray.addAction(QStringLiteral("Quit"));
    HistoryMenu history(&recent, directory.path() + QLatin1Char('/'));
    history.setHistoryMax(kEntries);
    // Each capture a file of its own in the capture folder, as the capture tool leaves it.
    const auto captureFile = [&](const QString &name) {
        QFile file(directory.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(capture) != capture.size())
            return HeldFile();
        file.close();
        return HeldFile::open(file.fileName());
    };

    // Warm-up: fonts, image plugins, the thread pool and the menus' first layout.
    history.addHistory(captureFile(QStringLiteral("warm.png")), QStringLiteral("warm.png"));
    timeToPaint(tray);
    timeToPaint(recent);
    history.clearHistory();
    QCoreApplication::processEvents();

    // One capture entered into an empty history; the menu opened at once, while its thumbnail
    // is still being decoded; and how long the thumbnail takes to arrive.
    {
        const HeldFile one = captureFile(QStringLiteral("one.png"));
        QElapsedTimer timer;
        timer.start();
        history.addHistory(one, QStringLiteral("one.png"));
        const double call = timer.nsecsElapsed() / 1e6;
        QAction *entry = recent.actions().value(0);
        const qint64 placeholder = entry->icon().cacheKey();
        const double openAtOnce = timeToPaint(recent);
        while (entry->icon().cacheKey() == placeholder && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double thumbnail = timer.nsecsElapsed() / 1e6;
        out << "addHistory of one 3840x2160 capture: " << call << " ms\n";
        out << "history menu opened right after it: " << openAtOnce << " ms\n";
        out << "its thumbnail arrives after " << thumbnail << " ms (decoded off the main thread)\n";
        history.clearHistory();
        QCoreApplication::processEvents();
    }

    const long before = residentKilobytes();
    std::vector<double> calls;
    std::vector<qint64> placeholders;
    for (int i = 0; i < kEntries; ++i) {
        const QString name = QStringLiteral("capture%1.png").arg(i);
        const HeldFile file = captureFile(name);
        QElapsedTimer timer;
        timer.start();
        history.addHistory(file, name);
        calls.push_back(timer.nsecsElapsed() / 1e6);
        placeholders.push_back(recent.actions().value(0)->icon().cacheKey());
    }
    // Every thumbnail has arrived when no entry holds its placeholder any more.
    const auto thumbnailsPending = [&] {
        for (int i = 0; i < kEntries; ++i)
            if (recent.actions().value(kEntries - 1 - i)->icon().cacheKey() == placeholders[i])
                return true;
        return false;
    };
    QElapsedTimer decoding;
    decoding.start();
    while (thumbnailsPending() && decoding.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    std::vector<double> trayOpen, historyOpen;
    for (int run = 0; run < kRuns; ++run) {
        trayOpen.push_back(timeToPaint(tray));
        historyOpen.push_back(timeToPaint(recent));
    }
    const long after = residentKilobytes();

    // An entry's submenu shows its picture large: from the moment the pointer reaches the
    // entry until the submenu has painted, against the menu's own delay before a submenu opens.
    std::vector<double> originalOpen;
    for (int run = 0; run < 5; ++run) {
        QAction *entry = recent.actions().value(run);
        QMenu *original = entry->menu();
        recent.popup(QPoint(40, 40));
        while (!recent.isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        PaintWatch watch(original);
        QElapsedTimer timer;
        const auto hovered = QObject::connect(&recent, &QMenu::hovered, [&](QAction *action) {
            if (action == entry && !timer.isValid())
                timer.start();
        });
        const QPoint target = recent.mapToGlobal(recent.actionGeometry(entry).center());
        for (int step = 8; step >= 0; --step)
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(target.x() - 3 * step),
                               QString::number(target.y())});
        QElapsedTimer limit;
        limit.start();
        while (!watch.painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (timer.isValid())
            originalOpen.push_back(timer.nsecsElapsed() / 1e6);
        QObject::disconnect(hovered);
        recent.hide();
        QCoreApplication::processEvents();
    }
    const int popupDelay = recent.style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay);

    out << "addHistory, " << kEntries << " captures: median " << median(calls) << " ms, slowest "
        << *std::max_element(calls.begin(), calls.end()) << " ms\n";
    out << "capture file: " << capture.size() / 1024 << " KiB; " << kEntries
        << " such files held: " << qint64(capture.size()) * kEntries / (1024 * 1024)
        << " MiB on disk\n";
    out << "RSS before " << before / 1024 << " MiB, after " << after / 1024 << " MiB, growth "
        << (after - before) / 1024 << " MiB (goal: at most 400 MiB)\n";
    out << "tray menu open until painted: median " << median(trayOpen) << " ms\n";
    out << "history menu (" << kEntries << " entries) open until painted: median "
        << median(historyOpen) << " ms, slowest "
        << *std::max_element(historyOpen.begin(), historyOpen.end())
        << " ms (goal: under 100 ms)\n";
    out << "pointer on an entry until its \"original\" submenu (3840x2160 at half the screen) "
           "has painted: median "
        << median(originalOpen)
        << " ms (the menu's own delay before a submenu opens: " << popupDelay << " ms)\n";
    return 0;
}
