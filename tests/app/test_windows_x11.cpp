// SPDX-License-Identifier: GPL-3.0-or-later
// Floatcap's own windows on a real X desktop with a snap over nearly all of the screen: each
// one it opens comes up over the snap, de-iconified, mapped and holding the keyboard.
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace testsupport;

namespace {

// The screen less trayer's panel at the top, so that the tray icon stays reachable.
constexpr int kPanel = 30;
const QSize kScreen(1920, 1080);

QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/floatcap/floatcap.conf");
}

// Client windows bottom to top, as the window manager stacks them.
QList<quint64> stacking()
{
    QList<quint64> ids;
    const QString list = rootProperty(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    auto it = hex.globalMatch(list);
    while (it.hasNext())
        ids << it.next().captured(0).mid(2).toULongLong(nullptr, 16);
    return ids;
}

bool isMapped(quint64 window)
{
    return xprop(window, QStringLiteral("WM_STATE")).contains(QLatin1String("Normal"));
}

bool isIconic(quint64 window)
{
    return xprop(window, QStringLiteral("WM_STATE")).contains(QLatin1String("Iconic"));
}

// A visible window of floatcap's named `title`, larger than the tray icon of the same name.
quint64 windowNamed(const QString &title)
{
    for (quint64 id : searchWindows({QStringLiteral("--name"), title}))
        if (windowGeometry(id).width() > 100 &&
            xprop(id, QStringLiteral("WM_CLASS")).contains(QLatin1String("\"floatcap\"")))
            return id;
    return 0;
}

quint64 trayIcon()
{
    for (quint64 id : visibleWindowsOfClass(QStringLiteral("floatcap"))) {
        const QRect g = windowGeometry(id);
        if (g.width() <= 48 && g.height() <= 48 && g.y() < kPanel)
            return id;
    }
    return 0;
}

// A menu is a window of floatcap's that the window manager does not manage, larger than the
// tray icon.
bool popupMenuShown()
{
    for (quint64 id : visibleWindowsOfClass(QStringLiteral("floatcap")))
        if (windowGeometry(id).width() > 100 &&
            run(QStringLiteral("xwininfo"),
                {QStringLiteral("-all"), QStringLiteral("-id"), QString::number(id)})
                .out.contains("Override Redirect State: yes"))
            return true;
    return false;
}

bool key(const QString &keys)
{
    return xdotool({QStringLiteral("key"), keys});
}

} // namespace

