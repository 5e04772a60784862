// SPDX-License-Identifier: GPL-3.0-or-later
// The main road on a real X desktop: the hot key, a drag in floatcap-grab, and the snap.
#include <testsupport/desktop.h>

#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace testsupport;

class TestCaptureX11 : public QObject
{
    Q_OBJECT
    QImage desktop_;
    std::unique_ptr<Program> app_;

private Q_SLOTS:
    void initTestCase()
    {
        // A known picture on the root window, so captured pixels can be checked.
        desktop_ = testPicture(1920, 1080);
        const QString picture = QDir::tempPath() + "/desktop.png";
        QVERIFY(writePng(desktop_, picture));
        showOnRoot(picture);
        writeFloatcapSettings({{"is_autohide", 1}});
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{});
        QVERIFY(app_->waitForLog("hot key Ctrl+Shift+5 registered"));
    }

    // The snap opens exactly over what was taken: its lower-right corner at the pointer, and
    // on the screen's last column and row, which a drag into them takes, flush with its edges.
    void hotKeyDragGivesSnapOnClipboard_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("region");
        QTest::newRow("inside the screen")
            << QPoint(100, 100) << QPoint(300, 250) << QRect(100, 100, 200, 150);
        QTest::newRow("from (1200,100)")
            << QPoint(1200, 100) << QPoint(1600, 400) << QRect(1200, 100, 400, 300);
        QTest::newRow("into the lower-right corner")
            << QPoint(1700, 900) << QPoint(1919, 1079) << QRect(1700, 900, 220, 180);
    }
    void hotKeyDragGivesSnapOnClipboard()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, region);
        const QString pathBefore = capturePathSetting();
        const QList<quint64> before = snapWindows();
        const int grabbed = app_->countLog("keyboard grabbed");
        const int captured = app_->countLog("captured ");
        xdotool({"mousemove", QString::number(press.x()), QString::number(press.y())});
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(waitUntil([&] { return app_->countLog("keyboard grabbed") > grabbed; }));
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", QString::number((press.x() + release.x()) / 2),
                 QString::number((press.y() + release.y()) / 2)});
        xdotool({"mousemove", QString::number(release.x()), QString::number(release.y())});
        xdotool({"mouseup", "1"});
        QVERIFY(waitUntil([&] { return app_->countLog("captured ") > captured; }));
        QVERIFY(waitUntil([&] { return snapWindows().size() == before.size() + 1; }));
        quint64 snap = 0;
        for (quint64 id : snapWindows())
            if (!before.contains(id))
                snap = id;

        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(snap), region, kPatience);
        // What shows there is what was there, pixel for pixel, once the message has gone.
        xdotool({"mousemove", "10", "10"});
        const QImage expected = desktop_.copy(region).convertToFormat(QImage::Format_RGB32);
        QVERIFY(waitUntil([&] {
            return grabRoot().copy(region).convertToFormat(QImage::Format_RGB32) == expected;
        }));

        const QImage pasted = magickDecodeData(clipboardData("image/png"));
        QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32), expected);

        const QString path = capturePathAfter(pathBefore);
        QVERIFY(path.contains(QStringLiteral("/floatcap-%1/").arg(getuid())));
        QCOMPARE(magickDecode(path).size(), region.size());
        // The next capture starts on the desktop, not on this snap.
        QVERIFY(waitUntil([&] { return activeWindow() == snap; }));
        xdotool({"key", "Escape"});
        QVERIFY(waitUntil([&] { return !snapWindows().contains(snap); }));
    }

    void escapeCancelsAndChangesNothing()
    {
        const QString before = capturePathSetting();
        const int snapsBefore = int(snapWindows().size());
        const int captured = app_->countLog("captured ");
        const int grabbed = app_->countLog("keyboard grabbed");
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(waitUntil([&] { return app_->countLog("keyboard grabbed") > grabbed; }));
        xdotool({"key", "Escape"});
        QVERIFY(waitUntil([&] { return app_->countLog("captured ") > captured; }));
        // floatcap has dealt with the outcome, and openbox with any window it asked for.
        QVERIFY(floatcapAnswers());
        QVERIFY(windowManagerPassed());
        QCOMPARE(capturePathSetting(), before);
        QCOMPARE(int(snapWindows().size()), snapsBefore);
    }

    // A capture folder that takes no file: the user is told, and no snap opens.
    void captureThatCannotBeWrittenIsTold()
    {
        const QString folder = QDir::tempPath() + QStringLiteral("/floatcap-%1").arg(getuid());
        QVERIFY(QDir().mkpath(folder));
        // Tests run as root, for whom permissions are no obstacle; an immutable folder is.
        if (run(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}).exitCode != 0)
            QSKIP("chattr +i does not work on this file system");
        auto unlock = qScopeGuard([&] {
            run(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        });
        const int snapsBefore = int(snapWindows().size());
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(app_->waitForLog(
            QStringLiteral("notice: The capture folder cannot be used, so nothing was captured.")));
        QCOMPARE(int(snapWindows().size()), snapsBefore);
    }

    void cleanupTestCase() { app_.reset(); }
};

QTEST_MAIN(TestCaptureX11)
#include "test_capture_x11.moc"
