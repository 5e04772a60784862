// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/desktop.h"

#include "testsupport/screenwatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace testsupport {

// Drives programs and the X display for tests. Helpers start command-line tools through run() and
// parse what they print, or talk to the X server over an xcb connection of their own. Waiting for
// a state goes through waitUntil(), which polls a condition while Qt events are processed, with
// kPatience as the default limit. Window lookups build on each other: searchWindows() yields ids,
// visibleWindowsOfClass() narrows them to a class, and snapWindows(), openMenuCount() and
// trayIconFrame() sort those by property or size. Program and ClipboardText own a child process
// that outlives a call, and end it in their destructors.
const int kPatience = [] {
    // Evaluated once, during static initialisation: changing the variable later in the process has
    // no effect.
    bool ok = false;
    const double factor = qEnvironmentVariable("FLOATCAP_TEST_PATIENCE").toDouble(&ok);
    // "2" gives 120000 and "0.5" gives 30000; an unset, unreadable, zero or negative factor leaves
    // 60000.
    return int(60000 * (ok && factor > 0 ? factor : 1));
}();

namespace {

// This process's environment with NAME=VALUE entries added or replaced.
QProcessEnvironment environmentWith(const QStringList &extraEnvironment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : extraEnvironment) {
        // Split at the first '=' only, so "A=b=c" sets A to "b=c". Each entry must contain a '='.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    return env;
}

} // namespace

// Blocks in QProcess's own waits, without running the test's event loop. An exitCode of -1 covers
// a program that did not start, crashed or was killed at the timeout; `finished` is true only when
// it ended by itself in time.
Result run(const QString &program, const QStringList &args, int timeoutMs, const QByteArray &input,
           const QStringList &extraEnvironment)
{
    QProcess process;
    process.setProcessEnvironment(environmentWith(extraEnvironment));
    process.start(program, args);
    Result result;
    // A program that cannot be started leaves the defaults: exitCode -1, not finished, no output.
    if (!process.waitForStarted(timeoutMs))
        return result;
    if (!input.isEmpty())
        process.write(input);
    // Gives the program the end of its input, even when there was none to write. One that reads
    // standard input to its end, such as identify given "-", would otherwise wait until the
    // timeout.
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeoutMs);
    // Each wait has the full timeout to itself. The second one reaps the killed program, so that
    // its exit status and whatever it wrote before can still be read below.
    if (!result.finished) {
        process.kill();
        process.waitForFinished(timeoutMs);
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// `command` needs at least the program's name, which execvp looks up in PATH. A program that
// cannot be executed shows only as `succeeded` being false.
TimedRun runTimed(const QStringList &command)
{
    // `args` owns the bytes that `argv` points into, so it must stay alive and unchanged until the
    // exec. Both are built before the clock starts, which keeps the conversion out of the measured
    // time.
    std::vector<QByteArray> args;
    for (const QString &a : command)
        args.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    // execvp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child leaves through _exit, not exit, so that it does not run the exit handlers it
        // inherited from the test process. Both codes are non-zero and so count as failure.
        if (!freopen("/dev/null", "w", stderr) || !freopen("/dev/null", "w", stdout))
            _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child, where getrusage with RUSAGE_CHILDREN would mix in the
    // children waited for earlier.
    wait4(pid, &status, 0, &usage);
    TimedRun r;
    r.seconds = clock.nsecsElapsed() / 1e9;
    r.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    r.peakKb = usage.ru_maxrss;
    // Whole seconds and microseconds are summed apart: 1 s + 1 s and 300000 us + 200000 us give
    // 2.5.
    r.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return r;
}

// The condition is checked before the deadline, so it runs at least once even with a timeout of 0,
// and once more after the last sleep. The deadline does not interrupt a condition that blocks, as
// those calling run() do, so the wait can last longer than timeoutMs.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // Conditions may depend on this: QProcess learns of new output and of a program's end
        // through the event loop, and Program::isRunning() only reads the state it has recorded.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20); // how often to look, not how long to wait
    }
}

QString builtProgram(const QString &name)
{
    return qEnvironmentVariable("FLOATCAP_BIN_DIR") + QLatin1Char('/') + name;
}

