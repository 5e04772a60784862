// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/capture.h>

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// What floatcap-grab says on its standard output of where the picture lay.
PicturePlacement parseCapturePlacement(const QString &toolOutput);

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

// The capture file's extension for image_format; PNG outside 0 to 3.
QString captureExtension(int imageFormat);
// The capture tool's arguments: "-t" ext "-i" path, the options in front; with `region` (screen
// pixels) "-R x,y,w,h" instead of "-i", which takes that rectangle without the overlay.
QStringList captureArguments(const CaptureSettings &settings, const QString &path,
                             std::optional<QRect> region = std::nullopt);
// yyyyMMddHHmmss.ext in `directory` (which ends with "/"); when that name is taken, on disk or
// by a capture still writing it (`writing`), the next free one with "-2", "-3", ... before the
// extension.
QString captureName(const QDateTime &time, const QString &extension, const QString &directory,
                    const QStringList &writing = {});
// floatcap-grab beside the running program, else from PATH; empty when there is none.
QString captureToolPath();

// Runs the capture tool without blocking the event loop and reports a completed capture.
// On X11 a tool is started ahead after the first capture, ready with its display and its
// memory, so that the next overlay comes up at once; each capture uses it up.
class CaptureCommand : public QObject
{
    Q_OBJECT
public:
    explicit CaptureCommand(QObject *parent = nullptr);
    ~CaptureCommand() override;

    // Reads the settings and starts the capture. False when a capture is already choosing
    // or none could be started (failed() tells why). A capture whose picture has come and
    // whose file is still being written does not stand in the way.
    bool excuteSnap();
    // The region (or window, or screen) of the last capture again, without the overlay; an
    // ordinary capture when there was none.
    bool captureAgain();
    // Whether there is a last capture's region to take again.
    bool hasLastRegion() const { return lastRegion_.has_value(); }
    // Whether a new snap of anything but a capture casts a shadow: has_window_shadow as the
    // last capture read it, even one the user cancelled; true before the first. A capture
    // carries its own.
    bool snapHasShadow() const { return snapHasShadow_; }
    // The next free capture name in `directory`, past those of captures still writing theirs.
    QString freeName(const QString &directory, const QString &extension) const;
    // Whether a capture is choosing or counting down; one writing its file is not.
    bool isRunning() const { return active_ != nullptr; }
    // Whether the running capture still counts down its delay.
    bool isCountingDown() const;
    // Ends a running capture without a picture.
    void cancel();
    // The picture that arrived for `path` is on the screen, or will not be: the tool takes
    // its overlay down, which it keeps until then so that the desktop does not show between.
    void pictureShown(const QString &path);

Q_SIGNALS:
    // The picture of a capture, before its file is complete (PNG and TIFF captures on a
    // tool that could hand it over): the same pixels the file will hold. Its slot calls
    // pictureShown() once the picture shows.
    void pictureArrived(const Capture &capture);
    // The tool left a complete file (the capture's picture is null); `shown` when its picture
    // arrived before.
    void captured(const Capture &capture, bool shown);
    // Something the user should hear about, in a plain sentence: the tool could not run, the
    // screen could not be grabbed, or a capture is still running. The details go to the log.
    void failed(const QString &message);
    // The desktop shows its own screenshot dialog for the capture (true), until it has been
    // answered or the capture has ended (false): no window of Floatcap's may cover it.
    void desktopDialog(bool shown);

private:
    struct Run;
    std::unique_ptr<Run> startTool(const QStringList &arguments, bool ahead);
    // Ends a run without waiting for its tool to exit.
    void retire(std::unique_ptr<Run> run);
    void received(Run *run);
    void readOutput(Run *run);
    void finish(Run *run);
    void warmUp();
    bool start(std::optional<QRect> region);
    void remember(const PicturePlacement &placement);

    std::unique_ptr<Run> warm_;   // started ahead, waiting for its arguments
    std::unique_ptr<Run> active_; // choosing: its overlay is up or its grab on the way
    std::vector<std::unique_ptr<Run>> writing_; // picture handed over, file on the way
    bool snapHasShadow_ = true;
    // Where the last capture's picture lay, in logical points.
    std::optional<QRect> lastRegion_;
};
