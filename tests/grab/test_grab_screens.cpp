// SPDX-License-Identifier: GPL-3.0-or-later
// floatcap-grab on a desktop of two monitors of different sizes and scales (RandR monitors
// on one Xvfb screen, Qt scaling the right one by 2): every choice is in the desktop's
// pixels whichever overlay sees the press and the release.
#include <testsupport/desktop.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// Lays two monitors side by side on one X screen, shows a known picture across both, and checks
// that each mouse gesture yields exactly the matching cut of that picture. initTestCase sets up
// the monitors and the background once; pick then runs a fresh floatcap-grab for each gesture.
// Expected rectangles are in root window pixels, so they can be cut straight from desktop_.
const QRect kLeft(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);

// Builds the geometry xrandr expects, width/mm x height/mm + x + y. For kRight that is
// 1280/339x1024/271+1920+0, since 1280 * 25.4 / 96 rounds to 339. Returns false if xrandr refuses
// it.
bool addMonitor(const QString &name, const QRect &r, const QString &output)
{
    // Physical size in millimetres at 96 dots per inch.
    const auto mm = [](int pixels) { return QString::number(qRound(pixels * 25.4 / 96)); };
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(r.width())
                                 .arg(mm(r.width()))
                                 .arg(r.height())
                                 .arg(mm(r.height()))
                                 .arg(r.x())
                                 .arg(r.y());
    return run(QStringLiteral("xrandr"), {"--setmonitor", name, geometry, output}).exitCode == 0;
}

} // namespace

class TestGrabScreens : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QImage desktop_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(addMonitor(QStringLiteral("LEFT"), kLeft, QStringLiteral("screen")));
        // The one output, "screen", already belongs to LEFT, so this monitor is made without any.
        QVERIFY(addMonitor(QStringLiteral("RIGHT"), kRight, QStringLiteral("none")));
        desktop_ = testPicture(3200, 1080);
        const QString background = dir_.filePath(QStringLiteral("desktop.png"));
        QVERIFY(writePng(desktop_, background));
        showOnRoot(background);
        // Shows that the background is in place on the right monitor before any gesture is tried,
        // so a later mismatch comes from the capture.
        QCOMPARE(grabRoot().copy(kRight), desktop_.copy(kRight));
    }

    void pick_data()
    {
        QTest::addColumn<QStringList>("gesture");
        QTest::addColumn<QRect>("expected");
        // Goes by way of the midpoint, so that the pointer moves while the button is down before
        // it reaches the end. The end point itself lies outside the expected rectangle: 100 to 300
        // gives a width of 200.
        const auto drag = [](QPoint from, QPoint to) {
            return QStringList{"mousemove",
                               QString::number(from.x()),
                               QString::number(from.y()),
                               "mousedown",
                               "1",
                               "mousemove",
                               QString::number((from.x() + to.x()) / 2),
                               QString::number((from.y() + to.y()) / 2),
                               "mousemove",
                               QString::number(to.x()),
                               QString::number(to.y()),
                               "mouseup",
                               "1"};
        };
        QTest::newRow("drag on the plain screen")
            << drag({100, 100}, {300, 250}) << QRect(100, 100, 200, 150);
        // Odd positions and sizes fall between the scaled screen's logical pixels: 2001 is 81
        // pixels into it, or 40.5 at scale 2. A choice rounded to logical pixels would miss this
        // rectangle.
        QTest::newRow("drag on the scaled screen")
            << drag({2001, 101}, {2302, 352}) << QRect(2001, 101, 301, 251);
        // Drags up and to the left, so the release gives the top left corner: 1800, 200, with the
        // size 300x200.
        QTest::newRow("drag from the scaled screen onto the plain one")
            << drag({2100, 400}, {1800, 200}) << QRect(1800, 200, 300, 200);
        QTest::newRow("drag from the plain screen onto the scaled one")
            << drag({1700, 500}, {2050, 700}) << QRect(1700, 500, 350, 200);
        QTest::newRow("click on the scaled screen takes it")
            << QStringList{"mousemove", "2500", "600", "click", "1"} << kRight;
        QTest::newRow("click on the plain screen takes it")
            << QStringList{"mousemove", "900", "600", "click", "1"} << kLeft;
    }
    void pick()
    {
        QFETCH(QStringList, gesture);
        QFETCH(QRect, expected);
        const QString out = dir_.filePath(QStringLiteral("shot.png"));
        // Without this, a picture left by the row before could pass for this one's.
        QFile::remove(out);
        xdotool({"mousemove", "1000", "900"});
        Program tool(builtProgram(QStringLiteral("floatcap-grab")), {"-x", "-i", out},
                     {QStringLiteral("QT_SCREEN_SCALE_FACTORS=1;2")});
        QVERIFY2(tool.waitForLog(QStringLiteral("keyboard grabbed")), qPrintable(tool.log()));
        // Makes sure the right overlay really runs at scale 2 and covers its monitor in device
        // pixels; otherwise the rows for the scaled screen would prove nothing.
        QVERIFY2(tool.log().contains(QStringLiteral("overlay on RIGHT: 1280x1024 pixels at 1920,0, "
                                                    "scale 2")),
                 qPrintable(tool.log()));
        QVERIFY(xdotool(gesture));
        QVERIFY2(tool.waitForExit() == 0, qPrintable(tool.log()));
        QCOMPARE(magickDecode(out), desktop_.copy(expected));
    }
};

QTEST_MAIN(TestGrabScreens)
#include "test_grab_screens.moc"
