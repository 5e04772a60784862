// SPDX-License-Identifier: GPL-3.0-or-later
// Wheel and pointer gestures on a snap, from real input under openbox: the wheel zooms about
// the pointer, Ctrl+wheel changes the opacity, and the middle button and a double click do
// nothing.
#include "snapsession.h"

#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using namespace snaptest;

namespace {

// The snap's opacity as the window manager and compositor read it; 1 when unset.
double windowOpacity(quint64 id)
{
    const QString value = xprop(id, QStringLiteral("_NET_WM_WINDOW_OPACITY"));
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals < 0)
        return 1.0;
    return value.mid(equals + 1).trimmed().toDouble() / 0xffffffffu;
}

} // namespace

class TestSnapGestures : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString path_;

    struct Opened
    {
        std::unique_ptr<SnapProgram> snaps;
        quint64 id = 0;
        QRect geometry;
    };

    Opened open()
    {
        Opened o;
        pointerTo(900, 700);
        o.snaps = std::make_unique<SnapProgram>(QStringList{path_}, kDebugMessages);
        const QList<quint64> ids = o.snaps->waitForSnaps(1);
        if (!ids.isEmpty()) {
            o.id = ids.first();
            o.geometry = windowGeometry(o.id);
        }
        return o;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("picture.png"));
        QVERIFY(writePng(testPicture(400, 200), path_));
        writeFloatcapSettings({{"is_sendclipboard", 0}});
    }

    // Where the pointer is on the picture, as a fraction of it, and the notches turned.
    void wheelZoomsAboutThePointer_data()
    {
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<int>("button"); // 4 up: in; 5 down: out
        QTest::addColumn<int>("notches");
        QTest::newRow("middle, in") << 0.5 << 0.5 << 4 << 1;
        QTest::newRow("top left, in") << 0.05 << 0.08 << 4 << 1;
        QTest::newRow("top right, out") << 0.95 << 0.08 << 5 << 1;
        QTest::newRow("bottom left, out") << 0.05 << 0.92 << 5 << 1;
        QTest::newRow("bottom right, three in") << 0.95 << 0.92 << 4 << 3;
        QTest::newRow("off centre, three out") << 0.3 << 0.7 << 5 << 3;
    }
    void wheelZoomsAboutThePointer()
    {
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(int, button);
        QFETCH(int, notches);
        Opened o = open();
        QVERIFY(o.id);
        const QPoint pointer(o.geometry.x() + int(fx * o.geometry.width()),
                             o.geometry.y() + int(fy * o.geometry.height()));
        QVERIFY(pointerTo(pointer.x(), pointer.y()));
        QVERIFY(xdo(QStringLiteral("click --repeat %1 --delay 30 %2").arg(notches).arg(button)));

        // Each notch is one step of 10 %, as Ctrl++ and Ctrl+- take it.
        QSize size = o.geometry.size();
        for (int i = 0; i < notches; ++i) {
            const int dw = int(size.width() * 0.1), dh = int(size.height() * 0.1);
            size += button == 4 ? QSize(dw, dh) : QSize(-dw, -dh);
        }
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id).size(), size, kPatience);
        // The picture's point under the pointer is still under it.
        const QRect now = windowGeometry(o.id);
        const double nowFx = double(pointer.x() - now.x()) / now.width();
        const double nowFy = double(pointer.y() - now.y()) / now.height();
        QVERIFY2(qAbs(nowFx - double(pointer.x() - o.geometry.x()) / o.geometry.width()) *
                             now.width() <=
                         1.5 &&
                     qAbs(nowFy - double(pointer.y() - o.geometry.y()) / o.geometry.height()) *
                             now.height() <=
                         1.5,
                 qPrintable(QStringLiteral("from %1,%2 %3x%4 to %5,%6 %7x%8")
                                .arg(o.geometry.x())
                                .arg(o.geometry.y())
                                .arg(o.geometry.width())
                                .arg(o.geometry.height())
                                .arg(now.x())
                                .arg(now.y())
                                .arg(now.width())
                                .arg(now.height())));
    }

    void ctrlWheelStepsTheOpacityWithinItsBounds()
    {
        Opened o = open();
        QVERIFY(o.id);
        QVERIFY(pointerTo(o.geometry.center().x(), o.geometry.center().y()));
        // Down from 100 % to the floor of 10 %, and one more that changes nothing.
        for (int percent = 90; percent >= 10; percent -= 10) {
            QVERIFY(xdo(QStringLiteral("keydown ctrl click 5 keyup ctrl")));
            QVERIFY(o.snaps->program().waitForLog(
                QStringLiteral("message 'Opacity %1 %'").arg(percent)));
        }
        QVERIFY(xdo(QStringLiteral("keydown ctrl click 5 keyup ctrl key ctrl+0")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("message 'Original Size'")));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(windowOpacity(o.id) - 0.1) < 0.02, kPatience);
        // Up again to the ceiling.
        for (int i = 0; i < 10; ++i)
            QVERIFY(xdo(QStringLiteral("keydown ctrl click 4 keyup ctrl")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("message 'Opacity 100 %'")));
        // Under the pointer the hover feedback scales it; off the snap it is the full 100 %.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(windowOpacity(o.id) - 0.9) < 0.02, kPatience);
        QVERIFY(pointerTo(o.geometry.right() + 200, o.geometry.bottom() + 200));
        QTRY_VERIFY_WITH_TIMEOUT(windowOpacity(o.id) > 0.98, kPatience);
        // The size never changed: Ctrl+wheel is not a zoom.
        QCOMPARE(windowGeometry(o.id).size(), o.geometry.size());
    }

    void middleClickAndDoubleClickDoNothing()
    {
        Opened o = open();
        QVERIFY(o.id);
        QVERIFY(pointerTo(o.geometry.center().x(), o.geometry.center().y()));
        QVERIFY(xdo(QStringLiteral("click 2")));
        QVERIFY(xdo(QStringLiteral("click --repeat 2 --delay 80 1")));
        // A key the snap answers proves that both clicks came through before it.
        QVERIFY(xdo(QStringLiteral("key ctrl+0")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("message 'Original Size'")));
        QVERIFY(isMapped(o.id));
        QCOMPARE(windowGeometry(o.id), o.geometry);
    }
};

QTEST_MAIN(TestSnapGestures)
#include "test_snapgestures.moc"
