// SPDX-License-Identifier: GPL-3.0-or-later
// floatcap-grab on a real X desktop (Xvfb, openbox), driven by real input (xdotool), its
// files read back by ImageMagick.
#include "picturewindow.h"

#include <grab/grabber.h>
#include <grab/shadow.h>
#include <testsupport/desktop.h>
#include <testsupport/screenwatch.h>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <xcb/xcb.h>

using namespace testsupport;

namespace {

// Drives the built floatcap-grab as a separate process on a desktop whose root window shows a
// known picture. A typical test reads the root window first, starts the tool with an output path
// in a shared temporary directory, waits for a log line before it sends input, then checks the
// exit status and compares the decoded file with the earlier reading. The statuses expected are 0
// for a capture, 1 for a cancelled one and 2 for bad arguments. One test calls the grabber library
// inside this process instead, to look at the overlay's first frame. The output directory is
// emptied before each test, so a listing of it shows what that test wrote.
const QStringList kQuiet{QStringLiteral("-x")};

QString grabTool()
{
    return builtProgram(QStringLiteral("floatcap-grab"));
}

// The tool takes input once it holds the keyboard.
bool waitUntilReady(Program &tool)
{
    // Input sent before this line is logged could go to whichever window has the keyboard at that
    // moment, so tests wait here before they call xdotool.
    return tool.waitForLog(QStringLiteral("keyboard grabbed"));
}

// Whether every channel of `shown` is that of `picture` darkened by `alpha` of black, give or
// take the rounding of two blenders.
bool dimmedBy(const QImage &shown, const QImage &picture, int alpha)
{
    // The loop below reads both images at the same coordinates, which is valid only when their
    // sizes agree.
    if (shown.size() != picture.size())
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb s = shown.pixel(x, y), p = picture.pixel(x, y);
            // For alpha 115 a channel of 200 should become 200 * 140 / 255 = 109.8, so 109 and 110
            // pass while 108 and 111 fail. The limit is a little over 1 so that a difference of
            // exactly one step is not lost to floating-point error.
            for (const auto &[a, b] : {std::pair{qRed(s), qRed(p)}, std::pair{qGreen(s), qGreen(p)},
                                       std::pair{qBlue(s), qBlue(p)}})
                if (std::abs(a - b * (255 - alpha) / 255.0) > 1.01)
                    return false;
        }
    return true;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and a slot ending in _data supplies the
// rows for the slot it is named after. The tests share one X desktop, pointer included, so a test
// must not leave a button pressed or the screen at another size.
class TestGrabTool : public QObject
{
    Q_OBJECT
private:
    // Holds the tool's output files and nothing that has to outlive a single test, since init()
    // deletes its files.
    QTemporaryDir dir_;
    // The picture put on the root window, kept as the reference for what the screen shows.
    QImage wallpaper_;

    QString file(const QString &name) const { return dir_.filePath(name); }
    QStringList filesLeft() const
    {
        // Hidden files are listed too, so a temporary dot file left behind by the tool would fail
        // the comparisons.
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        wallpaper_ = testPicture(1920, 1080);
        // Written outside dir_, because init() would delete it there and filesLeft() would count
        // it.
        const QString background = QDir::temp().filePath(QStringLiteral("wallpaper.png"));
        QVERIFY(writePng(wallpaper_, background));
        // display answers 1 even when it has set the background.
        run(QStringLiteral("display"), {"-window", "root", background});
        // Since the exit status of display says nothing, the pixels have to prove that the
        // background arrived. A block from row 100 to row 999 stands for the whole.
        QCOMPARE(grabRoot().copy(0, 100, 1000, 900), wallpaper_.copy(0, 100, 1000, 900));
        xdotool({"mousemove", "960", "700"});
    }

