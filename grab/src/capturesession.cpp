// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturesession.h"

#include "clock.h"
#include "countdown.h"
#include "escapekey.h"
#include "grab/selection.h"
#include "grab/shadow.h"
#include "grab/windowlist.h"
#include "interactive.h"
#include "log.h"
#include "notifiedwait.h"
#include "shutter.h"

#include <platform/picturehandoff.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>

namespace grab {
namespace {

// Takes one grab from request to exit status. start() waits out any delay, grabNow() asks the
// grabber, and the answer comes back as a signal. A taken snapshot is either cropped and written
// at once or first laid under an InteractiveSelection, whose choice goes to chosen(). Where the
// geometry is known, remember() has to run before write(), because the hand-off sends placement_
// along with the picture. Outcomes meet in end(), where the first one wins and finished() carries
// its status.
bool keepsAlpha(ImageFormat format)
{
    return format == ImageFormat::Png || format == ImageFormat::Tiff;
}

// The rectangle's centre decides. With two 1920 x 1080 screens side by side, a rectangle from x
// 1800, 400 wide, has its centre at 1999 and belongs to the second. The result points into the
// snapshot, so it must not outlive it; null leaves the defaults to the caller.
const ScreenInfo *screenFor(const Snapshot &snapshot, const QRect &rect)
{
    QList<QRect> rects;
    for (const ScreenInfo &s : snapshot.screens)
        rects << s.rect;
    const std::optional<QRect> hit = screenAt(rects, rect.center());
    for (const ScreenInfo &s : snapshot.screens)
        if (hit && s.rect == *hit)
            return &s;
    return nullptr;
}

} // namespace

CaptureSession::CaptureSession(GrabArguments arguments, Grabber *grabber, QObject *parent)
    : QObject(parent), arguments_(std::move(arguments)), grabber_(grabber)
{
    connect(grabber_, &Grabber::taken, this, &CaptureSession::taken);
    connect(grabber_, &Grabber::cancelled, this, [this] { end(ExitCancelled); });
    // floatcap keeps its windows off the desktop's dialog while it is up.
    connect(grabber_, &Grabber::desktopDialog, this, [](bool shown) {
        qCInfo(lcGrab, shown ? "the desktop's dialog is up" : "the desktop's dialog answered");
        // CaptureCommand::readOutput() compares these as whole lines, so the wording and the
        // newline must match there. Unflushed, they could sit in the buffer of a piped stdout
        // until the dialog is long gone.
        std::fputs(shown ? "desktop dialog shown\n" : "desktop dialog answered\n", stdout);
        std::fflush(stdout);
    });
    connect(grabber_, &Grabber::failed, this, [this](const QString &reason) {
        end(ExitNoScreen, QStringLiteral("cannot grab the screen: %1").arg(reason));
    });
}

CaptureSession::~CaptureSession() = default;

void CaptureSession::start()
{
    if (!arguments_.silent)
        shutter_ = std::make_unique<Shutter>();
    if (arguments_.delaySeconds <= 0) {
        grabNow();
        return;
    }
    const bool drawsOwnUi = grabber_->capabilities().testFlag(Grabber::OwnSelection);
    // The countdown needs a GUI application, and a backend with its own selection does without it;
    // both of those cases take the notified wait below.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && !drawsOwnUi) {
        countdown_ = std::make_unique<Countdown>(arguments_.delaySeconds);
        connect(countdown_.get(), &Countdown::elapsed, this, [this] {
            countdown_.reset();
            // Dropping the key also drops its connection, so Escape can no longer cancel from here
            // once the grab is asked for.
            escape_.reset();
            grabNow();
        });
        countdown_->start();
        // Escape calls the wait off, as it does the overlay.
        escape_ = std::make_unique<EscapeKey>();
        connect(escape_.get(), &EscapeKey::pressed, this, [this] {
            // Without its countdown, elapsed cannot come later and start a grab that was called
            // off.
            countdown_.reset();
            end(ExitCancelled);
        });
    } else {
        notifiedWait_ = std::make_unique<NotifiedWait>();
        notifiedWait_->start(arguments_.delaySeconds);
        QTimer::singleShot(arguments_.delaySeconds * 1000, this, &CaptureSession::grabNow);
    }
}

