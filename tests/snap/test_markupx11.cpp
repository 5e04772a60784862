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
        return !searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                               QString::number(o.snaps->program().pid()), QStringLiteral("--name"),
                               QStringLiteral("^Markup tools$")})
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

    void init() { writeFloatcapSettings({{"is_escape", 1}, {"is_sendclipboard", 0}}); }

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
        QTest::newRow("pen") << "p"
                             << "drag" << QPoint(50, 50) << QPoint(150, 60) << QRect(95, 50, 10, 10)
                             << QRect(50, 100, 100, 100) << false;
        QTest::newRow("highlighter") << "h"
                                     << "drag" << QPoint(50, 100) << QPoint(150, 100)
                                     << QRect(95, 98, 10, 4) << QRect(50, 150, 100, 100) << true;
        QTest::newRow("line") << "l"
                              << "drag" << QPoint(50, 150) << QPoint(150, 150)
                              << QRect(95, 148, 10, 4) << QRect(50, 200, 100, 50) << false;
        QTest::newRow("arrow") << "a"
                               << "drag" << QPoint(200, 50) << QPoint(300, 50)
                               << QRect(285, 45, 12, 10) << QRect(200, 100, 100, 100) << false;
        QTest::newRow("rectangle") << "r"
                                   << "drag" << QPoint(200, 100) << QPoint(300, 160)
                                   << QRect(240, 98, 20, 4) << QRect(220, 115, 60, 30) << false;
        QTest::newRow("ellipse") << "o"
                                 << "drag" << QPoint(200, 180) << QPoint(300, 280)
                                 << QRect(245, 178, 10, 4) << QRect(225, 205, 50, 50) << false;
        QTest::newRow("text") << "t"
                              << "text" << QPoint(50, 200) << QPoint() << QRect(50, 200, 60, 30)
                              << QRect(200, 200, 100, 50) << false;
        QTest::newRow("numbered marker")
            << "n"
            << "click" << QPoint(100, 250) << QPoint() << QRect(89, 248, 3, 4)
            << QRect(200, 200, 100, 50) << false;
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
        OpenedSnap o = markingUp(whitePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        QVERIFY(key(toolKey));
        if (gesture == QLatin1String("drag")) {
            QVERIFY(drag(origin + from, origin + to));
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
};

QTEST_MAIN(TestMarkupX11)
#include "test_markupx11.moc"
