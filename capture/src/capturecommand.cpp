// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/capturecommand.h"

#include "log.h"

#include <imaging/imagecodec.h>
#include <platform/captureexit.h>
#include <platform/capturefilename.h>
#include <platform/picturehandoff.h>
#include <platform/privatetempdir.h>
#include <platform/session.h>
#include <settings/settings.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// How long a tool asked to stop may take before it is killed.
constexpr int kRetireKillMs = 3000;

} // namespace

// Turns the settings into a command line for the capture tool, runs the tool as a child process
// and follows each run to its finished file. A Run is owned by warm_ while it waits for arguments,
// by active_ while the user chooses, and by writing_ once its picture has come through the socket.
// excuteSnap() fills active_, received() moves the Run on to writing_, and finish() takes it out,
// reports the result and calls warmUp(). The slots hold plain Run pointers and compare them with
// these owners to learn the stage.
QString captureExtension(int imageFormat)
{
    return imageFormatType(imageFormatAt(imageFormat));
}

QStringList captureArguments(const CaptureSettings &s, const QString &path,
                             std::optional<QRect> region)
{
    QStringList args = {QStringLiteral("-t"), captureExtension(s.image_format)};
    if (region)
        args << QStringLiteral("-R")
             << QStringLiteral("%1,%2,%3,%4")
                    .arg(region->x())
                    .arg(region->y())
                    .arg(region->width())
                    .arg(region->height());
    else
        args << QStringLiteral("-i");
    args << path;
    if (s.is_silent == 0)
        args.insert(0, QStringLiteral("-x"));
    if (s.is_dpi == 0)
        args.insert(0, QStringLiteral("-r"));
    if (s.is_delay != 0) {
        args.insert(0, QStringLiteral("-T"));
        args.insert(1, QString::number(s.delay_value));
    }
    if (s.is_image_shadow != 0)
        args.insert(0, QStringLiteral("-o"));
    if (s.is_screen_mode != 0)
        args.insert(0, QStringLiteral("-S"));
    return args;
}

QString captureName(const QDateTime &time, const QString &extension, const QString &directory,
                    const QStringList &writing)
{
    auto taken = [&](const QString &name) {
        // A link is a name taken too, even one to nothing: the tool must not write through it.
        const QFileInfo file(directory + name);
        return file.exists() || file.isSymLink() || writing.contains(directory + name);
    };
    QString name = captureFileName(time, extension);
    for (int n = 2; taken(name); ++n)
        name = captureFileName(time, extension, n);
    return name;
}

QString captureToolPath()
{
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/floatcap-grab");
    // The neighbour wins over PATH, so a program run from its own folder uses the tool that lies
    // with it.
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("floatcap-grab"));
}

PicturePlacement parseCapturePlacement(const QString &toolOutput)
{
    PicturePlacement placement;
    for (const QString &line : toolOutput.split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QList<int> numbers;
        bool ok = true;
        for (qsizetype i = 1; i < words.size() && ok; ++i)
            numbers << words[i].toInt(&ok);
        if (!ok || words.isEmpty())
            continue;
        if (words[0] == QLatin1String("region") && numbers.size() == 4 && numbers[2] > 0 &&
            numbers[3] > 0)
            placement.region = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
        else if (words[0] == QLatin1String("pointer") && numbers.size() == 2)
            placement.pointer = QPoint(numbers[0], numbers[1]);
    }
    return placement;
}

// One run of the tool, with the socket its picture comes through.
struct CaptureCommand::Run
{
    QProcess *process = nullptr; // owned by the command, deleted later
    int socket = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    QString path, name;
    QByteArray errors;
    QByteArray unlogged; // standard error after its last whole line
    QByteArray output;   // standard output so far
    bool dialog = false; // the desktop's dialog for it is up
    bool hasShadow = true;
    // Set once the picture has been passed on; captured() hands it to its slots so that they can
    // tell the picture is already known.
    bool shown = false;
    bool toldShown = false;
    int delaySeconds = 0;
    QElapsedTimer started;

    ~Run()
    {
        // The notifier goes before the descriptor it watches is closed.
        notifier.reset();
        if (socket >= 0)
            ::close(socket);
        if (process) {
            // Cut off first, because the waits below could otherwise deliver finished() and call
            // finish() with a Run that is being destroyed.
            process->disconnect();
            if (process->state() != QProcess::NotRunning) {
                // Asked to stop, the tool takes back a dialog the desktop shows for it.
                process->terminate();
                // Blocks for up to three seconds, and one more after the kill, so dropping a run
                // whose tool still works can hold up the event loop.
                if (!process->waitForFinished(3000)) {
                    process->kill();
                    process->waitForFinished(1000);
                }
            }
            // Not deleted at once: this destructor can run inside one of the process's own
            // signals, as when finish() drops the Run.
            process->deleteLater();
        }
    }
};

