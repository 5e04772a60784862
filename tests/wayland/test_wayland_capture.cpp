// The capture road in a real Wayland compositor (headless sway, see
// tests/support/wayland-session): floatcap --capture, a drag in the portal's picker, and the
// snap on XWayland with its keys; Escape in the picker changes nothing.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <memory>
#include <testsupport/desktop.h>

using namespace testsupport;

namespace {

bool input(const QStringList &args)
{
    return run(builtProgram(QStringLiteral("wayland-input")), args).exitCode == 0;
}

bool pickerIsUp()
{
    return run(QStringLiteral("pgrep"), {"-x", "slurp"}).exitCode == 0;
}

QImage waylandClipboardPng()
{
    return magickDecodeData(run(QStringLiteral("wl-paste"), {"-t", "image/png"}).out);
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestWaylandCapture : public QObject
{
    Q_OBJECT
    QImage desktop_;
    std::unique_ptr<QLabel> backdrop_;
    std::unique_ptr<Program> app_;

    // Starts a capture the way a desktop key binding does, and waits for the portal's picker.
    bool startCapture()
    {
        const int asked = app_->countLog(QStringLiteral("capture asked for"));
        if (run(builtProgram(QStringLiteral("floatcap")), {"--capture"}).exitCode != 0)
            return false;
        if (!waitUntil([&] { return app_->countLog("capture asked for") > asked; }, 10000))
            return false;
        if (!waitUntil(pickerIsUp, 10000))
            return false;
        // slurp maps its layer surfaces right after it starts.
        QTest::qWait(300);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A known picture over the whole output, so captured pixels can be checked.
        desktop_ = testPicture(1920, 1080);
        backdrop_ = std::make_unique<QLabel>();
        backdrop_->setWindowTitle(QStringLiteral("floatcap test backdrop"));
        backdrop_->setPixmap(QPixmap::fromImage(desktop_));
        backdrop_->setContentsMargins(0, 0, 0, 0);
        backdrop_->setFixedSize(desktop_.size());
        backdrop_->show();
        QVERIFY(QTest::qWaitForWindowExposed(backdrop_.get()));

        QDir().mkpath(QFileInfo(floatcapSettingsFile()).path());
        QSettings(floatcapSettingsFile(), QSettings::IniFormat).setValue("is_autohide", 1);
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{});
        QVERIFY2(app_->waitForLog("started", 10000), qPrintable(app_->log()));
        QTest::qWait(500);
    }

    void dragInPickerGivesSnapOnClipboard()
    {
        QVERIFY(startCapture());
        // The picker takes both end points in: 200x150 pixels.
        QVERIFY(input({"drag", "100", "100", "299", "249"}));
        QVERIFY2(app_->waitForLog("captured ", 10000), qPrintable(app_->log()));
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }, 10000));

        const QImage expected = rgb(desktop_.copy(100, 100, 200, 150));
        QImage pasted;
        QVERIFY(waitUntil([&] { return !(pasted = waylandClipboardPng()).isNull(); }));
        QCOMPARE(rgb(pasted), expected);
        QCOMPARE(rgb(magickDecodeData(clipboardData("image/png"))), expected);
        QCOMPARE(rgb(magickDecode(capturePathSetting())), expected);
        // The window holds the picture and an even shadow round it.
        const QSize window = windowGeometry(snapWindows().first()).size();
        QVERIFY(window.width() - 200 == window.height() - 150 && window.width() >= 200);
    }

    // Run in this order on the snap just captured. sway centres a floating X11 window on
    // each change and ignores the moves it asks for, so the arrow keys' nudge shows only
    // where the compositor honours them.
    void snapKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QSize>("growth");
        QTest::addColumn<bool>("closes");
        QTest::newRow("ctrl+plus zooms in") << "ctrl+plus" << QSize(20, 15) << false;
        // A tenth of the 220x165 picture, rounded.
        QTest::newRow("ctrl+minus zooms out") << "ctrl+minus" << QSize(-22, -16) << false;
        QTest::newRow("ctrl+w closes") << "ctrl+w" << QSize() << true;
    }
    void snapKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QSize, growth);
        QFETCH(bool, closes);
        const QList<quint64> snaps = snapWindows();
        QCOMPARE(snaps.size(), 1);
        const QSize before = windowGeometry(snaps.first()).size();
        QVERIFY(input({"key", keys}));
        if (closes) {
            QVERIFY(waitUntil([] { return snapWindows().isEmpty(); }));
            return;
        }
        QVERIFY2(waitUntil([&] { return windowGeometry(snaps.first()).size() == before + growth; }),
                 qPrintable(QString("%1x%2 became %3x%4")
                                .arg(before.width())
                                .arg(before.height())
                                .arg(windowGeometry(snaps.first()).width())
                                .arg(windowGeometry(snaps.first()).height())));
    }

    void escapeInPickerChangesNothing()
    {
        const QString before = capturePathSetting();
        const QByteArray clipboard = run(QStringLiteral("wl-paste"), {"-t", "image/png"}).out;
        const int captured = app_->countLog("captured ");
        QVERIFY(startCapture());
        QVERIFY(input({"key", "Escape"}));
        QVERIFY(waitUntil([&] { return app_->countLog("captured ") > captured; }, 10000));
        QTest::qWait(300);
        QCOMPARE(capturePathSetting(), before);
        QVERIFY(snapWindows().isEmpty());
        QCOMPARE(run(QStringLiteral("wl-paste"), {"-t", "image/png"}).out, clipboard);
    }

    void cleanupTestCase() { app_.reset(); }
};

QTEST_MAIN(TestWaylandCapture)
#include "test_wayland_capture.moc"
