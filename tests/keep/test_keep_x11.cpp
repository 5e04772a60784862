// SPDX-License-Identifier: GPL-3.0-or-later
// Snaps and recent captures across starts of the real floatcap on an X desktop: kept at each
// change, back after kill -9 and a wiped capture folder, state files with every kind of damage,
// and the Preferences check box that turns keeping off and on.
#include <testsupport/desktop.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace testsupport;

namespace {

// Height of the test desktop. The state file counts y upwards from the screen's bottom while X
// counts downwards from the top, so keptFrames() and snapLine() both flip through this number, and
// it has to match the desktop picture the tests put on the root window.
constexpr int kScreenHeight = 1080;

QString stateFile()
{
    return floatcapStateFolder() + QStringLiteral("state.jsonl");
}
QString picturesFolder()
{
    return floatcapStateFolder() + QStringLiteral("pictures/");
}

// Orders frames by x, then y, width and height, on a copy, so that lists gathered in different
// orders can be compared. The caller's list keeps its own order.
QList<QRect> sorted(QList<QRect> frames)
{
    std::sort(frames.begin(), frames.end(), [](const QRect &a, const QRect &b) {
        return std::make_tuple(a.x(), a.y(), a.width(), a.height()) <
               std::make_tuple(b.x(), b.y(), b.width(), b.height());
    });
    return frames;
}

// Within a pixel of each other, frame by frame.
bool near(const QList<QRect> &a, const QList<QRect> &b)
{
    // Checked before the loop, which indexes both lists by the length of the first.
    if (a.size() != b.size())
        return false;
    // Both sides are sorted, so neither the order of the windows nor the order of lines in the
    // state file matters. Frames are then paired by position.
    const QList<QRect> x = sorted(a), y = sorted(b);
    for (qsizetype i = 0; i < x.size(); ++i)
        if (qAbs(x[i].x() - y[i].x()) > 1 || qAbs(x[i].y() - y[i].y()) > 1 ||
            qAbs(x[i].width() - y[i].width()) > 1 || qAbs(x[i].height() - y[i].height()) > 1)
            return false;
    return true;
}

// The lines of the state file of one kind ("snap" or "history").
QList<QJsonObject> keptLines(const QString &kind)
{
    QFile file(stateFile());
    // A missing state file gives the same empty list as a file without such lines. A test that
    // needs the file to be gone has to ask for that separately.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> found;
    // The piece after the last newline is empty and a damaged line does not parse. Both become an
    // empty object and drop out below, so the result counts just the lines that can be read.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        // A line such as {"snap":[1,2,3]} has the right key but no object behind it, and is not
        // counted.
        if (object.value(kind).isObject())
            found << object.value(kind).toObject();
    }
    return found;
}

// The snaps' frames as the state file holds them (points, y up from the screen's bottom), where
// they show on the screen.
QList<QRect> keptFrames()
{
    QList<QRect> frames;
    for (const QJsonObject &snap : keptLines(QStringLiteral("snap"))) {
        const QJsonObject f = snap.value(QStringLiteral("frame")).toObject();
        const double x = f.value(QStringLiteral("x")).toDouble();
        const double y = f.value(QStringLiteral("y")).toDouble();
        const double w = f.value(QStringLiteral("width")).toDouble();
        const double h = f.value(QStringLiteral("height")).toDouble();
        // y names the bottom edge of the frame, so the height is taken off as well: a kept y of
        // 840 with a height of 40 shows at 1080 - 840 - 40 = 200.
        frames << QRect(qRound(x), qRound(kScreenHeight - y - h), qRound(w), qRound(h));
    }
    return frames;
}

// Read afresh from the X server at each call, in the order snapWindows() gives. Tests with several
// snaps compare through near(), while those with one snap can use plain equality.
QList<QRect> snapFrames()
{
    QList<QRect> frames;
    for (quint64 id : snapWindows())
        frames << windowGeometry(id);
    return frames;
}