CaptureCommand::CaptureCommand(QObject *parent) : QObject(parent) {}

CaptureCommand::~CaptureCommand()
{
    // A capture on screen goes with floatcap; one whose file is being written is let finish.
    active_.reset();
    warm_.reset();
    // Disconnected so that finish() is not called on a command being torn down. Each run gets up
    // to five seconds; a tool still working after that is stopped by ~Run() when the vector goes.
    for (const auto &run : writing_) {
        run->process->disconnect();
        run->process->waitForFinished(5000);
    }
}

std::unique_ptr<CaptureCommand::Run> CaptureCommand::startTool(const QStringList &arguments,
                                                               bool ahead)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qCWarning(lcCapture) << "no socket for the capture's picture:" << strerror(errno);
        ends[0] = ends[1] = -1;
    }
    auto run = std::make_unique<Run>();
    run->socket = ends[0];
    const int toolEnd = ends[1];
    QStringList args = arguments;
    if (toolEnd >= 0)
        args = QStringList{QStringLiteral("--hand-off"), QString::number(toolEnd)} + args;
    if (ahead)
        args.prepend(QStringLiteral("--wait"));

    const QString tool = captureToolPath();
    Run *r = run.get();
    r->process = new QProcess(this);
    r->process->setProcessChannelMode(QProcess::SeparateChannels);
    // An overlay whose answer nobody waits for must not stay up holding the keyboard when
    // floatcap is killed. Only the tool's end of the socket is passed on.
    r->process->setChildProcessModifier([toolEnd] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (toolEnd >= 0)
            ::fcntl(toolEnd, F_SETFD, 0);
    });
    // The tool's diagnostics belong in our log; the last of them tells why a grab failed.
    connect(r->process, &QProcess::readyReadStandardError, this, [r] {
        const QByteArray text = r->process->readAllStandardError();
        r->errors = (r->errors + text).right(4096);
        // Whole lines only, so that none is logged in two pieces.
        r->unlogged += text;
        const qsizetype end = r->unlogged.lastIndexOf('\n');
        if (end < 0)
            return;
        for (const QByteArray &line : r->unlogged.left(end).split('\n'))
            if (!line.isEmpty())
                qCInfo(lcCapture).noquote() << QString::fromLocal8Bit(line);
        r->unlogged.remove(0, end + 1);
    });
    connect(r->process, &QProcess::readyReadStandardOutput, this, [this, r] { readOutput(r); });
    connect(r->process, &QProcess::finished, this, [this, r] { finish(r); });
    connect(r->process, &QProcess::errorOccurred, this, [this, r](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            qCWarning(lcCapture) << "Capture tool could not be started:"
                                 << r->process->errorString();
            const bool wasActive = active_.get() == r;
            if (wasActive)
                active_.reset();
            else if (warm_.get() == r)
                warm_.reset();
            if (wasActive)
                Q_EMIT failed(tr("Capture tool could not be started"));
        }
    });
    if (r->socket >= 0) {
        r->notifier = std::make_unique<QSocketNotifier>(r->socket, QSocketNotifier::Read);
        connect(r->notifier.get(), &QSocketNotifier::activated, this, [this, r] { received(r); });
    }
    r->process->start(tool.isEmpty() ? QStringLiteral("floatcap-grab") : tool, args);
    if (toolEnd >= 0)
        ::close(toolEnd);
    return run;
}

QString CaptureCommand::freeName(const QString &directory, const QString &extension) const
{
    // active_ is not in the list; excuteSnap() asks for a name only while there is no active run.
    QStringList writing;
    for (const auto &w : writing_)
        writing << w->path;
    return captureName(QDateTime::currentDateTime(), extension, directory, writing);
}

bool CaptureCommand::excuteSnap()
{
    return start(std::nullopt);
}

