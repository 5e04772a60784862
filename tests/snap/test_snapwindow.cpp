// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using namespace snaptest;

namespace {
// Without a compositor the screen shows a translucent window's premultiplied colour.
bool shownAt(QRgb shown, QRgb original, double opacity)
{
    // Each channel may differ by 2 from the scaled original, which leaves room for rounding: a red
    // of 200 at opacity 0.5 passes from 98 to 102. Alpha is not compared.
    return qAbs(qRed(shown) - qRed(original) * opacity) <= 2 &&
           qAbs(qGreen(shown) - qGreen(original) * opacity) <= 2 &&
           qAbs(qBlue(shown) - qBlue(original) * opacity) <= 2;
}
} // namespace

// Each test starts its own floatcap process on PNG files and judges it from outside, by window
// properties, screen pixels, clipboard data and the program's log. Where a test foretells the
// position, it places the pointer before starting the program, since a snap opens with its
// lower-right corner there. Results that arrive with a delay are polled up to kPatience; plain
// comparisons follow once a polled one has shown that the state was reached.
class TestSnapWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Written once by initTestCase. brokenFilesOpenNothing_data reads the file back, which works
    // because Qt Test runs initTestCase before the data functions.
    QString picturePath_;
    // The same pixels as the file at picturePath_, kept to compare with the screen and the
    // clipboard.
    QImage picture_;

