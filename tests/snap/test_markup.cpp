// SPDX-License-Identifier: GPL-3.0-or-later
// A snap's markup without a window: the shapes, their undo history, how they are painted and
// how a mosaic covers the picture.
#include <snap/markupdocument.h>
#include <snap/markuppainter.h>

#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace markup;

namespace {

// A straight line with the default width. Red is the "#ff0000" that describe() prints.
Shape line(QPointF from, QPointF to, QColor colour = Qt::red)
{
    Shape shape;
    shape.tool = Tool::Line;
    shape.points = {from, to};
    shape.colour = colour;
    return shape;
}

// A picture no two neighbouring pixels of which are alike.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xff000000 | random.generate());
    return image;
}

// One "colour@x" per shape in the document's order, with x from the first point: lines at 1 and 2
// give "#ff0000@1 #ff0000@2", no shapes an empty string. That is enough for the upright lines used
// here.
QString describe(const Document &document)
{
    QStringList parts;
    for (const Shape &shape : document.shapes())
        parts << QStringLiteral("%1@%2").arg(shape.colour.name()).arg(shape.points.first().x());
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Some tests drive a Document and read it back through describe() or nextNumber(). The others hand
// shapes straight to the free functions and look at the resulting pixels, points or index.
class TestMarkup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each step is one of: "add N" (a line at x = N), "move N" (the last shape to x = N),
    // "blue" (the last shape recoloured), "delete", "clear", "undo", "redo".
    void undoAndRedo_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shapes");
        QTest::newRow("added, undone") << QStringList{"add 1", "undo"} << "";
        QTest::newRow("added, undone, redone")
            << QStringList{"add 1", "undo", "redo"} << "#ff0000@1";
        QTest::newRow("two undone in turn") << QStringList{"add 1", "add 2", "undo"} << "#ff0000@1";
        // The undo takes away 2 and the new 3 replaces it as the next step, so the final redo
        // finds nothing to do.
        QTest::newRow("a new step drops the redo")
            << QStringList{"add 1", "add 2", "undo", "add 3", "redo"} << "#ff0000@1 #ff0000@3";
        QTest::newRow("moved, undone") << QStringList{"add 1", "move 9", "undo"} << "#ff0000@1";
        QTest::newRow("recoloured, undone, redone")
            << QStringList{"add 1", "blue", "undo", "redo"} << "#0000ff@1";
        // The middle one of three is deleted: undone, it has to return between its neighbours, not
        // at the end.
        QTest::newRow("deleted, undone keeps its place")
            << QStringList{"add 1", "add 2", "add 3", "delete", "undo"}
            << "#ff0000@1 #ff0000@2 #ff0000@3";
        QTest::newRow("cleared, undone")
            << QStringList{"add 1", "add 2", "clear", "undo"} << "#ff0000@1 #ff0000@2";
        QTest::newRow("cleared, undone, redone")
            << QStringList{"add 1", "clear", "undo", "redo"} << "";
        QTest::newRow("undo past the start") << QStringList{"add 1", "undo", "undo", "undo"} << "";
        QTest::newRow("redo past the end") << QStringList{"add 1", "redo", "redo"} << "#ff0000@1";
    }
    void undoAndRedo()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shapes);
        Document document;
        for (const QString &step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            // This is -1 while there are no shapes, so "move" and "blue" need an "add" before
            // them.
            const int last = int(document.shapes().size()) - 1;
            if (words[0] == QLatin1String("add")) {
                const qreal x = words[1].toDouble();
                document.add(line({x, 0}, {x, 10}));
            } else if (words[0] == QLatin1String("move")) {
                // Copied before the preview, because afterwards the document holds the moved
                // shape. commitPreview() needs the old state so that one undo takes back the whole
                // move.
                const Shape before = document.shapes().at(last);
                Shape moved = before;
                const qreal x = words[1].toDouble();
                moved.points = {{x, 0}, {x, 10}};
                document.preview(last, moved);
                document.commitPreview(last, before);
            } else if (words[0] == QLatin1String("blue")) {
                Shape blue = document.shapes().at(last);
                blue.colour = Qt::blue;
                // A change made in one go, without a preview, and undone as one step.
                document.replace(last, blue);
            } else if (words[0] == QLatin1String("delete")) {
                // Always the second shape, whatever the count, so a row with "delete" needs at
                // least two.
                document.remove(1);
            } else if (words[0] == QLatin1String("clear")) {
                document.clear();
            } else if (words[0] == QLatin1String("undo")) {
                document.undoStack()->undo();
            } else if (words[0] == QLatin1String("redo")) {
                document.undoStack()->redo();
            }
        }
        QCOMPARE(describe(document), shapes);
    }

    void markersCountOnFromTheHighest()
    {
        Document document;
        QCOMPARE(document.nextNumber(), 1);
        Shape marker;
        marker.tool = Tool::Marker;
        marker.points = {{5, 5}};
        marker.number = document.nextNumber();
        document.add(marker);
        marker.number = document.nextNumber();
        document.add(marker);
        // Markers 1 and 2 are in the document. Undoing the second brings the next number back to
        // 2, so the number follows from the shapes held and not from a counter that only grows.
        QCOMPARE(document.nextNumber(), 3);
        document.undoStack()->undo();
        QCOMPARE(document.nextNumber(), 2);
    }

    void keptShapesStartAFreshHistory()
    {
        Document document;
        document.add(line({1, 0}, {1, 10}));
        // Replaces the shapes without becoming a step itself. Were the old history kept, an undo
        // would act on a line that is no longer there.
        document.setShapes({line({2, 0}, {2, 10})});
        QVERIFY(!document.undoStack()->canUndo());
        QCOMPARE(describe(document), QStringLiteral("#ff0000@2"));
    }

    void mosaicLeavesNoPixelOfTheOriginal_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<qreal>("width");
        QTest::newRow("on the grid") << QRectF(24, 24, 48, 36) << 4.0;
        // Edges at half and quarter pixels: the pixels they cut through have to be hidden as well.
        QTest::newRow("off the grid") << QRectF(17.5, 30.25, 41, 29) << 4.0;
        QTest::newRow("wider blocks") << QRectF(10, 10, 80, 60) << 10.0;
        // The box reaches to (250, 190), beyond the 200 x 120 picture.
        QTest::newRow("over the edge") << QRectF(150, 90, 100, 100) << 4.0;
        // The second corner lies above and to the left of the first, so width and height are
        // negative, -70 and -60.
        QTest::newRow("drawn backwards") << QRectF(QPointF(90, 70), QPointF(20, 10)) << 4.0;
    }
    void mosaicLeavesNoPixelOfTheOriginal()
    {
        QFETCH(QRectF, box);
        QFETCH(qreal, width);
        const QImage picture = noise({200, 120});
        Shape mosaic;
        mosaic.tool = Tool::Mosaic;
        // The corners go in as they were drawn, not normalized, so the mosaic code has to sort
        // them out itself.
        mosaic.points = {box.topLeft(), box.bottomRight()};
        mosaic.width = width;
        const QImage hidden = covered(picture, {mosaic});
        // The area and the block size are asked of the code under test, so the checks below follow
        // its grid rather than one of their own.
        const QRect area = mosaicArea(mosaic, picture.size());
        const int block = mosaicBlock(mosaic);
        QVERIFY(block >= kMinBlock);
        // The area may be larger than the box but never smaller. For "over the edge" it must cover
        // at least the 50 x 30 pixels of the box that lie inside the picture.
        QVERIFY(area.contains(box.normalized().intersected(QRectF(picture.rect())).toRect()));
        // All the colours the area had before. Comparing against the whole set also catches a
        // block that shows the colour of a pixel from elsewhere in the area.
        QSet<QRgb> originals;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                originals.insert(picture.pixel(x, y));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // One colour per block, none of them a pixel that was there.
                const int bx = x - x % block, by = y - y % block;
                // The grid starts at the picture's corner, not at the box: with blocks of 12, x =
                // 30 belongs to the block that begins at 24.
                QCOMPARE(hidden.pixel(x, y), hidden.pixel(bx, by));
                QVERIFY(!originals.contains(hidden.pixel(x, y)));
            }
        // Outside the blocks nothing changed.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!area.contains(x, y))
                    QCOMPARE(hidden.pixel(x, y), picture.pixel(x, y));
        // Covering the covered picture again changes nothing: a kept state stays as it was.
        QCOMPARE(covered(hidden, {mosaic}), hidden);
    }

    void renderedInThePicturesOwnPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("1.5x") << 1.5;
    }
    void renderedInThePicturesOwnPixels()
    {
        QFETCH(qreal, ratio);
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The ratio must not scale the shapes, whose points are in image pixels. Scaled at 2x, the
        // line would begin at x = 300, outside the 200 pixels of the picture, and the pixel
        // checked at 170 would stay white.
        picture.setDevicePixelRatio(ratio);
        const QImage out = rendered(picture, {line({150, 50}, {190, 50})});
        QCOMPARE(out.size(), picture.size());
        QCOMPARE(out.devicePixelRatio(), ratio);
        QCOMPARE(QColor(out.pixel(170, 50)), QColor(Qt::red));
        QCOMPARE(QColor(out.pixel(100, 50)), QColor(Qt::white));
        // The picture itself is not drawn on.
        QCOMPARE(QColor(picture.pixel(170, 50)), QColor(Qt::white));
    }

    void highlighterDarkensWithoutHidingText()
    {
        QImage picture(100, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // One black pixel stands for text. It lies where the pen and the highlighter cross.
        picture.setPixel(50, 20, qRgb(0, 0, 0));
        Shape highlight;
        highlight.tool = Tool::Highlighter;
        highlight.colour = Qt::yellow;
        highlight.points = {{10, 20}, {90, 20}};
        Shape pen = line({50, 0}, {50, 40}, Qt::blue);
        // Drawn after the pen, painted under it.
        const QImage out = rendered(picture, {pen, highlight});
        // Pure blue shows that the highlighter, though later in the list, did not tint the pen.
        QCOMPARE(QColor(out.pixel(50, 20)), QColor(Qt::blue));
        // On the stroke but away from the pen: yellow over white takes away blue and leaves red
        // and green high.
        const QColor tinted(out.pixel(30, 20));
        QVERIFY(tinted.blue() < 200 && tinted.red() > 200 && tinted.green() > 200);
        const QImage alone = rendered(picture, {highlight});
        // Yellow laid over the picture as plain paint would lighten this pixel; it must stay
        // black.
        QCOMPARE(QColor(alone.pixel(50, 20)), QColor(Qt::black));
    }

    // A long stroke painted only where it changed looks as it does painted whole.
    void strokePaintedInPiecesAsWhole()
    {
        Shape stroke;
        stroke.tool = Tool::Pen;
        // Sweeps from x = 20 to 319 and jumps back after every 300 points, while y sinks from 20
        // to 219.9. Several passes and one long way back thus run through or near the piece
        // painted below.
        for (int i = 0; i < 2000; ++i)
            stroke.points.append(QPointF(20 + (i % 300), 20 + i / 10.0));
        QImage whole(400, 260, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        QImage pieces = whole;
        {
            QPainter painter(&whole);
            paint(painter, {stroke}, QRectF(whole.rect()));
        }
        const QRect piece(100, 60, 40, 30);
        {
            QPainter painter(&pieces);
            // The clip keeps the painter inside the piece, and paint() is told of the piece alone.
            // If it left out a segment whose width reaches in from outside, the two copies would
            // differ.
            painter.setClipRect(piece);
            paint(painter, {stroke}, QRectF(piece));
        }
        QCOMPARE(pieces.copy(piece), whole.copy(piece));
    }

    void shiftConstrains_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<QPointF>("constrained");
        // The length is kept while the direction snaps to flat: the root of 100² + 8² is 100.32.
        QTest::newRow("a line near flat")
            << int(Tool::Line) << QPointF(100, 8) << QPointF(100.32, 0);
        // The length of about 67.27 is kept and turned to 45 degrees, which gives about 47.566
        // each way, within the tolerance of 0.01.
        QTest::newRow("a line near 45")
            << int(Tool::Arrow) << QPointF(50, -45) << QPointF(47.56, -47.56);
        // Both sides take the longer one, 80, and each keeps its own sign.
        QTest::newRow("a box made square")
            << int(Tool::Rectangle) << QPointF(30, -80) << QPointF(80, -80);
        QTest::newRow("a pen stays free") << int(Tool::Pen) << QPointF(3, 7) << QPointF(3, 7);
    }
    void shiftConstrains()
    {
        QFETCH(int, tool);
        QFETCH(QPointF, end);
        QFETCH(QPointF, constrained);
        // The name needs its namespace here, since the fetched variable `constrained` hides the
        // function.
        const QPointF got = markup::constrained(Tool(tool), QPointF(0, 0), end);
        QVERIFY2(std::abs(got.x() - constrained.x()) < 0.01 &&
                     std::abs(got.y() - constrained.y()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2").arg(got.x()).arg(got.y())));
    }

    void theTopmostShapeIsHit()
    {
        // The two lines cross at (50, 50). Later in the list means on top, so index 1 wins there.
        const QList<Shape> shapes = {line({0, 50}, {100, 50}), line({50, 0}, {50, 100})};
        QCOMPARE(shapeAt(shapes, {50, 50}, 2), 1);
        // One pixel beside the flat line, within the distance of 2 that is passed in. The next
        // point is 30 away from it and hits nothing, which gives -1.
        QCOMPARE(shapeAt(shapes, {10, 51}, 2), 0);
        QCOMPARE(shapeAt(shapes, {10, 80}, 2), -1);
    }

    void shapesTurnWithThePicture()
    {
        // A quarter turn of a 200 x 100 picture to the right: (x, y) goes to (100 - y, x).
        const QTransform turn = QTransform(0, 1, -1, 0, 100, 0);
        // (10, 20) goes to (100 - 20, 10) and (30, 20) to (100 - 20, 30). The points keep their
        // order, so a line still starts where it was begun.
        const Shape turned = transformed(line({10, 20}, {30, 20}), turn);
        QCOMPARE(turned.points, (QList<QPointF>{{80, 10}, {80, 30}}));
    }
};

// Sets up a GUI application, unlike the guiless variant, so a Qt platform plugin has to load even
// though no window is opened.
QTEST_MAIN(TestMarkup)
#include "test_markup.moc"