// The frames on screen, and the state file saying the same.
bool shownAndKept(const QList<QRect> &expected)
{
    // Screen and file are both read in one go, so a wait on this ends when the two agree with the
    // expected frames at the same attempt.
    return near(snapFrames(), expected) && near(keptFrames(), expected);
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so that a leftover with a leading dot counts. A folder that
    // does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

std::unique_ptr<Program> startFloatcap()
{
    // With the snaps' debug lines, which say every message a snap shows.
    auto app = std::make_unique<Program>(
        builtProgram(QStringLiteral("floatcap")), QStringList{},
        QStringList{QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
    // A failed start is just reported here and the program is returned all the same, so the
    // caller's next check fails and can print the log.
    if (!app->waitForLog(QStringLiteral("started")))
        qWarning() << "floatcap did not start:" << app->log();
    return app;
}

// KILL cannot be caught, so floatcap gets no chance to write anything on the way out: whatever
// comes back at the next start was already on disk before this call.
bool killFloatcap(std::unique_ptr<Program> &app)
{
    const bool killed =
        run(QStringLiteral("kill"), {QStringLiteral("-KILL"), QString::number(app->pid())})
            .exitCode == 0;
    // The process ending is not enough. The X server must have dropped its windows too, or the
    // next start would find the old snaps still listed and count them as its own.
    const bool gone = waitUntil([&] { return !app->isRunning(); }) &&
                      waitUntil([] { return snapWindows().isEmpty(); });
    // The pointer is empty from here on, even after a failure. The tests assign a new start to it
    // before they use it again.
    app.reset();
    return killed && gone;
}

// Chooses the history's entry at `row` (0 the newest) from the tray menu with the keyboard.
bool chooseEntry(int row)
{
    // An icon that is not in the tray yet makes this fail at once, which is why the tests wait for
    // a frame that is not empty before they come here.
    const QRect icon = trayIconFrame();
    if (icon.isEmpty())
        return false;
    xdotool({QStringLiteral("mousemove"), QString::number(icon.center().x()),
             QString::number(icon.center().y())});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    if (!waitUntil([] { return openMenuCount() == 1; }))
        return false;
    // Off the menu before the keys are sent, so that the keyboard and not the pointer decides
    // which entry is current.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1000")});
    // Capture, Capture Same Area, Open..., Recent Captures.
    xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
             QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Right")});
    // The keys below are meant for the submenu, so it has to be open first.
    if (!waitUntil([] { return openMenuCount() == 2; }))
        return false;
    // The submenu opens with its first entry current: row 0 needs no step, row 1 needs one Down.
    for (int i = 0; i < row; ++i)
        xdotool({QStringLiteral("key"), QStringLiteral("Down")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    // Waiting for both menus to close lets the next call count open menus from zero again.
    return waitUntil([] { return openMenuCount() == 0; });
}

bool pointerTo(int x, int y)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

bool activate(quint64 id)
{
    // Keys sent with xdotool go to the window that has the focus, so a test activates a snap
    // before typing at it. The second wait confirms that the window manager did as asked.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(id)});
    return waitUntil([id] { return activeWindow() == id; });
}

// The window opacity a compositor would show: 1 when the property is absent.
double opacityOf(quint64 id)
{
    // The property is a 32-bit number in which 4294967295 is fully opaque, so 2147483647 comes out
    // as about 0.5. Without the property the line has no '=' part, the conversion fails and the
    // result is 1.
    const QString line = xprop(id, QStringLiteral("_NET_WM_WINDOW_OPACITY"));
    bool ok = false;
    const double value = line.section(QLatin1Char('='), 1).trimmed().toDouble(&ok);
    return ok ? value / 4294967295.0 : 1.0;
}

bool isAbove(quint64 id)
{
    return xprop(id, QStringLiteral("_NET_WM_STATE"))
        .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

// The snap showing at `frame`, give or take a pixel.
quint64 snapAt(const QRect &frame)
{
    // With several snaps at the same place the first one listed wins. No match gives 0, which is
    // no window, so a caller that may be early asks again inside a wait.
    for (quint64 id : snapWindows())
        if (near({windowGeometry(id)}, {frame}))
            return id;
    return 0;
}

// The name the state folder keeps a picture under: the SHA-1 of its bytes.
QString keptName(const QByteArray &bytes)
{
    // The name depends on nothing but the content, so any number of snap lines with the same bytes
    // share one file. The picture counts in the tests rest on that. It is 40 hex digits and the
    // suffix.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".png");
}

bool keepPicture(const QByteArray &bytes)
{
    // Creates the state folder along with the pictures folder, so a test can write its state file
    // right after this.
    QDir().mkpath(picturesFolder());
    QFile file(picturesFolder() + keptName(bytes));
    // A short write counts as failure. The file is closed, and so flushed, when it goes out of
    // scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A sound picture and one that is not, as the broken state files name them.
QByteArray soundPicture()
{
    // One call supplies the bytes for the name in a state line and another the bytes that are
    // stored, so repeated calls have to give identical bytes or the line would name a picture that
    // is not there.
    const QString path = QDir::tempPath() + QStringLiteral("/kept.png");
    writePng(testPicture(60, 40), path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// Stored under the proper SHA-1 name of its own bytes, so the name passes and it is the decoding
// that fails.
const QByteArray kNotAPicture = "this is no picture\n";

// A snap line with its frame given as the screen shows it.
QByteArray snapLine(const QString &picture, QRect shown, const QByteArray &opacity = "1")
{
    // The inverse of keptFrames(): a 60x40 frame shown at y 200 is written with y = 1080 - 200 -
    // 40 = 840. The opacity goes in as raw JSON, which lets a case pass a quoted word where a
    // number belongs.
    return QStringLiteral("{\"snap\":{\"picture\":\"%1\",\"frame\":{\"x\":%2,\"y\":%3,"
                          "\"width\":%4,\"height\":%5},\"opacity\":")
               .arg(picture)
               .arg(shown.x())
               .arg(kScreenHeight - shown.y() - shown.height())
               .arg(shown.width())
               .arg(shown.height())
               .toUtf8() +
           opacity + ",\"afloat\":true,\"shadow\":false}}\n";
}

// One line of a state file, written with ' for " and %1 for `argument`.
QByteArray line(const char *json, const QString &argument = {})
{
    // Quotes are swapped before the argument goes in, so an apostrophe in the argument would stay
    // as it is. Without an argument the text is left alone, as there is no placeholder to fill.
    QString text = QString::fromUtf8(json).replace(QLatin1Char('\''), QLatin1Char('"'));
    if (!argument.isEmpty())
        text = text.arg(argument);
    return text.toUtf8() + '\n';
}

const QByteArray kHeader = line("{'floatcap_state':1}");

} // namespace

// Drives floatcap with real keys and pointer moves, and judges it by its windows, its log and its
// state folder. A typical test makes a change, waits until the state file shows it, kills the
// program and compares the next start with what was there before. The wait before the kill
// matters: the file is written some time after the screen changes. desktop_ is the picture on the
// root window, so a captured region can be compared with the same region of it.
class TestKeepX11 : public QObject
{
    Q_OBJECT
    QImage desktop_;

    // A capture of the region dragged from `from` to `to`; its snap's id.
    quint64 capture(Program &app, QPoint from, QPoint to)
    {
        // The log holds everything since the start, so an earlier capture has left the same lines.
        // Counting them first lets the waits below look for a new one.
        const int grabbed = app.countLog(QStringLiteral("keyboard grabbed"));
        const int captured = app.countLog(QStringLiteral("captured "));
        const QList<quint64> before = snapWindows();
        pointerTo(from.x(), from.y());
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+5")});
        // Until the keyboard is grabbed the selection is not up, and the button press would go to
        // whatever window is under the pointer.
        if (!waitUntil([&] { return app.countLog(QStringLiteral("keyboard grabbed")) > grabbed; }))
            return 0;
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        // One stop halfway, so the drag has a motion in between: from 100,100 to 300,250 it passes
        // 200,175.
        pointerTo((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        pointerTo(to.x(), to.y());
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        quint64 added = 0;
        // The snap is the window that was not there before the key press, looked for once the
        // capture is logged. If none turns up the result stays 0, which the callers treat as
        // failure.
        waitUntil([&] {
            if (app.countLog(QStringLiteral("captured ")) <= captured)
                return false;
            for (quint64 id : snapWindows())
                if (!before.contains(id))
                    added = id;
            return added != 0;
        });
        return added;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As large as the screen, so a position on the desktop is the same position in this image.
        desktop_ = testPicture(1920, 1080);
        const QString picture = QDir::tempPath() + QStringLiteral("/desktop.png");
        QVERIFY(writePng(desktop_, picture));
        showOnRoot(picture);
    }

    void init()
    {
        // Replace drops what the test before wrote, such as restore_snaps at 0. This runs before
        // each row of the broken state files as well. The tests that use the main window write
        // is_autohide as 0 afterwards.
        writeFloatcapSettings({{QStringLiteral("is_autohide"), 1}}, SettingsWrite::Replace);
        forgetFloatcapState();
    }

    void snapsAndHistoryOutliveKillAndWipedCaptures()
    {
        auto app = startFloatcap();
        // capture() sends this very key, which does nothing before floatcap has registered it.
        QVERIFY(app->waitForLog(QStringLiteral("hot key Ctrl+Shift+5 registered")));
        QVERIFY(waitUntil([] { return !trayIconFrame().isEmpty(); }));
        // The setting as it was before the capture, so that capturePathAfter() can tell the new
        // path from the old one. The path of the first capture then serves the second in the same
        // way.
        const QString earlier = capturePathSetting();
        const quint64 moved = capture(*app, {100, 100}, {300, 250});
        QVERIFY(moved);
        const QString movedPath = capturePathAfter(earlier);
        const QString movedName = QFileInfo(movedPath).fileName();
        const quint64 zoomed = capture(*app, {500, 400}, {620, 490});
        QVERIFY(zoomed);
        const QString zoomedName = QFileInfo(capturePathAfter(movedPath)).fileName();

        // Three steps right and two down, ten points each, as fast as keys repeat.
        QVERIFY(activate(moved));
        // Taken before the keys are sent and compared exactly below, so a single step lost among
        // fast repeats leaves the snap ten points short and fails.
        const QRect movedTo = windowGeometry(moved).translated(30, 20);
        xdotool({QStringLiteral("key"), QStringLiteral("shift+Right"),
                 QStringLiteral("shift+Right"), QStringLiteral("shift+Right"),
                 QStringLiteral("shift+Down"), QStringLiteral("shift+Down")});
        QVERIFY(waitUntil([&] { return windowGeometry(moved) == movedTo; }));
        QVERIFY(activate(zoomed));
        const QRect before = windowGeometry(zoomed);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+plus")});
        QVERIFY(waitUntil([&] { return windowGeometry(zoomed).width() > before.width(); }));
        // Half opacity from the moved snap's menu, and the zoomed one no longer afloat.
        const QPoint centre = windowGeometry(moved).center();
        pointerTo(centre.x(), centre.y());
        xdotool({QStringLiteral("click"), QStringLiteral("3")});
        QVERIFY(waitUntil([] { return openMenuCount() == 1; }));
        // Copy, Copy Text, Cut, Save..., Quick Save, Zoom In, Zoom Out, Original Size, Afloat,
        // Not Afloat, Shadow, Opacity; in there 100%, 90%, 80%, 50%.
        QStringList keys = {QStringLiteral("key")};
        // Opacity is the twelfth entry and the first Down lands on the first one, so twelve steps
        // reach it.
        for (int i = 0; i < 12; ++i)
            keys << QStringLiteral("Down");
        xdotool(keys << QStringLiteral("Right"));
        QVERIFY(waitUntil([] { return openMenuCount() == 2; }));
        // The submenu starts at 100%, so three steps pass 90% and 80% and stop at 50%.
        xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"),
                 QStringLiteral("Down"), QStringLiteral("Return")});
        QVERIFY(waitUntil([] { return openMenuCount() == 0; }));
        // Half once the pointer is off it; over it, the hover feedback scales that.
        pointerTo(1900, 1000);
        QVERIFY(waitUntil([&] { return qAbs(opacityOf(moved) - 0.5) < 0.01; }));
        QVERIFY(activate(zoomed));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        // Afloat shows in the window state as "above". Taking it from one snap must leave the
        // other's alone, which the next line checks.
        QVERIFY(waitUntil([&] { return !isAbove(zoomed); }));
        QVERIFY(isAbove(moved));
        pointerTo(1900, 1000);

        const QRect zoomedFrame = windowGeometry(zoomed);
        const QList<QRect> frames = snapFrames();
        QCOMPARE(frames.size(), 2);
        // Frames alone would match before the last change is written, since Ctrl+A moves nothing.
        // The count of snaps that are not afloat makes the wait cover that change too.
        QVERIFY2(waitUntil([&] {
                     const QList<QJsonObject> looks = keptLines(QStringLiteral("snap"));
                     return shownAndKept(frames) &&
                            std::count_if(looks.begin(), looks.end(), [](const QJsonObject &o) {
                                return !o.value(QStringLiteral("afloat")).toBool();
                            }) == 1;
                 }),
                 "the state file lags");
        QCOMPARE(keptLines(QStringLiteral("history")).size(), 2);
        const QFileInfo folder(floatcapStateFolder());
        // Qt's permission flags are hexadecimal: 0x0070 is the group and 0x0007 everyone else.
        // Neither may have any access to the folder.
        QCOMPARE(int(folder.permissions() & 0x0077), 0);

        QVERIFY(killFloatcap(app));
        // With the captures' own folder gone, what comes back has to come from the copies in the
        // state folder.
        QVERIFY(QDir(QDir::tempPath() + QStringLiteral("/floatcap-%1").arg(getuid()))
                    .removeRecursively());
        pointerTo(1900, 1000);
        app = startFloatcap();
        QVERIFY2(waitUntil([&] { return near(snapFrames(), frames); }), qPrintable(app->log()));
        // The moved snap shows its capture where it now stands; nothing went to the clipboard
        // and no message came up.
        QVERIFY(waitUntil([&] {
            // The snap now stands 30 right and 20 down of where it was, so the screen is read at
            // its new place but compared with the region that was captured, 200x150 from 100,100.
            return meanDifference(grabRoot().copy(movedTo), desktop_.copy(100, 100, 200, 150)) <
                   1.0;
        }));
        QVERIFY(waitUntil([&] { return qAbs(opacityOf(snapAt(movedTo)) - 0.5) < 0.01; }));
        QVERIFY(waitUntil([&] { return isAbove(snapAt(movedTo)); }));
        QVERIFY(!isAbove(snapAt(zoomedFrame)));
        // This can tell something because startFloatcap() turns on the debug lines that report a
        // snap's messages.
        QVERIFY(!app->log().contains(QStringLiteral("message '")));
        QVERIFY(!clipboardTargets().contains(QStringLiteral("image/png")));
        // Copied now, it offers the picture as it was captured, in both encodings.
        QVERIFY(activate(snapAt(movedTo)));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
        QVERIFY(
            waitUntil([] { return clipboardTargets().contains(QStringLiteral("image/tiff")); }));
        // Not its kept file, which goes when the snap closes.
        QVERIFY(!clipboardTargets().contains(QStringLiteral("text/uri-list")));
        const QImage captured = desktop_.copy(100, 100, 200, 150);
        // A difference of exactly 0: the snap is at half opacity on the screen, but neither that
        // nor being kept and restored may alter a pixel of what it copies.
        QCOMPARE(
            meanDifference(magickDecodeData(clipboardData(QStringLiteral("image/tiff"))), captured),
            0.0);
        QCOMPARE(
            meanDifference(magickDecodeData(clipboardData(QStringLiteral("image/png"))), captured),
            0.0);

        // Closed, it is forgotten.
        QVERIFY(activate(snapAt(zoomedFrame)));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+w")});
        const QList<QRect> left = {movedTo};
        QVERIFY(waitUntil([&] { return shownAndKept(left); }));
        QVERIFY(killFloatcap(app));
        app = startFloatcap();
        QVERIFY(waitUntil([&] { return near(snapFrames(), left); }));

        // The history lists both captures, newest first, and opens them from the kept bytes.
        QVERIFY(chooseEntry(0));
        // The log numbers entries from 1, so row 0 is entry 1: the later capture, 500,400 to
        // 620,490, which is 120x90.
        QVERIFY(app->waitForLog(QStringLiteral("1. (120x90),%1").arg(zoomedName)));
        QVERIFY(waitUntil([] { return snapWindows().size() == 2; }));
        // The older capture is still in the second row, so opening the first entry has not
        // reordered the list. One snap was left, and each choice adds one: two, then three.
        QVERIFY(chooseEntry(1));
        QVERIFY(app->waitForLog(QStringLiteral("2. (200x150),%1").arg(movedName)));
        QVERIFY(waitUntil([] { return snapWindows().size() == 3; }));
    }

    void turnedSnapComesBackTurned()
    {
        const QString path = QDir::tempPath() + QStringLiteral("/turned.png");
        // The same format the screen grab is converted to at the end, as the two images are
        // compared for equality.
        const QImage picture = testPicture(120, 70).convertToFormat(QImage::Format_RGB32);
        QVERIFY(writePng(picture, path));
        pointerTo(800, 600);
        auto app =
            std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{path});
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        const quint64 id = snapWindows().first();
        QVERIFY(activate(id));
        // The order counts, since turning and mirroring do not commute. Mirroring reverses the
        // sense of a turn, so one quarter turn followed by a mirror equals a mirror followed by
        // three quarter turns, and that second form is what the file holds.
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+r"), QStringLiteral("ctrl+shift+h")});
        QVERIFY2(waitUntil([&] {
                     const QList<QJsonObject> looks = keptLines(QStringLiteral("snap"));
                     return windowGeometry(id).size() == QSize(70, 120) && looks.size() == 1 &&
                            // A quarter turn, then a mirror: the mirror, then three turns.
                            looks[0].value(QStringLiteral("turns")).toInt() == 3 &&
                            looks[0].value(QStringLiteral("mirrored")).toBool() &&
                            shownAndKept({windowGeometry(id)});
                 }),
                 "the state file lags");
        const QRect frame = windowGeometry(id);

        QVERIFY(killFloatcap(app));
        pointerTo(1900, 1000);
        app = startFloatcap();
        QVERIFY2(waitUntil([&] { return snapFrames() == QList<QRect>{frame}; }),
                 qPrintable(app->log()));
        // Built in the order the keys were pressed, so it checks that the stored form gives the
        // same picture. The 120x70 image comes out as 70x120.
        const QImage expected = picture.transformed(QTransform().rotate(90)).mirrored(true, false);
        QVERIFY(waitUntil([&] {
            return grabRoot().copy(frame).convertToFormat(QImage::Format_RGB32) == expected;
        }));
    }

    void shrunkSnapComesBackAsATileAndUnfolds()
    {
        const QString path = QDir::tempPath() + QStringLiteral("/tile.png");
        QVERIFY(writePng(testPicture(200, 100), path));
        pointerTo(800, 500);
        auto app =
            std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{path});
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        const quint64 id = snapWindows().first();
        const QRect unfolded = windowGeometry(id);
        QVERIFY(activate(id));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+t")});
        // The top left corner stays and the 2 to 1 shape is kept: 200x100 becomes 96x48.
        const QRect tile(unfolded.topLeft(), QSize(96, 48));
        // The file keeps the frame it unfolds to.
        QVERIFY2(waitUntil([&] {
                     // Here the screen and the file differ on purpose, so shownAndKept() cannot be
                     // used: the window has the tile's frame while the file has the unfolded one
                     // and a shrunk mark.
                     const QList<QJsonObject> looks = keptLines(QStringLiteral("snap"));
                     return windowGeometry(id) == tile && looks.size() == 1 &&
                            looks[0].value(QStringLiteral("shrunk")).toBool() &&
                            near(keptFrames(), {unfolded});
                 }),
                 "the state file lags");

        QVERIFY(killFloatcap(app));
        pointerTo(1900, 1000);
        app = startFloatcap();
        QVERIFY2(waitUntil([&] { return snapFrames() == QList<QRect>{tile}; }),
                 qPrintable(app->log()));
        pointerTo(tile.center().x(), tile.center().y());
        // A plain click on the tile unfolds it, which shows that the larger frame survived the
        // restart although the tile was all that could be seen.
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY(waitUntil([&] { return snapFrames() == QList<QRect>{unfolded}; }));
    }

    // Two remembered snaps lying exactly on one another, as whole-screen captures do: the one
    // below shows its picture as soon as some of it is uncovered.
    void aSnapUnderAnotherShowsOnceUncovered()
    {
        const QImage lower = testPicture(400, 300);
        // Mirrored both ways, it has the same size but other bytes, so the two get different names
        // and do not share one kept file.
        const QImage upper = lower.mirrored(true, true);
        QByteArray state = kHeader;
        const QRect frame(300, 200, 400, 300);
        // The order of the lines is the stacking order: the later one ends up on top, as the
        // comparison with the upper picture below confirms. The temporary path is used twice, so
        // the bytes are read back before the next picture overwrites them.
        for (const QImage &picture : {lower, upper}) {
            const QString path = QDir::tempPath() + QStringLiteral("/stacked.png");
            QVERIFY(writePng(picture, path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(keepPicture(bytes));
            state += snapLine(keptName(bytes), frame);
        }
        QDir().mkpath(floatcapStateFolder());
        QFile file(stateFile());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(state) == state.size());
        // Closed by hand, as the file would otherwise stay open to the end of the test and its
        // buffered bytes might not be on disk when floatcap reads it.
        file.close();

        pointerTo(1900, 1000);
        auto app = startFloatcap();
        QVERIFY2(waitUntil([&] {
                     return near(snapFrames(), {frame, frame});
                 }),
                 qPrintable(app->log()));
        QVERIFY(waitUntil([&] { return meanDifference(grabRoot().copy(frame), upper) < 1.0; }));
        // The upper one, three steps to the right.
        const quint64 top = activeWindow();
        QVERIFY(windowGeometry(top) == frame);
        xdotool({QStringLiteral("key"), QStringLiteral("shift+Right"),
                 QStringLiteral("shift+Right"), QStringLiteral("shift+Right")});
        QVERIFY(waitUntil([&] { return windowGeometry(top) == frame.translated(30, 0); }));
        QVERIFY2(waitUntil([&] {
                     // Moving the upper snap by 30 uncovers a strip 30 wide and 300 high at the
                     // left edge, which has to show the left 30 columns of the lower picture.
                     return meanDifference(grabRoot().copy(frame.x(), frame.y(), 30, 300),
                                           lower.copy(0, 0, 30, 300)) < 1.0;
                 }),
                 "the snap below stays unpainted");
    }

    void brokenStateFilesStartFine_data()
    {
        // For each row: the bytes of the state file, the frames that should come back, the number
        // of history lines that should remain, a text the log must contain, and how many snaps
        // stay in the file without being reopened.
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QList<QRect>>("reopened");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("beyond");

        const QString sound = keptName(soundPicture());
        const QString notImage = keptName(kNotAPicture);
        // Has the form of a kept name, 40 hex digits and the suffix, so the name is accepted and
        // it is the missing file that is noticed.
        const QString gone = QStringLiteral("0123456789abcdef0123456789abcdef01234567.png");
        const QRect a(300, 200, 60, 40), b(700, 500, 60, 40);

        const QByteArray two = kHeader + snapLine(sound, a) + snapLine(sound, b);
        QTest::newRow("truncated") << two.left(two.size() - 30) << QList<QRect>{a} << 0
                                   << "line 3 skipped: not a JSON object" << 0;
        // The length is given because the bytes contain a zero, where a plain C string would end.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\xff\xfe{{{\n]]]", 18)
                                 << QList<QRect>{} << 0 << "skipped: not a JSON object" << 0;
        // Four lines with a wrong type each in a different place, then a sound one. That last snap
        // must still open: a bad line costs itself and not those after it.
        QTest::newRow("wrong types")
            << kHeader +
                   line("{'snap':{'picture':'%1','frame':'big','opacity':1,'afloat':true,"
                        "'shadow':false}}",
                        sound) +
                   snapLine(sound, b, "\"half\"") +
                   line("{'snap':{'picture':42,'frame':{},'opacity':1,'afloat':1,'shadow':0}}") +
                   line("{'snap':[1,2,3]}") + snapLine(sound, a)
            << QList<QRect>{a} << 0 << "a snap whose opacity is not a number" << 0;
        QTest::newRow("picture missing")
            << kHeader + snapLine(gone, b) + snapLine(sound, a) << QList<QRect>{a} << 0
            << "the picture of a snap is gone" << 0;
        QTest::newRow("picture not an image")
            << kHeader + snapLine(notImage, b) + snapLine(sound, a) << QList<QRect>{a} << 0
            << "cannot open image" << 0;
        // Three ways to be out of bounds: far too wide, a negative height, and 1e999, which is
        // more than a double can hold.
        QTest::newRow("absurd frames")
            << kHeader + snapLine(sound, QRect(0, 0, 1000000000, 40)) +
                   snapLine(sound, QRect(10, 10, 60, -40)) +
                   line("{'snap':{'picture':'%1','frame':{'x':1e999,'y':0,'width':60,'height':40},"
                        "'opacity':1,'afloat':true,'shadow':false}}",
                        sound) +
                   snapLine(sound, a)
            << QList<QRect>{a} << 0 << "frame is out of bounds" << 0;
        QTest::newRow("a path for a picture")
            << kHeader + snapLine(QStringLiteral("../../../etc/passwd"), b) + snapLine(sound, a)
            << QList<QRect>{a} << 0 << "picture name is not one Floatcap keeps" << 0;
        // The snap line itself is sound. The version in the header alone keeps it from being read.
        QTest::newRow("newer version") << "{\"floatcap_state\":2}\n" + snapLine(sound, a)
                                       << QList<QRect>{} << 0 << "of version 2" << 0;
        // A frame beyond the screen is moved to the nearest place where it fits whole: x from
        // -5000 to 0, y from 5000 to 1080 - 40 = 1040. The size stays.
        QTest::newRow("off every screen")
            << kHeader + snapLine(sound, QRect(-5000, 5000, 60, 40))
            << QList<QRect>{QRect(0, kScreenHeight - 40, 60, 40)} << 0 << "restored 1 snaps" << 0;
        // Just the last of the four lines is good. The others have a missing picture, a name with
        // a path in it, and a file that is not an image.
        QTest::newRow("history")
            << kHeader + line("{'history':{'picture':'%1','name':'a.png'}}", gone) +
                   line("{'history':{'picture':'%1','name':'../b.png'}}", sound) +
                   line("{'history':{'picture':'%1','name':'c.png'}}", notImage) +
                   line("{'history':{'picture':'%1','name':'d.png'}}", sound)
            << QList<QRect>{} << 1 << "capture name is not a plain file name" << 0;
        QByteArray many = kHeader;
        QList<QRect> first;
        for (int i = 0; i < 10000; ++i) {
            // The remainders keep these frames on the screen: x is at most 20 + 1799 and y at most
            // 40 + 999, so with 60x40 the edges stay within 1879 and 1079. None has to be moved,
            // and the expected frames are those written.
            const QRect frame(20 + (i * 17) % 1800, 40 + (i * 7) % 1000, 60, 40);
            many += snapLine(sound, frame);
            if (i < 500)
                first << frame;
        }
        // The snaps beyond what a start reopens stay in the state, and the user is told.
        QTest::newRow("10,000 entries")
            << many << first << 0 << "notice: Only 500 of the 10000 remembered snaps were reopened"
            << 9500;
    }
    void brokenStateFilesStartFine()
    {
        QFETCH(QByteArray, state);
        QFETCH(QList<QRect>, reopened);
        QFETCH(int, entries);
        QFETCH(QString, logged);
        QFETCH(int, beyond);
        // Both pictures are stored for every row, whether its state names them or not. That lets
        // the count at the end show which ones were cleared away.
        QVERIFY(keepPicture(soundPicture()));
        QVERIFY(keepPicture(kNotAPicture));
        // A kept picture no line names goes; a file of a name Floatcap never gives stays.
        const QString stray =
            picturesFolder() + QStringLiteral("fedcba9876543210fedcba9876543210fedcba98.png");
        const QString own = picturesFolder() + QStringLiteral("notes.txt");
        QFile file(stateFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(state);
        file.close();
        // Opening for writing is enough to create the file, empty. The temporary object closes it
        // at once.
        QVERIFY(QFile(stray).open(QIODevice::WriteOnly));
        QVERIFY(QFile(own).open(QIODevice::WriteOnly));

        pointerTo(1900, 1000);
        auto app = startFloatcap();
        QVERIFY(app->isRunning());
        // The reopened snaps come first in the file and the rest follow, so the front part is
        // compared with the frames and the total with the sum: 500 + 9500 for the largest row.
        QVERIFY2(waitUntil([&] {
                     const QList<QRect> kept = keptFrames();
                     return near(snapFrames(), reopened) &&
                            kept.size() == reopened.size() + beyond &&
                            near(kept.mid(0, reopened.size()), reopened);
                 }),
                 qPrintable(app->log()));
        QVERIFY2(app->log().contains(logged), qPrintable(app->log()));
        QCOMPARE(keptLines(QStringLiteral("history")).size(), entries);
        // Only the pictures still needed stay.
        QVERIFY(!QFileInfo::exists(stray));
        QVERIFY(QFileInfo::exists(own));
        // The notes file stays in every row. The sound picture is the second file when a snap or a
        // history entry still needs it. The one that is not an image is gone in any case.
        QCOMPARE(filesIn(picturesFolder()).size(), reopened.isEmpty() && !entries ? 1 : 2);
        QVERIFY(app->isRunning());
    }

    void quitKeepsTheSnapsForTheNextStart()
    {
        const QString picture = QDir::tempPath() + QStringLiteral("/quit.png");
        QVERIFY(writePng(testPicture(90, 70), picture));
        writeFloatcapSettings({{QStringLiteral("is_autohide"), 0}}, SettingsWrite::Replace);
        auto app = startFloatcap();
        pointerTo(400, 400);
        // A second floatcap passes the file to the running one and ends with 0. The snap belongs
        // to the first, which is the one that is asked to quit below.
        Program opener(builtProgram(QStringLiteral("floatcap")), {picture});
        QCOMPARE(opener.waitForExit(), 0);
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        const QList<QRect> frames = snapFrames();
        QVERIFY(waitUntil([&] { return shownAndKept(frames); }));

        // Quit in the main window (Alt+Q): Qt closes every window on the way out.
        quint64 main = 0;
        for (quint64 id : searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QStringLiteral("^Floatcap$")}))
            if (windowGeometry(id).width() > 100)
                main = id;
        QVERIFY(main);
        QVERIFY(activate(main));
        xdotool({QStringLiteral("key"), QStringLiteral("alt+q")});
        // Closing a snap by hand makes floatcap forget it. Windows closed by quitting must not
        // count as that, so the frame and its picture have to be there after the exit.
        QCOMPARE(app->waitForExit(), 0);
        QVERIFY2(near(keptFrames(), frames), qPrintable(app->log()));
        QCOMPARE(filesIn(picturesFolder()).size(), 1);

        pointerTo(1900, 1000);
        app = startFloatcap();
        QVERIFY2(waitUntil([&] { return near(snapFrames(), frames); }), qPrintable(app->log()));
    }

    void aLinkUnderACaptureNameIsNotWrittenThrough()
    {
        // A remembered capture whose file is gone, and a link planted under its name.
        QVERIFY(keepPicture(soundPicture()));
        QFile state(stateFile());
        QVERIFY(state.open(QIODevice::WriteOnly));
        state.write(kHeader + line("{'history':{'picture':'%1','name':'taken.png'}}",
                                   keptName(soundPicture())));
        state.close();
        // The folder captures are written to, named after the user's id. Opening a history entry
        // whose file is gone writes the kept bytes back here under the capture's name.
        const QString folder = QDir::tempPath() + QStringLiteral("/floatcap-%1/").arg(getuid());
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir::homePath() + QStringLiteral("/not-a-capture.png");
        // QFile::link() does not replace an existing file, so a leftover of that name would make
        // the next step fail.
        QFile::remove(folder + QStringLiteral("taken.png"));
        // The target does not exist and the link may dangle. A write that followed the link would
        // create the target, which is what the check below looks for.
        QVERIFY(QFile::link(target, folder + QStringLiteral("taken.png")));

        auto app = startFloatcap();
        QVERIFY(app->waitForLog(QStringLiteral("restored 0 snaps and 1 history entries")));
        QVERIFY(waitUntil([] { return !trayIconFrame().isEmpty(); }));
        QVERIFY(chooseEntry(0));
        QVERIFY2(app->waitForLog(QStringLiteral("the capture's name is a link, not written")),
                 qPrintable(app->log()));
        QVERIFY(!QFileInfo::exists(target));
        // The link must not have been replaced by a file either, and with nothing written no snap
        // opens.
        QVERIFY(QFileInfo(folder + QStringLiteral("taken.png")).isSymLink());
        QVERIFY(snapWindows().isEmpty());
        // The capture folder is separate from the state folder, so the link is taken away here
        // rather than left for the next test.
        QFile::remove(folder + QStringLiteral("taken.png"));
    }

    void preferencesTurnKeepingOffAndOn()
    {
        const QString picture = QDir::tempPath() + QStringLiteral("/opened.png");
        QVERIFY(writePng(testPicture(90, 70), picture));
        writeFloatcapSettings({{QStringLiteral("is_autohide"), 0}}, SettingsWrite::Replace);
        auto app = startFloatcap();
        pointerTo(400, 400);
        Program opener(builtProgram(QStringLiteral("floatcap")), {picture});
        QCOMPARE(opener.waitForExit(), 0);
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        const QList<QRect> frames = snapFrames();
        QVERIFY(waitUntil([&] { return shownAndKept(frames); }));

        // Alt+P in the main window opens the preferences; Alt+N is the check box there.
        // A key pressed while the window manager is still busy can go astray: try again.
        quint64 prefs = 0;
        for (int attempt = 0; attempt < 3 && !prefs; ++attempt) {
            // The main window, told from the tray icon (also named Floatcap) by its size.
            for (quint64 id :
                 searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                QStringLiteral("^Floatcap$")}))
                if (windowGeometry(id).width() > 100)
                    activate(id);
            xdotool({QStringLiteral("key"), QStringLiteral("alt+p")});
            waitUntil([&] {
                // value(0) gives 0 for an empty list, so a window that has not appeared keeps the
                // wait, and after it the attempts, going.
                prefs = searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                       QStringLiteral("Preferences")})
                            .value(0);
                return prefs != 0;
            });
        }
        QVERIFY(prefs);
        QVERIFY(activate(prefs));
        xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});
        // Turning it off removes what was kept at once, though the snap is still on the screen.
        QVERIFY(waitUntil(
            [] { return !QFileInfo::exists(stateFile()) && filesIn(picturesFolder()).isEmpty(); }));
        QCOMPARE(floatcapSetting(QStringLiteral("restore_snaps")).toInt(), 0);
        // The picture's file gone meanwhile, the snap's pixels are kept.
        QVERIFY(QFile::remove(picture));
        xdotool({QStringLiteral("key"), QStringLiteral("alt+n")});
        // Nothing about the snap has changed, so turning it on has to write the state by itself,
        // without waiting for a move or a new snap.
        QVERIFY(waitUntil([&] { return shownAndKept(frames); }));
        QCOMPARE(filesIn(picturesFolder()).size(), 1);
        QCOMPARE(magickDecode(picturesFolder() + filesIn(picturesFolder()).first()).size(),
                 QSize(90, 70));

        // Off at the next start: no snap comes back, and with no recent capture to keep the
        // folder is emptied.
        QVERIFY(killFloatcap(app));
        // Keeping was on again when the program was killed, so a state file and a picture are
        // still on disk. It is the next start that has to clear them.
        writeFloatcapSettings({{QStringLiteral("restore_snaps"), 0}});
        app = startFloatcap();
        QVERIFY(app->waitForLog(QStringLiteral("restored 0 snaps and 0 history entries")));
        QVERIFY(waitUntil(
            [] { return !QFileInfo::exists(stateFile()) && filesIn(picturesFolder()).isEmpty(); }));
        QVERIFY(snapWindows().isEmpty());
    }

    // Reopening snaps is one thing, the recent captures another: with it off they stay.
    void recentCapturesOutliveAStartWithoutSnaps()
    {
        writeFloatcapSettings({{QStringLiteral("restore_snaps"), 0}});
        auto app = startFloatcap();
        QVERIFY(app->waitForLog(QStringLiteral("hot key Ctrl+Shift+5 registered")));
        QVERIFY(waitUntil([] { return !trayIconFrame().isEmpty(); }));
        const QString earlier = capturePathSetting();
        QVERIFY(capture(*app, {100, 100}, {300, 250}));
        const QString name = QFileInfo(capturePathAfter(earlier)).fileName();
        // Once the history line is there the capture has been written to the state, so finding no
        // snap line next to it is not a matter of being too early.
        QVERIFY(waitUntil([] { return keptLines(QStringLiteral("history")).size() == 1; }));
        QVERIFY(keptLines(QStringLiteral("snap")).isEmpty());

        QVERIFY(killFloatcap(app));
        app = startFloatcap();
        QVERIFY(app->waitForLog(QStringLiteral("restored 0 snaps and 1 history entries")));
        QVERIFY(snapWindows().isEmpty());
        // The snap was not reopened, but its picture is still kept for the history: choosing the
        // entry opens it at its captured size of 200x150.
        QVERIFY(chooseEntry(0));
        QVERIFY(app->waitForLog(QStringLiteral("1. (200x150),%1").arg(name)));
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
    }
};

QTEST_MAIN(TestKeepX11)
#include "test_keep_x11.moc"
