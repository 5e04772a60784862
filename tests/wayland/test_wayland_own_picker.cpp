// SPDX-License-Identifier: GPL-3.0-or-later
// floatcap-grab's own overlay in a real Wayland compositor (headless sway, see
// tests/support/wayland-session), as it runs where the portal takes a plain screenshot and
// cannot let the user pick: the portal's picture, frozen, full screen, picked from with the
// pointer and the keyboard the compositor hands it.
#include "waylandtest.h"

#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace testsupport;

using waylandtest::input;
using waylandtest::rgb;

namespace {

// The tool with its own overlay on the portal's picture, writing to `out`.
std::unique_ptr<Program> startOwnPicker(const QString &out)
{
    return std::make_unique<Program>(
        builtProgram(QStringLiteral("floatcap-grab")), QStringList{"-x", "-i", out},
        QStringList{QStringLiteral("FLOATCAP_PORTAL_PICKER=floatcap")});
}

} // namespace

class TestWaylandOwnPicker : public QObject
{
    Q_OBJECT
    QImage desktop_;
    std::unique_ptr<QLabel> backdrop_;

    // Changes the outputs and waits until the screen has come to rest after it.
    static bool reconfigure(const QStringList &command)
    {
        return run("swaymsg", command).exitCode == 0 && waylandtest::waitForStillScreen();
    }

private Q_SLOTS:
    void initTestCase()
    {
        desktop_ = testPicture(1920, 1080);
        backdrop_ = waylandtest::showBackdrop(desktop_);
        QVERIFY(backdrop_);
    }

