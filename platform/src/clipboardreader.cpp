// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clipboardreader.h"

#include "log.h"
#include "x11clipboardread.h"

#include <QClipboard>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QTimer>
#include <QtConcurrent>

namespace {

// The X11 selection, read on a worker with a connection of its own: Qt's clipboard would
// hold the GUI thread until its owner answers, fifteen seconds when it never does.
class X11ClipboardReader : public ClipboardReader
{
public:
    X11ClipboardReader()
    {
        connect(&watcher_, &QFutureWatcher<ClipboardReading>::finished, this,
                [this] { Q_EMIT finished(watcher_.result()); });
    }

    void read() override
    {
        if (watcher_.isRunning())
            return;
        watcher_.setFuture(QtConcurrent::run(readX11Clipboard, qgetenv("DISPLAY"), kAnswerMs));
    }
    bool isReading() const override { return watcher_.isRunning(); }

private:
    QFutureWatcher<ClipboardReading> watcher_;
};

// Qt's own clipboard, where there is no X11 selection to read (Wayland's data offers): Qt
// bounds its wait for the owner there itself.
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
            ClipboardReading reading;
            reading.pictures =
                clipboardPictures(QGuiApplication::clipboard()->mimeData(), &reading.detail);
            if (reading.pictures.tooLarge)
                reading.outcome = ClipboardReading::Outcome::TooLarge;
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
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11ClipboardReader>();
    return std::make_unique<QtClipboardReader>();
}
