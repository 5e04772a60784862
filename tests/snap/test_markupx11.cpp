// SPDX-License-Identifier: GPL-3.0-or-later
// Marking up a snap with real input under openbox: each tool, undo and redo, editing shapes,
// and what leaves the snap (the screen, the clipboard's PNG, a saved file) read back.
#include "snapsession.h"

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace testsupport;
using namespace snaptest;

namespace {

constexpr QSize kPicture(400, 300);

bool reddish(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool bluish(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 180;
}
// The highlighter's tint of red over white: lighter than red, not white.
bool tinted(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 200 && qBlue(c) < 200;
}

// How many pixels of `area` are of the kind.
int count(const QImage &image, const QRect &area, bool (*kind)(QRgb))
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (kind(image.pixel(x, y)))
                ++n;
    return n;
}

bool drag(QPoint from, QPoint to, const QString &modifier = {})
{
    // At a hand's pace, one motion event after another.
    bool ok = pointerTo(from.x(), from.y());
    if (!modifier.isEmpty())
        ok = ok && xdotool({QStringLiteral("keydown"), modifier});
    ok = ok && xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint at = from + (to - from) * i / kSteps;
        ok = ok && pointerTo(at.x(), at.y());
    }
    ok = ok && xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (!modifier.isEmpty())
        ok = ok && xdotool({QStringLiteral("keyup"), modifier});
    return ok;
}

bool click(QPoint at, int times = 1)
{
    return pointerTo(at.x(), at.y()) &&
           xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times),
                    QStringLiteral("1")});
}

bool type(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// A picture no two neighbouring pixels of which are alike.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xff000000 | random.generate());
    return image;
}

// Whether `area` of `image` holds any pixel `picture` has there, or a block smaller than
// `block` pixels of one colour, counted on a grid from the picture's corner.
QString uncovered(const QImage &image, const QImage &picture, const QRect &area, int block)
{
    QSet<QRgb> originals;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            originals.insert(picture.pixel(x, y) | 0xff000000);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb seen = image.pixel(x, y) | 0xff000000;
            if (originals.contains(seen))
                return QStringLiteral("the original pixel at %1,%2").arg(x).arg(y);
            if (seen != (image.pixel(x - x % block, y - y % block) | 0xff000000))
                return QStringLiteral("no block of %1 at %2,%3").arg(block).arg(x).arg(y);
        }
    return {};
}

} // namespace

