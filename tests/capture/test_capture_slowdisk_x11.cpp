// SPDX-License-Identifier: GPL-3.0-or-later
// On a disk that is slow to flush, the next capture need not wait for the last one's file: once
// a capture's snap shows, a tool is started ahead while the last one still writes, and the hot
// key finds it ready; the held file still comes out whole.
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

class TestCaptureSlowDiskX11 : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QImage desktop_;
    QString fifo_;
    std::unique_ptr<Program> app_;

    // Lets the held flush finish.
    bool release()
    {
        QFile fifo(fifo_);
        return fifo.open(QIODevice::WriteOnly) && fifo.write("go", 1) == 1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        desktop_ = testPicture(1920, 1080);
        const QString picture = dir_.filePath("desktop.png");
        QVERIFY(writePng(desktop_, picture));
        showOnRoot(picture);
        fifo_ = dir_.filePath("release");
        QCOMPARE(mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
        // The capture folder, where the tool flushes its file before naming it.
        const QString captures = QFileInfo(QDir::tempPath()).canonicalFilePath() +
                                 QStringLiteral("/floatcap-%1").arg(getuid());
        writeFloatcapSettings({{"is_autohide", 1}, {"restore_snaps", 0}});
        app_ = std::make_unique<Program>(
            builtProgram("floatcap"), QStringList{},
            QStringList{"LD_PRELOAD=" FLOATCAP_HOLDSYNC, "FLOATCAP_HOLD_FOLDER=" + captures,
                        "FLOATCAP_HOLD_FIFO=" + fifo_,
                        "QT_LOGGING_RULES=floatcap.*.info=true;floatcap.capture.debug=true"});
        QVERIFY(app_->waitForLog("hot key Ctrl+Shift+5 registered"));
    }

    void nextCaptureIsReadyWhileTheLastOneFlushes()
    {
        const QString pathBefore = capturePathSetting();
        xdotool({"mousemove", "200", "150"});
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(app_->waitForLog("keyboard grabbed"));
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", "400", "300"});
        xdotool({"mousemove", "600", "450"});
        xdotool({"mouseup", "1"});
        QVERIFY2(app_->waitForLog("shown from memory"), qPrintable(app_->log()));
        QVERIFY2(app_->waitForLog("holding "), qPrintable(app_->log()));

        // The first tool still flushes, and its file has no name yet; the next one is ready.
        QVERIFY2(app_->waitForLog("waiting ready for a capture"), qPrintable(app_->log()));
        const QString path = capturePathAfter(pathBefore);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(app_->countLog("captured "), 0);

        const int painted = app_->countLog("overlay painted");
        const int grabbed = app_->countLog("keyboard grabbed");
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY2(waitUntil([&] {
                     return app_->countLog("overlay painted") > painted &&
                            app_->countLog("keyboard grabbed") > grabbed;
                 }),
                 qPrintable(app_->log()));
        QVERIFY(app_->log().contains("capture tool asked: the one waiting ready"));
        QVERIFY(!QFileInfo::exists(path));
        xdotool({"key", "Escape"});
        QVERIFY(app_->waitForLog("the capture was cancelled"));

        QVERIFY(release());
        QVERIFY2(app_->waitForLog("captured " + path), qPrintable(app_->log()));
        const QImage file = magickDecode(path);
        QCOMPARE(file.convertToFormat(QImage::Format_RGB32),
                 desktop_.copy(200, 150, 400, 300).convertToFormat(QImage::Format_RGB32));
    }

    void cleanupTestCase()
    {
        // A tool still held would wait for ever; with nobody held there is no reader.
        if (const int fd =
                ::open(QFile::encodeName(fifo_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            fd >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, "go", 2);
            ::close(fd);
        }
        app_.reset();
    }
};

QTEST_GUILESS_MAIN(TestCaptureSlowDiskX11)
#include "test_capture_slowdisk_x11.moc"
