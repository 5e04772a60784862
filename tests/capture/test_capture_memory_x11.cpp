// SPDX-License-Identifier: GPL-3.0-or-later
// A capture's snap comes from the picture in memory while its file is written: the snap on
// screen and the file hold the same pixels, the clipboard goes on to serve the file once it
// is written, and a capture taken while another's file is still being written gets a complete
// file of its own.
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

// Noise deflates slowly: the file of a whole 4K screen takes a while to write.
QImage noisePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(23);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffff);
    }
    return image;
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestCaptureMemoryX11 : public QObject
{
    Q_OBJECT
    QImage desktop_;
    std::unique_ptr<Program> app_;

    void startFloatcap(int imageFormat)
    {
        app_.reset();
        // The snaps of the test before are not brought back.
        writeFloatcapSettings(
            {{"is_autohide", 1}, {"image_format", imageFormat}, {"restore_snaps", 0}});
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{});
        QVERIFY(app_->waitForLog("hot key Ctrl+Shift+5 registered"));
    }

    // The capture files named by the log's "captured <path>:" lines, in order.
    QStringList capturedFiles()
    {
        QStringList files;
        for (const QString &line : app_->log().split('\n'))
            if (const qsizetype at = line.indexOf("captured /"); at >= 0)
                files << line.mid(at + 9, line.lastIndexOf(':') - at - 9);
        return files;
    }

    // A region dragged out with the hot key's overlay, until its snap is shown from memory.
    void captureRegion(const QRect &r)
    {
        const int before = app_->countLog("shown from memory");
        xdotool({"mousemove", QString::number(r.left()), QString::number(r.top())});
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(waitUntil([&] { return app_->countLog("keyboard grabbed") > before; }));
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", QString::number(r.center().x()), QString::number(r.center().y())});
        xdotool({"mousemove", QString::number(r.right() + 1), QString::number(r.bottom() + 1)});
        xdotool({"mouseup", "1"});
        QVERIFY2(waitUntil([&] { return app_->countLog("shown from memory") > before; }),
                 qPrintable(app_->log()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        desktop_ = noisePicture(3840, 2160);
        const QString picture = QDir::tempPath() + "/desktop.png";
        QVERIFY(writePng(desktop_, picture));
        showOnRoot(picture);
    }

    void snapFromMemoryShowsTheFilesPixels()
    {
        startFloatcap(0);
        const QString before = capturePathSetting();
        captureRegion(QRect(1000, 600, 400, 250));
        QVERIFY(app_->waitForLog("captured /"));
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));

        const QString path = capturePathAfter(before);
        const QImage file = magickDecode(path);
        QCOMPARE(file.size(), QSize(400, 250));
        QCOMPARE(rgb(file), rgb(desktop_.copy(1000, 600, 400, 250)));
        // What the screen shows once the opening message has gone.
        const QRect frame = windowGeometry(snapWindows().first());
        QCOMPARE(frame.size(), QSize(400, 250));
        QImage shown;
        QVERIFY2(waitUntil([&] {
                     shown = rgb(grabRoot().copy(frame));
                     return shown == rgb(file);
                 }),
                 "the snap on screen differs from its file");
    }

    void clipboardServesTheCaptureFileOnceWritten()
    {
        startFloatcap(0);
        const QRect region(300, 200, 640, 360);
        const QString before = capturePathSetting();
        captureRegion(region);
        QVERIFY(app_->waitForLog("captured /"));
        const QString path = capturePathAfter(before);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        // Held open, the file outlives its name.
        QVERIFY(QFile::remove(path));
        QVERIFY(waitUntil([&] { return clipboardData("image/png") == written; }));
        QCOMPARE(rgb(magickDecodeData(clipboardData("image/tiff"))), rgb(desktop_.copy(region)));
    }

    void captureDuringAnotherFilesWriteGetsItsOwnFile()
    {
        // TIFF of most of the noisy screen: the slowest file to write.
        startFloatcap(2);
        const QRect first(100, 100, 2560, 1440), second(2900, 1700, 600, 400);
        for (const QRect &r : {first, second})
            captureRegion(r);
        // The first file was still being written when the second capture began.
        const QString log = app_->log();
        QVERIFY2(log.indexOf("captured /") < 0 ||
                     log.indexOf("captured /") > log.lastIndexOf("capture asked for"),
                 qPrintable(log));
        QVERIFY(waitUntil([&] { return app_->countLog("captured /") >= 2; }));

        const QStringList files = capturedFiles();
        QCOMPARE(files.size(), 2);
        QVERIFY2(files[0] != files[1], qPrintable(files.join(' ')));
        // The small file of the second capture may well be written first.
        QList<QImage> pictures;
        for (const QString &path : files) {
            QCOMPARE(magickFormat(path), QString("TIFF"));
            pictures << rgb(magickDecode(path));
        }
        if (pictures[0].size() != first.size())
            pictures.swapItemsAt(0, 1);
        QCOMPARE(pictures[0], rgb(desktop_.copy(first)));
        QCOMPARE(pictures[1], rgb(desktop_.copy(second)));
    }

    void cleanupTestCase() { app_.reset(); }
};

QTEST_MAIN(TestCaptureMemoryX11)
#include "test_capture_memory_x11.moc"