    // The overlay's first frame: the X server puts the frozen screen on the window, dimmed,
    // from the grab's own memory, once, and lets that memory go after.
    void serverPutsTheDimmedScreenOnce()
    {
        const std::unique_ptr<grab::Grabber> grabber = grab::makeGrabber(grab::BackendKind::X11);
        QVERIFY(grabber);
        grabber->prepare();
        std::optional<grab::Snapshot> shot;
        // Connected before the request is made, so that a snapshot delivered while requestGrab()
        // is still running is not missed.
        connect(grabber.get(), &grab::Grabber::taken, this,
                [&](const grab::Snapshot &s) { shot = s; });
        grabber->requestGrab({});
        QVERIFY(waitUntil([&] { return shot.has_value(); }));
        // showDimmedOn is a callable held by the snapshot and may be empty; calling an empty one
        // below would end the test with an exception instead of a plain failure.
        QVERIFY(shot->showDimmedOn);

        // The grabber draws through Qt's connection; its requests are done once it answers.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // The interface is null when Qt does not run on its X11 platform, and the connection is
        // needed for the round trips below.
        QVERIFY(x11);
        xcb_connection_t *qt = x11->connection();
        // The same block that initTestCase() compared with the root window, so wallpaper_ can
        // stand for the screen here. It starts at row 100, which means that a picture drawn from
        // the screen's origin instead of the part's would not match.
        const QRect part(0, 100, 1000, 900);
        PlainWindow window(part.size());
        shot->showDimmedOn(window.id(), part, 115);
        roundTrip(qt);
        QVERIFY2(dimmedBy(window.pixels(), wallpaper_.copy(part), 115),
                 "the window does not show the dimmed screen");
        // With the window back to its plain colour, a second call must leave it so. If the memory
        // were still held and drawn from again, the dimmed picture would reappear and the
        // comparison below would fail.
        window.clear();
        shot->showDimmedOn(window.id(), part, 115);
        roundTrip(qt);
        QImage background(part.size(), QImage::Format_RGB32);
        background.fill(PlainWindow::kColour);
        QCOMPARE(window.pixels(), background);
    }

    // Runs before every test function and before every data row, so a file from one row cannot
    // satisfy or upset the next.
    void init()
    {
        for (const QString &name : filesLeft())
            QFile::remove(file(name));
    }

    void dragSelectsTheRegion_data()
    {
        QTest::addColumn<QStringList>("drag");
        QTest::addColumn<QRect>("region");
        // Press at (100,100) and release at (300,250) give 300 - 100 = 200 by 250 - 100 = 150, so
        // the release point itself lies outside the region. The stop at (200,180) makes the drag
        // arrive in more than one motion.
        QTest::newRow("down right")
            << QStringList{"mousemove", "100", "100", "mousedown", "1", "mousemove", "200", "180",
                           "mousemove", "300", "250", "mouseup",   "1"}
            << QRect(100, 100, 200, 150);
        // The pointer can go no further than (1919,1079), where the plain difference would be 119
        // by 179. The region expected is 120 by 180, so a drag to the edge takes in the last
        // column and row.
        QTest::newRow("into the screen's lower-right corner")
            << QStringList{"mousemove", "1800", "900",  "mousedown", "1",
                           "mousemove", "1919", "1079", "mouseup",   "1"}
            << QRect(1800, 900, 120, 180);
    }
    void dragSelectsTheRegion()
    {
        QFETCH(QStringList, drag);
        QFETCH(QRect, region);
        // Read before the tool starts, so that its overlay cannot be part of the expected picture.
        const QImage screen = grabRoot();
        Program tool(grabTool(), kQuiet + QStringList{"-t", "png", "-i", file("region.png")});
        QVERIFY(waitUntilReady(tool));
        QVERIFY(xdotool(drag));
        QCOMPARE(tool.waitForExit(), 0);
        const QImage picture = magickDecode(file("region.png"));
        QCOMPARE(picture.size(), region.size());
        QCOMPARE(picture, screen.copy(region));
        // One file and no other: nothing temporary may remain next to the capture.
        QCOMPARE(filesLeft(), QStringList{"region.png"});
    }

    void cancelsAndLeavesNoFile_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::newRow("Escape") << QStringList{"key", "Escape"};
        QTest::newRow("right click") << QStringList{"click", "3"};
        // Space switches to choosing a window; Escape there has to end the tool and not merely
        // return to choosing a region.
        QTest::newRow("Escape in window mode") << QStringList{"key", "space", "key", "Escape"};
        // Escape comes while the button is down. The release afterwards must not complete a
        // capture, and it also keeps the button from staying pressed for the tests that follow.
        QTest::newRow("Escape while dragging")
            << QStringList{"mousemove", "100", "100", "mousedown", "1",       "mousemove",
                           "300",       "250", "key", "Escape",    "mouseup", "1"};
    }
    void cancelsAndLeavesNoFile()
    {
        QFETCH(QStringList, input);
        Program tool(grabTool(), kQuiet + QStringList{"-t", "png", "-i", file("cancel.png")});
        QVERIFY(waitUntilReady(tool));
        QVERIFY(xdotool(input));
        // Status 1 tells a cancelled capture from the 2 that bad arguments give.
        QCOMPARE(tool.waitForExit(), 1);
        QCOMPARE(filesLeft(), QStringList{});
    }