bool CaptureCommand::captureAgain()
{
    if (!lastRegion_) {
        qCInfo(lcCapture) << "no capture to take again: an ordinary capture";
        return start(std::nullopt);
    }
    // The tool takes screen pixels; the region came in the points of the screen it lay on.
    const QScreen *screen = QGuiApplication::screenAt(lastRegion_->center());
    const qreal scale = screen ? screen->devicePixelRatio() : 1.0;
    const QRect pixels(
        QRectF(QPointF(lastRegion_->topLeft()) * scale, QSizeF(lastRegion_->size()) * scale)
            .toAlignedRect());
    qCInfo(lcCapture).noquote() << QStringLiteral("capturing again %1,%2 %3x%4")
                                       .arg(pixels.x())
                                       .arg(pixels.y())
                                       .arg(pixels.width())
                                       .arg(pixels.height());
    return start(pixels);
}

void CaptureCommand::remember(const PicturePlacement &placement)
{
    if (placement.region && !placement.region->isEmpty())
        lastRegion_ = placement.region;
}

bool CaptureCommand::start(std::optional<QRect> region)
{
    if (active_) {
        // A dialog left open must not make the hot key look broken.
        qCInfo(lcCapture) << "a capture is already running";
        Q_EMIT failed(isWaylandSession()
                          ? tr("A capture is already waiting for the desktop's screenshot dialog.")
                          : tr("A capture is already in progress."));
        return false;
    }
    using Settings::Key;
    CaptureSettings s;
    s.image_format = Settings::intValue(Key::ImageFormat);
    s.is_silent = Settings::intValue(Key::IsSilent);
    s.is_dpi = Settings::intValue(Key::IsDpi);
    s.is_delay = Settings::intValue(Key::IsDelay);
    s.is_image_shadow = Settings::intValue(Key::IsImageShadow);
    s.is_screen_mode = Settings::intValue(Key::IsScreenMode);
    const int hasWindowShadow = Settings::intValue(Key::HasWindowShadow);
    // The low eight bits, as the snaps opened from now on take it.
    snapHasShadow_ = uint8_t(hasWindowShadow) != 0;
    // The tool refuses a delay it cannot count down; the setting is any whole number.
    if (s.is_delay != 0)
        s.delay_value =
            std::clamp(Settings::intValue(Key::DelayValue), 0, capturetool::kMaxDelaySeconds);

    QString error;
    const std::optional<QString> directory = privateTempDirectory(&error);
    if (!directory) {
        qCWarning(lcCapture).noquote() << "cannot use the capture folder" << error;
        Q_EMIT failed(tr("The capture folder cannot be used, so nothing was captured."));
        return false;
    }
    const QString name = freeName(*directory, captureExtension(s.image_format));
    const QString path = *directory + name;
    const QStringList arguments = captureArguments(s, path, region);

    if (warm_ && warm_->process->state() == QProcess::Running) {
        const QByteArray line =
            QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) +
            '\n';
        if (warm_->process->write(line) == line.size()) {
            active_ = std::move(warm_);
            qCDebug(lcCapture) << "capture tool asked: the one waiting ready";
        }
    }
    if (!active_) {
        retire(std::move(warm_));
        active_ = startTool(arguments, false);
        qCDebug(lcCapture) << "capture tool asked: started for it";
    }
    active_->path = path;
    active_->name = name;
    active_->hasShadow = snapHasShadow_;
    active_->delaySeconds = s.is_delay != 0 ? s.delay_value : 0;
    active_->started.start();
    return true;
}

void CaptureCommand::retire(std::unique_ptr<Run> run)
{
    if (!run)
        return;
    QProcess *process = std::exchange(run->process, nullptr);
    run.reset();
    if (!process)
        return;
    process->disconnect();
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Never waited for on the GUI thread: reaped when it ends, killed if it will not.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(kRetireKillMs, process, [process] { process->kill(); });
    process->terminate();
}

void CaptureCommand::received(Run *run)
{
    QString error;
    std::optional<picturehandoff::Handed> handed = picturehandoff::receive(run->socket, &error);
    // One picture per run; whatever else comes is not read.
    run->notifier->setEnabled(false);
    if (!handed) {
        if (error != QLatin1String("closed"))
            qCWarning(lcCapture).noquote() << "the capture's picture did not come:" << error;
        return;
    }
    if (active_.get() != run)
        return;
    run->shown = true;
    remember(handed->placement);
    writing_.push_back(std::move(active_));
    Q_EMIT pictureArrived(
        Capture{handed->picture, run->path, run->name, handed->placement, run->hasShadow});
}