    void pick_data()
    {
        QTest::addColumn<QStringList>("gesture");
        QTest::addColumn<QRect>("chosen"); // null: cancelled
        QTest::newRow("drag picks a region")
            << QStringList{"drag", "100", "100", "300", "250"} << QRect(100, 100, 200, 150);
        QTest::newRow("drag up and left")
            << QStringList{"drag", "1900", "1000", "1500", "700"} << QRect(1500, 700, 400, 300);
        QTest::newRow("click takes the screen")
            << QStringList{"click", "640", "480"} << QRect(0, 0, 1920, 1080);
        QTest::newRow("escape cancels") << QStringList{"key", "Escape"} << QRect();
    }
    void pick()
    {
        QFETCH(QStringList, gesture);
        QFETCH(QRect, chosen);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("shot.png"));
        const QImage before = waylandtest::screen();
        const auto own = startOwnPicker(out);
        Program &tool = *own;
        QVERIFY2(tool.waitForLog(QStringLiteral("overlay painted")), qPrintable(tool.log()));
        QVERIFY(tool.log().contains(QStringLiteral("floatcap picks")));
        QVERIFY(waylandtest::waitForPicker(before));
        QVERIFY(input(gesture));
        const int status = tool.waitForExit();
        if (chosen.isNull()) {
            QCOMPARE(status, 1);
            QVERIFY(!QFile::exists(out));
            return;
        }
        QVERIFY2(status == 0, qPrintable(tool.log()));
        QCOMPARE(rgb(magickDecode(out)), rgb(desktop_.copy(chosen)));
    }

    // The portal's own picker stays the default where the portal knows the option.
    void portalPicksByDefault()
    {
        QTemporaryDir dir;
        const QImage before = waylandtest::screen();
        Program tool(builtProgram(QStringLiteral("floatcap-grab")),
                     {"-x", "-i", dir.filePath(QStringLiteral("shot.png"))});
        QVERIFY(waitUntil([] { return run("pgrep", {"-x", "slurp"}).exitCode == 0; }));
        QVERIFY2(tool.waitForLog(QStringLiteral("the portal picks")), qPrintable(tool.log()));
        QVERIFY(waylandtest::waitForPicker(before));
        QVERIFY(input({"key", "Escape"}));
        QCOMPARE(tool.waitForExit(), 1);
    }

    // The setting for such portals, as a user sets it: floatcap --capture opens the overlay.
    void settingChoosesFloatcapsOverlay()
    {
        writeFloatcapSettings({{"is_autohide", 1}, {"floatcap_picker", 1}});
        Program app(builtProgram("floatcap"), {});
        QVERIFY2(app.waitForLog("started"), qPrintable(app.log()));
        const QImage before = waylandtest::screen();
        QCOMPARE(run(builtProgram(QStringLiteral("floatcap")), {"--capture"}).exitCode, 0);
        QVERIFY2(app.waitForLog("overlay painted"), qPrintable(app.log()));
        QVERIFY(app.log().contains(QStringLiteral("floatcap picks")));
        QVERIFY(waylandtest::waitForPicker(before));
        QVERIFY(input({"key", "Escape"}));
        QVERIFY2(app.waitForLog("captured "), qPrintable(app.log()));
        QVERIFY(snapWindows().isEmpty());
    }

    // On an output at scale 2 the portal's picture has twice the pixels of the layout: a
    // drag of 200x150 there picks 400x300 of them, the very ones grim takes of that place.
    void scaledOutputPicksItsPixels()
    {
        QVERIFY(reconfigure({"output", "*", "scale", "2"}));
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("shot.png"));
        const QString reference = dir.filePath(QStringLiteral("grim.png"));
        QCOMPARE(run("grim", {"-g", "100,100 200x150", reference}).exitCode, 0);
        const QImage before = waylandtest::screen();
        const auto own = startOwnPicker(out);
        Program &tool = *own;
        QVERIFY2(tool.waitForLog(QStringLiteral("overlay painted")), qPrintable(tool.log()));
        QVERIFY2(tool.log().contains(QStringLiteral("1920x1080 pixels at 0,0, scale 2")),
                 qPrintable(tool.log()));
        QVERIFY(waylandtest::waitForPicker(before));
        // wayland-input spreads 1920x1080 over the layout, 960x540 at this scale: these are
        // 100,100 to 300,250 of it.
        QVERIFY(input({"drag", "200", "200", "600", "500"}));
        QVERIFY2(tool.waitForExit() == 0, qPrintable(tool.log()));
        const QImage picked = rgb(magickDecode(out));
        QCOMPARE(picked.size(), QSize(400, 300));
        QCOMPARE(picked, rgb(magickDecode(reference)));
        QVERIFY(reconfigure({"output", "*", "scale", "1"}));
    }

    // A second output of another size beside the first: an overlay full screen on each, and
    // a drag on the second picks the pixels grim takes of that place.
    void secondOutputPicksItsPixels()
    {
        QCOMPARE(run("swaymsg", {"create_output"}).exitCode, 0);
        QVERIFY(reconfigure(
            {"output", "HEADLESS-2", "resolution", "1280x1024", "position", "1920", "0"}));
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("shot.png"));
        const QString reference = dir.filePath(QStringLiteral("grim.png"));
        QCOMPARE(run("grim", {"-g", "2000,100 300x200", reference}).exitCode, 0);
        const QImage before = waylandtest::screen();
        const auto own = startOwnPicker(out);
        Program &tool = *own;
        QVERIFY(waitUntil([&] { return tool.countLog(QStringLiteral("overlay painted")) == 2; }));
        QVERIFY2(tool.log().contains(QStringLiteral("HEADLESS-2: 1280x1024 pixels at 1920,0")),
                 qPrintable(tool.log()));
        QVERIFY(waylandtest::waitForPicker(before));
        // The virtual pointer spans the whole layout, 3200x1080 now.
        QCOMPARE(run("env", {"FLOATCAP_OUTPUT_SIZE=3200x1080",
                             builtProgram(QStringLiteral("wayland-input")), "drag", "2000", "100",
                             "2300", "300"})
                     .exitCode,
                 0);
        QVERIFY2(tool.waitForExit() == 0, qPrintable(tool.log()));
        QCOMPARE(rgb(magickDecode(out)), rgb(magickDecode(reference)));
    }

    void cleanupTestCase() { backdrop_.reset(); }
};

QTEST_MAIN(TestWaylandOwnPicker)
#include "test_wayland_own_picker.moc"