class TestWindowsX11 : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString picturePath_;
    QImage picture_;

    // The tray menu's item `index` counted from the top (1 is Capture) or, negative, from the
    // bottom (-1 is Quit), chosen with the keyboard.
    static bool chooseTrayItem(int index)
    {
        quint64 icon = 0;
        if (!waitUntil([&] { return (icon = trayIcon()) != 0; }))
            return false;
        // A click near the last one, soon after it, would be a double click: each time on the
        // other side of the icon. A click while the window manager still animates a window
        // it just iconified can go to the window manager: then once more.
        static int side = 1;
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
            side = -side;
            const QPoint at = windowGeometry(icon).center() + QPoint(side * 7, 0);
            if (!xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                          QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}))
                return false;
            shown = waitUntil([] { return popupMenuShown() && keyboardGrabbed(); });
        }
        if (!shown)
            return false;
        for (int i = 0; i < std::abs(index); ++i)
            if (!key(index > 0 ? QStringLiteral("Down") : QStringLiteral("Up")))
                return false;
        return key(QStringLiteral("Return")) && waitUntil([] { return !popupMenuShown(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        picture_ = testPicture(kScreen.width(), kScreen.height() - kPanel);
        picturePath_ = dir_.filePath(QStringLiteral("screen.png"));
        QVERIFY(writePng(picture_, picturePath_));
    }

    void init() { QFile::remove(settingsFile()); }

    void ownWindowsComeUpOverSnaps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title"); // of the window that must come up
        // Tray items: 2 Open... from the top; from the bottom -1 Quit, -2 About Floatcap,
        // -3 Help, -4 Preferences..., -5 Show Floatcap.
        QTest::newRow("main window from the tray") << QStringList{"tray -5"} << "^Floatcap$";
        QTest::newRow("Preferences from the tray") << QStringList{"tray -4"} << "^Preferences$";
        QTest::newRow("About from the tray") << QStringList{"tray -2"} << "^About Floatcap$";
        QTest::newRow("Open from the tray") << QStringList{"tray 3"} << "^Open Image$";
        QTest::newRow("Preferences from the main window")
            << QStringList{"tray -5", "key alt+p"} << "^Preferences$";
        QTest::newRow("About from the main window")
            << QStringList{"tray -5", "key alt+a"} << "^About Floatcap$";
        QTest::newRow("Open from the main window")
            << QStringList{"tray -5", "key alt+o"} << "^Open Image$";
        QTest::newRow("Save from the snap") << QStringList{"snap", "key ctrl+s"} << "^Save$";
        QTest::newRow("minimised main window from the tray")
            << QStringList{"tray -5", "minimise", "tray -5"} << "^Floatcap$";
        QTest::newRow("minimised Preferences from the tray")
            << QStringList{"tray -4", "minimise", "tray -4"} << "^Preferences$";
        QTest::newRow("main window from a second floatcap")
            << QStringList{"launch"} << "^Floatcap$";
        QTest::newRow("minimised main window from a second floatcap")
            << QStringList{"tray -5", "minimise", "launch"} << "^Floatcap$";
    }
    void ownWindowsComeUpOverSnaps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, title);
        // The snap's lower-right corner at the pointer: it covers the screen below the panel.
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(kScreen.width() - 1),
                         QString::number(kScreen.height() - 1)}));
        Program app(builtProgram(QStringLiteral("floatcap")), {picturePath_});
        QVERIFY2(app.waitForLog(QStringLiteral("started")), qPrintable(app.log()));
        quint64 snap = 0;
        QPoint snapOrigin;
        QVERIFY(waitUntil([&] {
            for (quint64 id : visibleWindowsOfClass(QStringLiteral("floatcap")))
                if (xprop(id, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                        .contains(QLatin1String("UTILITY")) &&
                    windowGeometry(id).size() == picture_.size())
                    snap = id;
            return snap != 0 && activeWindow() == snap;
        }));

        snapOrigin = windowGeometry(snap).topLeft();

        for (const QString &step : steps) {
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("tray"))) {
                QVERIFY2(chooseTrayItem(argument.toInt()), qPrintable(step));
            } else if (step.startsWith(QLatin1String("key"))) {
                QVERIFY(key(argument));
            } else if (step == QLatin1String("snap")) {
                QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(snap)}));
                QVERIFY(waitUntil([&] { return activeWindow() == snap; }));
            } else if (step == QLatin1String("minimise")) {
                quint64 shown = 0;
                QVERIFY(waitUntil([&] { return (shown = windowNamed(title)) != 0; }));
                QVERIFY(waitUntil([&] { return activeWindow() == shown; }));
                QVERIFY(xdotool({QStringLiteral("windowminimize"), QString::number(shown)}));
                QVERIFY(waitUntil([&] { return isIconic(shown); }));
            } else if (step == QLatin1String("launch")) {
                Program second(builtProgram(QStringLiteral("floatcap")), {});
                QCOMPARE(second.waitForExit(), 0);
            }
        }

        quint64 window = 0;
        const auto upOverTheSnap = [&] {
            window = windowNamed(title);
            if (!window || !isMapped(window) || activeWindow() != window)
                return false;
            const QList<quint64> order = stacking();
            return order.contains(snap) && order.indexOf(window) > order.indexOf(snap);
        };
        QVERIFY2(waitUntil(upOverTheSnap),
                 qPrintable(QStringLiteral("window %1, active %2, stacking %3")
                                .arg(window)
                                .arg(activeWindow())
                                .arg(rootProperty(QStringLiteral("_NET_CLIENT_LIST_STACKING")))));
        // And the user sees it, once the window manager has done restoring it: the snap's
        // picture shows nowhere the window is.
        const auto seen = [&] {
            const QRect g = windowGeometry(window);
            if (!QRect(QPoint(0, 0), kScreen).contains(g))
                return false;
            const QImage screen = grabRoot();
            for (const QPoint p :
                 {g.center(), g.topLeft() + QPoint(10, 10), g.bottomRight() - QPoint(10, 10)})
                if (screen.pixel(p) == picture_.pixel(p - snapOrigin))
                    return false;
            return true;
        };
        QVERIFY(waitUntil(seen));
    }

    // What fails is said in plain words: by the second floatcap on its standard error and
    // status, by the running one in a notification naming the file.
    void failuresAreSaid_data()
    {
        QTest::addColumn<QStringList>("arguments"); // of a second floatcap; empty: Help
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("notice");
        QTest::newRow("a missing file") << QStringList{"missing.png"} << 1 << "missing.png";
        QTest::newRow("a file that is no picture") << QStringList{"words.png"} << 1 << "words.png";
        // As the manual page says.
        QTest::newRow("an unknown option") << QStringList{"--no-such-option"} << 2 << "";
        QTest::newRow("Help with no browser to show it")
            << QStringList{} << 0 << "The help page could not be opened";
    }
    void failuresAreSaid()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, notice);
        QFile words(dir_.filePath(QStringLiteral("words.png")));
        QVERIFY(words.open(QIODevice::WriteOnly));
        words.write("these are words, not a picture\n");
        words.close();
        Program app(builtProgram(QStringLiteral("floatcap")), {});
        QVERIFY2(app.waitForLog(QStringLiteral("started")), qPrintable(app.log()));
        if (arguments.isEmpty()) {
            QVERIFY(chooseTrayItem(-3));
        } else {
            for (QString &argument : arguments)
                if (!argument.startsWith(QLatin1Char('-')))
                    argument = dir_.filePath(argument);
            Program second(builtProgram(QStringLiteral("floatcap")), arguments);
            QCOMPARE(second.waitForExit(), status);
            // One plain line, not a raw system error.
            const QString said = second.log().trimmed();
            QVERIFY2(said.startsWith(QLatin1String("floatcap: ")) &&
                         !said.contains(QLatin1Char('\n')),
                     qPrintable(said));
        }
        if (!notice.isEmpty())
            QVERIFY2(app.waitForLog(QStringLiteral("notice: ")) &&
                         app.log().section(QStringLiteral("notice: "), 1).contains(notice),
                     qPrintable(app.log()));
        QVERIFY(app.isRunning());
    }

    // Moved, closed with Alt+F4 and opened again, the main window comes back where it was.
    void mainWindowComesBackWhereItWas()
    {
        Program app(builtProgram(QStringLiteral("floatcap")), {});
        QVERIFY2(app.waitForLog(QStringLiteral("started")), qPrintable(app.log()));
        // Launched again with nothing to do, floatcap shows its main window.
        const auto launch = [] {
            Program second(builtProgram(QStringLiteral("floatcap")), {});
            return second.waitForExit() == 0;
        };
        QVERIFY(launch());
        quint64 window = 0;
        QVERIFY(waitUntil([&] {
            window = windowNamed(QStringLiteral("^Floatcap$"));
            return window && isMapped(window);
        }));
        QVERIFY(xdotool({QStringLiteral("windowmove"), QString::number(window),
                         QStringLiteral("613"), QStringLiteral("427")}));
        QRect moved;
        QVERIFY(waitUntil([&] {
            moved = windowGeometry(window);
            return moved.topLeft() != QPoint() && std::abs(moved.x() - 613) < 40 &&
                   std::abs(moved.y() - 427) < 60;
        }));
        QVERIFY(xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)}));
        QVERIFY(waitUntil([&] { return activeWindow() == window; }));
        QVERIFY(key(QStringLiteral("alt+F4")));
        QVERIFY(waitUntil([&] { return !isMapped(window); }));
        QVERIFY(launch());
        QVERIFY(waitUntil([&] {
            window = windowNamed(QStringLiteral("^Floatcap$"));
            return window && isMapped(window);
        }));
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(window), moved, kPatience);
        QVERIFY(app.isRunning());
    }
};

QTEST_MAIN(TestWindowsX11)
#include "test_windows_x11.moc"
