// SPDX-License-Identifier: GPL-3.0-or-later
// Markup mode on XWayland under headless sway, with input through the compositor: the
// toolbar beside the snap, a stroke on the screen and on the clipboard Wayland programs read.
#include "waylandtest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace testsupport;
using waylandtest::input;

namespace {

bool reddish(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
}

int reddishIn(const QImage &image, const QRect &area)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += reddish(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The X11 window sway's seat has focused, as its tree says; 0 when none.
quint64 swayFocus(const QJsonObject &node)
{
    if (node.value(QStringLiteral("focused")).toBool())
        return quint64(node.value(QStringLiteral("window")).toDouble());
    for (const char *children : {"nodes", "floating_nodes"})
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            if (const quint64 found = swayFocus(child.toObject()))
                return found;
    return 0;
}

QJsonObject swayTree()
{
    return QJsonDocument::fromJson(run(QStringLiteral("swaymsg"), {"-t", "get_tree"}).out).object();
}

quint64 swayFocus()
{
    return swayFocus(swayTree());
}

// Whether sway shows the X11 window: its tree holds only the views it has mapped.
bool swayShows(const QJsonObject &node, quint64 window)
{
    if (quint64(node.value(QStringLiteral("window")).toDouble()) == window)
        return true;
    for (const char *children : {"nodes", "floating_nodes"})
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            if (swayShows(child.toObject(), window))
                return true;
    return false;
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWaylandMarkup : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    void strokeOnScreenAndClipboard()
    {
        QVERIFY(dir_.isValid());
        QImage white(400, 300, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QString path = dir_.filePath(QStringLiteral("white.png"));
        QVERIFY(writePng(white, path));
        // The main window, which opens without a tray, goes once floatcap is not in front.
        writeFloatcapSettings({{"is_autohide", 1},
                               {"is_sendclipboard", 0},
                               {"markup_tool", "pen"},
                               {"markup_colour", "#e51c23"},
                               {"markup_width", 4}});
        Program app(builtProgram(QStringLiteral("floatcap")), {path},
                    {QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
        QVERIFY2(app.waitForLog(QStringLiteral("snap painted")), qPrintable(app.log()));
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        const quint64 snap = snapWindows().first();
        QRect frame;
        // Where sway lets it stay, once it has placed it.
        QVERIFY(waylandtest::waitForStillScreen());
        frame = windowGeometry(snap);
        // Without a tray the main window opens beside it, and sway focuses it as it maps it:
        // once it is mapped, a click gives the snap the keyboard.
        QVERIFY(waitUntil([&] {
            const QList<quint64> main =
                searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                               QString::number(app.pid()), QStringLiteral("--name"),
                               QStringLiteral("^Floatcap$")});
            return !main.isEmpty() && swayShows(swayTree(), main.first());
        }));
        // The portal's answer on the hot key may bring a notice, which brings the main window
        // forward and may give it the X11 focus: the click comes after it.
        QVERIFY2(waitUntil([&] {
                     const QString log = app.log();
                     return log.contains(QStringLiteral("notice: In a Wayland session")) ||
                            log.contains(
                                QStringLiteral("hot key bound through the desktop portal"));
                 }),
                 qPrintable(app.log()));
        QVERIFY(input(
            {"click", QString::number(frame.center().x()), QString::number(frame.center().y())}));
        // The compositor's keys go where sway's focus is, which follows the click.
        // XWayland gives keys to the X11 focus, which floatcap may move among its own windows.
        QVERIFY(waitUntil([&] {
            return swayFocus() == snap &&
                   QString(run(QStringLiteral("xdotool"), {"getwindowfocus"}).out)
                           .trimmed()
                           .toULongLong() == snap;
        }));
        QVERIFY(input({"key", "ctrl+e"}));
        QVERIFY2(app.waitForLog(QStringLiteral("markup on")), qPrintable(app.log()));
        // The picture's pixels, where the snap shows them: its window less an even shadow.
        const int margin = (frame.width() - 400) / 2;
        const QPoint origin = frame.topLeft() + QPoint(margin, margin);
        const QRect picture(origin, QSize(400, 300));
        // The toolbar shows below the snap, clear of it, or above where the output ends.
        QList<quint64> bars;
        QVERIFY2(
            waitUntil([&] {
                bars = searchWindows({QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--pid"), QString::number(app.pid()),
                                      QStringLiteral("--name"), QStringLiteral("^Markup tools$")});
                if (bars.isEmpty())
                    return false;
                const QRect bar = windowGeometry(bars.first());
                return bar.top() > picture.bottom() || bar.bottom() < picture.top();
            }),
            qPrintable(QStringLiteral("%1 %2")
                           .arg(bars.isEmpty() ? QString() : text(windowGeometry(bars.first())))
                           .arg(text(picture))));
        QVERIFY(input({"drag", QString::number(origin.x() + 50), QString::number(origin.y() + 50),
                       QString::number(origin.x() + 150), QString::number(origin.y() + 60)}));
        QVERIFY(waitUntil([&] {
            return reddishIn(waylandtest::screen(), QRect(origin + QPoint(95, 50), QSize(10, 10))) >
                   0;
        }));
        QVERIFY(input({"key", "ctrl+c"}));
        QImage pasted;
        QVERIFY(waitUntil([&] {
            pasted = QImage::fromData(
                run(QStringLiteral("wl-paste"), {QStringLiteral("-t"), QStringLiteral("image/png")})
                    .out);
            return pasted.size() == QSize(400, 300) && reddishIn(pasted, QRect(95, 50, 10, 10)) > 0;
        }));
        QCOMPARE(reddishIn(pasted, QRect(95, 150, 10, 100)), 0);
        app.terminate();
    }
};

QTEST_MAIN(TestWaylandMarkup)
#include "test_wayland_markup.moc"
