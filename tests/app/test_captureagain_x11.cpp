// SPDX-License-Identifier: GPL-3.0-or-later
// Capturing the same area again with the real floatcap and its capture tool under openbox:
// from the command line, the tray menu and the global key, without the overlay, the same
// region's pixels in a snap where the last one opened; with no earlier capture, an ordinary one.
#include <testsupport/desktop.h>

#include <QDir>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

bool pointerTo(int x, int y)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

bool key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

} // namespace

class TestCaptureAgainX11 : public QObject
{
    Q_OBJECT
    QImage desktop_;

    // The snap that is not among `before`, once there is one.
    static quint64 newSnap(const QList<quint64> &before)
    {
        quint64 added = 0;
        waitUntil([&] {
            for (quint64 id : snapWindows())
                if (!before.contains(id))
                    added = id;
            return added != 0;
        });
        return added;
    }

    // A second floatcap hands `--capture-again` over and ends.
    static bool askAgain()
    {
        Program again(builtProgram(QStringLiteral("floatcap")),
                      {QStringLiteral("--capture-again")});
        return again.waitForExit() == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        desktop_ = testPicture(1920, 1080);
        const QString picture = QDir::tempPath() + QStringLiteral("/desktop.png");
        QVERIFY(writePng(desktop_, picture));
        showOnRoot(picture);
    }

    void init()
    {
        writeFloatcapSettings(
            {{QStringLiteral("is_autohide"), 1},
             {QStringLiteral("capture_again_shortcut"), QStringLiteral("Ctrl+Alt+A")}},
            SettingsWrite::Replace);
        forgetFloatcapState();
    }

    void theSameRegionWhereTheLastSnapOpened()
    {
        Program app(builtProgram(QStringLiteral("floatcap")), {},
                    {QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
        QVERIFY(app.waitForLog(QStringLiteral("capture-again key Ctrl+Alt+A registered")));
        QVERIFY(waitUntil([] { return !trayIconFrame().isEmpty(); }));
        QVERIFY(pointerTo(400, 300));
        QVERIFY(key(QStringLiteral("ctrl+shift+5")));
        QVERIFY(app.waitForLog(QStringLiteral("keyboard grabbed")));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(500, 380));
        QVERIFY(pointerTo(640, 480));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        const quint64 first = newSnap({});
        QVERIFY(first);
        const QRect opened = windowGeometry(first);
        QCOMPARE(opened.size(), QSize(240, 180));
        // Moved off the area, as a user does with a snap in the way.
        QVERIFY(waitUntil([&] { return activeWindow() == first; }));
        for (int i = 0; i < 40; ++i)
            QVERIFY(key(QStringLiteral("shift+Right")));
        QVERIFY(waitUntil([&] { return windowGeometry(first) == opened.translated(400, 0); }));
        const int overlays = app.countLog(QStringLiteral("keyboard grabbed"));

        // From the command line, the tray menu's second item and the global key.
        for (const QString &how :
             {QStringLiteral("command line"), QStringLiteral("tray"), QStringLiteral("key")}) {
            const QList<quint64> before = snapWindows();
            const int captures = app.countLog(QStringLiteral("captured "));
            if (how == QLatin1String("command line")) {
                QVERIFY(askAgain());
            } else if (how == QLatin1String("tray")) {
                const QRect icon = trayIconFrame();
                QVERIFY(pointerTo(icon.center().x(), icon.center().y()));
                QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
                QVERIFY(waitUntil([] { return openMenuCount() == 1; }));
                QVERIFY(key(QStringLiteral("Down")));
                QVERIFY(key(QStringLiteral("Down")));
                QVERIFY(key(QStringLiteral("Return")));
            } else {
                QVERIFY(key(QStringLiteral("ctrl+alt+a")));
            }
            QVERIFY2(
                waitUntil([&] { return app.countLog(QStringLiteral("captured ")) > captures; }),
                qPrintable(how + app.log()));
            const quint64 again = newSnap(before);
            QVERIFY2(again, qPrintable(how));
            QCOMPARE(windowGeometry(again), opened);
            // Its pixels on the screen are the desktop's of that area.
            QVERIFY(pointerTo(1900, 1000));
            QVERIFY2(waitUntil([&] {
                         return meanDifference(grabRoot().copy(opened),
                                               desktop_.copy(400, 300, 240, 180)) < 0.5;
                     }),
                     qPrintable(how));
            // Out of the way for the next.
            QVERIFY(waitUntil([&] { return activeWindow() == again; }));
            QVERIFY(key(QStringLiteral("ctrl+w")));
            QVERIFY(waitUntil([&] { return !snapWindows().contains(again); }));
        }
        QCOMPARE(app.countLog(QStringLiteral("keyboard grabbed")), overlays);
    }

    void withNoEarlierCaptureAnOrdinaryOne()
    {
        Program app(builtProgram(QStringLiteral("floatcap")), {},
                    {QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
        QVERIFY(app.waitForLog(QStringLiteral("started")));
        QVERIFY(askAgain());
        QVERIFY(app.waitForLog(QStringLiteral("keyboard grabbed")));
        QVERIFY(key(QStringLiteral("Escape")));
        QVERIFY(app.waitForLog(QStringLiteral("captured ")));
        QVERIFY(snapWindows().isEmpty());
    }
};

QTEST_MAIN(TestCaptureAgainX11)
#include "test_captureagain_x11.moc"
