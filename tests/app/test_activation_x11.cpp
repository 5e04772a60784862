// SPDX-License-Identifier: GPL-3.0-or-later
// floatcap on the test session's bus: org.freedesktop.Application called through gdbus, as a
// desktop or a keybinding calls it, reaches the running floatcap.
#include <testsupport/desktop.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace testsupport;

namespace {

// Starts one floatcap for the whole class and checks, by its log and by the windows that appear,
// that requests from other processes reach it. Qt Test runs the slots in the order they are
// declared, and they share app_ and the pictures written in initTestCase(). The last test has to
// stay last: it stops the shared instance and takes the bus name for itself.
const QString kOwned = QStringLiteral("bus name org.floatcap.Floatcap owned");

// The arguments are in GVariant text form, as gdbus parses them: "{}" is an empty dictionary,
// "['a']" an array of one string. A D-Bus error as the answer shows as a non-zero exit code.
Result call(const QString &method, const QStringList &args)
{
    return run("gdbus", QStringList{"call", "--session", "--dest", "org.floatcap.Floatcap",
                                    "--object-path", "/org/floatcap/Floatcap", "--method",
                                    "org.freedesktop.Application." + method} +
                            args);
}

bool mainWindowShown()
{
    for (quint64 id : searchWindows({"--onlyvisible", "--name", "^Floatcap$"}))
        if (windowGeometry(id).width() > 100)
            return true;
    return false;
}

} // namespace

class TestActivation : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests until nameHeldByAnotherProgram() resets it; the reset in
    // cleanupTestCase() then has nothing left to do.
    std::unique_ptr<Program> app_;
    QString picture_;

private Q_SLOTS:
    void initTestCase()
    {
        forgetFloatcapState();
        // One for the socket, one for the bus: a picture already open is not opened again.
        picture_ = QDir::tempPath() + QStringLiteral("/socket picture.png");
        QVERIFY(writePng(testPicture(120, 80), picture_));
        QVERIFY(writePng(testPicture(90, 60), QDir::tempPath() + "/bus picture.png"));
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{},
                                         QStringList{"FLOATCAP_GRAB_BACKEND=none"});
        // Calls are addressed to the bus name, so no test may run before floatcap owns it.
        QVERIFY2(app_->waitForLog(kOwned), qPrintable(app_->log()));
    }

    void cleanupTestCase() { app_.reset(); }

    // The socket stays the way a second floatcap reaches the first while the name is owned.
    void secondFloatcapThroughTheSocket()
    {
        // Snaps opened by earlier tests may still be there, so the tests look for growth and not
        // for a fixed number.
        const int snapsBefore = int(snapWindows().size());
        Program second(builtProgram("floatcap"), {picture_});
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY(waitUntil([&] { return snapWindows().size() > snapsBefore; }));
        // The first floatcap took the name just once and the second logged nothing about it, so
        // the picture was handed over without the second going for the name.
        QCOMPARE(app_->countLog(kOwned), 1);
        QCOMPARE(second.countLog(QStringLiteral("bus name")), 0);
    }

    // Each call answers at once; what it asked for then shows.
    void calls_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("args");
        // An empty "logged" or "shown" means that calls() does not check that part. "shown" is
        // otherwise "main" for the main window or "snap" for one more snap.
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("shown");
        // Full encoding turns the space in the file name into %20, so this row also covers the
        // decoding of a file: URI.
        const QString file =
            QUrl::fromLocalFile(QDir::tempPath() + "/bus picture.png").toString(QUrl::FullyEncoded);
        QTest::newRow("Activate shows the main window")
            << "Activate" << QStringList{"{}"} << "activated on the session bus"
            << "main";
        QTest::newRow("Open of a file: URI opens a snap")
            << "Open" << QStringList{"['" + file + "']", "{}"} << ""
            << "snap";
        QTest::newRow("Open of another URI is refused")
            << "Open" << QStringList{"['https://example.org/a.png']", "{}"}
            << "Open on the session bus: refused https://example.org/a.png"
            << "";
        QTest::newRow("an unknown action is refused")
            << "ActivateAction" << QStringList{"quit", "[]", "{}"}
            << "ActivateAction on the session bus: no action quit"
            << "";
        QTest::newRow("ActivateAction capture starts a capture")
            << "ActivateAction" << QStringList{"capture", "[]", "{}"} << "capture asked for"
            << "";
    }

    void calls()
    {
        QFETCH(QString, method);
        QFETCH(QStringList, args);
        QFETCH(QString, logged);
        QFETCH(QString, shown);
        // Counted before the call, since the snap may already be open when gdbus returns.
        const int snapsBefore = int(snapWindows().size());
        const Result answer = call(method, args);
        // This holds for the refused rows too: a refusal is seen in the log, not as a D-Bus error
        // to the caller.
        QVERIFY2(answer.exitCode == 0, answer.err.constData());
        if (!logged.isEmpty())
            QVERIFY2(app_->waitForLog(logged), qPrintable(app_->log()));
        if (shown == QLatin1String("main"))
            QVERIFY(waitUntil(mainWindowShown));
        if (shown == QLatin1String("snap"))
            QVERIFY2(waitUntil([&] { return snapWindows().size() > snapsBefore; }),
                     qPrintable(app_->log()));
    }

    // Another program holds the name: floatcap says so and starts all the same.
    void nameHeldByAnotherProgram()
    {
        app_.reset();
        QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
        // The bus frees the name only when the old owner has let go of it; registering while it is
        // still owned would fail.
        QVERIFY(waitUntil([&] { return !bus->isServiceRegistered("org.floatcap.Floatcap"); }));
        // The test's own connection plays the other program, and keeps the name until floatcap has
        // logged both lines.
        QVERIFY(QDBusConnection::sessionBus().registerService("org.floatcap.Floatcap"));
        Program held(builtProgram("floatcap"), {}, {"FLOATCAP_GRAB_BACKEND=none"});
        QVERIFY2(held.waitForLog("is held by another program; going on without it"),
                 qPrintable(held.log()));
        QVERIFY2(held.waitForLog("started"), qPrintable(held.log()));
        QVERIFY(QDBusConnection::sessionBus().unregisterService("org.floatcap.Floatcap"));
    }
};

QTEST_MAIN(TestActivation)
#include "test_activation_x11.moc"
