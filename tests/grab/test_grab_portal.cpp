// SPDX-License-Identifier: GPL-3.0-or-later
// The portal backend, as a Wayland session uses it, against a fake portal on the test's
// private session bus. No display is involved.
#include <testsupport/desktop.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

// Runs floatcap-grab as a child process against fake-portal, another child that is told which
// picture and which response code to give and prints a line for each call it gets. The tests start
// the fake, wait for its "ready", run the tool to its end, then judge the exit status, the output
// file and, in some, the printed calls. The fake must be ready before the tool starts and gone
// before the next test, since they share one session bus. The last test runs with no fake at all.
class TestGrabPortal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows pair the portal's response code with the tool's exit status. Codes 1 and 2 both end as
    // 1, the status of a cancelled capture, while a code outside 0 to 2 is a failure, status 3.
    void portalAnswer_data()
    {
        QTest::addColumn<int>("response");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("exitStatus");
        QTest::newRow("picture converted to jpeg") << 0 << "jpeg" << 0;
        QTest::newRow("picture kept as png") << 0 << "png" << 0;
        QTest::newRow("user cancelled") << 1 << "png" << 1;
        QTest::newRow("ended otherwise") << 2 << "png" << 1;
        QTest::newRow("unknown answer") << 3 << "png" << 3;
    }
    void portalAnswer()
    {
        QFETCH(int, response);
        QFETCH(QString, type);
        QFETCH(int, exitStatus);
        QTemporaryDir dir;
        const QImage known = testPicture(320, 240);
        const QString source = dir.filePath(QStringLiteral("portal-source.png"));
        QVERIFY(writePng(known, source));

        QProcess portal;
        portal.start(builtProgram(QStringLiteral("fake-portal")),
                     {source, QString::number(response)});
        // Starting the tool before this line arrives would let it look for a portal that is not
        // yet on the bus. If a check fails and returns early, QProcess's destructor kills the
        // fake.
        QVERIFY(portal.waitForReadyRead(kPatience));
        QCOMPARE(portal.readLine().trimmed(), QByteArray("ready"));

        const QString out = dir.filePath(QStringLiteral("shot.") + type);
        QProcess tool;
        // The session type is set for the child alone, so the test's own environment stays as it
        // was. Without DISPLAY the tool has no X server to turn to.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
        tool.setProcessEnvironment(env);
        tool.start(builtProgram(QStringLiteral("floatcap-grab")), {"-x", "-t", type, "-i", out});
        QVERIFY(tool.waitForFinished(kPatience));
        QCOMPARE(tool.exitCode(), exitStatus);
        QVERIFY(portal.waitForReadyRead(kPatience));
        // The option -i must reach the portal as an interactive request; the tests without it that
        // look at the calls expect interactive=0.
        QCOMPARE(portal.readLine().trimmed(), QByteArray("interactive=1"));
        portal.terminate();
        portal.waitForFinished(kPatience);

        // A capture that was cancelled or failed must not leave even an empty output file.
        if (exitStatus != 0) {
            QVERIFY(!QFile::exists(out));
            return;
        }
        QCOMPARE(magickFormat(out), type.toUpper());
        const QImage picture = magickDecode(out);
        QCOMPARE(picture.size(), known.size());
        // Only PNG is lossless, so only there can the pixels be compared. For JPEG the format and
        // the size have to do.
        if (type == QLatin1String("png"))
            QCOMPARE(picture, known);
    }

    // Whatever kind of PNG the portal writes, the capture holds its pixels exactly.
    void portalPictureKinds_data()
    {
        // The format travels as an int and is cast back to QImage::Format in the test.
        QTest::addColumn<int>("format");
        QTest::newRow("8-bit RGB") << int(QImage::Format_RGB888);
        QTest::newRow("8-bit RGBA") << int(QImage::Format_ARGB32);
        QTest::newRow("16-bit RGB") << int(QImage::Format_RGBX64);
        QTest::newRow("8-bit grey") << int(QImage::Format_Grayscale8);
    }
    void portalPictureKinds()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QImage written = testPicture(320, 240).convertToFormat(QImage::Format(format));
        const QString source = dir.filePath(QStringLiteral("portal-source.png"));
        QVERIFY(writePng(written, source));

        QProcess portal;
        portal.start(builtProgram(QStringLiteral("fake-portal")), {source, QStringLiteral("0")});
        QVERIFY(portal.waitForReadyRead(kPatience));
        QCOMPARE(portal.readLine().trimmed(), QByteArray("ready"));
        const QString out = dir.filePath(QStringLiteral("shot.png"));
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
        tool.setProcessEnvironment(env);
        tool.start(builtProgram(QStringLiteral("floatcap-grab")), {"-x", "-t", "png", out});
        QVERIFY(tool.waitForFinished(kPatience));
        QCOMPARE(tool.exitCode(), 0);
        portal.terminate();
        portal.waitForFinished(kPatience);

        // The expected picture is read back from the portal's file and not taken from memory, so
        // both sides pass through the same decoder. Bringing both to RGB32 makes the comparison
        // one of colours at 8 bits a channel, whatever pixel layout each file has.
        QCOMPARE(magickDecode(out).convertToFormat(QImage::Format_RGB32),
                 magickDecode(source).convertToFormat(QImage::Format_RGB32));
    }

    // The portal's own copy goes once the capture file holds the picture, where the portal
    // put it by itself (HOME); a copy elsewhere is left alone.
    void portalsOwnCopy_data()
    {
        QTest::addColumn<bool>("inHome");
        QTest::newRow("in HOME: removed") << true;
        QTest::newRow("in the temporary folder: kept") << false;
    }
    // The fake gets a folder as its third argument, and the copy is looked for there as
    // portal-shot.png. The tool has exited before the check, so there is no removal still to wait
    // for.
    void portalsOwnCopy()
    {
        QFETCH(bool, inHome);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("portal-source.png"));
        QVERIFY(writePng(testPicture(64, 48), source));
        const QString folder = inHome ? QDir::homePath() : QDir::tempPath();
        const QString copy = QDir(folder).filePath(QStringLiteral("portal-shot.png"));
        QProcess portal;
        portal.start(builtProgram(QStringLiteral("fake-portal")), {source, "0", folder});
        QVERIFY(portal.waitForReadyRead(kPatience));
        QCOMPARE(portal.readLine().trimmed(), QByteArray("ready"));

        const QString out = dir.filePath(QStringLiteral("shot.png"));
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
        tool.setProcessEnvironment(env);
        tool.start(builtProgram(QStringLiteral("floatcap-grab")), {"-x", out});
        QVERIFY(tool.waitForFinished(kPatience));
        QCOMPARE(tool.exitCode(), 0);
        portal.terminate();
        portal.waitForFinished(kPatience);
        // The capture must hold the whole picture in both rows: a removed copy is only right if
        // nothing was lost with it.
        QCOMPARE(magickDecode(out).size(), QSize(64, 48));
        QCOMPARE(QFile::exists(copy), !inHome);
        // In the row that keeps the copy, the test clears it away itself. In the other row the
        // file is gone already and this does nothing.
        QFile::remove(copy);
    }

    // A plain screenshot answered "cancelled": GNOME asked the user, who said no; KDE asks
    // nobody, so there it is a failure and says so.
    void plainScreenshotCancelled_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<int>("exitStatus");
        QTest::newRow("GNOME: the user's no") << "GNOME" << 1;
        QTest::newRow("KDE: a failure") << "KDE" << 3;
    }
    // The portal answers 1 in both rows, and the tool is run without -i. Only XDG_CURRENT_DESKTOP
    // differs, so it alone must decide between status 1 and status 3.
    void plainScreenshotCancelled()
    {
        QFETCH(QString, desktop);
        QFETCH(int, exitStatus);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("portal-source.png"));
        QVERIFY(writePng(testPicture(64, 48), source));
        QProcess portal;
        portal.start(builtProgram(QStringLiteral("fake-portal")), {source, "1"});
        QVERIFY(portal.waitForReadyRead(kPatience));
        QCOMPARE(portal.readLine().trimmed(), QByteArray("ready"));

        const QString out = dir.filePath(QStringLiteral("shot.png"));
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        env.remove(QStringLiteral("DISPLAY"));
        tool.setProcessEnvironment(env);
        tool.start(builtProgram(QStringLiteral("floatcap-grab")), {"-x", out});
        QVERIFY(tool.waitForFinished(kPatience));
        QCOMPARE(tool.exitCode(), exitStatus);
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        // The message is required only in the row that expects a failure; the row with status 1
        // passes whatever was written.
        QVERIFY2(exitStatus == 1 || errors.contains(QStringLiteral("answered a screenshot it asks "
                                                                   "nobody about")),
                 qPrintable(errors));
        portal.terminate();
        portal.waitForFinished(kPatience);
        QVERIFY(!QFile::exists(out));
    }

    // Where no window of the tool's can show the wait, a notification does, and is taken
    // back before the picture is asked for.
    void delayIsNotifiedAndTakenBack()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("portal-source.png"));
        QVERIFY(writePng(testPicture(64, 48), source));
        QProcess portal;
        portal.start(builtProgram(QStringLiteral("fake-portal")), {source, "0"});
        QVERIFY(portal.waitForReadyRead(kPatience));
        QCOMPARE(portal.readLine().trimmed(), QByteArray("ready"));

        const QString out = dir.filePath(QStringLiteral("shot.png"));
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
        tool.setProcessEnvironment(env);
        tool.start(builtProgram(QStringLiteral("floatcap-grab")), {"-x", "-T", "2", out});
        QVERIFY(tool.waitForFinished(kPatience));
        QCOMPARE(tool.exitCode(), 0);
        QStringList calls;
        // The picture is asked for last.
        QVERIFY(waitUntil([&] {
            // A wait of 0 takes in what has arrived without blocking, and waitUntil does the
            // repeating. Lines are taken only when complete, and calls gathers them over several
            // rounds, so a line that comes late is not lost.
            portal.waitForReadyRead(0);
            while (portal.canReadLine())
                calls << QString::fromUtf8(portal.readLine().trimmed());
            return !calls.isEmpty() && calls.last().startsWith(QLatin1String("interactive="));
        }));
        portal.terminate();
        portal.waitForFinished(kPatience);
        // Comparing the whole list checks the order as well as the calls: the notification is
        // closed before the request for the picture, and no second notification is sent.
        QCOMPARE(calls, (QStringList{"notify 1400 " FLOATCAP_DESKTOP_ID " Capture in 2 seconds",
                                     "close 7", "interactive=0"}));
        QVERIFY(QFile::exists(out));
    }

    // Needs the bus without a fake portal, which holds because the tests before it end theirs. The
    // tool must then fail with status 3, name the portal in its message and write no file, rather
    // than capture some other way.
    void noPortalMeansNoScreen()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("shot.png"));
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        tool.setProcessEnvironment(env);
        tool.start(builtProgram(QStringLiteral("floatcap-grab")), {"-x", "-t", "png", "-i", out});
        QVERIFY(tool.waitForFinished(kPatience));
        QCOMPARE(tool.exitCode(), 3);
        QVERIFY(tool.readAllStandardError().contains("portal"));
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_MAIN(TestGrabPortal)
#include "test_grab_portal.moc"
