// SPDX-License-Identifier: GPL-3.0-or-later
// The capture road in a real Wayland compositor (headless sway, see
// tests/support/wayland-session): floatcap --capture, a drag in the portal's picker, and the
// snap on XWayland with its keys; Escape in the picker changes nothing.
#include "waylandtest.h"

#include <testsupport/desktop.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <memory>

using namespace testsupport;

using waylandtest::input;
using waylandtest::rgb;

namespace {

bool pickerIsUp()
{
    return run(QStringLiteral("pgrep"), {"-x", "slurp"}).exitCode == 0;
}

QImage waylandClipboardPng()
{
    return magickDecodeData(run(QStringLiteral("wl-paste"), {"-t", "image/png"}).out);
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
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
        const QImage before = waylandtest::screen();
        if (run(builtProgram(QStringLiteral("floatcap")), {"--capture"}).exitCode != 0)
            return false;
        if (!waitUntil([&] { return app_->countLog("capture asked for") > asked; }))
            return false;
        if (!waitUntil(pickerIsUp))
            return false;
        // slurp's layer surfaces on screen, and with them the keyboard.
        return waylandtest::waitForPicker(before);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A known picture over the whole output, so captured pixels can be checked.
        desktop_ = testPicture(1920, 1080);
        backdrop_ = waylandtest::showBackdrop(desktop_);
        QVERIFY(backdrop_);

        writeFloatcapSettings({{"is_autohide", 1}});
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{});
        QVERIFY2(app_->waitForLog("started"), qPrintable(app_->log()));
    }

    void dragInPickerGivesSnapOnClipboard()
    {
        const QString before = capturePathSetting();
        QVERIFY(startCapture());
        // The picker takes both end points in: 200x150 pixels.
        QVERIFY(input({"drag", "100", "100", "299", "249"}));
        QVERIFY2(app_->waitForLog("captured "), qPrintable(app_->log()));
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));

        const QImage expected = rgb(desktop_.copy(100, 100, 200, 150));
        QImage pasted;
        QVERIFY(waitUntil([&] { return !(pasted = waylandClipboardPng()).isNull(); }));
        QCOMPARE(rgb(pasted), expected);
        QCOMPARE(rgb(magickDecodeData(clipboardData("image/png"))), expected);
        QCOMPARE(rgb(magickDecode(capturePathAfter(before))), expected);
        // The window holds the picture and an even shadow round it.
        const quint64 snap = snapWindows().first();
        const QSize window = windowGeometry(snap).size();
        QVERIFY(window.width() - 200 == window.height() - 150 && window.width() >= 200);

        // The portal's picker tells nothing of where the picture lay, and XWayland's pointer
        // stayed where it was while slurp had it: the snap opens centred on the output.
        const QRect centred((1920 - window.width()) / 2, (1080 - window.height()) / 2,
                            window.width(), window.height());
        QVERIFY2(waitUntil([&] { return windowGeometry(snap) == centred; }),
                 qPrintable(text(windowGeometry(snap)) + " instead of " + text(centred)));
    }

    // sway moves the window itself once floatcap hands the drag over, and must not centre it
    // on the way: the snap ends near where the pointer took it and stays there.
    void draggingMovesTheSnap()
    {
        const QList<quint64> snaps = snapWindows();
        QCOMPARE(snaps.size(), 1);
        const QRect before = windowGeometry(snaps.first());
        const QPoint from = before.center();
        const QPoint by(300, 160);
        QVERIFY(input({"drag", QString::number(from.x()), QString::number(from.y()),
                       QString::number(from.x() - by.x()), QString::number(from.y() - by.y())}));
        QRect after;
        const auto movedAlong = [&] {
            after = windowGeometry(snaps.first());
            const QPoint moved = before.topLeft() - after.topLeft();
            return after.size() == before.size() && moved.x() > by.x() / 2 && moved.x() <= by.x() &&
                   moved.y() > by.y() / 2 && moved.y() <= by.y();
        };
        QVERIFY2(waitUntil(movedAlong), qPrintable(text(before) + " became " + text(after)));
        // sway has handled what it was asked before this round trip.
        QCOMPARE(run(QStringLiteral("swaymsg"), {"-t", "get_tree"}).exitCode, 0);
        QVERIFY2(movedAlong(), qPrintable(text(before) + " became " + text(after)));
    }

    // Run in this order on the snap just captured. sway centres a floating X11 window at
    // each of its configure requests and ignores the position asked for; floatcap then places
    // the snap through sway's IPC, so a zoom keeps the picture's centre and a nudge moves it.
    // Keys go through the compositor, or (xtest) straight to XWayland, all at once: faster
    // than sway answers, so that each nudge must start from the last one asked for.
    void snapKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("xtest");
        QTest::addColumn<QSize>("growth");
        QTest::addColumn<QPoint>("moves");
        QTest::addColumn<bool>("closes");
        const QSize same(0, 0);
        // About the centre: the bottom edge moves down by half the growth, rounded down, and
        // the top edge up by the rest.
        QTest::newRow("ctrl+plus zooms in")
            << QStringList{"ctrl+plus"} << false << QSize(20, 15) << QPoint(-10, -8) << false;
        // A tenth of the 220x165 picture, rounded.
        QTest::newRow("ctrl+minus zooms out")
            << QStringList{"ctrl+minus"} << false << QSize(-22, -16) << QPoint(11, 8) << false;
        QTest::newRow("left nudges by 1")
            << QStringList{"Left"} << false << same << QPoint(-1, 0) << false;
        QTest::newRow("up nudges by 1")
            << QStringList{"Up"} << false << same << QPoint(0, -1) << false;
        QTest::newRow("shift+down nudges by 10")
            << QStringList{"shift+Down"} << false << same << QPoint(0, 10) << false;
        QTest::newRow("shift+right nudges by 10")
            << QStringList{"shift+Right"} << false << same << QPoint(10, 0) << false;
        QTest::newRow("five rights nudge by 5")
            << QStringList(5, "Right") << false << same << QPoint(5, 0) << false;
        QTest::newRow("eight lefts at once nudge by 8")
            << QStringList(8, "Left") << true << same << QPoint(-8, 0) << false;
        QTest::newRow("three shift+ups at once nudge by 30")
            << QStringList(3, "shift+Up") << true << same << QPoint(0, -30) << false;
        QTest::newRow("ctrl+w closes")
            << QStringList{"ctrl+w"} << false << QSize() << QPoint() << true;
    }
    void snapKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, xtest);
        QFETCH(QSize, growth);
        QFETCH(QPoint, moves);
        QFETCH(bool, closes);
        const QList<quint64> snaps = snapWindows();
        QCOMPARE(snaps.size(), 1);
        const QRect before = windowGeometry(snaps.first());
        if (xtest)
            QVERIFY(xdotool(QStringList{"key", "--delay", "0"} + keys));
        else
            QVERIFY(input(QStringList{"key"} + keys));
        if (closes) {
            QVERIFY(waitUntil([] { return snapWindows().isEmpty(); }));
            return;
        }
        const QRect expected(before.topLeft() + moves, before.size() + growth);
        QVERIFY2(waitUntil([&] { return windowGeometry(snaps.first()) == expected; }),
                 qPrintable(text(before) + " became " + text(windowGeometry(snaps.first())) +
                            " instead of " + text(expected)));
    }

    void escapeInPickerChangesNothing()
    {
        const QString before = capturePathSetting();
        const QByteArray clipboard = run(QStringLiteral("wl-paste"), {"-t", "image/png"}).out;
        const int captured = app_->countLog("captured ");
        QVERIFY(startCapture());
        QVERIFY(input({"key", "Escape"}));
        QVERIFY(waitUntil([&] { return app_->countLog("captured ") > captured; }));
        // floatcap has dealt with the outcome, and sway with any window it asked for.
        QVERIFY(floatcapAnswers());
        QVERIFY(windowManagerPassed());
        QCOMPARE(capturePathSetting(), before);
        QVERIFY(snapWindows().isEmpty());
        QCOMPARE(run(QStringLiteral("wl-paste"), {"-t", "image/png"}).out, clipboard);
    }

    void cleanupTestCase() { app_.reset(); }
};

QTEST_MAIN(TestWaylandCapture)
#include "test_wayland_capture.moc"
