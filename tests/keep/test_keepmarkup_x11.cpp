// SPDX-License-Identifier: GPL-3.0-or-later
// A marked-up snap across a kill -9 and a new start of the real floatcap: its shapes come back
// editable, and the state folder never holds the pixels a mosaic hid.
#include <testsupport/desktop.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

// Drives the real program with synthetic mouse and key input, then checks its state folder, the
// screen and the clipboard. The helpers above the test class poll or inject input, and two pixel
// tests judge every image: one looks for the red pen stroke, the other for original noise inside
// the mosaic. The single test draws both shapes, waits until they are on disk, kills the process,
// starts it again without a picture and edits what returns. Coordinates in the constants are
// relative to the picture, so the test adds the window's origin before using them on screen.
constexpr QSize kPicture(400, 300);
// The blocks of 12 a mosaic drawn from (200, 100) to (300, 200) covers.
const QRect kCovered(192, 96, 108, 108);
// Ten by ten pixels around (100, 55), the midpoint of the pen drag from (50, 50) to (150, 60). It
// lies clear of the mosaic, so the two pixel tests don't affect each other.
const QRect kStroke(95, 50, 10, 10);

QImage noise()
{
    QImage image(kPicture, QImage::Format_RGB32);
    // The fixed seed gives the same picture on each run, so the colour comparisons can't pass one
    // time and fail the next.
    QRandomGenerator random(5);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000 | random.generate());
    return image;
}

bool reddish(QRgb c)
{
    // The pen colour #e51c23 is (229, 28, 35) and passes. About 1.6% of random colours pass as
    // well, which is why callers count pixels instead of trusting one.
    return qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 60;
}

bool strokeShown(const QImage &image)
{
    int n = 0;
    for (int y = kStroke.top(); y <= kStroke.bottom(); ++y)
        for (int x = kStroke.left(); x <= kStroke.right(); ++x)
            n += reddish(image.pixel(x, y)) ? 1 : 0;
    return n > 10;
}

// Whether any pixel of the covered area is one the picture has there.
bool showsHidden(const QImage &image, const QImage &picture)
{
    // Colours are gathered from the whole area and compared without regard to position, so an
    // original pixel that was merely shifted is found too. Forcing alpha to opaque on both sides
    // keeps differing image formats from hiding a match.
    QSet<QRgb> originals;
    for (int y = kCovered.top(); y <= kCovered.bottom(); ++y)
        for (int x = kCovered.left(); x <= kCovered.right(); ++x)
            originals.insert(picture.pixel(x, y) | 0xff000000);
    for (int y = kCovered.top(); y <= kCovered.bottom(); ++y)
        for (int x = kCovered.left(); x <= kCovered.right(); ++x)
            if (originals.contains(image.pixel(x, y) | 0xff000000))
                return true;
    return false;
}

// Returns the first line's "snap" object, or an empty object when the file can't be opened or has
// no such line. A line that doesn't parse becomes an empty object and is skipped, so this can be
// polled while the program is writing.
QJsonObject keptSnap()
{
    QFile file(floatcapStateFolder() + QStringLiteral("state.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value(QStringLiteral("snap")).isObject())
            return object.value(QStringLiteral("snap")).toObject();
    }
    return {};
}

std::unique_ptr<Program> startFloatcap(const QStringList &args = {})
{
    // The logging rule turns on floatcap's debug categories, since the test waits on log lines to
    // know when a step has finished.
    return std::make_unique<Program>(
        builtProgram(QStringLiteral("floatcap")), args,
        QStringList{QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
}

quint64 waitForSnap()
{
    quint64 id = 0;
    waitUntil([&] {
        const QList<quint64> snaps = snapWindows();
        // Anything but exactly one snap window counts as none, so 0 means failure to the caller.
        id = snaps.size() == 1 ? snaps.first() : 0;
        return id != 0 && !windowGeometry(id).isEmpty();
    });
    return id;
}

bool drag(QPoint from, QPoint to)
{
    bool ok =
        xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                 QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 10; ++i) {
        // Multiplying before dividing keeps the fraction: for the pen drag, step 5 gives (50, 50)
        // + (500, 50) / 10 = (100, 55).
        const QPoint at = from + (to - from) * i / 10;
        ok = ok && xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                            QString::number(at.y())});
    }
    return ok && xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool activate(quint64 id)
{
    return xdotool(
               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(id)}) &&
           waitUntil([id] { return activeWindow() == id; });
}

bool key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

} // namespace

