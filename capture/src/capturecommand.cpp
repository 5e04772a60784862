#include "capture/capturecommand.h"

#include "log.h"

#include <platform/captureexit.h>
#include <platform/capturefilename.h>
#include <platform/imagecodec.h>
#include <platform/privatetempdir.h>
#include <platform/session.h>
#include <settings/settings.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

QString captureExtension(int imageFormat)
{
    return imageFormatType(imageFormatAt(imageFormat));
}

QStringList captureArguments(const CaptureSettings &s, const QString &path)
{
    QStringList args = {QStringLiteral("-t"), captureExtension(s.image_format),
                        QStringLiteral("-i"), path};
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

QString captureName(const QDateTime &time, const QString &extension, const QString &directory)
{
    QString name = captureFileName(time, extension);
    for (int n = 2; QFileInfo::exists(directory + name); ++n)
        name = captureFileName(time, extension, n);
    return name;
}

QString captureToolPath()
{
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/floatcap-grab");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("floatcap-grab"));
}

CaptureCommand::CaptureCommand(QObject *parent) : QObject(parent) {}

CaptureCommand::~CaptureCommand()
{
    if (process_) {
        process_->kill();
        process_->waitForFinished(1000);
    }
}

bool CaptureCommand::excuteSnap()
{
    if (process_) {
        qCInfo(lcCapture) << "a capture is already running; ignored";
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
        s.delay_value = std::clamp(Settings::intValue(Key::DelayValue), 0, kMaxCaptureDelaySeconds);

    QString error;
    const std::optional<QString> directory = privateTempDirectory(&error);
    if (!directory) {
        qCWarning(lcCapture).noquote() << "cannot use the capture folder" << error;
        Q_EMIT failed(tr("The capture folder cannot be used, so nothing was captured."));
        return false;
    }
    toolErrors_.clear();
    name_ = captureName(QDateTime::currentDateTime(), captureExtension(s.image_format), *directory);
    path_ = *directory + name_;

    const QString tool = captureToolPath();
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    // An overlay whose answer nobody waits for must not stay up holding the keyboard when
    // floatcap is killed.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The tool's diagnostics belong in our log; the last of them tells why a grab failed.
    connect(process_, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray text = process_->readAllStandardError();
        toolErrors_ = (toolErrors_ + text).right(4096);
        fputs(text.constData(), stderr);
    });
    connect(process_, &QProcess::finished, this, &CaptureCommand::finish);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            qCWarning(lcCapture) << "Capture tool could not be started:" << process_->errorString();
            process_->deleteLater();
            process_ = nullptr;
            Q_EMIT failed(tr("Capture tool could not be started"));
        }
    });
    process_->start(tool.isEmpty() ? QStringLiteral("floatcap-grab") : tool,
                    captureArguments(s, path_));
    return process_ != nullptr;
}

void CaptureCommand::finish()
{
    QProcess *process = process_;
    process_ = nullptr;
    process->deleteLater();
    const QString output = QString::fromUtf8(process->readAllStandardOutput());
    qCInfo(lcCapture).noquote() << QStringLiteral("captured %1:%2").arg(path_, output);
    const int status = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    if (status == capturetool::ExitNoScreen || status == capturetool::ExitBadArguments ||
        status == capturetool::ExitNotWritten) {
        // The tool's own words stay in the log; the user gets a sentence.
        const QString why =
            QString::fromUtf8(toolErrors_).trimmed().split(QLatin1Char('\n')).last();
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
    if (QFileInfo(path_).isFile())
        Q_EMIT captured(path_, name_);
}

void CaptureCommand::cancel()
{
    if (!process_)
        return;
    qCInfo(lcCapture) << "capture cancelled";
    // The tool ends its countdown or overlay on SIGTERM, writing nothing.
    process_->terminate();
}