void CaptureSession::stop()
{
    if (ended_)
        return;
    // Taken back before end() tells the grabber that the capture is over.
    grabber_->abandon();
    end(ExitCancelled, QStringLiteral("stopped"));
}

void CaptureSession::grabNow()
{
    grabber_->requestGrab(GrabRequest{arguments_.interactive});
}

void CaptureSession::taken(const Snapshot &snapshot)
{
    const bool pickHere =
        arguments_.interactive && !grabber_->capabilities().testFlag(Grabber::OwnSelection);
    if (!pickHere) {
        QRect rect = snapshot.desktop.rect();
        if (arguments_.region) {
            // Clipped to the desktop: 1800,0,400,100 on a 1920 x 1080 desktop gives 120 x 100.
            // Only a rectangle wholly outside is refused, and that happens before the shutter
            // sounds.
            rect = arguments_.region->intersected(snapshot.desktop.rect());
            if (rect.isEmpty()) {
                end(ExitBadArguments,
                    QStringLiteral("-R: the rectangle lies outside the screen (%1x%2)")
                        .arg(snapshot.desktop.width())
                        .arg(snapshot.desktop.height()));
                return;
            }
        }
        if (shutter_)
            shutter_->play();
        const ScreenInfo *screen = screenFor(snapshot, rect);
        // A picture the portal's own picker cut out says nothing of where it lay.
        if (!(arguments_.interactive && grabber_->capabilities().testFlag(Grabber::OwnSelection)))
            remember(snapshot, rect, std::nullopt);
        write(rect == snapshot.desktop.rect() ? snapshot.desktop
                                              : cropPicture(snapshot.desktop, rect),
              screen ? screen->dotsPerInch : std::nullopt);
        return;
    }

    selection_ = std::make_unique<InteractiveSelection>(snapshot);
    // The snapshot is captured by value, since the reference ends with this call while the user
    // may take any time to choose.
    connect(selection_.get(), &InteractiveSelection::chosen, this,
            [this, snapshot](const Choice &choice) { chosen(snapshot, choice); });
    connect(selection_.get(), &InteractiveSelection::cancelled, this,
            [this] { end(ExitCancelled); });
    connect(selection_.get(), &InteractiveSelection::failed, this,
            [this](const QString &reason) { end(ExitNoScreen, reason); });
    // Started after the connections, so that even an immediate failure is heard.
    selection_->start();
}

void CaptureSession::chosen(const Snapshot &snapshot, const Choice &choice)
{
    QElapsedTimer timer;
    timer.start();
    if (shutter_)
        shutter_->play();

    const QRect visible = choice.rect.intersected(snapshot.desktop.rect());
    const ScreenInfo *screen = screenFor(snapshot, visible);
    // The placement is the visible rectangle on screen; a shadow margin added below does not widen
    // it.
    remember(snapshot, visible, choice.pointer);
    QImage picture;
    if (choice.kind == Choice::Kind::Window && choice.window) {
        // Only a covered window needs the backend's picture of it; otherwise the desktop already
        // shows its content. Screen mode keeps whatever lies on top.
        if (!arguments_.screenMode && isCovered(snapshot.windows, *choice.window)) {
            if (std::optional<QImage> own = grabber_->windowPicture(*choice.window)) {
                qCInfo(lcGrab, "window 0x%x: its own content from the compositor",
                       choice.window->id);
                picture = *own;
            }
        }
        // Reached with no picture both when none was asked for and when the backend had none.
        if (picture.isNull())
            picture = cropPicture(snapshot.desktop, visible);
        if (!arguments_.noShadow)
            picture = withDropShadow(picture, screen ? screen->scale : 1);
    } else if (visible == snapshot.desktop.rect()) {
        picture = snapshot.desktop;
    } else {
        picture = cropPicture(snapshot.desktop, visible);
    }
    write(picture, screen ? screen->dotsPerInch : std::nullopt);
    qCInfo(lcGrab, "written %lld ms after the choice", timer.elapsed());
}

