#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// The settings a capture reads, as whole numbers.
struct CaptureSettings
{
    int image_format = 0;
    int is_silent = 1;
    int is_dpi = 1;
    int is_delay = 0;
    int is_image_shadow = 0;
    int is_screen_mode = 0;
    int delay_value = 0;
};

// The longest delay the capture tool counts down (its -T).
constexpr int kMaxCaptureDelaySeconds = 3600;

// The capture file's extension for image_format; PNG outside 0 to 3.
QString captureExtension(int imageFormat);
// The capture tool's arguments: "-t" ext "-i" path, the options in front.
QStringList captureArguments(const CaptureSettings &settings, const QString &path);
// yyyyMMddHHmmss.ext in `directory` (which ends with "/"); when that name is taken, the next
// free one with "-2", "-3", ... before the extension.
QString captureName(const QDateTime &time, const QString &extension, const QString &directory);
// floatcap-grab beside the running program, else from PATH; empty when there is none.
QString captureToolPath();

// Runs the capture tool without blocking the event loop and reports a completed capture.
class CaptureCommand : public QObject
{
    Q_OBJECT
public:
    explicit CaptureCommand(QObject *parent = nullptr);
    ~CaptureCommand() override;

    // Reads the settings and starts the tool. False when a capture is already running or
    // none could be started (failed() tells why).
    bool excuteSnap();
    // Whether a new snap casts a shadow: has_window_shadow as the last capture read it, even
    // one the user cancelled; true before the first.
    bool snapHasShadow() const { return snapHasShadow_; }
    bool isRunning() const { return process_ != nullptr; }
    // Ends a running capture without a picture.
    void cancel();

Q_SIGNALS:
    // The tool left a file: its full path and its capture name.
    void captured(const QString &path, const QString &name);
    // Something the user should hear about, in a plain sentence: the tool could not run, or
    // the screen could not be grabbed. The details go to the log.
    void failed(const QString &message);

private:
    void finish();

    QProcess *process_ = nullptr;
    QString path_;
    QString name_;
    QByteArray toolErrors_;
    bool snapHasShadow_ = true;
};
