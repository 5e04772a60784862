// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for tests that drive the real programs on the private X display of the test
// session (see tests/support/session): processes, windows, input, clipboard, images.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace testsupport {

// How long any wait of the tests may take, in milliseconds: generous, so that the suite
// passes on a loaded two-core machine and on a fresh one still filling its caches. Tests
// wait for a state and go on as soon as it holds; only a failing test waits this long.
// FLOATCAP_TEST_PATIENCE multiplies it.
extern const int kPatience;

struct Result
{
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end (or kills it after the timeout), with NAME=VALUE entries added
// to its environment.
Result run(const QString &program, const QStringList &args, int timeoutMs = kPatience,
           const QByteArray &input = {}, const QStringList &extraEnvironment = {});

// A program run through fork and exec with its output thrown away, for the benchmarks: the
// wall time from fork to exit, whether it exited with 0, and its own peak memory and CPU time
// (wait4).
struct TimedRun
{
    double seconds = 0;
    bool succeeded = false;
    long peakKb = 0;
    double cpuSeconds = 0; // user and system, of the child and what it waited for
};
TimedRun runTimed(const QStringList &command);

// Processes events until the condition holds; false after the timeout.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = kPatience);

// A program of this build (floatcap, floatcap-grab, ...).
QString builtProgram(const QString &name);

// A running program whose standard error is collected line by line.
class Program
{
public:
    Program(const QString &path, const QStringList &args, const QStringList &extraEnvironment = {});
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    bool waitForLog(const QString &text, int timeoutMs = kPatience);
    int countLog(const QString &text);
    QString log();
    bool isRunning() const;
    int waitForExit(int timeoutMs = kPatience);
    qint64 pid() const;
    void terminate();

private:
    std::unique_ptr<QProcess> process_;
    QByteArray err_;
};

// Windows. Ids are X window ids.
QList<quint64> searchWindows(const QStringList &xdotoolSearchArgs);
QList<quint64> visibleWindowsOfClass(const QString &windowClass);
QRect windowGeometry(quint64 window); // outer position and size on the root window
QString xprop(quint64 window, const QString &property);
QString rootProperty(const QString &property);
quint64 activeWindow();
// Returns once the window manager has handled every request sent to it before the call:
// it maps a window of its own and waits until that window is viewable. What another
// program asked of the window manager by then has been done, or refused.
bool windowManagerPassed();

// floatcap's own state as a user's desktop shows it.
QString floatcapSettingsFile(); // $XDG_CONFIG_HOME/floatcap/floatcap.conf
QString capturePathSetting();   // capture_path as stored
// capture_path once it names another file than `before`: floatcap writes it off its GUI
// thread, as the snap opens. The old value when it never changes.
QString capturePathAfter(const QString &before);
// Settings as a user edits the file: the values given are written at once, the others kept,
// or with Replace, dropped.
enum class SettingsWrite { Merge, Replace };
void writeFloatcapSettings(const QVariantMap &values, SettingsWrite how = SettingsWrite::Merge);
QVariant floatcapSetting(const QString &key); // as stored; invalid when absent
QStringList floatcapSettingKeys();
QList<quint64> snapWindows(); // visible snaps: floatcap's utility windows
int openMenuCount();          // floatcap's open menus: its override-redirect windows
QRect trayIconFrame();        // floatcap's tray icon as trayer embeds it; empty when none
// $XDG_STATE_HOME/floatcap/, where floatcap remembers its snaps; removed, a start opens none.
QString floatcapStateFolder();
void forgetFloatcapState();
// The running floatcap has taken a request of a second one (an empty one, which opens its
// main window) and so has handled all it was given before.
bool floatcapAnswers();

// Input through xdotool.
bool xdotool(const QStringList &args);
// Whether a client holds the keyboard, as an open menu does.
bool keyboardGrabbed();

// Clipboard through xclip.
QStringList clipboardTargets();
QByteArray clipboardData(const QString &target);
// The clipboard holding a text, served by an xclip of the test's own that ends when another
// program takes the clipboard or when this is gone: keep it while the test needs the text.
class ClipboardText
{
public:
    explicit ClipboardText(const QString &text);
    ~ClipboardText();
    ClipboardText(ClipboardText &&) noexcept;
    ClipboardText &operator=(ClipboardText &&) noexcept;

private:
    void end();
    std::unique_ptr<QProcess> xclip_;
};
// Returns once the clipboard holds `text`.
[[nodiscard]] ClipboardText setClipboardText(const QString &text);

// Images, decoded by ImageMagick as the second decoder.
QImage magickDecode(const QString &path);
QImage magickDecodeData(const QByteArray &data);
QString magickFormat(const QString &path);   // "PNG", "JPEG", ...
QImage grabRoot();                           // the root window as the X server has it
void showOnRoot(const QString &picturePath); // the picture as the desktop background
// A picture of distinct colours for pixel checks.
QImage testPicture(int width, int height);
// The mean difference per channel of two pictures; 255 when their sizes differ.
double meanDifference(const QImage &a, const QImage &b);
// Empty when the two pictures are the same; else where they first differ.
QString firstDifference(const QImage &actual, const QImage &expected);
// Lines of text as a screen shows them, hinted and anti-aliased, with a margin round them, or
// centred on a `canvas` of that size; `ratio` device pixels to the font's pixel.
QImage textPicture(const QStringList &lines, const QString &family, int pixelSize,
                   const QColor &ink, const QColor &ground, qreal ratio = 1, QSize canvas = {});
bool writePng(const QImage &image, const QString &path);

// An override-redirect window of one colour (0x123456) at the origin, mapped and exposed, on an
// X connection of its own.
class PlainWindow
{
public:
    explicit PlainWindow(QSize size);
    ~PlainWindow();
    PlainWindow(const PlainWindow &) = delete;
    PlainWindow &operator=(const PlainWindow &) = delete;

    quint32 id() const { return id_; }
    static constexpr QRgb kColour = 0xff123456;
    // Its pixels as the X server has them, 0xffRRGGBB.
    QImage pixels() const;
    // Back to its colour.
    void clear();

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
    quint32 id_ = 0;
    QSize size_;
};

} // namespace testsupport
