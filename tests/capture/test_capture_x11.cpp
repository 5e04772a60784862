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

    void hotKeyDragGivesSnapOnClipboard()
    {
        const QString before = capturePathSetting();
        xdotool({"mousemove", "100", "100"});
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(app_->waitForLog("keyboard grabbed"));
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", "200", "180"});
        xdotool({"mousemove", "300", "250"});
        xdotool({"mouseup", "1"});
        QVERIFY(app_->waitForLog("captured "));
        QList<quint64> snaps;
        QVERIFY(waitUntil([&] {
            snaps = snapWindows();
            return snaps.size() == 1;
        }));

        const QRect frame = windowGeometry(snaps.first());
        QCOMPARE(frame.size(), QSize(200, 150));
        // Lower-right corner at the pointer.
        QVERIFY2(qAbs(frame.right() - 300) <= 1 && qAbs(frame.bottom() - 250) <= 1,
                 qPrintable(QString("frame %1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));

        const QImage pasted = magickDecodeData(clipboardData("image/png"));
        QCOMPARE(pasted.size(), QSize(200, 150));
        QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32),
                 desktop_.copy(100, 100, 200, 150).convertToFormat(QImage::Format_RGB32));

        const QString path = capturePathAfter(before);
        QVERIFY(path.contains(QStringLiteral("/floatcap-%1/").arg(getuid())));
        QCOMPARE(magickDecode(path).size(), QSize(200, 150));
    }

    void escapeCancelsAndChangesNothing()
    {
        const QString before = capturePathSetting();
        const int snapsBefore = int(snapWindows().size());
        const int captured = app_->countLog("captured ");
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(waitUntil([&] { return app_->countLog("keyboard grabbed") >= 2; }));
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
            QStringLiteral("notice: The capture folder cannot be used, so nothing was captured."),
            10000));
        QCOMPARE(int(snapWindows().size()), snapsBefore);
    }

    void cleanupTestCase() { app_.reset(); }
};

QTEST_MAIN(TestCaptureX11)
#include "test_capture_x11.moc"
