// SPDX-License-Identifier: GPL-3.0-or-later
// Window mode on a composited desktop (picom): a covered window's own content comes from
// the compositor, while -S takes what the screen shows.
#include "picturewindow.h"

#include <testsupport/desktop.h>

#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

class TestGrabCompositor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coveredWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("ownContent");
        QTest::newRow("its own content") << QStringList{"-o"} << true;
        QTest::newRow("the screen's content (-S)") << QStringList{"-o", "-S"} << false;
    }
    void coveredWindow()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, ownContent);
        QTemporaryDir dir;
        const QRgb below = qRgb(20, 90, 220), above = qRgb(240, 240, 40);
        PictureWindow covered(solid(QSize(400, 300), below));
        covered.showAt(QPoint(300, 300));
        QVERIFY(waitUntilShown(covered, below));
        PictureWindow cover(solid(QSize(200, 150), above));
        cover.showAt(QPoint(550, 450));
        QVERIFY(waitUntilShown(cover, above));

        const QString out = dir.filePath(QStringLiteral("w.png"));
        Program tool(builtProgram(QStringLiteral("floatcap-grab")),
                     QStringList{"-x"} + options + QStringList{"-t", "png", "-i", out});
        QVERIFY(tool.waitForLog(QStringLiteral("keyboard grabbed")));
        QVERIFY(xdotool({"mousemove", "400", "400", "key", "space", "click", "1"}));
        QCOMPARE(tool.waitForExit(), 0);

        const QImage picture = magickDecode(out);
        const QRect frame = covered.frame();
        QCOMPARE(picture.size(), frame.size());
        // A point of the covered window's client area that the other window hides.
        const QPoint hidden = QPoint(650, 550) - frame.topLeft();
        QCOMPARE(picture.pixel(hidden), ownContent ? below : above);
    }
};

QTEST_MAIN(TestGrabCompositor)
#include "test_grab_compositor.moc"
