// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a snap's picture out into another program, from real input under openbox onto a
// real program that takes drops: Ctrl+drag on the picture or a drag from the handle at its
// top-right corner drops a PNG file and the PNG itself, the snap stays, and Escape cancels.
#include "snapsession.h"

#include <snap/markuppainter.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <unistd.h>

using namespace testsupport;
using namespace snaptest;

namespace {

bool nearlyWhite(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program that takes drops, beside the snap; it keeps what it got in `folder`.
struct Target
{
    explicit Target(const QString &folder)
        : program(builtProgram(QStringLiteral("drop-target")),
                  {folder, QStringLiteral("1100"), QStringLiteral("300")})
    {
        if (!program.waitForLog(QStringLiteral("drop target window "), kPatience))
            return;
        static const QRegularExpression line(QStringLiteral("drop target window (\\d+)"));
        const quint64 id = line.match(program.log()).captured(1).toULongLong();
        waitUntil([&] { return !windowGeometry(id).isEmpty(); }, kPatience);
        frame = windowGeometry(id);
    }
    Program program;
    QRect frame;
};

} // namespace

class TestSnapDragOut : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QImage picture_;

    struct Opened
    {
        std::unique_ptr<SnapProgram> snaps;
        quint64 id = 0;
        QRect geometry;
    };

    Opened open(const QString &path)
    {
        Opened o;
        pointerTo(700, 600);
        o.snaps = std::make_unique<SnapProgram>(QStringList{path}, kDebugMessages);
        const QList<quint64> ids = o.snaps->waitForSnaps(1, kPatience);
        if (!ids.isEmpty()) {
            o.id = ids.first();
            o.geometry = windowGeometry(o.id);
        }
        return o;
    }

    // The close button: 15 x 15, its lower-left corner 5 from the left and 25 below the top.
    static QPoint closeButtonCentre(const Opened &o)
    {
        return o.geometry.topLeft() + QPoint(5 + 7, 25 - 15 + 7);
    }

    // The picture file of each kind, and the picture a snap shows of it.
    QString file(const QString &kind, QImage *shown)
    {
        const bool palette = kind == QLatin1String("palette png");
        const QString path = dir_.filePath(palette ? QStringLiteral("palette.png")
                                                   : QStringLiteral("picture.") + kind);
        if (!QFile::exists(path)) {
            if (kind == QLatin1String("jpeg"))
                picture_.save(path, "JPEG", 90);
            else
                writePng(picture_, path);
            // A PNG unlike a screenshot's, which the general reader opens.
            if (palette)
                run(QStringLiteral("convert"),
                    {path, QStringLiteral("-colors"), QStringLiteral("200"),
                     QStringLiteral("-define"), QStringLiteral("png:exclude-chunk=all"),
                     QStringLiteral("PNG8:") + path});
        }
        *shown = QImage(path).convertToFormat(QImage::Format_ARGB32);
        return path;
    }