Program::Program(const QString &path, const QStringList &args, const QStringList &extraEnvironment)
    : process_(std::make_unique<QProcess>())
{
    process_->setProcessEnvironment(environmentWith(extraEnvironment));
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    // Makes waitForReadyRead() in log() answer for standard error; by default it watches standard
    // output.
    process_->setReadChannel(QProcess::StandardError);
    process_->start(path, args);
    // A failed start is not reported here; isRunning() is false afterwards.
    process_->waitForStarted(kPatience);
}

Program::~Program()
{
    terminate();
}

// Asks the program to end and kills it only when it has not done so within kPatience. Does nothing
// once the program has ended, so the destructor may follow an explicit call.
void Program::terminate()
{
    if (process_->state() == QProcess::NotRunning)
        return;
    process_->terminate();
    if (!process_->waitForFinished(kPatience)) {
        process_->kill();
        process_->waitForFinished(kPatience);
    }
    err_ += process_->readAllStandardError();
}

QString Program::log()
{
    // All the program has written by now, not only what the event loop has read of it.
    while (process_->waitForReadyRead(0)) {
    }
    // Reading empties QProcess's buffer, so err_ is what keeps the whole log across calls.
    err_ += process_->readAllStandardError();
    // Decoded from all the bytes each time, not piece by piece: a character of several bytes may
    // arrive split over two reads.
    return QString::fromUtf8(err_);
}

// Searches everything logged since the start, so a text written before the call ends the wait at
// once. To wait for a further occurrence, compare countLog() with an earlier count.
bool Program::waitForLog(const QString &text, int timeoutMs)
{
    return waitUntil([&] { return log().contains(text); }, timeoutMs);
}

int Program::countLog(const QString &text)
{
    return int(log().count(text));
}

bool Program::isRunning() const
{
    return process_->state() != QProcess::NotRunning;
}

// Returns -1 for a program still running at the timeout as well as for one that crashed;
// isRunning() tells them apart. The test's events are processed meanwhile.
int Program::waitForExit(int timeoutMs)
{
    if (!waitUntil([&] { return !isRunning(); }, timeoutMs))
        return -1;
    err_ += process_->readAllStandardError();
    return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

qint64 Program::pid() const
{
    return process_->processId();
}

QList<quint64> searchWindows(const QStringList &xdotoolSearchArgs)
{
    const Result r =
        run(QStringLiteral("xdotool"), QStringList{QStringLiteral("search")} + xdotoolSearchArgs);
    QList<quint64> ids;
    for (const QByteArray &line : r.out.split('\n')) {
        bool ok = false;
        // Lines that are not a decimal number are dropped, among them the empty piece that split()
        // leaves after the last newline. No match gives an empty list.
        const quint64 id = line.trimmed().toULongLong(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

// xdotool takes the class as a regular expression. Without the anchors, "floatcap" would also
// match a longer class that contains it. Special characters in windowClass keep their meaning as a
// pattern.
QList<quint64> visibleWindowsOfClass(const QString &windowClass)
{
    return searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                          QLatin1Char('^') + windowClass + QLatin1Char('$')});
}

QRect windowGeometry(quint64 window)
{
    const Result r =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const QString text = QString::fromUtf8(r.out);
    // Takes the number after the first "name:" in xwininfo's output, so "Width: 300" gives 300;
    // positions may be negative. A field that is not found gives 0, so a window that no longer
    // exists gives an empty rectangle.
    auto field = [&](const char *name) {
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(text).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

QString xprop(quint64 window, const QString &property)
{
    const Result r =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), property});
    return QString::fromUtf8(r.out).trimmed();
}

QString rootProperty(const QString &property)
{
    return QString::fromUtf8(run(QStringLiteral("xprop"), {QStringLiteral("-root"), property}).out)
        .trimmed();
}

// 0 when xdotool prints no window id.
quint64 activeWindow()
{
    const Result r = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    return r.out.trimmed().toULongLong();
}

bool windowManagerPassed()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object has to be disconnected
    // too.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t marker = xcb_generate_id(c);
    // Created without override-redirect, so that the map request is redirected to a window
    // manager. With none running, the server maps the window itself and the wait ends at once.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, marker, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(c, marker);
    xcb_flush(c);
    // Under a window manager the map waits for it; it handles its requests in turn.
    const bool viewable = waitUntil([&] {
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, marker), nullptr);
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        // xcb hands replies over to the caller to free; free() accepts the null of a failed
        // request.
        free(a);
        return shown;
    });
    xcb_destroy_window(c, marker);
    xcb_disconnect(c);
    return viewable;
}

