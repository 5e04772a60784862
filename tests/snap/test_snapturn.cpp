// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsession.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

using namespace testsupport;
using namespace snaptest;

namespace {

QImage opaque(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// What one step does to the picture as it shows, as any image program would do it.
QImage stepped(const QImage &image, const QString &step)
{
    if (step == QLatin1String("clockwise"))
        return image.transformed(QTransform().rotate(90));
    if (step == QLatin1String("counter-clockwise"))
        return image.transformed(QTransform().rotate(-90));
    if (step == QLatin1String("horizontal"))
        return image.mirrored(true, false);
    return image.mirrored(false, true);
}

double windowOpacity(quint64 window)
{
    const QString value = xprop(window, QStringLiteral("_NET_WM_WINDOW_OPACITY"));
    if (!value.contains(QLatin1Char('=')))
        return 1.0;
    return value.section(QLatin1Char(' '), -1).toDouble() / 0xffffffffu;
}

} // namespace

// Turning and flipping a snap, and its opacity from the digit keys, by real keys and its menu
// under openbox: what the screen shows, what the clipboard and a saved file hold.
class TestSnapTurn : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString picturePath_;
    QImage picture_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Wider than high, and different in every corner.
        picture_ = opaque(testPicture(160, 90));
        picturePath_ = dir_.filePath(QStringLiteral("picture.png"));
        QVERIFY(writePng(picture_, picturePath_));
    }

    void turns_data()
    {
        QTest::addColumn<QStringList>("keys");  // "menu" opens the context menu
        QTest::addColumn<QStringList>("steps"); // what the keys do to the picture
        QTest::newRow("ctrl+r turns clockwise")
            << QStringList{"ctrl+r"} << QStringList{"clockwise"};
        QTest::newRow("ctrl+shift+r turns counter-clockwise")
            << QStringList{"ctrl+shift+r"} << QStringList{"counter-clockwise"};
        QTest::newRow("ctrl+shift+h flips left to right")
            << QStringList{"ctrl+shift+h"} << QStringList{"horizontal"};
        QTest::newRow("ctrl+shift+v flips top to bottom")
            << QStringList{"ctrl+shift+v"} << QStringList{"vertical"};
        QTest::newRow("turned, then flipped left to right")
            << QStringList{"ctrl+r", "ctrl+shift+h"} << QStringList{"clockwise", "horizontal"};
        QTest::newRow("flipped, then turned back and forth and flipped again")
            << QStringList{"ctrl+shift+v", "ctrl+shift+r", "ctrl+r", "ctrl+shift+v"}
            << QStringList{"vertical", "counter-clockwise", "clockwise", "vertical"};
        // Rotate > is the menu's 13th item, Rotate Clockwise its first.
        const QStringList toRotate =
            QStringList{"menu"} + QStringList(13, "Down") + QStringList{"Right"};
        QTest::newRow("the menu's Rotate Clockwise")
            << toRotate + QStringList{"Return"} << QStringList{"clockwise"};
        QTest::newRow("the menu's Flip Vertically")
            << toRotate + QStringList{"Down", "Down", "Down", "Return"} << QStringList{"vertical"};
    }
    void turns()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, steps);
        QImage expected = picture_;
        for (const QString &step : steps)
            expected = stepped(expected, step);

        OpenedSnap o = openSnap(picturePath_, {900, 600});
        QVERIFY(o.ready());
        const QPoint centre = o.geometry.center();
        for (const QString &k : keys) {
            if (k == QLatin1String("menu")) {
                QVERIFY(pointerTo(o.geometry.x() + 100, o.geometry.y() + 20));
                QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
                QVERIFY(waitForMenu(*o.snaps, o.id));
                continue;
            }
            QVERIFY(key(k));
        }
        // Turned about its centre.
        QRect turned;
        QVERIFY(waitUntil([&] {
            turned = windowGeometry(o.id);
            return turned.size() == expected.size();
        }));
        QCOMPARE(turned.center(), centre);

        // The screen shows the turned picture once the pointer, and the opening message, left.
        // The pointer crosses the snap on its way: one that grew under the open menu is not
        // told that the pointer came in.
        QVERIFY(pointerTo(turned.center().x(), turned.center().y()));
        QVERIFY(pointerTo(50, 50));
        QVERIFY2(waitUntil([&] { return opaque(grabRoot().copy(turned)) == expected; }),
                 "the screen does not show the turned picture");

        const ClipboardText held = setClipboardText(QStringLiteral("something else"));
        QVERIFY(key(QStringLiteral("ctrl+c")));
        QTRY_VERIFY_WITH_TIMEOUT(dataTargets().contains(QLatin1String("image/png")), kPatience);
        QCOMPARE(opaque(magickDecodeData(clipboardData(QStringLiteral("image/png")))), expected);
        QCOMPARE(opaque(magickDecodeData(clipboardData(QStringLiteral("image/tiff")))), expected);

        QVERIFY(key(QStringLiteral("ctrl+s")));
        QVERIFY(waitForSaveDialog());
        const QString path =
            dir_.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(QTest::currentDataTag())
                                                           .replace(QLatin1Char(' '), '-')
                                                           .remove(QLatin1Char('\''))));
        QVERIFY(typeIntoSaveDialog(path));
        QVERIFY(o.snaps->program().waitForLog(
            QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(path).toString())));
        QCOMPARE(opaque(magickDecode(path)), expected);
    }

    // Copy Text reads the picture as it shows: lines lying on their side are read once the snap
    // is turned upright.
    void copyTextReadsTheTurnedPicture()
    {
        const QString line = QStringLiteral("Turned upright to be read");
        const QImage upright = textPicture({line}, QStringLiteral("DejaVu Sans"), 14,
                                           QColor(0x20, 0x20, 0x20), Qt::white);
        const QString path = dir_.filePath(QStringLiteral("sideways.png"));
        QVERIFY(writePng(upright.transformed(QTransform().rotate(-90)), path));
        OpenedSnap o = openSnap(path, {900, 700});
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+r")));
        // Of odd sides, the turn about its centre still lies on whole pixels.
        QVERIFY(waitUntil([&] { return windowGeometry(o.id).size() == upright.size(); }));
        const ClipboardText held = setClipboardText(QStringLiteral("something else"));
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Text Copied"))));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(clipboardData(QStringLiteral("UTF8_STRING"))),
                                  line, kPatience);
    }

    void turningStaysOnScreen()
    {
        // A wide picture in the screen's lower-right corner would turn past its bottom edge.
        const QString path = dir_.filePath(QStringLiteral("wide.png"));
        QVERIFY(writePng(testPicture(400, 60), path));
        OpenedSnap o = openSnap(path, {1919, 1079});
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+r")));
        QRect turned;
        QVERIFY(waitUntil([&] {
            turned = windowGeometry(o.id);
            return turned.size() == QSize(60, 400);
        }));
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(turned), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                          .arg(turned.x())
                                                                          .arg(turned.y())
                                                                          .arg(turned.width())
                                                                          .arg(turned.height())));
        // It moved no farther than it had to: its right and bottom edges are the screen's.
        QCOMPARE(turned.bottom(), 1079);
    }

    void digitsSetTheOpacity_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("percent");
        for (int digit = 1; digit <= 9; ++digit)
            QTest::addRow("%d is %d %%", digit, digit * 10) << QString::number(digit) << digit * 10;
        QTest::newRow("0 is 100 %") << "0" << 100;
        QTest::newRow("the keypad's 4 is 40 %") << "KP_4" << 40;
    }
    void digitsSetTheOpacity()
    {
        QFETCH(QString, keys);
        QFETCH(int, percent);
        OpenedSnap o = openSnap(picturePath_, {900, 600});
        QVERIFY(o.ready());
        // From another opacity, so that 0 is seen to change it.
        QVERIFY(key(percent == 50 ? QStringLiteral("3") : QStringLiteral("5")));
        QVERIFY(pointerTo(50, 50));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(windowOpacity(o.id) - (percent == 50 ? 0.3 : 0.5)) < 0.001,
                                 kPatience);
        QVERIFY(key(keys));
        QVERIFY(
            o.snaps->program().waitForLog(message(QStringLiteral("Opacity %1 %").arg(percent))));
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(windowOpacity(o.id) - percent / 100.0) < 0.001,
                                  qPrintable(xprop(o.id, QStringLiteral("_NET_WM_WINDOW_OPACITY"))),
                                  kPatience);
        // A digit moves nothing.
        QCOMPARE(windowGeometry(o.id), o.geometry);
    }
};

QTEST_MAIN(TestSnapTurn)
#include "test_snapturn.moc"