    // Presses where `start` says, takes the pointer to the target's middle in `steps` moves
    // and waits until the target takes the drag.
    bool dragOnto(const Opened &o, Target &target, const QString &start, int steps, bool paced)
    {
        QPoint press = o.geometry.topLeft() + QPoint(100, 60);
        if (start == QLatin1String("handle")) {
            // The handle: 15 x 15, 5 from the right, 10 below the top; shown while hovered.
            press = o.geometry.topLeft() + QPoint(o.geometry.width() - 20 + 7, 10 + 7);
            pointerTo(o.geometry.center().x(), o.geometry.center().y());
            pointerTo(press.x(), press.y());
            if (!waitUntil([&] { return nearlyWhite(grabRoot().pixel(press)); }, kPatience))
                return false;
        } else {
            pointerTo(press.x(), press.y());
            if (!xdo(QStringLiteral("keydown ctrl")))
                return false;
        }
        const QPoint end = target.frame.center();
        QStringList burst{QStringLiteral("mousedown"), QStringLiteral("1")};
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = press + (end - press) * i / steps;
            burst +=
                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
            if (paced) {
                if (!xdotool(burst))
                    return false;
                burst.clear();
                QTest::qWait(15);
            }
        }
        if (!burst.isEmpty() && !xdotool(burst))
            return false;
        // As a user does, the button goes up once the target shows it takes the drop.
        return target.program.waitForLog(QStringLiteral("drag entered"), kPatience) &&
               settleOn(target, end, end - press);
    }

    // The target takes the drag before it answers the snap, and a release ahead of that
    // answer cancels the drag. The snap sends no new position until it has the answer, so
    // the hand settles a pixel at a time past the end of its way until the target hears of
    // a point there.
    static bool settleOn(Target &target, QPoint end, QPoint way)
    {
        static const QRegularExpression line(QStringLiteral("drag at (-?\\d+),(-?\\d+)"));
        const QPoint step((way.x() > 0) - (way.x() < 0), (way.y() > 0) - (way.y() < 0));
        int past = 0;
        return waitUntil(
            [&] {
                for (auto it = line.globalMatch(target.program.log()); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    const QPoint at(m.captured(1).toInt(), m.captured(2).toInt());
                    if (QPoint::dotProduct(at - end, step) > 0)
                        return true;
                }
                past = past % 8 + 1;
                const QPoint to = end + step * past;
                xdo(QStringLiteral("mousemove %1 %2").arg(to.x()).arg(to.y()));
                return false;
            },
            kPatience);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        picture_ = testPicture(200, 100);
        writeFloatcapSettings({{"is_sendclipboard", 0}});
    }

    void dropGivesTheFileAndThePicture_data()
    {
        QTest::addColumn<QString>("kind");  // of the picture file
        QTest::addColumn<QString>("start"); // ctrl: Ctrl+drag on the picture; handle
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("paced");
        QTest::newRow("png, Ctrl, at a hand's pace") << "png"
                                                     << "ctrl" << 12 << true;
        QTest::newRow("png, Ctrl, flick") << "png"
                                          << "ctrl" << 2 << false;
        QTest::newRow("jpeg, Ctrl, flick") << "jpeg"
                                           << "ctrl" << 3 << false;
        QTest::newRow("palette png, Ctrl, flick") << "palette png"
                                                  << "ctrl" << 3 << false;
        QTest::newRow("png, handle, flick") << "png"
                                            << "handle" << 3 << false;
        QTest::newRow("jpeg, handle, at a hand's pace") << "jpeg"
                                                        << "handle" << 12 << true;
    }
    void dropGivesTheFileAndThePicture()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(int, steps);
        QFETCH(bool, paced);
        QImage shown;
        const QString path = file(kind, &shown);
        Opened o = open(path);
        QVERIFY(o.id);
        QStringList dropped; // the file of each drop
        // Twice: a file written for the drag is written once.
        for (int round = 0; round < 2; ++round) {
            QTemporaryDir received;
            Target target(received.path());
            QVERIFY(target.frame.isValid());
            QVERIFY2(dragOnto(o, target, start, steps, paced),
                     qPrintable(target.program.log() + o.snaps->program().log()));
            QVERIFY(xdo(QStringLiteral("mouseup 1 keyup ctrl")));
            QVERIFY2(target.program.waitForLog(QStringLiteral("dropped"), kPatience),
                     qPrintable(target.program.log() + o.snaps->program().log()));
            QVERIFY(waitUntil(
                [&] {
                    return o.snaps->program().countLog(QStringLiteral("picture dragged out")) ==
                           round + 1;
                },
                kPatience));

            const QStringList uris =
                QString::fromUtf8(contents(received.filePath(QStringLiteral("uri-list"))))
                    .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
            QVERIFY2(uris.size() == 1, qPrintable(target.program.log()));
            const QUrl url(uris.first());
            QVERIFY2(url.isLocalFile(), qPrintable(uris.first()));
            const QString local = url.toLocalFile();
            QCOMPARE(magickFormat(local), QStringLiteral("PNG"));
            QCOMPARE(magickDecode(local).convertToFormat(QImage::Format_ARGB32), shown);
            // image/png is that file's very bytes; a PNG snap offers its own file.
            const QByteArray png = contents(received.filePath(QStringLiteral("image.png")));
            QCOMPARE(png, contents(local));
            if (kind.endsWith(QLatin1String("png"))) {
                QCOMPARE(local, QFileInfo(path).absoluteFilePath());
                QCOMPARE(png, contents(path));
            } else {
                // A copy beside the captures, named as the picture: what a file manager keeps.
                QVERIFY(local != path);
                // An earlier snap's copy keeps its name; this one is numbered beside it.
                QVERIFY2(QRegularExpression(QStringLiteral("^picture(-\\d+)?\\.png$"))
                             .match(QFileInfo(local).fileName())
                             .hasMatch(),
                         qPrintable(local));
            }
            dropped << local;
            // The pointer has left the snap: its buttons are hidden again.
            QTRY_COMPARE_WITH_TIMEOUT(grabRoot().pixel(closeButtonCentre(o)), shown.pixel(12, 17),
                                      kPatience);
        }
        QCOMPARE(dropped.at(1), dropped.at(0));
        // The snap stayed where it was, on screen.
        QCOMPARE(windowGeometry(o.id), o.geometry);
        QVERIFY(isMapped(o.id));
    }

    // The press decides: Ctrl pressed once a plain drag is under way leaves it a move, the
    // snap going with the pointer over the target, which hears of no drag.
    void ctrlDuringAMoveKeepsItAMove_data()
    {
        QTest::addColumn<int>("ctrlAfter"); // steps of the way
        QTest::newRow("Ctrl before the pointer moves") << 0;
        QTest::newRow("Ctrl halfway") << 6;
    }
    void ctrlDuringAMoveKeepsItAMove()
    {
        QFETCH(int, ctrlAfter);
        QImage shown;
        Opened o = open(file(QStringLiteral("png"), &shown));
        QVERIFY(o.id);
        QTemporaryDir received;
        Target target(received.path());
        QVERIFY(target.frame.isValid());
        const QPoint press = o.geometry.topLeft() + QPoint(100, 60);
        const QPoint end = target.frame.center();
        QVERIFY(pointerTo(press.x(), press.y()));
        QVERIFY(xdo(QStringLiteral("mousedown 1")));
        for (int i = 1; i <= 12; ++i) {
            if (i == ctrlAfter + 1)
                QVERIFY(xdo(QStringLiteral("keydown ctrl")));
            const QPoint at = press + (end - press) * i / 12;
            QVERIFY(pointerTo(at.x(), at.y()));
        }
        QVERIFY(xdo(QStringLiteral("mouseup 1 keyup ctrl")));
        const QRect moved = o.geometry.translated(end - press);
        QVERIFY2(waitUntil([&] { return windowGeometry(o.id) == moved; }, kPatience),
                 qPrintable(o.snaps->program().log()));
        QVERIFY2(!target.program.log().contains(QLatin1String("drag entered")),
                 qPrintable(target.program.log()));
    }

    void escapeCancelsTheDrag()
    {
        QImage shown;
        Opened o = open(file(QStringLiteral("png"), &shown));
        QVERIFY(o.id);
        QTemporaryDir received;
        Target target(received.path());
        QVERIFY(target.frame.isValid());
        QVERIFY2(dragOnto(o, target, QStringLiteral("ctrl"), 8, true),
                 qPrintable(target.program.log() + o.snaps->program().log()));
        // Whichever window has the keyboard focus, the drag hears Escape.
        QVERIFY(xdo(QStringLiteral("key Escape")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("drag cancelled"), kPatience));
        QVERIFY(target.program.waitForLog(QStringLiteral("drag left"), kPatience));
        QVERIFY(xdo(QStringLiteral("mouseup 1 keyup ctrl")));
        // The close button showing again proves that the snap had the release before.
        QVERIFY(pointerTo(o.geometry.center().x(), o.geometry.center().y()));
        QTRY_VERIFY_WITH_TIMEOUT(nearlyWhite(grabRoot().pixel(closeButtonCentre(o))), kPatience);
        QVERIFY(!target.program.log().contains(QLatin1String("dropped")));
        QVERIFY(QDir(received.path()).isEmpty());
        // Escape ended the drag alone: the snap is still there, where it was.
        QVERIFY(isMapped(o.id));
        QCOMPARE(windowGeometry(o.id), o.geometry);
    }

    // A marked-up snap drops its picture as it leaves every output: with the mosaic's blocks,
    // not its own file.
    void markedUpPictureIsDropped()
    {
        QImage shown;
        const QString path = file(QStringLiteral("png"), &shown);
        Opened o = open(path);
        QVERIFY(o.id);
        QVERIFY(waitUntil([&] { return activeWindow() == o.id; }, kPatience));
        QVERIFY(xdo(QStringLiteral("key ctrl+e")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("markup on"), kPatience));
        const QPoint from = o.geometry.topLeft() + QPoint(20, 20);
        const QPoint to = o.geometry.topLeft() + QPoint(100, 70);
        QVERIFY(
            xdo(QStringLiteral("key m mousemove %1 %2 mousedown 1").arg(from.x()).arg(from.y())));
        for (int i = 1; i <= 8; ++i) {
            const QPoint at = from + (to - from) * i / 8;
            QVERIFY(pointerTo(at.x(), at.y()));
        }
        QVERIFY(xdo(QStringLiteral("mouseup 1 key ctrl+e")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("markup off"), kPatience));
        markup::Shape mosaic;
        mosaic.tool = markup::Tool::Mosaic;
        mosaic.points = {QPointF(20, 20), QPointF(100, 70)};
        const QImage expected =
            markup::covered(picture_.convertToFormat(QImage::Format_ARGB32), {mosaic});
        QTemporaryDir received;
        Target target(received.path());
        QVERIFY(target.frame.isValid());
        QVERIFY2(dragOnto(o, target, QStringLiteral("ctrl"), 12, true),
                 qPrintable(target.program.log() + o.snaps->program().log()));
        QVERIFY(xdo(QStringLiteral("mouseup 1 keyup ctrl")));
        QVERIFY(target.program.waitForLog(QStringLiteral("dropped"), kPatience));
        const QUrl url(
            QString::fromUtf8(contents(received.filePath(QStringLiteral("uri-list")))).trimmed());
        QVERIFY(url.isLocalFile());
        QVERIFY(url.toLocalFile() != QFileInfo(path).absoluteFilePath());
        QCOMPARE(magickDecode(url.toLocalFile()).convertToFormat(QImage::Format_ARGB32), expected);
        QCOMPARE(magickDecodeData(contents(received.filePath(QStringLiteral("image.png"))))
                     .convertToFormat(QImage::Format_ARGB32),
                 expected);
    }

    void aLinkForTheDraggedCopiesIsNotFollowed()
    {
        // A link planted where the copies of dragged pictures go, to a folder of the user's.
        const QString mine = QDir::homePath() + QStringLiteral("/Pictures");
        QVERIFY(QDir().mkpath(mine));
        const QByteArray holiday = "the user's own picture\n";
        {
            QFile file(mine + QStringLiteral("/holiday.png"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(holiday) == holiday.size());
        }
        const QString dragged =
            QDir::tempPath() + QStringLiteral("/floatcap-%1/dragged").arg(getuid());
        QVERIFY(QDir().mkpath(QFileInfo(dragged).path()));
        if (!QFileInfo(dragged).isSymLink())
            QDir(dragged).removeRecursively();
        QVERIFY(QFile::link(mine, dragged));

        QImage shown;
        Opened o = open(file(QStringLiteral("jpeg"), &shown));
        QVERIFY(o.id);
        QTemporaryDir received;
        Target target(received.path());
        QVERIFY(target.frame.isValid());
        QVERIFY2(dragOnto(o, target, QStringLiteral("ctrl"), 3, false),
                 qPrintable(target.program.log() + o.snaps->program().log()));
        QVERIFY(xdo(QStringLiteral("mouseup 1 keyup ctrl")));
        QVERIFY2(target.program.waitForLog(QStringLiteral("dropped"), kPatience),
                 qPrintable(target.program.log() + o.snaps->program().log()));
        // The picture still goes, without a file; the link is refused and left as it was.
        QCOMPARE(magickDecodeData(contents(received.filePath(QStringLiteral("image.png"))))
                     .convertToFormat(QImage::Format_ARGB32),
                 shown);
        QVERIFY(contents(received.filePath(QStringLiteral("uri-list"))).trimmed().isEmpty());
        QVERIFY(o.snaps->program().log().contains(QStringLiteral("dragged: is a symbolic link")));
        QVERIFY(QFileInfo(dragged).isSymLink());
        QCOMPARE(QDir(mine).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("holiday.png")});
        QCOMPARE(contents(mine + QStringLiteral("/holiday.png")), holiday);
        QFile::remove(dragged);
    }

    // A picture whose PNG is past what one answer carries goes in steps (INCR), whole.
    void aLargePngArrivesWhole()
    {
        QImage noise(400, 300, QImage::Format_RGB32);
        QRandomGenerator random(29);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000);
        const QString path = dir_.filePath(QStringLiteral("noise.png"));
        QVERIFY(writePng(noise, path));
        QVERIFY(contents(path).size() > 256 * 1024);
        Opened o = open(path);
        QVERIFY(o.id);
        QTemporaryDir received;
        Target target(received.path());
        QVERIFY(target.frame.isValid());
        QVERIFY2(dragOnto(o, target, QStringLiteral("ctrl"), 8, true),
                 qPrintable(target.program.log() + o.snaps->program().log()));
        QVERIFY(xdo(QStringLiteral("mouseup 1 keyup ctrl")));
        QVERIFY2(target.program.waitForLog(QStringLiteral("dropped"), kPatience),
                 qPrintable(target.program.log() + o.snaps->program().log()));
        const QByteArray png = contents(received.filePath(QStringLiteral("image.png")));
        QCOMPARE(png, contents(path));
        QCOMPARE(magickDecodeData(png).convertToFormat(QImage::Format_RGB32), noise);
    }
};

QTEST_MAIN(TestSnapDragOut)
#include "test_snapdragout.moc"