QString floatcapSettingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/floatcap/floatcap.conf");
}

QString capturePathSetting()
{
    return floatcapSetting(QStringLiteral("capture_path")).toString();
}

QString capturePathAfter(const QString &before)
{
    QString path;
    // Keeps the value that ended the wait instead of reading the setting a second time, when it
    // might have changed again.
    waitUntil([&] { return (path = capturePathSetting()) != before; });
    return path;
}

void writeFloatcapSettings(const QVariantMap &values, SettingsWrite how)
{
    QDir().mkpath(QFileInfo(floatcapSettingsFile()).path());
    QSettings settings(floatcapSettingsFile(), QSettings::IniFormat);
    // Has to come before the new values are set, or it would drop them as well.
    if (how == SettingsWrite::Replace)
        settings.clear();
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    // Puts the values into the file before returning, so that a program started next reads them.
    settings.sync();
}

QVariant floatcapSetting(const QString &key)
{
    // A new QSettings for each call reads what another process has stored in the meantime.
    return QSettings(floatcapSettingsFile(), QSettings::IniFormat).value(key);
}

QStringList floatcapSettingKeys()
{
    return QSettings(floatcapSettingsFile(), QSettings::IniFormat).allKeys();
}

QList<quint64> snapWindows()
{
    QList<quint64> found;
    // The type is tested by its name in xprop's text, which costs one xprop process for each
    // window.
    for (quint64 id : visibleWindowsOfClass(QStringLiteral("floatcap")))
        if (xprop(id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")))
            found << id;
    return found;
}

int openMenuCount()
{
    // Larger than the tray icon, which is floatcap's too.
    int count = 0;
    // trayIconFrame() uses the same limit of 64 from the other side: a window 64 wide is never
    // counted here, one 65 wide is when it is override-redirect too.
    for (quint64 id : visibleWindowsOfClass(QStringLiteral("floatcap")))
        if (windowGeometry(id).width() > 64 &&
            run(QStringLiteral("xwininfo"),
                {QStringLiteral("-all"), QStringLiteral("-id"), QString::number(id)})
                .out.contains("Override Redirect State: yes"))
            ++count;
    return count;
}

QRect trayIconFrame()
{
    for (quint64 id : visibleWindowsOfClass(QStringLiteral("floatcap"))) {
        const QRect frame = windowGeometry(id);
        if (frame.width() <= 64 && frame.height() <= 64)
            return frame;
    }
    return {};
}

QString firstDifference(const QImage &actual, const QImage &expected)
{
    // Also keeps the loops below from reading outside the smaller picture.
    if (actual.size() != expected.size())
        return QStringLiteral("%1x%2, not %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    // Goes row by row, so the topmost difference is reported, and the leftmost in its row. pixel()
    // returns ARGB whatever the image's format, so pictures of different formats can be compared,
    // and a difference in alpha alone counts.
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("at %1,%2: %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    // RGB32 carries no alpha, so unlike firstDifference() this compares only the colours.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    // Each pixel added three channels to the sum. In a picture of two pixels, one of them off by
    // 30 in red alone, this gives 30 / (3 * 2) = 5. The pictures must hold at least one pixel.
    return sum / (3.0 * x.width() * x.height());
}

QString floatcapStateFolder()
{
    return qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/floatcap/");
}

void forgetFloatcapState()
{
    QDir(floatcapStateFolder()).removeRecursively();
}

bool floatcapAnswers()
{
    // A second floatcap gives up on a running one that is slow to answer: ask again.
    return waitUntil(
        [] { return run(builtProgram(QStringLiteral("floatcap")), {}).exitCode == 0; });
}

bool xdotool(const QStringList &args)
{
    return run(QStringLiteral("xdotool"), args).exitCode == 0;
}

bool keyboardGrabbed()
{
    // A grab of our own fails while another client holds one.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(
        c,
        xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    // Only this status means that another client has the keyboard. Success means that nobody had
    // it; any other failure, or no reply, counts as not held.
    const bool held = reply && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    free(reply);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    // Closing the connection also ends a grab taken here, so the test does not keep the keyboard.
    xcb_disconnect(c);
    return held;
}

QStringList clipboardTargets()
{
    const Result r = run(QStringLiteral("xclip"),
                         {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                          QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
    QStringList targets;
    for (const QByteArray &line : r.out.split('\n'))
        if (!line.trimmed().isEmpty())
            targets << QString::fromUtf8(line.trimmed());
    return targets;
}

// The bytes as xclip prints them, without trimming or decoding, so that image data passes through
// unchanged. Its exit code is not looked at.
QByteArray clipboardData(const QString &target)
{
    return run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                         QStringLiteral("-t"), target, QStringLiteral("-o")})
        .out;
}

ClipboardText::ClipboardText(const QString &text) : xclip_(std::make_unique<QProcess>())
{
    // In the foreground, a child of the test's to end by its own PID.
    xclip_->setStandardOutputFile(QProcess::nullDevice());
    xclip_->setStandardErrorFile(QProcess::nullDevice());
    xclip_->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                            QStringLiteral("clipboard"), QStringLiteral("-i")});
    // After a failed start the object holds an idle process, which end() passes over.
    if (!xclip_->waitForStarted(kPatience))
        return;
    xclip_->write(text.toUtf8());
    xclip_->waitForBytesWritten(kPatience);
    // xclip reads its input to the end before it offers the text, so without this the clipboard
    // would never change.
    xclip_->closeWriteChannel();
}

ClipboardText::~ClipboardText()
{
    end();
}

// The source is left with a null xclip_, which end() tests for, so destroying it stops nothing.
ClipboardText::ClipboardText(ClipboardText &&) noexcept = default;

// Ends the xclip held so far before taking over the other. When the new text comes from
// setClipboardText(), its xclip already owns the clipboard by then, so ending the old one does not
// take the text away.
ClipboardText &ClipboardText::operator=(ClipboardText &&other) noexcept
{
    // Without this test, assigning an object to itself would end its own xclip.
    if (this != &other) {
        end();
        xclip_ = std::move(other.xclip_);
    }
    return *this;
}

void ClipboardText::end()
{
    // Until QProcess reaps it, which it does only once it has seen it end, the PID is still
    // the xclip's.
    if (!xclip_ || xclip_->state() == QProcess::NotRunning)
        return;
    xclip_->terminate();
    if (!xclip_->waitForFinished(kPatience)) {
        xclip_->kill();
        xclip_->waitForFinished(kPatience);
    }
}

ClipboardText setClipboardText(const QString &text)
{
    ClipboardText held(text);
    // Compares what a reader of the clipboard gets, since a started xclip need not own the
    // selection yet. After a timeout the object is returned all the same.
    waitUntil([&] { return clipboardData(QStringLiteral("UTF8_STRING")) == text.toUtf8(); });
    return held;
}

QImage magickDecodeData(const QByteArray &data)
{
    const Result size =
        run(QStringLiteral("identify"),
            {QStringLiteral("-format"), QStringLiteral("%w %h\\n"), QStringLiteral("-")}, kPatience,
            data);
    // identify prints one line for each image in the data, so an animation gives several; only the
    // first is used, matching the "[0]" given to convert below. "300 200" splits into the two
    // parts required.
    const QList<QByteArray> parts = size.out.split('\n').value(0).split(' ');
    if (size.exitCode != 0 || parts.size() != 2)
        return {};
    const int w = parts[0].toInt(), h = parts[1].toInt();
    const Result pixels = run(QStringLiteral("convert"),
                              {QStringLiteral("-[0]"), QStringLiteral("-depth"),
                               QStringLiteral("8"), QStringLiteral("RGBA:-")},
                              kPatience, data);
    // The QImage below reads exactly w * h * 4 bytes, so a 300x200 picture must have brought
    // 240000. The product is computed as qsizetype because it may exceed an int.
    if (pixels.exitCode != 0 || pixels.out.size() != qsizetype(w) * h * 4)
        return {};
    QImage image(reinterpret_cast<const uchar *>(pixels.out.constData()), w, h, w * 4,
                 QImage::Format_RGBA8888);
    // `image` only borrows the bytes of `pixels`, which go when this function returns. Converting
    // to another format gives the result memory of its own.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage magickDecode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return magickDecodeData(file.readAll());
}

QString magickFormat(const QString &path)
{
    const Result r =
        run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m\\n"), path});
    return QString::fromUtf8(r.out.split('\n').value(0)).trimmed();
}

// Takes the same path as a picture file, through magickDecodeData(); a failed import ends as a
// null image.
QImage grabRoot()
{
    const Result r =
        run(QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    return magickDecodeData(r.out);
}

void showOnRoot(const QString &picturePath)
{
    // display answers 1 even when it has set the root window: its status tells nothing.
    run(QStringLiteral("display"),
        {QStringLiteral("-window"), QStringLiteral("root"), picturePath});
}

QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Red follows x and green follows y, each modulo 256: (1, 1) gets 7, 5, 6, and at x = 37 red
    // wraps from 259 to 3. As 7 and 5 are odd, no colour repeats within 256x256 pixels; column 256
    // looks like column 0 again.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, ((x + y) * 3) & 0xff));
    return image;
}

QImage textPicture(const QStringList &lines, const QString &family, int pixelSize,
                   const QColor &ink, const QColor &ground, qreal ratio, QSize canvas)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    const int margin = 2 * pixelSize;
    const int textHeight = metrics.lineSpacing() * int(lines.size());
    // Has to be decided before `canvas` is filled in below, since it asks whether the caller gave
    // one. On a given canvas the lines are centred only vertically and start one pixelSize from
    // the left.
    const int left = canvas.isValid() ? pixelSize : margin;
    if (!canvas.isValid())
        canvas = QSize(width + 2 * margin, textHeight + 2 * margin);
    QImage picture(canvas * ratio, QImage::Format_RGB32);
    // Set before the painter is opened, which then scales its coordinates by the ratio.
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ink);
    // drawText() places the baseline, not the top of the line, hence the ascent.
    int y = (canvas.height() - textHeight) / 2 + metrics.ascent();
    for (const QString &line : lines) {
        painter.drawText(left, y, line);
        y += metrics.lineSpacing();
    }
    return picture;
}