class TestKeepMarkupX11 : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    void markupComesBackAfterAKill()
    {
        // Must come before the start: a snap left from an earlier run would break the one-window
        // rule in waitForSnap and could be the first one keptSnap finds.
        forgetFloatcapState();
        // The pixel tests depend on these values: the pen is the tool for the first drag, and its
        // colour and width must satisfy reddish and strokeShown.
        writeFloatcapSettings({{"restore_snaps", 1},
                               {"is_sendclipboard", 0},
                               {"markup_tool", "pen"},
                               {"markup_colour", "#e51c23"},
                               {"markup_width", 4}});
        const QImage picture = noise();
        const QString path = dir_.filePath(QStringLiteral("noise.png"));
        QVERIFY(writePng(picture, path));
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("700"), QStringLiteral("600")}));
        auto app = startFloatcap({path});
        quint64 id = waitForSnap();
        QVERIFY2(id, qPrintable(app->log()));
        QPoint origin = windowGeometry(id).topLeft();
        QVERIFY(activate(id));
        QVERIFY(key(QStringLiteral("ctrl+e")));
        QVERIFY(app->waitForLog(QStringLiteral("markup on")));
        QVERIFY(drag(origin + QPoint(50, 50), origin + QPoint(150, 60)));
        QVERIFY(key(QStringLiteral("m")));
        // With blocks of 12, x from 200 to 300 widens to 192 to 300 and y from 100 to 200 widens
        // to 96 to 204, which is kCovered.
        QVERIFY(drag(origin + QPoint(200, 100), origin + QPoint(300, 200)));
        // Kept as two shapes beside a picture that is covered already.
        QVERIFY(waitUntil(
            [] { return keptSnap().value(QStringLiteral("markup")).toArray().size() == 2; }));
        const QString keptPicture = floatcapStateFolder() + QStringLiteral("pictures/") +
                                    keptSnap().value(QStringLiteral("picture")).toString();
        const QImage kept = magickDecode(keptPicture);
        // The size is checked first because the pixel tests read fixed coordinates.
        QCOMPARE(kept.size(), kPicture);
        QVERIFY(!showsHidden(kept, picture));
        // The stroke must live only in the markup list. Were it painted into the kept picture,
        // deleting the shape later could not bring the noise back.
        QVERIFY(!strokeShown(kept));

        // SIGKILL can't be caught, so nothing can be saved on the way out and the restart has only
        // what was already on disk.
        QVERIFY(run(QStringLiteral("kill"), {QStringLiteral("-KILL"), QString::number(app->pid())})
                    .exitCode == 0);
        // Waits for the old window to go as well as the process, so that waitForSnap can't pick up
        // the dead program's window.
        QVERIFY(waitUntil([&] { return !app->isRunning() && snapWindows().isEmpty(); }));
        // No picture is passed this time, so the snap has to come from the kept state.
        app = startFloatcap();
        QVERIFY(app->waitForLog(QStringLiteral("restored 1 snaps")));
        id = waitForSnap();
        QVERIFY2(id, qPrintable(app->log()));
        origin = windowGeometry(id).topLeft();
        // Takes a fresh grab of the screen on each call and reads origin by reference, so it must
        // be used after origin is set for the new window.
        const auto shown = [&] { return grabRoot().copy(QRect(origin, kPicture)); };
        QVERIFY(waitUntil([&] { return strokeShown(shown()) && !showsHidden(shown(), picture); }));

        // The stroke is a shape still: picked, it goes, and comes back on undo. The keys go to
        // the snap, whatever window of floatcap's the start put in front.
        QVERIFY(activate(id));
        QVERIFY(key(QStringLiteral("ctrl+e")));
        QVERIFY(app->waitForLog(QStringLiteral("markup on")));
        QVERIFY(key(QStringLiteral("v")));
        // (100, 55) is the middle of the stroke, so the click lands on the line itself.
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(origin.x() + 100),
                         QString::number(origin.y() + 55), QStringLiteral("click"),
                         QStringLiteral("1")}));
        QVERIFY(key(QStringLiteral("Delete")));
        QVERIFY(waitUntil([&] { return !strokeShown(shown()); }));
        QVERIFY(key(QStringLiteral("ctrl+z")));
        QVERIFY(waitUntil([&] { return strokeShown(shown()); }));
        // What is copied has the stroke and no pixel the mosaic hid.
        QVERIFY(key(QStringLiteral("ctrl+c")));
        // Waits for both the log message and the offered PNG before reading the clipboard, as the
        // copy happens in another process.
        QVERIFY(waitUntil([&] {
            return app->log().contains(QStringLiteral("message 'Copy'")) &&
                   clipboardTargets().contains(QStringLiteral("image/png"));
        }));
        const QImage copied = magickDecodeData(clipboardData(QStringLiteral("image/png")));
        QCOMPARE(copied.size(), kPicture);
        QVERIFY(strokeShown(copied));
        QVERIFY(!showsHidden(copied, picture));
        app->terminate();
    }
};

QTEST_MAIN(TestKeepMarkupX11)
#include "test_keepmarkup_x11.moc"
