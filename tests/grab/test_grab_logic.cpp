// SPDX-License-Identifier: GPL-3.0-or-later
// The plain rules of floatcap-grab: its command line, the window list, the selection
// geometry, the backend choice, the portal's own files and the shadow.
#include <grab/arguments.h>
#include <grab/grabber.h>
#include <grab/portalfile.h>
#include <grab/selection.h>
#include <grab/shadow.h>
#include <grab/windowlist.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace grab;

namespace {

// One line per parse result, so that a table row says all of it.
QString describe(const ParsedArguments &parsed)
{
    // A parse result holds one of three things. Help and error are ruled out first, because
    // std::get below throws std::bad_variant_access when the result is not a GrabArguments.
    if (std::holds_alternative<HelpRequest>(parsed))
        return QStringLiteral("help");
    if (const auto *e = std::get_if<ArgumentError>(&parsed))
        return QStringLiteral("error: ") + e->message;
    const auto &a = std::get<GrabArguments>(parsed);
    // Indexed by the numeric value of the format, so the names must stand in the order of the
    // enumerators. A format added to the enum needs its name here at the same place, or the index
    // runs past the table.
    static const char *formats[] = {"png", "jpeg", "tiff", "gif"};
    // The type and the file come first in each description; what follows appears only when it is
    // set, so a row also checks that nothing else was switched on.
    QStringList parts{QString::fromLatin1(formats[int(a.format)]), a.file};
    if (a.interactive)
        parts << QStringLiteral("interactive");
    if (a.region)
        parts << QStringLiteral("R=%1,%2,%3,%4")
                     .arg(a.region->x())
                     .arg(a.region->y())
                     .arg(a.region->width())
                     .arg(a.region->height());
    // A delay of 0 leaves no trace, while a negative one would show as T=-3. The row with -T -3
    // therefore proves that the parser turns it into 0.
    if (a.delaySeconds)
        parts << QStringLiteral("T=%1").arg(a.delaySeconds);
    if (a.screenMode)
        parts << QStringLiteral("S");
    if (a.noShadow)
        parts << QStringLiteral("o");
    if (a.noResolution)
        parts << QStringLiteral("r");
    if (a.silent)
        parts << QStringLiteral("x");
    // The order of the parts is fixed here and does not follow the command line: -S -o -T 3 -r -x
    // comes out as "T=3 S o r x".
    return parts.join(QLatin1Char(' '));
}

// Builds a window for the list rules with defaults for what a row does not care about. Left out,
// the desktop is nullopt, which stands for a window that names no desktop, not for desktop 0.
WindowCandidate candidate(quint32 id, QRect rect, bool viewable = true,
                          std::optional<quint32> desktop = std::nullopt, QMargins frame = {},
                          bool overrideRedirect = false)
{
    // The braces fill the members by position, and overrideRedirect comes before desktop and frame
    // there although it is the last parameter here. Swapping the members of WindowCandidate means
    // changing this line too.
    return WindowCandidate{id, rect, viewable, overrideRedirect, desktop, frame};
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once per row. The class has no
// fields, so the tests depend on nothing left by one another.
class TestGrabLogic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected column holds what describe() writes, so accepted lines, help and errors share
    // one table. Error texts are compared word for word, and rewording a message in the parser
    // means changing its row.
    void parsesTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        const QString f = QStringLiteral("/t/20240315142207.png");
        QTest::newRow("capture command defaults")
            << QStringList{"-t", "png", "-i", f} << "png " + f + " interactive";
        QTest::newRow("capture command, all options")
            << QStringList{"-S", "-o", "-T", "3", "-r", "-x", "-t", "tiff", "-i", f}
            << "tiff " + f + " interactive T=3 S o r x";
        QTest::newRow("options in any order") << QStringList{"-i", f, "-x", "-t", "gif", "-T", "1"}
                                              << "gif " + f + " interactive T=1 x";
        QTest::newRow("delay 0") << QStringList{"-T", "0", "-t", "jpeg", "-i", f}
                                 << "jpeg " + f + " interactive";
        // The value starts with a dash and must still be read as the value of -T, not as an option
        // of its own.
        QTest::newRow("negative delay counts as none")
            << QStringList{"-T", "-3", "-t", "png", "-i", f} << "png " + f + " interactive";
        // A file given without -i means no interactive selection, hence no "interactive" in the
        // result.
        QTest::newRow("whole desktop") << QStringList{"-t", "png", "out.png"} << "png out.png";
        QTest::newRow("whole desktop, type defaults to png") << QStringList{"out"} << "png out";
        // The y of -20 is accepted, since a screen may lie above or left of the origin; only width
        // and height have a lower bound.
        QTest::newRow("rectangle") << QStringList{"-R", "10,-20,300,200", "-t", "jpeg", "a.jpg"}
                                   << "jpeg a.jpg R=10,-20,300,200";
        // After -- a name that starts with a dash is a file and no longer an option.
        QTest::newRow("file after --")
            << QStringList{"-t", "png", "--", "-odd.png"} << "png -odd.png";
        // No file is given here, which would be an error by itself; the request for help takes
        // precedence over that.
        QTest::newRow("help") << QStringList{"-t", "png", "--help"} << "help";

        QTest::newRow("unknown option")
            << QStringList{"-q", "a.png"} << "error: -q: unknown option (see --help)";
        QTest::newRow("unknown type") << QStringList{"-t", "bmp", "-i", f}
                                      << "error: -t bmp: unknown type; use png, jpeg, tiff or gif";
        QTest::newRow("type missing") << QStringList{"-i", f, "-t"}
                                      << "error: -t: a type (png, jpeg, tiff or gif) must follow";
        QTest::newRow("delay not a number")
            << QStringList{"-T", "soon", "-t", "png", "-i", f}
            << "error: -T soon: the delay must be a whole number of seconds";
        // One second above the limit of 3600, which pins the bound itself.
        QTest::newRow("delay too long") << QStringList{"-T", "3601", "-i", f}
                                        << "error: -T 3601: the delay must be at most 3600 seconds";
        QTest::newRow("rectangle of three numbers")
            << QStringList{"-R", "1,2,3", "a.png"}
            << "error: -R 1,2,3: expected x,y,w,h with a width and height above 0";
        QTest::newRow("rectangle of no width")
            << QStringList{"-R", "1,2,0,4", "a.png"}
            << "error: -R 1,2,0,4: expected x,y,w,h with a width and height above 0";
        QTest::newRow("rectangle with -i")
            << QStringList{"-R", "1,2,3,4", "-i", f} << "error: -R: cannot be combined with -i";
        QTest::newRow("no file") << QStringList{"-t", "png"}
                                 << "error: no file given (use -i FILE or FILE; see --help)";
        QTest::newRow("-i without file")
            << QStringList{"-t", "png", "-i"} << "error: -i: a file name must follow";
        QTest::newRow("two files")
            << QStringList{"a.png", "b.png"} << "error: b.png: only one file may be given";
        // The message differs from that for two plain files: once -i has named a file, the stray
        // name is the one reported.
        QTest::newRow("file besides -i")
            << QStringList{"-i", f, "b.png"} << "error: b.png: -i names the file already";
        QTest::newRow("option twice")
            << QStringList{"-x", "-x", "-i", f} << "error: -x: given more than once";
    }
    void parsesTheCommandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(describe(parseGrabArguments(args)), expected);
    }

    // Rectangles run from the smaller to the larger coordinate with the far edge left out: 100 to
    // 300 is 200 wide and 100 to 250 is 150 high, whichever end was pressed first.
    void selectionGeometry_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("click");
        QTest::newRow("drag down right")
            << QPoint(100, 100) << QPoint(300, 250) << QRect(100, 100, 200, 150) << false;
        QTest::newRow("drag up left")
            << QPoint(300, 250) << QPoint(100, 100) << QRect(100, 100, 200, 150) << false;
        // Two pixels of movement on both axes still count as a click, and the next row shows that
        // three on a single axis do not. Those two rows hold the threshold in place.
        QTest::newRow("jitter is a click")
            << QPoint(50, 50) << QPoint(52, 48) << QRect(50, 48, 2, 2) << true;
        // A drag may have an empty rectangle: 53 - 50 gives a width of 3, but the height is 0.
        // Being a drag says nothing about having an area.
        QTest::newRow("three pixels is a drag")
            << QPoint(50, 50) << QPoint(53, 50) << QRect(50, 50, 3, 0) << false;
    }
    void selectionGeometry()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, rect);
        QFETCH(bool, click);
        // Without a list of screens there is no edge to widen at, so this is the plain difference
        // of the two points.
        QCOMPARE(dragRect(press, release), rect);
        // Away from the screen's last column and row, the same on a screen.
        QCOMPARE(dragRect(press, release, {QRect(0, 0, 1920, 1080)}), rect);
        QCOMPARE(isClick(press, release), click);
    }

    // The pointer cannot go past the last column or row, so a far edge that is left out would make
    // those pixels unreachable. A drag that touches them gets one pixel more: 1919 - 1800 is 119,
    // and the width becomes 120; 1079 - 900 is 179, and the height becomes 180.
    void dragsTakeTheScreensLastPixel_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("into the lower-right corner")
            << QPoint(1800, 900) << QPoint(1919, 1079) << QRect(1800, 900, 120, 180);
        // The extra pixel depends on where the far corner lies, not on which end was pressed, so
        // starting in the corner gives the same rectangle.
        QTest::newRow("out of the lower-right corner")
            << QPoint(1919, 1079) << QPoint(1800, 900) << QRect(1800, 900, 120, 180);
        // Each axis is widened by itself: the width gains a pixel at column 1919, while the height
        // stays 1000 - 900 = 100.
        QTest::newRow("to the last column only")
            << QPoint(1800, 900) << QPoint(1919, 1000) << QRect(1800, 900, 120, 100);
        QTest::newRow("to the last row only")
            << QPoint(100, 900) << QPoint(300, 1079) << QRect(100, 900, 200, 180);
        // Column 1918 and row 1078 are not the last ones, so the plain differences 118 and 178
        // remain.
        QTest::newRow("one short of the edge")
            << QPoint(1800, 900) << QPoint(1918, 1078) << QRect(1800, 900, 118, 178);
        // The desktop goes on at x = 1920, yet column 1919 still counts as an edge because it is
        // the last of its own screen. The rule looks at single screens, not at the bounds of the
        // whole desktop.
        QTest::newRow("the left screen's last column")
            << QPoint(1800, 100) << QPoint(1919, 200) << QRect(1800, 100, 120, 100);
        QTest::newRow("the right screen's last row")
            << QPoint(2000, 900) << QPoint(2100, 1079) << QRect(2000, 900, 100, 180);
    }
    void dragsTakeTheScreensLastPixel()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, rect);
        QCOMPARE(dragRect(press, release, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1080)}),
                 rect);
    }

    // Going to pixels multiplies by the scale, drops the fraction and adds the screen's origin,
    // which is in pixels already and is not scaled.
    void overlayPixelsFollowTheScale()
    {
        QCOMPARE(toPixel(QPointF(100.6, 50.2), QPoint(1920, 0), 1), QPoint(2020, 50));
        // The scale is applied before the fraction is dropped: 100.6 * 2 = 201.2 gives 201, and
        // 1920 + 201 = 2121. Dropping it first would give 2120.
        QCOMPARE(toPixel(QPointF(100.6, 50.2), QPoint(1920, 0), 2), QPoint(2121, 100));
        // The way back takes the origin off first and then divides: (2020 - 1920) / 2 = 50, and
        // the size 200 by 150 becomes 100 by 75.
        QCOMPARE(toLocal(QRect(2020, 100, 200, 150), QPoint(1920, 0), 2), QRectF(50, 50, 100, 75));
    }

    // The box is 140 by 160 with a gap of 20 to the pointer, as the test below passes them. It
    // normally starts at pointer + 20 on both axes, and each axis flips by itself when the box
    // would leave the screen.
    void boxesStayOnTheScreen_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QRectF>("magnifier");
        const QRectF screen(0, 0, 1920, 1080);
        QTest::newRow("below right of the pointer")
            << QPointF(100, 100) << QRectF(120, 120, 140, 160);
        // 1900 + 20 + 140 is 2060, beyond 1920, so the box goes left of the pointer: 1900 - 20 -
        // 140 = 1740. The vertical place stays as it was.
        QTest::newRow("flips left at the right edge")
            << QPointF(1900, 100) << QRectF(1740, 120, 140, 160);
        // Here only the vertical side flips: 1070 - 20 - 160 = 890.
        QTest::newRow("flips up at the bottom") << QPointF(100, 1070) << QRectF(120, 890, 140, 160);
    }
    void boxesStayOnTheScreen()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QRectF, magnifier);
        QCOMPARE(placeBesidePointer(QSizeF(140, 160), pointer, QRectF(0, 0, 1920, 1080), 20),
                 magnifier);
    }

    // The label is 80 by 20 and keeps a gap of 6 to the top edge of the selection, first above it:
    // 100 - 6 - 20 = 74.
    void sizeLabelSitsAboveOrInside()
    {
        const QRectF screen(0, 0, 1920, 1080);
        QCOMPARE(placeSizeLabel(QSizeF(80, 20), QRectF(100, 100, 200, 150), screen, 6),
                 QRectF(100, 74, 80, 20));
        // Above the selection the label would start at 5 - 26 = -21, off the screen, so it moves
        // inside, to 5 + 6 = 11.
        QCOMPARE(placeSizeLabel(QSizeF(80, 20), QRectF(100, 5, 200, 150), screen, 6),
                 QRectF(100, 11, 80, 20));
        // Starting at the selection's left edge the label would end at 1980, so it is pushed back
        // to 1920 - 80 = 1840.
        QCOMPARE(placeSizeLabel(QSizeF(80, 20), QRectF(1900, 100, 20, 20), screen, 6),
                 QRectF(1840, 74, 80, 20));
    }

    void screenUnderThePoint()
    {
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 3840, 2160)};
        QCOMPARE(screenAt(screens, QPoint(2000, 10)), screens[1]);
        // This point is below the left screen and on neither of the two; a screen is still
        // returned as long as the list has one. Only an empty list gives nullopt.
        QCOMPARE(screenAt(screens, QPoint(100, 1500)), screens[0]);
        QCOMPARE(screenAt({}, QPoint(0, 0)), std::nullopt);
    }

    // The tests ask for desktop 0 as the current one. Expected lists are compared in order, so the
    // rules must also keep the stacking order of the windows that remain.
    void windowListRules_data()
    {
        QTest::addColumn<QList<WindowCandidate>>("candidates");
        QTest::addColumn<bool>("managed");
        QTest::addColumn<QList<WindowInfo>>("expected");
        const QRect r(100, 100, 300, 200);
        // QMargins takes left, top, right, bottom. The window at 100,100 thus grows to 99,80, with
        // a width of 300 + 1 + 1 = 302 and a height of 200 + 20 + 1 = 221.
        const QMargins frame(1, 20, 1, 1);
        QTest::newRow("managed: grown by the frame")
            << QList{candidate(1, r, true, 0, frame)} << true
            << QList{WindowInfo{1, QRect(99, 80, 302, 221)}};
        // Window 1 is on desktop 1 and drops out. Window 2 is on all desktops, and window 3 names
        // none; both count as present on the current one.
        QTest::newRow("managed: other desktop dropped, sticky kept")
            << QList{candidate(1, r, true, 1), candidate(2, r, true, kAllDesktops),
                     candidate(3, r, true)}
            << true << QList{WindowInfo{2, r}, WindowInfo{3, r}};
        QTest::newRow("not viewable dropped")
            << QList{candidate(1, r, false, 0), candidate(2, r, true, 0)} << true
            << QList{WindowInfo{2, r}};
        // With no window manager the frame margins are ignored even when a candidate carries them,
        // so window 2 keeps its bare rectangle.
        QTest::newRow("unmanaged: override-redirect dropped, no frame added")
            << QList{candidate(1, r, true, std::nullopt, frame, true),
                     candidate(2, r, true, std::nullopt, frame)}
            << false << QList{WindowInfo{2, r}};
    }
    void windowListRules()
    {
        QFETCH(QList<WindowCandidate>, candidates);
        QFETCH(bool, managed);
        QFETCH(QList<WindowInfo>, expected);
        QCOMPARE(capturableWindows(candidates, managed, 0), expected);
    }

    // The list runs from the bottom window to the topmost, so where windows overlap the later
    // entry wins. Point 450,450 lies in windows 1 and 2 and yields 2.
    void topmostWindowWinsAndCoversThoseBelow()
    {
        const QList<WindowInfo> stack{{1, QRect(0, 0, 500, 500)},
                                      {2, QRect(400, 400, 300, 300)},
                                      {3, QRect(1000, 0, 100, 100)}};
        QCOMPARE(windowAt(stack, QPoint(450, 450))->id, 2u);
        QCOMPARE(windowAt(stack, QPoint(10, 10))->id, 1u);
        QCOMPARE(windowAt(stack, QPoint(900, 900)), std::nullopt);
        // Window 2 overlaps window 1 from 400,400 on, and a partial overlap is enough to count as
        // covered. Window 3 lies above window 2 but does not touch it.
        QVERIFY(isCovered(stack, stack[0]));
        QVERIFY(!isCovered(stack, stack[1]));
    }

    // An empty override means that the environment decides: the session type first, and when that
    // is empty, which displays can be reached.
    void backendChoice_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("display");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<BackendKind>("expected");
        QTest::newRow("x11 session") << ""
                                     << "x11" << true << false << BackendKind::X11;
        // XWayland offers an X display as well, so the presence of a display alone must not lead
        // to the X11 backend in a Wayland session.
        QTest::newRow("wayland session with XWayland")
            << ""
            << "wayland" << true << true << BackendKind::Portal;
        QTest::newRow("no session type, display") << ""
                                                  << "" << true << false << BackendKind::X11;
        QTest::newRow("no session type, wayland only")
            << ""
            << "" << false << true << BackendKind::Portal;
        QTest::newRow("nothing at all") << ""
                                        << "tty" << false << false << BackendKind::None;
        QTest::newRow("override wins") << "portal"
                                       << "x11" << true << false << BackendKind::Portal;
        QTest::newRow("override none") << "none"
                                       << "x11" << true << false << BackendKind::None;
    }
    void backendChoice()
    {
        QFETCH(QString, override);
        QFETCH(QString, session);
        QFETCH(bool, display);
        QFETCH(bool, wayland);
        QFETCH(BackendKind, expected);
        QCOMPARE(chooseBackend(override, session, display, wayland), expected);
    }

    // Without an override the portal's version decides: from 2 on the portal picks, while version
    // 1 leaves the picking to floatcap.
    void pickerChoice_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<int>("version"); // -1: unreadable
        QTest::addColumn<Picker>("expected");
        QTest::newRow("portal knows interactive") << "" << 2 << Picker::Portal;
        QTest::newRow("newer portal") << "" << 4 << Picker::Portal;
        QTest::newRow("first portal version") << "" << 1 << Picker::Floatcap;
        // An unreadable version is not treated like an old one; the portal is still used.
        QTest::newRow("version unreadable") << "" << -1 << Picker::Portal;
        // The leading blank and the capital letter are deliberate parts of the row: the override
        // is matched without regard to either.
        QTest::newRow("override to floatcap") << " Floatcap" << 2 << Picker::Floatcap;
        QTest::newRow("override to portal") << "portal" << 1 << Picker::Portal;
        // An unknown word is passed over and the version decides, which for version 1 gives the
        // same answer as an empty override.
        QTest::newRow("unknown override") << "slurp" << 1 << Picker::Floatcap;
    }
    void pickerChoice()
    {
        QFETCH(QString, override);
        QFETCH(int, version);
        QFETCH(Picker, expected);
        // The table's int column can hold -1 for "unreadable", but the function takes an optional,
        // so the marker is turned into nullopt here.
        QCOMPARE(choosePicker(override, version < 0 ? std::nullopt : std::optional<uint>(version)),
                 expected);
    }

    // The scale is the picture's size divided by that of the whole layout, and it has to agree on
    // both axes: 2400 / 1600 and 1350 / 900 are both 1.5.
    void screensLaidOnThePortalPicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QList<QRect>>("logical");
        QTest::addColumn<QList<QRect>>("expected");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("one screen, same size")
            << QSize(1920, 1080) << QList<QRect>{{0, 0, 1920, 1080}}
            << QList<QRect>{{0, 0, 1920, 1080}} << 1.0;
        QTest::newRow("one screen at twice the pixels")
            << QSize(3840, 2160) << QList<QRect>{{0, 0, 1920, 1080}}
            << QList<QRect>{{0, 0, 3840, 2160}} << 2.0;
        QTest::newRow("two screens side by side, one lower")
            << QSize(3200, 1080) << QList<QRect>{{0, 0, 1920, 1080}, {1920, 200, 1280, 800}}
            << QList<QRect>{{0, 0, 1920, 1080}, {1920, 200, 1280, 800}} << 1.0;
        // Pictures start at 0,0 whatever the layout does, so the layout's top left corner, here
        // -1280,0, is moved to the origin.
        QTest::newRow("layout away from the origin")
            << QSize(1280, 1024) << QList<QRect>{{-1280, 0, 1280, 1024}}
            << QList<QRect>{{0, 0, 1280, 1024}} << 1.0;
        QTest::newRow("fractional scale") << QSize(2400, 1350) << QList<QRect>{{0, 0, 1600, 900}}
                                          << QList<QRect>{{0, 0, 2400, 1350}} << 1.5;
        // 1000 / 1920 and 1000 / 1080 differ, so the screens cannot be matched to the picture. The
        // whole picture then serves as a single screen at scale 1, as it does with no screens at
        // all.
        QTest::newRow("picture of another shape")
            << QSize(1000, 1000) << QList<QRect>{{0, 0, 1920, 1080}}
            << QList<QRect>{{0, 0, 1000, 1000}} << 1.0;
        QTest::newRow("no screens")
            << QSize(640, 480) << QList<QRect>{} << QList<QRect>{{0, 0, 640, 480}} << 1.0;
    }
    void screensLaidOnThePortalPicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QList<QRect>, logical);
        QFETCH(QList<QRect>, expected);
        QFETCH(qreal, scale);
        QList<ScreenInfo> screens;
        for (const QRect &r : logical)
            screens.append(ScreenInfo{QStringLiteral("S%1").arg(screens.size()), r, 1, 96.0});
        const QList<ScreenInfo> laid = screensOnPicture(picture, screens);
        // QCOMPARE leaves the test on a mismatch, so the loop below does not index past the end of
        // the expected list.
        QCOMPARE(laid.size(), expected.size());
        for (qsizetype i = 0; i < laid.size(); ++i) {
            QCOMPARE(laid[i].rect, expected[i]);
            QCOMPARE(laid[i].scale, scale);
            QVERIFY(QRect(QPoint(0, 0), picture).contains(laid[i].rect));
        }
    }

    // The picture GNOME's portal saved and did not name goes only when it is certainly that.
    void unnamedPortalFile_data()
    {
        QTest::addColumn<QString>("made"); // how Screenshot.png came to be
        QTest::addColumn<bool>("removed");
        QTest::newRow("saved during the request") << "during" << true;
        QTest::newRow("there before the request") << "before" << false;
        QTest::newRow("dated before the request") << "old" << false;
        QTest::newRow("a link to another file") << "link" << false;
        QTest::newRow("a second name of another file") << "hard link" << false;
        QTest::newRow("a folder of that name") << "folder" << false;
        QTest::newRow("another name") << "other name" << false;
    }
    // The steps must stay in this order: files of the "before" kind, the list of names seen, the
    // start time, then the files that appear during the request. Each row breaks one condition for
    // removal, except the first, which meets them.
    void unnamedPortalFile()
    {
        QFETCH(QString, made);
        QFETCH(bool, removed);
        QTemporaryDir root;
        const QString portal = root.filePath(QStringLiteral("portal"));
        QVERIFY(QDir().mkpath(portal));
        const QString path = portal + QStringLiteral("/Screenshot.png");
        const QString elsewhere = root.filePath(QStringLiteral("kept.png"));
        // The file object goes out of scope when the lambda returns, which closes the file, so the
        // content is on disk before anything looks at it.
        const auto write = [](const QString &file) {
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write("png") == 3;
        };
        // The target of both kinds of link. The last check wants it still there in each row,
        // whatever happens to the name in the portal folder.
        QVERIFY(write(elsewhere));
        if (made == QLatin1String("before"))
            QVERIFY(write(path));
        const SeenFiles seen = seenPortalNames({portal});
        const QDateTime requestStart = QDateTime::currentDateTime();
        // The "old" file is also written after the names were listed, so its name counts as new
        // and only its date can keep it from being removed.
        if (made == QLatin1String("during") || made == QLatin1String("old"))
            QVERIFY(write(path));
        if (made == QLatin1String("old")) {
            // The first entry is the access time, which UTIME_OMIT leaves alone; the second sets
            // the modification time far before the request.
            const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        }
        if (made == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, path));
        // Unlike the symbolic link above, a hard link is an ordinary file to look at; it merely
        // shares its content with the other name.
        if (made == QLatin1String("hard link"))
            QVERIFY(::link(QFile::encodeName(elsewhere).constData(),
                           QFile::encodeName(path).constData()) == 0);
        if (made == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        if (made == QLatin1String("other name"))
            QVERIFY(write(portal + QStringLiteral("/Screenshot-1.png")));
        const QStringList gone = removeUnnamedPortalFiles({portal}, requestStart, seen);
        QCOMPARE(gone, removed ? QStringList{path} : QStringList{});
        // exists() follows links, so isSymLink() is asked too, to see a link whose target has
        // gone. In the "other name" row nothing was ever made at this path, so it is absent
        // although nothing was removed.
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(),
                 !removed && made != QLatin1String("other name"));
        QVERIFY(QFileInfo::exists(elsewhere));
    }

    // Only the file the portal made for this request, in a folder it writes to by itself.
    void portalsOwnFile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("madeBefore");
        QTest::addColumn<bool>("symlink");
        QTest::addColumn<bool>("own");
        QTest::newRow("made for the request in a portal folder")
            << "portal" << false << false << true;
        QTest::newRow("there before the request") << "portal" << true << false << false;
        QTest::newRow("a link to another file") << "portal" << false << true << false;
        QTest::newRow("in a folder of the user's choosing") << "other" << false << false << false;
        // The folder has to be the listed one itself; lying somewhere below it is not enough.
        QTest::newRow("in a folder below a portal folder")
            << "portal/below" << false << false << false;
        QTest::newRow("no file at all") << "" << false << false << false;
    }
    void portalsOwnFile()
    {
        QFETCH(QString, where);
        QFETCH(bool, madeBefore);
        QFETCH(bool, symlink);
        QFETCH(bool, own);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("portal/below")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("other")));
        const QString portal = root.filePath(QStringLiteral("portal"));
        const QString path =
            where.isEmpty() ? QString() : root.filePath(where + QStringLiteral("/Screenshot.png"));
        // The file is written now in each row, so its age is set by moving the start of the
        // request instead: 60 seconds ahead makes the file older than the request, and one second
        // back makes it newer.
        const QDateTime requestStart = QDateTime::currentDateTime().addSecs(madeBefore ? 60 : -1);
        if (!path.isEmpty()) {
            // For the link row the content goes to a file in the other folder and the portal
            // folder gets only a link to it, so the path looks right while the file behind it is
            // not the portal's.
            const QString target = symlink ? root.filePath(QStringLiteral("other/a.png")) : path;
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("png");
            file.close();
            if (symlink)
                QVERIFY(QFile::link(target, path));
        }
        // The first folder in the list does not exist. It must neither match nor keep the second
        // one from being considered.
        QCOMPARE(
            isPortalsOwnFile(path, requestStart, {root.filePath(QStringLiteral("none")), portal}),
            own);
    }

    void shadowSurroundsTheWindow_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    // The window's pixels are taken as they are and only the margins follow the scale: at scale 2
    // the left margin is 40, around a window that is still 120 by 80.
    void shadowSurroundsTheWindow()
    {
        QFETCH(qreal, scale);
        QImage window(120, 80, QImage::Format_RGB32);
        window.fill(qRgb(255, 128, 0));
        const QImage out = withDropShadow(window, scale);
        const QMargins m = shadowMargins(scale);
        QCOMPARE(out.size(), window.size().grownBy(m));
        QVERIFY(m.bottom() > m.top()); // it falls below the window
        QCOMPARE(m.left(), int(20 * scale));
        // The window has to come through unchanged at its first pixel and, 119 and 79 further on,
        // at its last, so the shadow neither shifts nor tints it.
        QCOMPARE(out.pixel(m.left(), m.top()), qRgb(255, 128, 0));
        QCOMPARE(out.pixel(m.left() + 119, m.top() + 79), qRgb(255, 128, 0));
        // The shadow must have faded out fully at the corners of the picture, or its edge would
        // show as a visible cut.
        for (const QPoint corner : {QPoint(0, 0), QPoint(out.width() - 1, out.height() - 1)})
            QCOMPARE(qAlpha(out.pixel(corner)), 0);
        // Soft: darker close to the window than further out, below it.
        const int x = out.width() / 2, below = m.top() + 80;
        // Compares the alpha two rows below the window with that halfway down the bottom margin,
        // in the middle column, where the sides have the least influence.
        QVERIFY(qAlpha(out.pixel(x, below + 2)) > qAlpha(out.pixel(x, below + m.bottom() / 2)));
        // The corner is fully transparent, so laying the picture on white must give pure white
        // there.
        QCOMPARE(flattenOnWhite(out).pixel(0, 0), qRgb(255, 255, 255));
    }
};

// Supplies main() with an application object and runs the slots. The include after it is needed
// because a class with Q_OBJECT that is defined in a .cpp file gets its generated code only this
// way.
QTEST_MAIN(TestGrabLogic)
#include "test_grab_logic.moc"
