// SPDX-License-Identifier: GPL-3.0-or-later
// Floatcap's own windows come up over its snaps but float only while they are active: another
// program's window activated afterwards comes over them, as the window manager stacks it.
#include <testsupport/desktop.h>

#include <QPalette>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using namespace testsupport;

namespace {

constexpr QRgb kColour = 0xff13a861;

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

quint64 floatcapWindowNamed(const QString &title)
{
    for (quint64 id :
         searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title}))
        if (windowGeometry(id).width() > 100 &&
            xprop(id, QStringLiteral("WM_CLASS")).contains(QLatin1String("\"floatcap\"")))
            return id;
    return 0;
}

bool isAbove(quint64 window)
{
    return xprop(window, QStringLiteral("_NET_WM_STATE"))
        .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

} // namespace

class TestStackingX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { forgetFloatcapState(); }

    void anotherProgramsWindowComesOver_data()
    {
        QTest::addColumn<QString>("keys"); // pressed in the main window first
        QTest::addColumn<QString>("title");
        QTest::newRow("the main window") << QString() << "^Floatcap$";
        QTest::newRow("Preferences") << "alt+p"
                                     << "^Preferences$";
    }
    void anotherProgramsWindowComesOver()
    {
        QFETCH(QString, keys);
        QFETCH(QString, title);
        writeFloatcapSettings({{"is_autohide", 0}}, SettingsWrite::Replace);
        Program app(builtProgram(QStringLiteral("floatcap")), {});
        QVERIFY2(app.waitForLog(QStringLiteral("started")), qPrintable(app.log()));
        quint64 mainWindow = 0;
        QVERIFY(waitUntil([&] {
            return (mainWindow = floatcapWindowNamed(QStringLiteral("^Floatcap$"))) != 0 &&
                   activeWindow() == mainWindow;
        }));
        if (!keys.isEmpty())
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}));
        quint64 own = 0;
        QVERIFY(waitUntil(
            [&] { return (own = floatcapWindowNamed(title)) != 0 && activeWindow() == own; }));
        // Over everything while it has the keyboard.
        QVERIFY(waitUntil([&] { return stacking().endsWith(own); }));

        QWidget other;
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(kColour));
        other.setPalette(palette);
        other.setAutoFillBackground(true);
        other.setWindowTitle(QStringLiteral("Another program"));
        other.resize(500, 400);
        other.show();
        const quint64 id = other.winId();
        QVERIFY(waitUntil([&] { return stacking().contains(id); }));
        // Over Floatcap's window, as a user drags it there.
        const QPoint at = windowGeometry(own).topLeft();
        QVERIFY(xdotool({QStringLiteral("windowmove"), QString::number(id), QString::number(at.x()),
                         QString::number(at.y())}));
        QVERIFY(waitUntil([&] { return windowGeometry(id).intersects(windowGeometry(own)); }));
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(id)}));

        // Floatcap's windows have given up their state and lie under the other one.
        const auto under = [&] {
            const QList<quint64> order = stacking();
            if (activeWindow() != id || !order.contains(own) || !order.contains(mainWindow))
                return false;
            return !isAbove(own) && !isAbove(mainWindow) &&
                   order.indexOf(id) > order.indexOf(own) &&
                   order.indexOf(id) > order.indexOf(mainWindow);
        };
        QVERIFY2(waitUntil(under),
                 qPrintable(QStringLiteral("other %1, own %2, main %3, active %4, stacking %5, "
                                           "state %6")
                                .arg(id)
                                .arg(own)
                                .arg(mainWindow)
                                .arg(activeWindow())
                                .arg(rootProperty(QStringLiteral("_NET_CLIENT_LIST_STACKING")))
                                .arg(xprop(own, QStringLiteral("_NET_WM_STATE")))));
        // And the user sees the other window where the two overlap.
        const QRect overlap = windowGeometry(id).intersected(windowGeometry(own));
        QVERIFY(waitUntil([&] { return grabRoot().pixel(overlap.center()) == kColour; }));
        QVERIFY(app.isRunning());
    }
};

QTEST_MAIN(TestStackingX11)
#include "test_stacking_x11.moc"