void CaptureSession::write(const QImage &picture, std::optional<double> dotsPerInch)
{
    EncodeOptions options;
    if (!arguments_.noResolution)
        options.dotsPerInch = dotsPerInch;
    const QImage out = keepsAlpha(arguments_.format) ? picture : flattenOnWhite(picture);
    QString error;
    QElapsedTimer timer;
    timer.start();
    // Floatcap shows the picture while the file is written; the file's pixels are the same.
    if (arguments_.handOffSocket && keepsAlpha(arguments_.format)) {
        // A failed hand-off is only logged: the file is still saved, and floatcap can show the
        // capture from that.
        if (picturehandoff::send(*arguments_.handOffSocket, out, placement_, &error)) {
            qCInfo(lcGrab, "picture handed over in %.1f ms", timer.nsecsElapsed() / 1e6);
            if (selection_)
                awaitShown(*arguments_.handOffSocket);
        } else {
            qCWarning(lcGrab).noquote() << "the picture could not be handed over:" << error;
        }
    }
    // Hidden before encoding, so that a slow save does not keep the overlay over the desktop.
    if (selection_)
        selection_->hide();
    if (!saveImage(out, arguments_.file, arguments_.format, options, &error)) {
        end(ExitNotWritten, QStringLiteral("%1: %2").arg(arguments_.file, error));
        return;
    }
    // The timer began before the hand-off, so this figure includes that and any wait for the snap.
    qCInfo(lcGrab, "saved %dx%d to %s in %lld ms", out.width(), out.height(),
           qPrintable(arguments_.file), timer.elapsed());
    end(ExitCaptured);
}

// Blocks the event loop while it waits. A byte, a timeout and a closed socket all let the save go
// on; only the log differs.
void CaptureSession::awaitShown(int socket)
{
    // The overlay stays until floatcap's snap can take its place, so that the desktop does
    // not show between them; a floatcap that says nothing holds it up no longer than this.
    constexpr int kLongestWaitMs = 500;
    QElapsedTimer waited;
    waited.start();
    pollfd fd{socket, POLLIN, 0};
    int ready;
    // A signal restarts the poll with the time left: interrupted at 200 ms, it waits 300 more. The
    // floor of 0 matters because a negative timeout would wait forever.
    do
        ready = ::poll(&fd, 1, std::max(0, kLongestWaitMs - int(waited.elapsed())));
    while (ready < 0 && errno == EINTR);
    char said = 0;
    // A closed peer also makes the socket ready, but recv() then returns 0, which does not count
    // as word.
    if (ready > 0 && ::recv(socket, &said, 1, MSG_DONTWAIT) == 1)
        qCInfo(lcGrab, "the picture shows %.1f ms after it was handed over",
               waited.nsecsElapsed() / 1e6);
    else
        qCInfo(lcGrab, "no word that the picture shows after %lld ms", waited.elapsed());
}

void CaptureSession::remember(const Snapshot &snapshot, const QRect &rect,
                              std::optional<QPoint> pointer)
{
    // In the screen's points, as windows are placed.
    const ScreenInfo *screen = screenFor(snapshot, rect);
    const qreal scale = screen && screen->scale > 0 ? screen->scale : 1;
    // Rounded outwards to whole points: at scale 2, 401 x 200 pixels at (301,100) become 201 x 100
    // at (150,50), so no captured pixel falls outside.
    const QRect region(
        QRectF(QPointF(rect.topLeft()) / scale, QSizeF(rect.size()) / scale).toAlignedRect());
    placement_.region = region;
    placement_.pointer.reset();
    if (pointer)
        placement_.pointer = (QPointF(*pointer) / scale).toPoint();
}

void CaptureSession::end(int status, const QString &message)
{
    if (ended_)
        return;
    // Set before the calls below, so that a signal they raise cannot end the session twice.
    ended_ = true;
    if (selection_)
        selection_->hide();
    // A cancelled capture counts as used too, since the user dropped the picture; after a failure
    // the source may keep its copy.
    grabber_->finish(status == ExitCaptured || status == ExitCancelled);
    if (status == ExitCaptured && placement_.region) {
        const QRect &r = *placement_.region;
        // parseCapturePlacement() reads these lines, in points rather than pixels, as in "region
        // 150 50 201 100". They are printed only for a saved file.
        std::printf("region %d %d %d %d\n", r.x(), r.y(), r.width(), r.height());
        if (const std::optional<QPoint> &at = placement_.pointer)
            std::printf("pointer %d %d\n", at->x(), at->y());
        std::fflush(stdout);
    }
    if (!message.isEmpty())
        std::fprintf(stderr, "floatcap-grab: %s\n", qPrintable(message));
    // Comes last, so the placement and the message are out before a receiver acts on the status.
    Q_EMIT finished(status);
}

} // namespace grab
