// SPDX-License-Identifier: GPL-3.0-or-later
// Floatcap started in a Wayland session whose X display (here the test's Xvfb, standing in for
// XWayland) is where its windows go: the platform it picks, the hot-key hint and capture
// failures, each told once.
#include <testsupport/desktop.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

const QString kHint = QStringLiteral("notice: In a Wayland session Ctrl+Shift+5");

// QT_QPA_PLATFORM unset and a Wayland display that does not answer: only a floatcap that
// chooses the X display by itself gets as far as "started".
std::unique_ptr<Program> startInWaylandSession(const QStringList &args = {})
{
    return std::make_unique<Program>(
        QStringLiteral("env"),
        QStringList{"-u", "QT_QPA_PLATFORM", builtProgram("floatcap")} + args,
        QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=floatcap-no-compositor"});
}

} // namespace

class TestWaylandStart : public QObject
{
    Q_OBJECT
    QTemporaryDir noBackends_;

private Q_SLOTS:
    // The desktop portal, started on the test's bus, finds no backends (GNOME's or KDE's may
    // be installed here, and would offer a Screenshot that no desktop serves).
    void initTestCase()
    {
        QVERIFY(noBackends_.isValid());
        qDBusRegisterMetaType<QMap<QString, QString>>();
        QDBusMessage update = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        update << QVariant::fromValue(
            QMap<QString, QString>{{QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), noBackends_.path()}});
        QCOMPARE(QDBusConnection::sessionBus().call(update).type(), QDBusMessage::ReplyMessage);
    }

    void hotKeyHintShowsOnFirstStartOnly()
    {
        auto first = startInWaylandSession();
        QVERIFY2(first->waitForLog("started"), qPrintable(first->log()));
        QVERIFY2(first->waitForLog(kHint), qPrintable(first->log()));
        // Why the portal's hot key is not to be had, told just before the hint.
        const QStringList lines = first->log().split('\n');
        qsizetype hint = 0;
        while (hint < lines.size() && !lines[hint].contains(kHint))
            ++hint;
        QVERIFY(hint > 0 && hint < lines.size());
        const QString why = lines[hint - 1];
        QVERIFY(first->log().contains("floatcap --capture"));
        QVERIFY(!first->log().contains("taken by another program"));
        // Told once, and stored as told, before it ends.
        QVERIFY(waitUntil([] {
            return QSettings(floatcapSettingsFile(), QSettings::IniFormat)
                       .value("wayland_hotkey_hint_shown")
                       .toInt() == 1;
        }));
        first->terminate();
        first->waitForExit();
        QVERIFY(!first->isRunning());

        auto second = startInWaylandSession();
        QVERIFY2(second->waitForLog("started"), qPrintable(second->log()));
        // The second start comes to the same point, where the first gave the hint.
        QVERIFY2(second->waitForLog(why), qPrintable(second->log()));
        QCOMPARE(second->countLog(kHint), 0);
    }

    // Nothing on the test's bus offers a Screenshot portal.
    void captureWithoutPortalIsToldOnce()
    {
        auto app = startInWaylandSession({"--capture"});
        QVERIFY2(app->waitForLog("started"), qPrintable(app->log()));
        auto notices = [&] { return app->log().split('\n').filter("notice:").filter("portal"); };
        QVERIFY2(waitUntil([&] { return !notices().isEmpty(); }), qPrintable(app->log()));
        // floatcap is through with the capture and has told all it will of it.
        QVERIFY(app->waitForLog("captured "));
        QVERIFY(floatcapAnswers());
        QCOMPARE(notices().size(), 1);
        QVERIFY(visibleWindowsOfClass("floatcap-snap").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWaylandStart)
#include "test_wayland_start_x11.moc"