class TestMarkupX11 : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString whitePath_;

    // The snap's picture on the screen, pixel for pixel.
    static QImage onScreen(const OpenedSnap &o)
    {
        return grabRoot().copy(QRect(o.geometry.topLeft(), kPicture));
    }

    static bool toolbarShown(OpenedSnap &o)
    {
        return !searchWindows({QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--pid"), QString::number(o.snaps->program().pid()),
                               QStringLiteral("--name"), QStringLiteral("^Markup tools$")})
                    .isEmpty();
    }

    // Opened, in markup mode with its toolbar up and the keyboard still its own.
    OpenedSnap markingUp(const QString &path, const QStringList &environment = kMessageLog)
    {
        OpenedSnap o = openSnap(path, {700, 600}, environment);
        if (!o.ready())
            return o;
        o.geometry = windowGeometry(o.id);
        o.active = key(QStringLiteral("ctrl+e")) &&
                   o.snaps->program().waitForLog(QStringLiteral("markup on")) &&
                   waitUntil([&] { return toolbarShown(o) && activeWindow() == o.id; });
        if (!o.active)
            qWarning().noquote() << "not in markup mode:" << o.snaps->program().log();
        return o;
    }

    static QImage clipboardPicture(OpenedSnap &o)
    {
        const int copies = o.snaps->program().countLog(message(QStringLiteral("Copy")));
        if (!key(QStringLiteral("ctrl+c")) || !waitUntil([&] {
                return o.snaps->program().countLog(message(QStringLiteral("Copy"))) > copies &&
                       clipboardTargets().contains(QStringLiteral("image/png"));
            }))
            return {};
        return magickDecodeData(clipboardData(QStringLiteral("image/png")));
    }

    QImage savedPicture(OpenedSnap &o, const QString &name)
    {
        const QString path = dir_.filePath(name);
        if (!key(QStringLiteral("ctrl+s")) || !waitUntil([] {
                return !searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                       QStringLiteral("^Save$")})
                            .isEmpty();
            }))
            return {};
        const quint64 dialog = searchWindows({QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--name"), QStringLiteral("^Save$")})
                                   .constFirst();
        if (!waitUntil([&] { return activeWindow() == dialog; }) ||
            !key(QStringLiteral("ctrl+a")) || !type(path) || !key(QStringLiteral("Return")) ||
            !o.snaps->program().waitForLog(
                QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(path).toString())))
            return {};
        // The snap has the keyboard again.
        waitUntil([&] { return activeWindow() == o.id; });
        return magickDecode(path);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QImage white(kPicture, QImage::Format_RGB32);
        white.fill(Qt::white);
        whitePath_ = dir_.filePath(QStringLiteral("white.png"));
        QVERIFY(writePng(white, whitePath_));
    }

    void init()
    {
        writeFloatcapSettings({{"is_escape", 1},
                               {"is_sendclipboard", 0},
                               {"markup_tool", "pen"},
                               {"markup_colour", "#e51c23"},
                               {"markup_width", 4}});
    }

    // Points are in the picture's pixels; `mark` is where the shape must show, `clear` where
    // nothing may.
    void drawWithEachTool_data()
    {
        QTest::addColumn<QString>("toolKey");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("mark");
        QTest::addColumn<QRect>("clear");
        QTest::addColumn<bool>("tint");
        QTest::addColumn<QString>("hold");
        QTest::newRow("pen") << "p"
                             << "drag" << QPoint(50, 50) << QPoint(150, 60) << QRect(95, 50, 10, 10)
                             << QRect(50, 100, 100, 100) << false << QString();
        QTest::newRow("highlighter")
            << "h"
            << "drag" << QPoint(50, 100) << QPoint(150, 100) << QRect(95, 98, 10, 4)
            << QRect(50, 150, 100, 100) << true << QString();
        QTest::newRow("line") << "l"
                              << "drag" << QPoint(50, 150) << QPoint(150, 150)
                              << QRect(95, 148, 10, 4) << QRect(50, 200, 100, 50) << false
                              << QString();
        QTest::newRow("arrow") << "a"
                               << "drag" << QPoint(200, 50) << QPoint(300, 50)
                               << QRect(285, 45, 12, 10) << QRect(200, 100, 100, 100) << false
                               << QString();
        QTest::newRow("rectangle")
            << "r"
            << "drag" << QPoint(200, 100) << QPoint(300, 160) << QRect(240, 98, 20, 4)
            << QRect(220, 115, 60, 30) << false << QString();
        QTest::newRow("ellipse") << "o"
                                 << "drag" << QPoint(200, 180) << QPoint(300, 280)
                                 << QRect(245, 178, 10, 4) << QRect(225, 205, 50, 50) << false
                                 << QString();
        QTest::newRow("text") << "t"
                              << "text" << QPoint(50, 200) << QPoint() << QRect(50, 200, 60, 30)
                              << QRect(200, 200, 100, 50) << false << QString();
        QTest::newRow("numbered marker")
            << "n"
            << "click" << QPoint(100, 250) << QPoint() << QRect(89, 248, 3, 4)
            << QRect(200, 200, 100, 50) << false << QString();
        QTest::newRow("square with shift")
            << "r"
            << "drag" << QPoint(200, 100) << QPoint(300, 130) << QRect(245, 198, 10, 4)
            << QRect(220, 140, 60, 30) << false << QStringLiteral("shift");
        QTest::newRow("line at 45 degrees with shift")
            << "l"
            << "drag" << QPoint(50, 50) << QPoint(150, 140) << QRect(143, 143, 14, 14)
            << QRect(140, 125, 20, 10) << false << QStringLiteral("shift");
    }

    void drawWithEachTool()
    {
        QFETCH(QString, toolKey);
        QFETCH(QString, gesture);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, mark);
        QFETCH(QRect, clear);
        QFETCH(bool, tint);
        QFETCH(QString, hold);
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(key(toolKey));
        if (gesture == QLatin1String("drag")) {
            QVERIFY(drag(origin + from, origin + to, hold));
        } else if (gesture == QLatin1String("click")) {
            QVERIFY(click(origin + from));
        } else {
            QVERIFY(click(origin + from));
            QVERIFY(type(QStringLiteral("Hi")));
            QVERIFY(key(QStringLiteral("Return")));
        }
        const auto kind = tint ? tinted : reddish;
        // What the user sees, then what leaves the snap.
        QVERIFY2(waitUntil([&] { return count(onScreen(o), mark, kind) > 0; }),
                 qPrintable(toolKey));
        QCOMPARE(count(onScreen(o), clear, kind), 0);
        const QImage copied = clipboardPicture(o);
        QCOMPARE(copied.size(), kPicture);
        QVERIFY(count(copied, mark, kind) > 0);
        QCOMPARE(count(copied, clear, kind), 0);
        const QImage saved = savedPicture(o, QStringLiteral("%1.png").arg(QTest::currentDataTag()));
        QCOMPARE(saved.size(), kPicture);
        QVERIFY(count(saved, mark, kind) > 0);
        QCOMPARE(count(saved, clear, kind), 0);
        // The file the snap was opened from is as it was.
        QCOMPARE(count(magickDecode(whitePath_), mark, kind), 0);
    }

    // The mosaic's blocks replace the pixels under it in every output; no output holds one of
    // them.
    void mosaicHidesInEveryOutput()
    {
        const QImage picture = noise(kPicture);
        const QString path = dir_.filePath(QStringLiteral("noise.png"));
        QVERIFY(writePng(picture, path));
        OpenedSnap o = markingUp(path);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(key(QStringLiteral("m")));
        QVERIFY(drag(origin + QPoint(100, 80), origin + QPoint(220, 170)));
        // The blocks of 12 it covers, from the grid's lines at or before the corners drawn.
        const QRect area(96, 72, 132, 108);
        QString why;
        QVERIFY2(
            waitUntil([&] { return (why = uncovered(onScreen(o), picture, area, 12)).isEmpty(); }),
            qPrintable(why));
        const QImage copied = clipboardPicture(o);
        QCOMPARE(copied.size(), kPicture);
        QVERIFY2((why = uncovered(copied, picture, area, 12)).isEmpty(), qPrintable(why));
        const QImage saved = savedPicture(o, QStringLiteral("mosaic.png"));
        QCOMPARE(saved.size(), kPicture);
        QVERIFY2((why = uncovered(saved, picture, area, 12)).isEmpty(), qPrintable(why));
        // Outside it the picture is as it was.
        QCOMPARE(saved.copy(0, 0, 90, 300).convertToFormat(QImage::Format_RGB32),
                 picture.copy(0, 0, 90, 300));
    }

    // Three strokes, at y = 40, 80 and 120, then the keys; which of them show after.
    void undoAndRedo_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("undo") << QStringList{"ctrl+z"} << QList<bool>{true, true, false};
        QTest::newRow("undo twice")
            << QStringList{"ctrl+z", "ctrl+z"} << QList<bool>{true, false, false};
        QTest::newRow("undo, redo with ctrl+shift+z")
            << QStringList{"ctrl+z", "ctrl+z", "ctrl+shift+z"} << QList<bool>{true, true, false};
        QTest::newRow("undo, redo with ctrl+y")
            << QStringList{"ctrl+z", "ctrl+y"} << QList<bool>{true, true, true};
        QTest::newRow("undo all, past the start")
            << QStringList{"ctrl+z", "ctrl+z", "ctrl+z", "ctrl+z"}
            << QList<bool>{false, false, false};
        QTest::newRow("across leaving and entering markup mode")
            << QStringList{"ctrl+z", "ctrl+e", "ctrl+e", "ctrl+z", "ctrl+shift+z"}
            << QList<bool>{true, true, false};
        QTest::newRow("escape leaves, ctrl+e comes back to the same history")
            << QStringList{"Escape", "ctrl+e", "ctrl+z"} << QList<bool>{true, true, false};
    }
    void undoAndRedo()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, shown);
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        const QList<int> rows = {40, 80, 120};
        for (int y : rows) {
            QVERIFY(drag(origin + QPoint(50, y), origin + QPoint(150, y)));
            QVERIFY(waitUntil(
                [&] { return count(onScreen(o), QRect(95, y - 2, 10, 4), reddish) > 0; }));
        }
        for (const QString &k : keys) {
            const int before = o.snaps->program().countLog(QStringLiteral("markup o"));
            QVERIFY(key(k));
            // Leaving and entering are seen to be done before the next key.
            if (k == QLatin1String("ctrl+e") || k == QLatin1String("Escape"))
                QVERIFY(waitUntil([&] {
                    return o.snaps->program().countLog(QStringLiteral("markup o")) > before;
                }));
        }
        QVERIFY(waitUntil([&] {
            const QImage screen = onScreen(o);
            for (int i = 0; i < rows.size(); ++i)
                if ((count(screen, QRect(95, rows[i] - 2, 10, 4), reddish) > 0) != shown[i])
                    return false;
            return true;
        }));
    }

    // A shape picked with the select tool moves, takes another colour, goes, and comes back.
    void editShapes()
    {
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(key(QStringLiteral("r")));
        QVERIFY(drag(origin + QPoint(50, 50), origin + QPoint(150, 100)));
        QVERIFY(waitUntil([&] { return count(onScreen(o), QRect(95, 48, 10, 4), reddish) > 0; }));
        // Moved 100 right by its edge.
        QVERIFY(key(QStringLiteral("v")));
        QVERIFY(drag(origin + QPoint(100, 50), origin + QPoint(200, 50)));
        QVERIFY(waitUntil([&] {
            const QImage screen = onScreen(o);
            return count(screen, QRect(195, 48, 10, 4), reddish) > 0 &&
                   count(screen, QRect(60, 40, 30, 70), reddish) == 0;
        }));
        // Picked still: blue on 5.
        QVERIFY(key(QStringLiteral("5")));
        QVERIFY(waitUntil([&] { return count(onScreen(o), QRect(195, 48, 10, 4), bluish) > 0; }));
        // Gone on Delete, back on undo, blue.
        QVERIFY(key(QStringLiteral("Delete")));
        QVERIFY(
            waitUntil([&] { return count(onScreen(o), QRect(140, 40, 130, 70), bluish) == 0; }));
        QVERIFY(key(QStringLiteral("ctrl+z")));
        QVERIFY(waitUntil([&] { return count(onScreen(o), QRect(195, 48, 10, 4), bluish) > 0; }));
        // A text in blue, the colour now, typed, then typed on after a double click; the
        // clipboard has both words.
        QVERIFY(key(QStringLiteral("t")));
        QVERIFY(click(origin + QPoint(40, 200)));
        QVERIFY(type(QStringLiteral("ab")));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY(waitUntil([&] { return count(onScreen(o), QRect(40, 200, 30, 25), bluish) > 0; }));
        const int shortText = count(onScreen(o), QRect(40, 195, 200, 35), bluish);
        QVERIFY(key(QStringLiteral("v")));
        QVERIFY(click(origin + QPoint(45, 212), 2));
        QVERIFY(key(QStringLiteral("End")));
        QVERIFY(type(QStringLiteral("cdefgh")));
        QVERIFY(key(QStringLiteral("Return")));
        QVERIFY(waitUntil(
            [&] { return count(onScreen(o), QRect(40, 195, 200, 35), bluish) > shortText * 2; }));
        const QImage copied = clipboardPicture(o);
        QVERIFY(count(copied, QRect(40, 195, 200, 35), bluish) > shortText * 2);
        QVERIFY(count(copied, QRect(195, 48, 10, 4), bluish) > 0);
    }

    // On a desktop at twice the scale, or a fraction between, the stroke lands in the
    // picture's own pixels under the pointer, and the picture leaves the snap at its own size.
    void scaledDesktop_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::newRow("2x") << QStringLiteral("2");
        QTest::newRow("1.5x") << QStringLiteral("1.5");
    }
    void scaledDesktop()
    {
        QFETCH(QString, scale);
        QStringList environment = kMessageLog;
        environment << QStringLiteral("QT_SCALE_FACTOR=") + scale;
        OpenedSnap o = markingUp(whitePath_, environment);
        QVERIFY2(o.ready(), o.snaps ? qPrintable(o.snaps->program().log()) : "");
        const QPoint origin = o.geometry.topLeft();
        // A captured pixel is a pixel of the screen: the snap is as large as its picture.
        QCOMPARE(o.geometry.size(), kPicture);
        QVERIFY(drag(origin + QPoint(50, 50), origin + QPoint(150, 50)));
        QVERIFY(waitUntil([&] {
            const QImage screen = grabRoot().copy(QRect(origin, o.geometry.size()));
            return count(screen, QRect(95, 46, 10, 8), reddish) > 0;
        }));
        const QImage copied = clipboardPicture(o);
        QCOMPARE(copied.size(), kPicture);
        QVERIFY(count(copied, QRect(95, 46, 10, 8), reddish) > 0);
        QCOMPARE(count(copied, QRect(95, 100, 10, 100), reddish), 0);
    }
    // A box drawn on the picture turns with the snap: on the screen, the clipboard and a file.
    void shapesTurnWithTheSnap()
    {
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(key(QStringLiteral("r")));
        QVERIFY(drag(origin + QPoint(20, 20), origin + QPoint(120, 80)));
        QVERIFY(key(QStringLiteral("ctrl+e")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("markup off")));
        QVERIFY(key(QStringLiteral("ctrl+r")));
        // Turned clockwise, (x, y) of the 400 x 300 picture shows at (299 - y, x): the box's top
        // edge, 20 down from 20 to 120 across, stands at 279 across, from 20 to 120 down.
        const QRect centre = o.geometry;
        QRect turned;
        QVERIFY(waitUntil([&] {
            turned = windowGeometry(o.id);
            return turned.size() == kPicture.transposed();
        }));
        QCOMPARE(turned.center(), centre.center());
        const QRect edge(277, 50, 5, 40), unturned(50, 18, 40, 5);
        QVERIFY(pointerTo(10, 10));
        QVERIFY(waitUntil([&] {
            const QImage shown = grabRoot().copy(turned);
            return count(shown, edge, reddish) > 0 && count(shown, unturned, reddish) == 0;
        }));
        const QImage copied = clipboardPicture(o);
        QCOMPARE(copied.size(), kPicture.transposed());
        QVERIFY(count(copied, edge, reddish) > 0);
        QCOMPARE(count(copied, unturned, reddish), 0);
        const QImage saved = savedPicture(o, QStringLiteral("turned.png"));
        QCOMPARE(saved.size(), kPicture.transposed());
        QVERIFY(count(saved, edge, reddish) > 0);
        QCOMPARE(count(saved, unturned, reddish), 0);
    }
    // The toolbar is reached by F6 and walked with the arrow keys; Space chooses, and the
    // keyboard is the snap's again.
    void toolbarByKeyboard()
    {
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const quint64 bar =
            searchWindows({QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(o.snaps->program().pid()),
                           QStringLiteral("--name"), QStringLiteral("^Markup tools$")})
                .constFirst();
        // The bar lies below the snap, clear of it.
        QVERIFY(windowGeometry(bar).top() >= o.geometry.bottom());
        QVERIFY(key(QStringLiteral("F6")));
        QVERIFY(waitUntil([&] { return activeWindow() == bar; }));
        // From the pen, the tool in use, one to the right: the highlighter.
        QVERIFY(key(QStringLiteral("Right")));
        QVERIFY(key(QStringLiteral("space")));
        QVERIFY(waitUntil([&] { return activeWindow() == o.id; }));
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(drag(origin + QPoint(50, 100), origin + QPoint(150, 100)));
        QVERIFY(waitUntil([&] { return count(onScreen(o), QRect(95, 98, 10, 4), tinted) > 0; }));
        // Escape on the bar gives the keyboard back too.
        QVERIFY(key(QStringLiteral("F6")));
        QVERIFY(waitUntil([&] { return activeWindow() == bar; }));
        QVERIFY(key(QStringLiteral("Escape")));
        QVERIFY(waitUntil([&] { return activeWindow() == o.id; }));
    }

    // Revert to Original in the menu takes every shape away, as one step that can be undone.
    void revertToOriginal()
    {
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(drag(origin + QPoint(50, 50), origin + QPoint(150, 50)));
        QVERIFY(key(QStringLiteral("r")));
        QVERIFY(drag(origin + QPoint(200, 100), origin + QPoint(300, 200)));
        QVERIFY(waitUntil([&] {
            const QImage screen = onScreen(o);
            return count(screen, QRect(95, 48, 10, 4), reddish) > 0 &&
                   count(screen, QRect(245, 98, 10, 4), reddish) > 0;
        }));
        QVERIFY(pointerTo(origin.x() + 150, origin.y() + 250));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QVERIFY(waitForMenu(*o.snaps, o.id));
        // From the bottom: Close Other Snaps, Close, then Revert to Original.
        for (const char *k : {"Up", "Up", "Up", "Return"})
            QVERIFY(key(QLatin1String(k)));
        QVERIFY(waitUntil([&] { return count(onScreen(o), QRect(0, 0, 400, 300), reddish) == 0; }));
        const QImage copied = clipboardPicture(o);
        QCOMPARE(count(copied, QRect(0, 0, 400, 300), reddish), 0);
        QVERIFY(key(QStringLiteral("ctrl+z")));
        QVERIFY(waitUntil([&] {
            const QImage screen = onScreen(o);
            return count(screen, QRect(95, 48, 10, 4), reddish) > 0 &&
                   count(screen, QRect(245, 98, 10, 4), reddish) > 0;
        }));
    }

    // A picked box grows by the handle at its corner.
    void resizeByTheHandle()
    {
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(key(QStringLiteral("r")));
        QVERIFY(drag(origin + QPoint(50, 50), origin + QPoint(150, 100)));
        QVERIFY(waitUntil([&] { return count(onScreen(o), QRect(148, 70, 4, 10), reddish) > 0; }));
        QVERIFY(key(QStringLiteral("v")));
        QVERIFY(click(origin + QPoint(100, 50)));
        QVERIFY(drag(origin + QPoint(150, 100), origin + QPoint(250, 200)));
        QVERIFY(waitUntil([&] {
            const QImage screen = onScreen(o);
            return count(screen, QRect(248, 145, 4, 10), reddish) > 0 &&
                   count(screen, QRect(148, 70, 4, 10), reddish) == 0;
        }));
        const QImage copied = clipboardPicture(o);
        QVERIFY(count(copied, QRect(248, 145, 4, 10), reddish) > 0);
    }

    // Zoomed out, a stroke lands on the picture's pixels under the pointer, and the picture
    // leaves the snap at its own size.
    void zoomedOutTakesStrokesUnderThePointer()
    {
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+minus")));
        QRect zoomed;
        QVERIFY(waitUntil([&] {
            zoomed = windowGeometry(o.id);
            return zoomed.width() == 360;
        }));
        // At 0.9, the view's (90, 90) to (180, 90) is the picture's (100, 100) to (200, 100).
        QVERIFY(drag(zoomed.topLeft() + QPoint(90, 90), zoomed.topLeft() + QPoint(180, 90)));
        QVERIFY(waitUntil(
            [&] { return count(grabRoot().copy(zoomed), QRect(130, 88, 10, 4), reddish) > 0; }));
        const QImage copied = clipboardPicture(o);
        QCOMPARE(copied.size(), kPicture);
        QVERIFY(count(copied, QRect(145, 98, 10, 4), reddish) > 0);
        QCOMPARE(count(copied, QRect(145, 85, 10, 8), reddish), 0);
    }

    // Words of a right-to-left script, typed in place. Last: once xdotool has typed what the
    // keymap lacks, a program started later on the same display hears no keys.
    void arabicText()
    {
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(key(QStringLiteral("t")));
        QVERIFY(click(origin + QPoint(60, 120)));
        QVERIFY(type(QStringLiteral("مرحبا بالعالم")));
        QVERIFY(key(QStringLiteral("Return")));
        const QRect words(60, 115, 220, 40);
        QVERIFY(waitUntil([&] { return count(onScreen(o), words, reddish) > 40; }));
        const QImage copied = clipboardPicture(o);
        QVERIFY(count(copied, words, reddish) > 40);
    }
};

QTEST_MAIN(TestMarkupX11)
#include "test_markupx11.moc"