    // A press and release without movement between them selects no region and takes the whole
    // screen instead.
    void clickCapturesTheScreen()
    {
        const QImage screen = grabRoot();
        Program tool(grabTool(), kQuiet + QStringList{"-t", "png", "-i", file("screen.png")});
        QVERIFY(waitUntilReady(tool));
        QVERIFY(xdotool({"mousemove", "700", "500", "click", "1"}));
        QCOMPARE(tool.waitForExit(), 0);
        QCOMPARE(magickDecode(file("screen.png")), screen);
    }

    void spaceAndClickCaptureAWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("with its shadow") << QStringList{} << true;
        QTest::newRow("without shadow (-o)") << QStringList{"-o"} << false;
        QTest::newRow("screen content (-S -o)") << QStringList{"-S", "-o"} << false;
    }
    void spaceAndClickCaptureAWindow()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, shadow);
        const QRgb colour = qRgb(250, 120, 20);
        PictureWindow window(solid(QSize(320, 200), colour));
        // The window has to be on the screen with its colour before the reference is read, or the
        // screen image would lack it.
        window.showAt(QPoint(400, 300));
        QVERIFY(waitUntilShown(window, colour));
        const QRect frame = window.frame();
        const QImage screen = grabRoot();

        Program tool(grabTool(), kQuiet + options + QStringList{"-t", "png", "-i", file("w.png")});
        QVERIFY(waitUntilReady(tool));
        // The pointer has to lie over the window before space and the click, since the window
        // under it is the one captured.
        const QPoint inside = window.geometry().center();
        QVERIFY(xdotool({"mousemove", QString::number(inside.x()), QString::number(inside.y()),
                         "key", "space", "click", "1"}));
        QCOMPARE(tool.waitForExit(), 0);

        const QImage picture = magickDecode(file("w.png"));
        // Without a shadow the margins are all zero, so the size and content checks below serve
        // both cases.
        const QMargins margin = shadow ? grab::shadowMargins(1) : QMargins();
        QCOMPARE(picture.size(), frame.size().grownBy(margin));
        // The window's own pixels must come through unchanged, shifted right and down by the left
        // and top margins.
        QCOMPARE(picture.copy(QRect(QPoint(margin.left(), margin.top()), frame.size())),
                 screen.copy(frame));
        if (shadow) {
            // The shadow has to fade out completely by the picture's corners, yet be present close
            // to the window. The row at height - bottom margin is the first one below the frame,
            // so adding 3 looks at the fourth row, in the middle of its width.
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(picture.pixel(picture.width() - 1, picture.height() - 1)), 0);
            QVERIFY(qAlpha(picture.pixel(picture.width() / 2,
                                         picture.height() - margin.bottom() + 3)) > 0);
        }
    }

    void delayFreezesTheScreenAfterTheWait()
    {
        const QRgb before = qRgb(200, 30, 30), after = qRgb(30, 200, 30);
        PictureWindow window(solid(QSize(240, 160), before));
        window.showAt(QPoint(1200, 600));
        QVERIFY(waitUntilShown(window, before));

        // While the countdown shows, the window changes; the screen is taken after. A machine
        // too busy to show the change within the countdown tells nothing: a longer one then.
        std::unique_ptr<Program> tool;
        // Tries countdowns of 2, 4, 8, 16 and 32 seconds, and stops at the first in which the
        // window changed in time, which is when tool stays set.
        for (int seconds = 2; seconds <= 32 && !tool; seconds *= 2) {
            tool = std::make_unique<Program>(
                grabTool(), kQuiet + QStringList{"-T", QString::number(seconds), "-t", "png", "-i",
                                                 file("late.png")});
            // Waits for the countdown's window, so that the colour changes after the tool has
            // begun and not before.
            QVERIFY(waitUntil([&] {
                return !searchWindows({"--onlyvisible", "--pid", QString::number(tool->pid())})
                            .isEmpty();
            }));
            window.setPicture(solid(QSize(240, 160), after));
            QVERIFY(waitUntilShown(window, after));
            QVERIFY(tool->isRunning());
            // The log already speaks of a grab, so the screen may have been taken before the new
            // colour was seen. This try proves nothing: drop the tool and put the first colour
            // back for the next, longer one.
            if (tool->log().contains(QStringLiteral("grabbed"))) {
                tool.reset();
                window.setPicture(solid(QSize(240, 160), before));
                QVERIFY(waitUntilShown(window, before));
            }
        }
        // Null here means that even the longest countdown ended before the change was seen.
        QVERIFY(tool);
        QVERIFY(waitUntilReady(*tool));
        QVERIFY(xdotool({"mousemove", "100", "900", "click", "1"}));
        QCOMPARE(tool->waitForExit(), 0);
        const QImage picture = magickDecode(file("late.png"));
        // The capture covers the desktop from (0,0), so a position on the screen is also a
        // position in the picture.
        QCOMPARE(picture.pixel(window.geometry().center()), after);
        // The countdown has left the screen before the picture was taken.
        QCOMPARE(picture, grabRoot());
    }

    // Escape calls a long countdown off at once, from whichever window has the keyboard.
    void escapeCancelsTheCountdown()
    {
        PictureWindow other(solid(QSize(240, 160), qRgb(30, 30, 200)));
        other.showAt(QPoint(1200, 200));
        // Another window must really be active first; otherwise Escape might reach the tool simply
        // because it had the focus.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Program tool(grabTool(),
                     kQuiet + QStringList{"-T", "60", "-t", "png", "-i", file("never.png")});
        // Escape sent before the tool listens for it would be lost, and the countdown would run
        // on.
        QVERIFY(tool.waitForLog(QStringLiteral("countdown: Escape calls it off")));
        QVERIFY(waitUntil([] { return !visibleWindowsOfClass("floatcap-grab").isEmpty(); }));
        QVERIFY(xdotool({"key", "Escape"}));
        QCOMPARE(tool.waitForExit(), 1);
        QVERIFY(waitUntil([] { return visibleWindowsOfClass("floatcap-grab").isEmpty(); }));
        QCOMPARE(filesLeft(), QStringList{});
    }

    void waitsForTheKeyboardHeldByAnotherProgram()
    {
        // A second process grabs the keyboard, and its log line is awaited so that the tool's
        // first attempt is sure to meet a held keyboard.
        Program holder(builtProgram(QStringLiteral("keyboard-holder")), {});
        QVERIFY(holder.waitForLog(QStringLiteral("held")));
        Program tool(grabTool(), kQuiet + QStringList{"-t", "png", "-i", file("held.png")});
        // The overlay is up, and its first try for the keyboard, made as it showed, failed.
        QVERIFY(tool.waitForLog(QStringLiteral("overlay painted")));
        QVERIFY(tool.isRunning());
        // Shows that the first attempt did fail; without this the test could pass with the
        // keyboard never contested.
        QVERIFY(!tool.log().contains(QStringLiteral("keyboard grabbed")));
        // The X server frees a client's grab when the client goes. The tool gets no other hint
        // here, so it has to try again by itself.
        holder.terminate();
        QVERIFY(waitUntilReady(tool));
        QVERIFY(xdotool({"key", "Escape"}));
        QCOMPARE(tool.waitForExit(), 1);
    }

    void wholeDesktopInEachFormat_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("format");
        // JPEG loses detail and GIF holds at most 256 colours per frame, so for those rows only
        // the format and the size are compared.
        QTest::addColumn<bool>("lossless");
        QTest::newRow("png") << "png"
                             << "PNG" << true;
        QTest::newRow("jpeg") << "jpeg"
                              << "JPEG" << false;
        QTest::newRow("tiff") << "tiff"
                              << "TIFF" << true;
        QTest::newRow("gif") << "gif"
                             << "GIF" << false;
    }
    void wholeDesktopInEachFormat()
    {
        QFETCH(QString, type);
        QFETCH(QString, format);
        QFETCH(bool, lossless);
        const QImage screen = grabRoot();
        // Without -i the tool takes the desktop at once, so no input is sent and run() can simply
        // wait for the end.
        const Result r = run(grabTool(), kQuiet + QStringList{"-t", type, file("all." + type)});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(magickFormat(file("all." + type)), format);
        const QImage picture = magickDecode(file("all." + type));
        QCOMPARE(picture.size(), screen.size());
        if (lossless)
            QCOMPARE(picture, screen);
    }

    void rectangleAndResolution()
    {
        const QImage screen = grabRoot();
        // With the shutter sound, which finds no sound device here.
        QCOMPARE(run(grabTool(), {"-R", "10,20,300,200", file("dpi.png")}).exitCode, 0);
        // The rectangle reads x, y, width, height: 300 by 200 pixels starting at (10,20).
        QCOMPARE(magickDecode(file("dpi.png")), screen.copy(10, 20, 300, 200));
        QCOMPARE(
            run(grabTool(), kQuiet + QStringList{"-r", "-R", "10,20,300,200", file("no-dpi.png")})
                .exitCode,
            0);
        // Asks ImageMagick for the unit of the stored resolution. PNG records pixels per metre,
        // which it reports as per centimetre, and a file without a resolution gives Undefined;
        // that is how the effect of -r shows.
        auto units = [](const QString &path) {
            return QString::fromUtf8(run(QStringLiteral("identify"), {"-format", "%U", path}).out);
        };
        QCOMPARE(units(file("dpi.png")), QStringLiteral("PixelsPerCentimeter"));
        QCOMPARE(units(file("no-dpi.png")), QStringLiteral("Undefined"));
    }

    void badArgumentsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown option") << QStringList{"-q", "-t", "png", "-i", "F"} << "-q";
        QTest::newRow("unknown type") << QStringList{"-t", "bmp", "-i", "F"} << "bmp";
        // The message has to carry the option together with the value it was given, not the option
        // alone.
        QTest::newRow("delay not a number")
            << QStringList{"-T", "x", "-t", "png", "-i", "F"} << "-T x";
        QTest::newRow("rectangle outside the screen")
            << QStringList{"-R", "5000,5000,10,10", "F"} << "-R";
        QTest::newRow("folder missing") << QStringList{"-t", "png", "-i", "missing/F"} << "missing";
    }
    void badArgumentsWriteNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        // F stands for an output path that is known only at run time. "F" becomes bad.png in dir_,
        // and "missing/F" loses its last letter and becomes missing/bad.png there, in a folder
        // that does not exist.
        for (QString &arg : args)
            if (arg == QLatin1String("F") || arg.endsWith(QLatin1String("/F")))
                arg = file(arg.chopped(1) + QStringLiteral("bad.png"));
        const Result r = run(grabTool(), args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(named), r.err.constData());
        QCOMPARE(filesLeft(), QStringList{});
    }

    // Started ahead with --wait: the capture's arguments come later as one line on standard
    // input; standard input closed without them cancels.
    void startedAheadTakesItsArgumentsLater_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("named");
        // Escapes are not interpreted in a raw string, so the newline that ends the line is added
        // as an ordinary literal.
        QTest::newRow("whole desktop") << QByteArray(R"(["-t","png","F"])"
                                                     "\n")
                                       << 0 << QString();
        QTest::newRow("not a JSON array") << QByteArray("-t png F\n") << 2 << "--wait";
        QTest::newRow("a bad argument") << QByteArray(R"(["-t","bmp","F"])"
                                                      "\n")
                                        << 2 << "bmp";
        // Standard input ends without a line, which counts as a cancelled capture and not as a bad
        // argument.
        QTest::newRow("no line at all") << QByteArray() << 1 << QString();
    }
    void startedAheadTakesItsArgumentsLater()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, status);
        QFETCH(QString, named);
        const QImage screen = grabRoot();
        // Puts the real path in place of each capital F, so a row's line must contain that letter
        // nowhere else. The path's own letters are not searched again.
        line.replace("F", file("ahead.png").toUtf8());
        const Result r = run(grabTool(), {"--wait", "-x"}, 15000, line);
        QCOMPARE(r.exitCode, status);
        QVERIFY2(QString::fromUtf8(r.err).contains(named), r.err.constData());
        if (status != 0) {
            QCOMPARE(filesLeft(), QStringList{});
            // The remaining checks read the picture, which exists only after a success.
            return;
        }
        QCOMPARE(magickDecode(file("ahead.png")), screen);
        QCOMPARE(filesLeft(), QStringList{"ahead.png"});
    }

    // The screen changes size while the tool waits: the capture is of the screen as it is.
    void startedAheadFollowsTheScreensNewSize()
    {
        // Started directly and not through run(), because the arguments must be written after the
        // screen has changed, while the tool is running.
        QProcess tool;
        tool.start(grabTool(), {"--wait", "-x"});
        QByteArray err;
        QVERIFY(waitUntil([&] {
            // Each read empties the buffer and the log line may come in pieces, so the text is
            // collected before it is searched.
            err += tool.readAllStandardError();
            return err.contains("grab prepared");
        }));
        // Xvfb takes the new size, whatever xrandr says of its output.
        run(QStringLiteral("xrandr"), {"--fb", "1600x900"});
        // A failed check returns from the function early; the guard restores the size on that path
        // too, since the other tests count on 1920x1080.
        const auto restore = qScopeGuard([] {
            run(QStringLiteral("xrandr"), {"--fb", "1920x1080"});
        });
        const QImage screen = grabRoot();
        // Confirms that the size did change, without which the comparison at the end would prove
        // nothing.
        QCOMPARE(screen.size(), QSize(1600, 900));
        tool.write("[\"-t\",\"png\",\"" + file("resized.png").toUtf8() + "\"]\n");
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(kPatience));
        QCOMPARE(tool.exitCode(), 0);
        QCOMPARE(magickDecode(file("resized.png")), screen);
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// here for it to link.
QTEST_MAIN(TestGrabTool)
#include "test_grab_tool.moc"
