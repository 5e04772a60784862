// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsession.h"

#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using namespace snaptest;

// With a compositor a snap casts its own soft shadow in a margin around the picture; the
// frame stays the picture's.
class TestSnapShadow : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    void shadowMarginComesAndGoes()
    {
        const QImage picture = testPicture(200, 100);
        const QString path = dir_.filePath(QStringLiteral("p.png"));
        QVERIFY(writePng(picture, path));
        QVERIFY(pointerTo(700, 600));
        SnapProgram snaps({path}, kDebugMessages);
        const QList<quint64> ids = snaps.waitForSnaps(1);
        QCOMPARE(ids.size(), 1);
        const quint64 id = ids.first();
        const QRect frame(500, 500, 200, 100);
        const int margin = (windowGeometry(id).width() - 200) / 2;
        QVERIFY2(margin > 0, "no shadow margin under a compositor");
        QCOMPARE(windowGeometry(id), frame.adjusted(-margin, -margin, margin, margin));

        // The picture itself sits exactly in the frame; below it the shadow darkens the root.
        QVERIFY(pointerTo(100, 100));
        const QPoint below(frame.center().x(), frame.bottom() + 4);
        QTRY_COMPARE_WITH_TIMEOUT(grabRoot().pixel(frame.topLeft() + QPoint(150, 10)),
                                  picture.pixel(150, 10), kPatience);
        const int shaded = qGray(grabRoot().pixel(below));

        QVERIFY(xdotool({QStringLiteral("windowactivate"), QString::number(id)}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+asterisk")}));
        QVERIFY(snaps.program().waitForLog(QStringLiteral("message 'Shadow off'")));
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(id), frame, kPatience);
        // The screen shows the root again where the shadow was.
        int plain = shaded;
        QVERIFY2(waitUntil([&] { return (plain = qGray(grabRoot().pixel(below))) > shaded + 8; }),
                 qPrintable(QStringLiteral("%1 %2").arg(shaded).arg(plain)));

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+asterisk")}));
        QVERIFY(snaps.program().waitForLog(QStringLiteral("message 'Shadow on'")));
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(id),
                                  frame.adjusted(-margin, -margin, margin, margin), kPatience);
    }
};

QTEST_MAIN(TestSnapShadow)
#include "test_snapshadow.moc"