bool writePng(const QImage &image, const QString &path)
{
    return image.save(path, "PNG");
}

// Kept out of the header, so that files including it need no xcb. Closing the connection makes the
// server destroy the window created on it.
struct PlainWindow::Connection
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ~Connection() { xcb_disconnect(c); }
};

PlainWindow::PlainWindow(QSize size) : x_(std::make_unique<Connection>()), size_(size)
{
    xcb_connection_t *c = x_->c;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    id_ = xcb_generate_id(c);
    // The order is that of the mask bits, not free to choose: background pixel, override-redirect,
    // event mask. The mask on kColour strips its alpha and leaves 0x123456.
    const uint32_t values[] = {kColour & 0xffffff, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, id_, screen->root, 0, 0, uint16_t(size.width()),
                      uint16_t(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c, id_);
    xcb_flush(c);
    // Expose arrives once the window is on the screen with its background painted, so pixels() can
    // be called right after construction. A lost connection returns null and ends the loop as
    // well.
    while (xcb_generic_event_t *e = xcb_wait_for_event(c)) {
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        const bool exposed = (e->response_type & 0x7f) == XCB_EXPOSE;
        free(e);
        if (exposed)
            break;
    }
}

// Defined here because the unique_ptr needs the complete Connection to delete it.
PlainWindow::~PlainWindow() = default;

QImage PlainWindow::pixels() const
{
    xcb_connection_t *c = x_->c;
    auto *reply =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id_, 0, 0,
                                          uint16_t(size_.width()), uint16_t(size_.height()), ~0u),
                            nullptr);
    // The server refuses the request, for example, when the window is not viewable; the result is
    // then a null image.
    if (!reply)
        return {};
    // The inner QImage only points into the reply, so copy() must happen before the reply is
    // freed. The stride assumes four bytes a pixel, as RGB32 does.
    QImage image = QImage(xcb_get_image_data(reply), size_.width(), size_.height(),
                          size_.width() * 4, QImage::Format_RGB32)
                       .copy();
    free(reply);
    return image;
}

void PlainWindow::clear()
{
    // A width and height of 0 reach to the window's far edges, so the whole window gets its
    // background colour again. The round trip makes sure that this has been done before the caller
    // looks at the pixels.
    xcb_clear_area(x_->c, 0, id_, 0, 0, 0, 0);
    roundTrip(x_->c);
}

} // namespace testsupport
