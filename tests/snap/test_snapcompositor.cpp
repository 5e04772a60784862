// SPDX-License-Identifier: GPL-3.0-or-later
// Snaps under a compositor (picom), over a window of this test: what shows through a
// translucent snap, and where its clicks go.
#include "snapsession.h"

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace testsupport;
using namespace snaptest;

namespace {

const QColor kPicture(250, 30, 30);
const QColor kBelow(20, 40, 230);

// A plain window below the snaps that counts the presses it gets.
class Below : public QWidget
{
public:
    Below() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kBelow);
        setPalette(p);
        setGeometry(0, 0, 1920, 1080);
    }
    QList<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        presses << event->globalPosition().toPoint();
    }
};

} // namespace

class TestSnapCompositor : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString picturePath_;
    std::unique_ptr<Below> below_;

    // The opacity the screen shows at `at`: the share of the picture's colour over the window
    // below, read from the red channel.
    static double shownOpacity(QPoint at)
    {
        const QRgb shown = grabRoot().pixel(at);
        return double(qRed(shown) - kBelow.red()) / (kPicture.red() - kBelow.red());
    }

    static bool showsOpacity(QPoint at, double opacity)
    {
        return waitUntil([&] { return qAbs(shownOpacity(at) - opacity) <= 0.02; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(kPicture);
        picturePath_ = dir_.filePath(QStringLiteral("red.png"));
        QVERIFY(writePng(picture, picturePath_));
        below_ = std::make_unique<Below>();
        below_->show();
        QVERIFY(QTest::qWaitForWindowExposed(below_.get()));
        QVERIFY(waitUntil([] { return grabRoot().pixel(960, 540) == kBelow.rgb(); }));
    }

    void init() { writeFloatcapSettings({{"is_sendclipboard", 0}}); }

    void opacityIsTheChosenOneTimesThePointers_data()
    {
        QTest::addColumn<int>("transValue");
        QTest::newRow("100 %") << 100;
        QTest::newRow("50 %") << 50;
        QTest::newRow("30 %") << 30;
    }
    void opacityIsTheChosenOneTimesThePointers()
    {
        QFETCH(int, transValue);
        writeFloatcapSettings({{"trans_value", transValue}});
        const double chosen = transValue / 100.0;
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({picturePath_});
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        const QRect frame(400, 400, 300, 200);
        const QPoint probe = frame.topLeft() + QPoint(280, 30);
        const auto opacityIs = [&](double expected) {
            const bool shown = showsOpacity(probe, expected);
            if (!shown)
                qWarning("shows %.3f, expected %.3f", shownOpacity(probe), expected);
            return shown;
        };

        // From the first frame on, before the pointer ever comes by.
        QVERIFY(opacityIs(chosen));
        QVERIFY(pointerTo(frame.x() + 150, frame.y() + 100));
        QVERIFY(opacityIs(chosen * 0.9));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(opacityIs(chosen * 0.4));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY(opacityIs(chosen));
        QVERIFY(pointerTo(100, 900));
        QVERIFY(opacityIs(chosen));

        // 50 % from the menu: half, whatever the Preferences said, and 0.45 while hovered.
        QVERIFY(pointerTo(frame.x() + 150, frame.y() + 100));
        QVERIFY(opacityIs(chosen * 0.9));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QVERIFY(waitUntil(keyboardGrabbed));
        // From the bottom: Close Other Snaps, Close, Revert to Original, Mark Up, Click Through,
        // Shrink, Rotate >, then Opacity >; in there its fourth item, 50%.
        for (const char *k : {"Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Right"})
            QVERIFY(key(QLatin1String(k)));
        for (const char *k : {"Down", "Down", "Down", "Return"})
            QVERIFY(key(QLatin1String(k)));
        QVERIFY(waitUntil([] { return !keyboardGrabbed(); }));
        QVERIFY(pointerTo(100, 900));
        QVERIFY(opacityIs(0.5));
        QVERIFY(pointerTo(frame.x() + 150, frame.y() + 100));
        QVERIFY(opacityIs(0.45));
    }

    void theShadowMarginTakesNoClicks_data()
    {
        QTest::addColumn<QPoint>("at"); // from the picture's top-left corner
        QTest::addColumn<bool>("throughToBelow");
        QTest::newRow("10 left of the picture") << QPoint(-10, 100) << true;
        QTest::newRow("10 right of it") << QPoint(309, 100) << true;
        QTest::newRow("10 above it") << QPoint(150, -10) << true;
        QTest::newRow("10 below it") << QPoint(150, 209) << true;
        QTest::newRow("on its first column") << QPoint(0, 100) << false;
        QTest::newRow("on its last row") << QPoint(150, 199) << false;
    }
    void theShadowMarginTakesNoClicks()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, throughToBelow);
        writeFloatcapSettings({{"trans_value", 100}});
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({picturePath_});
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        const QRect frame(400, 400, 300, 200);
        QVERIFY2(windowGeometry(ids.first()).contains(frame.topLeft() + at) || !throughToBelow,
                 "the point is not in the shadow margin");
        below_->presses.clear();
        const QPoint click = frame.topLeft() + at;
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QString::number(click.x()),
                     QString::number(click.y()), QStringLiteral("click"), QStringLiteral("1")}));
        if (throughToBelow) {
            QVERIFY(waitUntil([&] { return below_->presses.contains(click); }));
            return;
        }
        // The snap took it: a press dims it to 0.4 until the release, and nothing reached
        // the window below meanwhile.
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(showsOpacity(frame.topLeft() + QPoint(280, 30), 0.4));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY(below_->presses.isEmpty());
    }
};

QTEST_MAIN(TestSnapCompositor)
#include "test_snapcompositor.moc"
