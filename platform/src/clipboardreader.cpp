// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clipboardreader.h"

#include "log.h"
#include "platform/session.h"
#include "waylandclipboardread.h"
#include "x11clipboardread.h"

#include <QClipboard>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QTimer>
#include <QtConcurrent>

namespace {

// Qt's clipboard blocks until its owner answers; only where nothing else can be read.
ClipboardReading readQtClipboard()
{
    ClipboardReading reading;
    reading.pictures = clipboardPictures(QGuiApplication::clipboard()->mimeData(), &reading.detail);
    if (reading.pictures.tooLarge)
        reading.outcome = ClipboardReading::Outcome::TooLarge;
    return reading;
}

// The compositor's clipboard first: KWin passes a Wayland program's clipboard on to XWayland
// only once an X11 window has focus. Then the X11 selection, where Floatcap runs on X11.
std::optional<ClipboardReading> readOnWorker(const QByteArray &wayland, const QByteArray &x11,
                                             bool hasX11)
{
    if (std::optional<ClipboardReading> reading =
            readWaylandClipboard(wayland, ClipboardReader::kAnswerMs))
        return reading;
    if (!hasX11)
        return std::nullopt;
    return readX11Clipboard(x11, ClipboardReader::kAnswerMs);
}

// Read on a worker, with connections of its own: Qt's clipboard would hold the GUI thread
// until its owner answers, fifteen seconds when it never does. Where neither the compositor
// nor an X11 display can be read, Qt's clipboard stands in.
class WorkerClipboardReader : public ClipboardReader
{
public:
    explicit WorkerClipboardReader(bool hasX11) : hasX11_(hasX11)
    {
        connect(&watcher_, &QFutureWatcher<std::optional<ClipboardReading>>::finished, this,
                [this] {
                    const std::optional<ClipboardReading> reading = watcher_.result();
                    Q_EMIT finished(reading ? *reading : readQtClipboard());
                });
    }

    void read() override
    {
        if (watcher_.isRunning())
            return;
        const QByteArray wayland = isWaylandSession() ? qgetenv("WAYLAND_DISPLAY") : QByteArray();
        watcher_.setFuture(QtConcurrent::run(readOnWorker, wayland, qgetenv("DISPLAY"), hasX11_));
    }
    bool isReading() const override { return watcher_.isRunning(); }

private:
    bool hasX11_;
    QFutureWatcher<std::optional<ClipboardReading>> watcher_;
};

// Qt's own clipboard, where there is neither an X11 selection nor a Wayland display to read:
// Qt bounds its wait for the owner there itself.
class QtClipboardReader : public ClipboardReader
{
public:
    void read() override
    {
        if (reading_)
            return;
        reading_ = true;
        // Out of the caller's stack, as the other readers answer.
        QTimer::singleShot(0, this, [this] {
            const ClipboardReading reading = readQtClipboard();
            reading_ = false;
            Q_EMIT finished(reading);
        });
    }
    bool isReading() const override { return reading_; }

private:
    bool reading_ = false;
};

} // namespace

ClipboardReader::~ClipboardReader() = default;

std::unique_ptr<ClipboardReader> ClipboardReader::create()
{
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11 || isWaylandSession())
        return std::make_unique<WorkerClipboardReader>(x11);
    return std::make_unique<QtClipboardReader>();
}