void CaptureCommand::pictureShown(const QString &path)
{
    for (const std::unique_ptr<Run> &run : writing_) {
        if (run->path != path || run->socket < 0 || run->toldShown)
            continue;
        run->toldShown = true;
        // One byte; the tool stops waiting for it soon on its own.
        const char shown = 's';
        if (::send(run->socket, &shown, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1)
            qCInfo(lcCapture) << "the capture tool did not hear that its picture shows:"
                              << strerror(errno);
        ::shutdown(run->socket, SHUT_WR);
        // The next tool need not wait for this one to flush its file and end: on a slow
        // disk that takes a while, and the next hot key would find none ready.
        warmUp();
        return;
    }
}

void CaptureCommand::finish(Run *run)
{
    std::unique_ptr<Run> done;
    if (warm_.get() == run) {
        // A tool started ahead that ended unused: the next capture starts one afresh.
        qCInfo(lcCapture) << "the capture tool started ahead ended with status"
                          << run->process->exitCode();
        warm_.reset();
        return;
    }
    // A picture sent just before the end is still in the socket.
    if (active_.get() == run && run->notifier && run->notifier->isEnabled())
        received(run);
    if (active_.get() == run) {
        done = std::move(active_);
    } else {
        for (auto it = writing_.begin(); it != writing_.end(); ++it)
            if (it->get() == run) {
                done = std::move(*it);
                writing_.erase(it);
                break;
            }
    }
    if (!done)
        return;
    QProcess *process = run->process;
    readOutput(run);
    if (run->dialog) {
        run->dialog = false;
        Q_EMIT desktopDialog(false);
    }
    const QString output = QString::fromUtf8(run->output);
    const QString said = output.simplified();
    qCInfo(lcCapture).noquote() << QStringLiteral("captured %1:%2")
                                       .arg(run->path,
                                            said.isEmpty() ? said : QLatin1Char(' ') + said);
    const int status = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    if (status == capturetool::ExitCancelled)
        qCInfo(lcCapture) << "the capture was cancelled";
    if (status == capturetool::ExitNoScreen || status == capturetool::ExitBadArguments ||
        status == capturetool::ExitNotWritten) {
        // The tool's own words stay in the log; the user gets a sentence.
        const QString why =
            QString::fromUtf8(run->errors).trimmed().split(QLatin1Char('\n')).last();
        if (status == capturetool::ExitNoScreen) {
            qCWarning(lcCapture).noquote() << "the screen could not be captured:" << why;
            Q_EMIT failed(isWaylandSession()
                              ? tr("The screen could not be captured through the desktop portal.")
                              : tr("The screen could not be captured."));
        } else {
            qCWarning(lcCapture).noquote() << "the capture tool ended with status" << status << why;
            Q_EMIT failed(status == capturetool::ExitBadArguments
                              ? tr("The capture settings are not usable, so nothing was captured.")
                              : tr("The capture could not be written to the capture folder."));
        }
    }
    if (QFileInfo(run->path).isFile()) {
        const PicturePlacement placement = parseCapturePlacement(output);
        remember(placement);
        Q_EMIT captured(Capture{QImage(), run->path, run->name, placement, run->hasShadow},
                        run->shown);
    } else if (run->shown)
        qCWarning(lcCapture).noquote() << "the capture shown was not written:" << run->path;
    warmUp();
}

void CaptureCommand::readOutput(Run *run)
{
    const qsizetype seen = run->output.lastIndexOf('\n') + 1;
    run->output += run->process->readAllStandardOutput();
    // Only whole lines, each once.
    const QByteArray fresh = run->output.mid(seen, run->output.lastIndexOf('\n') + 1 - seen);
    for (const QByteArray &line : fresh.split('\n')) {
        const bool shown = line == "desktop dialog shown";
        if ((shown || line == "desktop dialog answered") && run->dialog != shown) {
            run->dialog = shown;
            Q_EMIT desktopDialog(shown);
        }
    }
}

bool CaptureCommand::isCountingDown() const
{
    // Reckoned by our own clock, not reported by the tool: with a delay of 3 this holds at 2999 ms
    // and no longer at 3000.
    return active_ && active_->delaySeconds > 0 && active_->started.isValid() &&
           active_->started.elapsed() < qint64(active_->delaySeconds) * 1000;
}

void CaptureCommand::cancel()
{
    // active_ is not cleared here. finish() does that when the process has ended, so isRunning()
    // stays true for a moment after this call.
    if (!active_)
        return;
    qCInfo(lcCapture) << "capture cancelled";
    // The tool ends its countdown or overlay on SIGTERM, writing nothing.
    active_->process->terminate();
}

void CaptureCommand::warmUp()
{
    // Only after a capture: a user who never captures pays nothing.
    if (warm_ || active_)
        return;
    warm_ = startTool({}, true);
}
