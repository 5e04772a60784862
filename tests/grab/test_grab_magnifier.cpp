// SPDX-License-Identifier: GPL-3.0-or-later
// The overlay's magnifier on a wide desktop (three 4K screens side by side make coordinates of
// five digits), at 1x and 1.5x: the line under it, the pointer's coordinates and colour, lies
// wholly inside its box, clear of its edges; beside the box, on the rows of that line, the
// screen shows only the dimmed desktop.
#include <testsupport/desktop.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {

// Runs floatcap-grab over a known wallpaper, finds the magnifier's line in a grab of the root
// window by the colour of its background, then checks the pixels at its ends and beside it.
// initTestCase paints the wallpaper once and keeps the same pixels in wallpaper_, the reference
// for the dimmed desktop. Each data row starts a tool of its own and ends it with Escape.
constexpr int kWidth = 10240;
constexpr int kHeight = 1100;
// The overlay's dimming of the frozen desktop.
constexpr int kDimAlpha = 115;

// Black at alpha 115 leaves 140/255 of each channel: a desktop value of 200 becomes 109.8, so 109
// and 110 pass. The tolerance of just over 1 allows for rounding either way.
bool dimmedFrom(QRgb shown, QRgb desktop)
{
    for (const auto &[a, b] :
         {std::pair{qRed(shown), qRed(desktop)}, std::pair{qGreen(shown), qGreen(desktop)},
          std::pair{qBlue(shown), qBlue(desktop)}})
        if (std::abs(a - b * (255 - kDimAlpha) / 255.0) > 1.01)
            return false;
    return true;
}

// The line's background: the pill over the box's black.
bool isPill(QRgb c)
{
    return std::abs(qRed(c) - 15) <= 2 && std::abs(qGreen(c) - 15) <= 2 &&
           std::abs(qBlue(c) - 19) <= 2;
}

} // namespace

class TestGrabMagnifier : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QImage wallpaper_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        wallpaper_ = testPicture(kWidth, kHeight).convertToFormat(QImage::Format_RGB32);
        const QString background = dir_.filePath(QStringLiteral("wallpaper.png"));
        QVERIFY(writePng(wallpaper_, background));
        showOnRoot(background);
    }

    void lineIsWhole_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("1560, 560") << "1" << QPoint(1560, 560);
        QTest::newRow("10100, 1050: the box turned over") << "1" << QPoint(10100, 1050);
        QTest::newRow("1.5x, 1560, 560") << "1.5" << QPoint(1560, 560);
        QTest::newRow("1.5x, 10100, 1050") << "1.5" << QPoint(10100, 1050);
    }
    void lineIsWhole()
    {
        QFETCH(QString, scale);
        QFETCH(QPoint, pointer);
        Program tool(builtProgram(QStringLiteral("floatcap-grab")),
                     {QStringLiteral("-x"), QStringLiteral("-t"), QStringLiteral("png"),
                      QStringLiteral("-i"), dir_.filePath(QStringLiteral("cancelled.png"))},
                     {QStringLiteral("QT_SCALE_FACTOR=") + scale});
        // The overlay must hold the keyboard before the pointer moves, and the Escape at the end
        // relies on it too.
        QVERIFY(tool.waitForLog(QStringLiteral("keyboard grabbed")));
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(pointer.x()),
                         QString::number(pointer.y())}));
        // Searching near the pointer keeps the pixel loops short. For 10100, 1050 the square is
        // cut to x 9500 to 10239 and y 450 to 1099.
        const QRect area = QRect(pointer - QPoint(600, 600), QSize(1200, 1200))
                               .intersected(QRect(0, 0, kWidth, kHeight));
        struct Row
        {
            int y, left, right;
        };
        QImage screen;
        QList<Row> rows;
        // The magnifier follows the pointer some time after xdotool returns, so the screen is
        // grabbed until the line is there. The last grab stays in screen, and the checks below
        // read that same frame.
        QVERIFY(waitUntil([&] {
            screen = grabRoot();
            rows.clear();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                int left = -1, right = -1, count = 0;
                for (int x = area.left(); x <= area.right(); ++x)
                    if (isPill(screen.pixel(x, y))) {
                        if (left < 0)
                            left = x;
                        right = x;
                        ++count;
                    }
                // The text's own pixels interrupt the background, so a row counts by its total of
                // matching pixels and not by an unbroken run.
                if (count >= 40)
                    rows.append({y, left, right});
            }
            return rows.size() >= 10;
        }));
        // Within the box, the line keeps clear of the frame.
        const auto bright = [](QRgb c) { return qGray(c) > 80; };
        for (const Row &row : std::as_const(rows))
            for (const int x : {row.left, row.left + 1, row.right - 1, row.right})
                QVERIFY2(!bright(screen.pixel(x, row.y)),
                         qPrintable(QStringLiteral("the line touches its box's edge at %1,%2")
                                        .arg(x)
                                        .arg(row.y)));
        // The first two pixels on either side are left out, and the next 38 must be plain dimmed
        // wallpaper. Columns beyond the desktop are skipped, as the box may stand near its right
        // edge.
        for (const Row &row : std::as_const(rows))
            for (int d = 3; d <= 40; ++d)
                for (const int x : {row.left - d, row.right + d})
                    if (x >= 0 && x < kWidth)
                        QVERIFY2(
                            dimmedFrom(screen.pixel(x, row.y), wallpaper_.pixel(x, row.y)),
                            qPrintable(QStringLiteral("the line spills out of its box at %1,%2")
                                           .arg(x)
                                           .arg(row.y)));
        // Escape gives the choice up, which the tool reports as exit status 1.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QCOMPARE(tool.waitForExit(), 1);
    }
};

QTEST_MAIN(TestGrabMagnifier)
#include "test_grab_magnifier.moc"