private Q_SLOTS:
    // Qt Test calls this before every data row, so a row that writes its own opacity or turns
    // copying off does not pass that on to the next one.
    void init() { writeFloatcapSettings({{"trans_value", 100}, {"is_sendclipboard", 1}}); }

    // A failure in here makes Qt Test skip the test functions, so they may rely on the directory
    // and the picture being there.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Tests use this size as literal numbers, in expected rectangles such as 700 - 200, 600 -
        // 100 and in probe points such as 180, 15. Changing it means changing those too.
        picture_ = testPicture(200, 100);
        picturePath_ = dir_.filePath(QStringLiteral("picture.png"));
        QVERIFY(writePng(picture_, picturePath_));
    }

    void opensAtThePointerAboveOnEveryDesktopAndCopies()
    {
        // With text on the clipboard first, the check of the targets below can pass only after the
        // snap has replaced it.
        const ClipboardText held = setClipboardText(QStringLiteral("before"));
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({picturePath_}, {}, SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        const quint64 id = ids.first();

        // Lower-right corner at the pointer: the pointer's pixel is the first past the last
        // column and the last row, as past a dragged region.
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(id), QRect(700 - 200, 600 - 100, 200, 100),
                                  kPatience);
        // 4294967295 is 0xFFFFFFFF, the desktop number by which a window is on all desktops.
        QTRY_VERIFY_WITH_TIMEOUT(
            xprop(id, QStringLiteral("_NET_WM_DESKTOP")).endsWith(QLatin1String("4294967295")),
            kPatience);
        const QString state = xprop(id, QStringLiteral("_NET_WM_STATE"));
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_ABOVE")), qPrintable(state));
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(state));
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")), qPrintable(state));
        // The new snap must also take the keyboard focus, without a click.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), id, kPatience);

        // Waiting for the full list of targets comes first, because the two reads after it are
        // made once and not repeated.
        QTRY_COMPARE_WITH_TIMEOUT(dataTargets(), kCopyTargets, kPatience);
        QCOMPARE(magickDecodeData(clipboardData(QStringLiteral("image/png"))), picture_);
        QCOMPARE(magickDecodeData(clipboardData(QStringLiteral("image/tiff"))), picture_);
    }

    void closeButtonShowsUnderThePointerAndClosesOneSnap()
    {
        // Both snaps show the same file, so only their window ids and positions tell them apart.
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({picturePath_, picturePath_}, {}, SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(2);
        QCOMPARE(ids.size(), 2);
        QVERIFY(ids[0] != ids[1]);
        const quint64 top = ids[1];
        const QPoint origin = windowGeometry(top).topLeft();
        const QPoint buttonCentre = closeButtonCentre(origin);

        // A point well inside the snap and away from the button: the pointer anywhere over the
        // picture is enough to show it.
        QVERIFY(pointerTo(origin.x() + 100, origin.y() + 50));
        QTRY_VERIFY_WITH_TIMEOUT(closeButtonShown(origin), kPatience);
        // 400, 300 from the origin is outside a snap of 200 x 100. The button is gone once the
        // picture's own pixel shows at its centre, which lies 12, 17 into the snap.
        QVERIFY(pointerTo(origin.x() + 400, origin.y() + 300));
        QTRY_COMPARE_WITH_TIMEOUT(grabRoot().pixel(buttonCentre), picture_.pixel(12, 17),
                                  kPatience);

        QVERIFY(pointerTo(origin.x() + 100, origin.y() + 50));
        // The button has to stay while the pointer moves from the picture onto it, or the click
        // would have nothing to hit.
        QVERIFY(pointerTo(buttonCentre.x(), buttonCentre.y()));
        QTRY_VERIFY_WITH_TIMEOUT(closeButtonShown(origin), kPatience);
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(top), kPatience);
        // Closing one snap must leave the other one mapped and the process that serves both
        // running.
        QVERIFY(isMapped(ids[0]));
        QVERIFY(snaps.program().isRunning());
    }

    void transparentMarginIsLeftOutWithoutACompositor()
    {
        // A window's capture: a transparent margin, a half-transparent shadow, the window.
        QImage capture(300, 200, QImage::Format_ARGB32);
        // A QImage made from a size and a format has undefined pixels until it is filled.
        capture.fill(Qt::transparent);
        // The shadow covers x 10 to 289 and y 10 to 189, which leaves a clear margin of 10 pixels
        // on every side. The window's picture then overwrites the shadow from 30, 25 on.
        for (int y = 10; y < 190; ++y)
            for (int x = 10; x < 290; ++x)
                capture.setPixel(x, y, qRgba(0, 0, 0, 90));
        const QImage window = testPicture(240, 140);
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 240; ++x)
                capture.setPixel(30 + x, 25 + y, window.pixel(x, y));
        const QString path = dir_.filePath(QStringLiteral("window.png"));
        QVERIFY(writePng(capture, path));
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({path}, {}, SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        // The snap is the window alone, its lower-right corner at the pointer as ever.
        const QRect shown(700 - 240, 600 - 140, 240, 140);
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(ids.first()), shown, kPatience);
        // Away from the snap, so that neither the close button nor anything else shown under the
        // pointer spoils the comparison of the whole area.
        QVERIFY(pointerTo(100, 900));
        // Both sides are brought to one format because QImage's equality also compares formats,
        // and alpha has no meaning on the screen.
        QTRY_COMPARE_WITH_TIMEOUT(grabRoot().copy(shown).convertToFormat(QImage::Format_RGB32),
                                  window.convertToFormat(QImage::Format_RGB32), kPatience);
        // What is copied is the whole capture, margin and shadow too.
        QTRY_COMPARE_WITH_TIMEOUT(magickDecodeData(clipboardData(QStringLiteral("image/png"))),
                                  capture, kPatience);
    }

    // The first snap opens at 500, 500 and each further one 24 pixels to the right and down, at
    // 524, 524 and 548, 548.
    void filesOpenedAtOnceCascadeAndSayOpen()
    {
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({picturePath_, picturePath_, picturePath_}, kDebugMessages,
                          SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(3);
        QCOMPARE(ids.size(), 3);
        QList<QPoint> origins;
        for (quint64 id : ids)
            origins << windowGeometry(id).topLeft();
        // Sorting by x frees the comparison from the order in which the ids are listed. No two
        // expected origins share an x.
        std::sort(origins.begin(), origins.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
        const QPoint first(700 - 200, 600 - 100);
        QCOMPARE(origins, (QList<QPoint>{first, first + QPoint(24, 24), first + QPoint(48, 48)}));
        // The picture came from a file, not a capture.
        QVERIFY(snaps.program().waitForLog(QStringLiteral("message 'Open & Copy'")));
        // Checked only after the wait above, when an opening message is known to be in the log;
        // before that its absence would prove nothing.
        QVERIFY(!snaps.program().log().contains(QStringLiteral("message 'Capture")));
    }

    // Each origin is the pointer less the picture's size, moved back onto the screen where needed:
    // pointer 100, 700 less 400 x 300 gives -300, 400, which becomes 0, 400.
    void opensInsideTheScreen_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("origin"); // on the 1920 x 1080 screen
        QTest::newRow("whole screen, pointer at x 1000")
            << QSize(1920, 1080) << QPoint(1000, 500) << QPoint(0, 0);
        QTest::newRow("a window's capture near the left edge")
            << QSize(400, 300) << QPoint(100, 700) << QPoint(0, 400);
        QTest::newRow("near the top") << QSize(400, 300) << QPoint(700, 100) << QPoint(300, 0);
        QTest::newRow("lower-right corner at the pointer")
            << QSize(400, 300) << QPoint(1000, 800) << QPoint(600, 500);
        // Plain subtraction would give 1799, 899. The row expects 1800, 900, where the snap ends
        // flush with the screen's right and bottom edges.
        QTest::newRow("at the screen's lower-right corner")
            << QSize(120, 180) << QPoint(1919, 1079) << QPoint(1800, 900);
        QTest::newRow("larger than the screen: its top-left corner shows")
            << QSize(2000, 1200) << QPoint(1000, 500) << QPoint(0, 0);
    }
    void opensInsideTheScreen()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, origin);
        const QString path = dir_.filePath(QStringLiteral("placed.png"));
        QVERIFY(writePng(testPicture(picture.width(), picture.height()), path));
        QVERIFY(pointerTo(pointer.x(), pointer.y()));
        SnapProgram snaps({path}, {}, SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        // The size is compared as well, so the picture of 2000 x 1200 must keep its full size and
        // run off the screen rather than shrink.
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(ids.first()), QRect(origin, picture), kPatience);
    }

    // Hover and press scale the resting opacity by 0.9 and 0.4: a trans_value of 50 rests at 0.5,
    // hovers at 0.5 * 0.9 = 0.45 and is pressed at 0.5 * 0.4 = 0.2.
    void pointerDimsTheSnap_data()
    {
        QTest::addColumn<int>("transValue");
        QTest::addColumn<double>("hover");
        QTest::addColumn<double>("press");
        QTest::addColumn<double>("rest");
        QTest::newRow("full opacity") << 100 << 0.9 << 0.4 << 1.0;
        QTest::newRow("trans_value 50") << 50 << 0.45 << 0.2 << 0.5;
    }
    void pointerDimsTheSnap()
    {
        QFETCH(int, transValue);
        QFETCH(double, hover);
        QFETCH(double, press);
        QFETCH(double, rest);
        // Replaces the opacity that init() wrote, before the program starts.
        writeFloatcapSettings({{"trans_value", transValue}});
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({picturePath_}, {}, SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        const quint64 id = ids.first();
        const QPoint origin = windowGeometry(id).topLeft();
        // Clear of the buttons at the top corners.
        const QPoint probe(160, 15);
        const QRgb original = picture_.pixel(probe);
        // Without a compositor nothing shows through: the picture is shown as it is, never
        // darkened, while the window asks for the opacity a compositor would give it.
        const auto shows = [&](double opacity) {
            // The property is a 32-bit number whose maximum means opaque. The last word of xprop's
            // line is that number, so 2147483647 comes out as about 0.5.
            const double asked = xprop(id, QStringLiteral("_NET_WM_WINDOW_OPACITY"))
                                     .section(QLatin1Char(' '), -1)
                                     .toDouble() /
                                 0xffffffffu;
            // A window without the property counts as opaque, and xprop then prints no equals
            // sign. The division above would yield 0 in that case, so absence is accepted
            // separately, and only where 1.0 is expected.
            const bool none =
                opacity == 1.0 &&
                !xprop(id, QStringLiteral("_NET_WM_WINDOW_OPACITY")).contains(QLatin1Char('='));
            return (none || qAbs(asked - opacity) < 0.005) &&
                   shownAt(grabRoot().pixel(origin + probe), original, 1.0);
        };
        // The pointer at 700, 600 is the first pixel outside the snap, so the snap starts at its
        // resting opacity.
        QTRY_VERIFY_WITH_TIMEOUT(shows(rest), kPatience);
        QVERIFY(pointerTo(origin.x() + 150, origin.y() + 20));
        QTRY_VERIFY_WITH_TIMEOUT(shows(hover), kPatience);
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(shows(press), kPatience);
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        // Releasing the button brings back the resting opacity, not the hover one, although the
        // pointer is still over the snap. It has to leave and come in again before the snap dims.
        QTRY_VERIFY_WITH_TIMEOUT(shows(rest), kPatience);
        QVERIFY(pointerTo(origin.x() + 400, origin.y() + 300));
        QTRY_VERIFY_WITH_TIMEOUT(shows(rest), kPatience);
        QVERIFY(pointerTo(origin.x() + 150, origin.y() + 20));
        QTRY_VERIFY_WITH_TIMEOUT(shows(hover), kPatience);
    }

    void openingWithoutCopyLeavesTheClipboard()
    {
        writeFloatcapSettings({{"is_sendclipboard", 0}});
        const ClipboardText held = setClipboardText(QStringLiteral("kept"));
        SnapProgram snaps({picturePath_}, {}, SnapProgram::Kind::Floatcap);
        QCOMPARE(snaps.waitForSnaps(1).size(), 1);
        // floatcap has done all it does on opening: a copy would have been made by now.
        QVERIFY(floatcapAnswers());
        // Compared once on purpose: polling would succeed at once on the old text and could not
        // show that no copy came later.
        QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), QByteArray("kept"));
    }

    // The points are offsets from the press point, not from each other, so only the last one
    // decides where the snap ends: there and back finishes at -50, -20. An empty path is a click
    // that must move nothing.
    void draggingMovesTheSnap_data()
    {
        QTest::addColumn<QList<QPoint>>("path"); // pointer positions from the press point
        QTest::addColumn<bool>("paced");         // at a hand's pace, or all in one burst
        QList<QPoint> slow;
        for (int step = 1; step <= 10; ++step)
            slow << QPoint(15 * step, 8 * step);
        QTest::newRow("slow drag") << slow << true;
        QTest::newRow("flick in two moves") << QList<QPoint>{{250, 150}, {500, 300}} << false;
        QTest::newRow("flick in one move") << QList<QPoint>{{100, 50}} << false;
        QTest::newRow("flick up and left") << QList<QPoint>{{-200, -150}, {-400, -300}} << false;
        QTest::newRow("flick there and back")
            << QList<QPoint>{{600, 100}, {300, 40}, {-50, -20}} << false;
        QTest::newRow("one pixel") << QList<QPoint>{{1, 0}} << true;
        QTest::newRow("press and release in place") << QList<QPoint>{} << false;
    }
    void draggingMovesTheSnap()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(bool, paced);
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({picturePath_}, {}, SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        const QRect before = windowGeometry(ids.first());
        // Low enough in the snap to miss the buttons in its top corners, so the press starts a
        // drag.
        const QPoint press = before.topLeft() + QPoint(100, 60);
        // Turns an offset into xdotool arguments with absolute coordinates. With the press at 600,
        // 560, the offset 250, 150 becomes mousemove 850 710.
        const auto to = [&](QPoint offset) {
            return QStringList{QStringLiteral("mousemove"), QString::number(press.x() + offset.x()),
                               QString::number(press.y() + offset.y())};
        };
        QVERIFY(pointerTo(press.x(), press.y()));
        // Paced rows run xdotool once per step with 20 ms between, so the program can follow each
        // move. The others chain press, moves and release in one call, so the release may arrive
        // before the snap has caught up.
        if (paced) {
            QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
            for (QPoint offset : path) {
                QVERIFY(xdotool(to(offset)));
                QTest::qWait(20);
            }
            QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        } else {
            QStringList burst{QStringLiteral("mousedown"), QStringLiteral("1")};
            for (QPoint offset : path)
                burst += to(offset);
            burst += QStringList{QStringLiteral("mouseup"), QStringLiteral("1")};
            QVERIFY(xdotool(burst));
        }
        const QPoint moved = path.isEmpty() ? QPoint() : path.last();
        const QRect expected = before.translated(moved);
        // The size must match exactly, while the position may be off by one pixel in one
        // direction.
        const auto near = [&] {
            const QRect now = windowGeometry(ids.first());
            return now.size() == expected.size() &&
                   (now.topLeft() - expected.topLeft()).manhattanLength() <= 1;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(near(),
                                  qPrintable(QStringLiteral("at %1,%2, expected %3,%4")
                                                 .arg(windowGeometry(ids.first()).x())
                                                 .arg(windowGeometry(ids.first()).y())
                                                 .arg(expected.x())
                                                 .arg(expected.y())),
                                  kPatience);
        // The picture itself is where the pointer took it, and nothing moved it on meanwhile.
        const QPoint probe = expected.topLeft() + QPoint(180, 15);
        // With the pointer off the snap, the pixel is compared without the changes that hovering
        // brings.
        QVERIFY(pointerTo(expected.x() + 400, expected.y() + 300));
        QTRY_VERIFY_WITH_TIMEOUT(shownAt(grabRoot().pixel(probe), picture_.pixel(180, 15), 1.0),
                                 kPatience);
        // Checked a second time after the pointer has moved on, so a snap that still followed it
        // would fail here.
        QVERIFY(near());
    }

    // A snap taller than the screen shows its message where the screen shows the snap.
    void messageOfATallSnapIsOnScreen()
    {
        // Taller than the 1080 rows of the screen, and a light grey of 220, so the message's dark
        // background is easy to tell from the picture.
        QImage tall(300, 1600, QImage::Format_RGB32);
        tall.fill(qRgb(220, 220, 220));
        const QString path = dir_.filePath(QStringLiteral("tall.png"));
        QVERIFY(writePng(tall, path));
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({path}, {}, SnapProgram::Kind::Floatcap);
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        const QRect frame = windowGeometry(ids.first());
        const QRect screen(0, 0, 1920, 1080);
        // Guards the premise: if the snap fitted, the probe below would say nothing about tall
        // ones.
        QVERIFY2(frame.bottom() > screen.bottom(), "the snap fits on the screen");
        // "Capture & Copy" on its dark background, just above the screen's lower edge.
        const QPoint probe(frame.left() + 30, screen.bottom() - 24 - 12);
        // The picture itself has a grey value of 220, so a value below 120 can only come from
        // something drawn over it.
        QVERIFY(waitUntil([&] { return qGray(grabRoot().pixel(probe)) < 120; }));
    }

    void brokenFilesOpenNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QFile good(picturePath_);
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray png = good.readAll();
        // Half of a good file keeps a valid PNG start, so the damage shows only when the image
        // data runs out.
        QTest::newRow("truncated png") << "truncated.png" << png.left(png.size() / 2);
        QTest::newRow("zero bytes") << "empty.png" << QByteArray();
        QTest::newRow("garbage named png") << "garbage.png" << QByteArray(5000, 'x');
        // The content is not used here; the name's prefix makes the test create a directory
        // instead of a file.
        QTest::newRow("a directory") << "folder.png" << QByteArray();
    }
    void brokenFilesOpenNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = dir_.filePath(name);
        if (name.startsWith(QLatin1String("folder"))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            // Closing flushes the bytes to disk before the program reads them.
            file.close();
        }
        // The bad path comes first and a good one follows, so the test also shows that a failure
        // does not stop the remaining files from opening.
        SnapProgram snaps({path, picturePath_}, {}, SnapProgram::Kind::Floatcap);
        QCOMPARE(snaps.waitForSnaps(1).size(), 1);
        QVERIFY2(snaps.program().waitForLog(QStringLiteral("cannot open image '%1': ").arg(path)),
                 qPrintable(snaps.program().log()));
        // Counted again after the error is logged, when the bad file has been dealt with and still
        // has no window.
        QCOMPARE(snaps.ids().size(), 1);
        QVERIFY(snaps.program().isRunning());
    }
};

QTEST_MAIN(TestSnapWindow)
#include "test_snapwindow.moc"
