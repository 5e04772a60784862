// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/markuppainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace markup {

namespace {

// Draws shapes, measures them for repainting and finds the one under a point. The small geometry
// helpers serve both paintShape and paintedBounds, so a change to what is drawn must keep the
// bounds large enough, or shapes get skipped or leave traces. Mosaics aren't drawn by the painter:
// cover averages the picture's own pixels, and rendered does that before painting the other shapes
// on top. Sizes are in picture pixels.
QRectF boxOf(const Shape &shape)
{
    if (shape.points.size() < 2)
        return {};
    // The first and last points are opposite corners in either order: (50, 40) to (10, 20) gives a
    // box at (10, 20), 40 wide and 20 high.
    return QRectF(shape.points.first(), shape.points.last()).normalized();
}

qreal highlighterWidth(const Shape &shape)
{
    return std::max<qreal>(12, shape.width * 3);
}

// A highlighter darkens what is under it with a lighter tint of its colour: drawn twice over
// the same place it stays as once, so strokes and their pieces meet without seams.
QColor highlighterTint(const QColor &colour)
{
    const QColor c = colour.toRgb();
    // Each channel moves halfway to 255, so pure red becomes (255, 127, 127); the colour's alpha
    // isn't carried over.
    return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
}

QFont textFont(const Shape &shape)
{
    QFont font = QGuiApplication::font();
    // Sized in pixels rather than points, so the text doesn't depend on the screen's resolution;
    // Qt wants a pixel size above zero.
    font.setPixelSize(std::max(1, int(std::lround(textSize(shape.width)))));
    return font;
}

QFont markerFont(const Shape &shape)
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setPixelSize(std::max(1, int(std::lround(markerDiameter(shape.width) * 0.6))));
    return font;
}

QRectF textBox(const Shape &shape)
{
    if (shape.points.isEmpty())
        return {};
    const QFontMetricsF metrics(textFont(shape));
    // Empty text is measured as one space, so its box keeps some width.
    const QString text = shape.text.isEmpty() ? QStringLiteral(" ") : shape.text;
    return QRectF(shape.points.first(), QSizeF(metrics.horizontalAdvance(text), metrics.height()));
}

QRectF markerCircle(const Shape &shape)
{
    if (shape.points.isEmpty())
        return {};
    const qreal d = markerDiameter(shape.width);
    return QRectF(shape.points.first() - QPointF(d / 2, d / 2), QSizeF(d, d));
}

QPolygonF arrowHead(QPointF from, QPointF to, qreal width)
{
    // The line runs from the tip back to the start, so turning it 25 degrees each way puts the
    // barbs on both sides of the shaft. At width 4 each barb is 16 long.
    const QLineF line(to, from);
    const qreal length = std::max<qreal>(10, width * 4);
    QLineF left = QLineF::fromPolar(length, line.angle() + 25).translated(to);
    QLineF right = QLineF::fromPolar(length, line.angle() - 25).translated(to);
    return QPolygonF({to, left.p2(), right.p2()});
}

QPen strokePen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Only the runs of a long stroke that meet the dirty rectangle: the segment a pointer just
// drew costs the same at the end of a stroke of ten thousand points as at its start.
void paintStroke(QPainter &painter, const QList<QPointF> &points, qreal width, const QRectF &dirty)
{
    // A single point has no segment to draw; the pen's round cap makes it a dot.
    if (points.size() == 1) {
        painter.drawPoint(points.first());
        return;
    }
    // Ink reaches half a width to each side of the points, so a segment just outside the dirty
    // rectangle can still show in it.
    const QRectF reach = dirty.adjusted(-width, -width, width, width);
    qsizetype start = -1;
    // Goes one step past the last segment, where `meets` is false, so that a run still open at the
    // end gets drawn.
    for (qsizetype i = 1; i <= points.size(); ++i) {
        // Padded, so that a segment along an axis, whose box is empty, still meets.
        const bool meets = i < points.size() && QRectF(points[i - 1], points[i])
                                                    .normalized()
                                                    .adjusted(-0.5, -0.5, 0.5, 0.5)
                                                    .intersects(reach);
        if (meets) {
            if (start < 0)
                start = i - 1;
            continue;
        }
        if (start >= 0) {
            // If the segments ending at points 3, 4 and 5 meet, start is 2 and the run is drawn at
            // i = 6 with 6 - 2 = 4 points, 2 to 5.
            painter.drawPolyline(points.constData() + start, int(i - start));
            start = -1;
        }
    }
}

} // namespace

// Must hold all that paintShape draws, as the document's dirty areas, the skip test in paintShape
// and some hit tests rest on it. The spare 2 pixels leave room for smoothed edges.
QRectF paintedBounds(const Shape &shape)
{
    if (shape.points.isEmpty())
        return {};
    switch (shape.tool) {
    case Tool::Text:
        return textBox(shape).adjusted(-2, -2, 2, 2);
    case Tool::Marker:
        return markerCircle(shape).adjusted(-2, -2, 2, 2);
    case Tool::Mosaic:
        return boxOf(shape);
    case Tool::Pen:
    case Tool::Highlighter: {
        // Starts from the first point, not from zero, which would stretch the box to the picture's
        // origin.
        qreal left = shape.points.first().x(), right = left;
        qreal top = shape.points.first().y(), bottom = top;
        for (const QPointF &p : shape.points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const qreal margin =
            (shape.tool == Tool::Highlighter ? highlighterWidth(shape) : shape.width) / 2 + 2;
        return QRectF(QPointF(left, top), QPointF(right, bottom))
            .adjusted(-margin, -margin, margin, margin);
    }
    case Tool::Arrow: {
        // The barbs can stick out beyond the box of the two ends by up to their own length, so the
        // margin uses the same formula as arrowHead: at width 4, 16 + 4 = 20.
        const qreal margin = std::max<qreal>(10, shape.width * 4) + shape.width;
        return boxOf(shape).adjusted(-margin, -margin, margin, margin);
    }
    case Tool::Line:
    case Tool::Rectangle:
    case Tool::Ellipse:
    case Tool::Select: {
        const qreal margin = shape.width / 2 + 2;
        return boxOf(shape).adjusted(-margin, -margin, margin, margin);
    }
    }
    return {};
}

void paintShape(QPainter &painter, const Shape &shape, const QRectF &dirty)
{
    if (shape.points.isEmpty() || !paintedBounds(shape).intersects(dirty))
        return;
    // The cases change pen, brush, font and composition mode; without the restore below, a
    // highlighter's Darken would carry over to the next shape.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    switch (shape.tool) {
    case Tool::Pen:
        painter.setPen(strokePen(shape.colour, shape.width));
        paintStroke(painter, shape.points, shape.width, dirty);
        break;
    case Tool::Highlighter:
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        painter.setPen(strokePen(highlighterTint(shape.colour), highlighterWidth(shape)));
        paintStroke(painter, shape.points, highlighterWidth(shape), dirty);
        break;
    case Tool::Line:
        painter.setPen(strokePen(shape.colour, shape.width));
        painter.drawLine(shape.points.first(), shape.points.last());
        break;
    case Tool::Arrow: {
        const QPointF from = shape.points.first(), to = shape.points.last();
        const QPolygonF head = arrowHead(from, to, shape.width);
        painter.setPen(strokePen(shape.colour, shape.width));
        // The shaft ends inside the head, whose point stays sharp.
        const QPointF base = (head[1] + head[2]) / 2;
        // At width 4 the head is about 14.5 deep, so in an arrow 10 long the base would lie behind
        // the start. The shaft then shrinks to a point at `from`.
        painter.drawLine(from, QLineF(from, to).length() > QLineF(base, to).length() ? base : from);
        painter.setPen(QPen(shape.colour, 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter.setBrush(shape.colour);
        painter.drawPolygon(head);
        break;
    }
    case Tool::Rectangle:
        painter.setPen(
            QPen(shape.colour, shape.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(boxOf(shape));
        break;
    case Tool::Ellipse:
        painter.setPen(strokePen(shape.colour, shape.width));
        painter.drawEllipse(boxOf(shape));
        break;
    case Tool::Text:
        painter.setPen(shape.colour);
        painter.setFont(textFont(shape));
        painter.drawText(textBox(shape), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         shape.text);
        break;
    case Tool::Marker: {
        const QRectF circle = markerCircle(shape);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shape.colour);
        painter.drawEllipse(circle);
        // White on dark colours, black on light ones.
        painter.setPen(shape.colour.toHsl().lightness() > 160 ? Qt::black : Qt::white);
        painter.setFont(markerFont(shape));
        painter.drawText(circle, Qt::AlignCenter, QString::number(shape.number));
        break;
    }
    case Tool::Mosaic:
    case Tool::Select:
        break;
    }
    painter.restore();
}

// Highlighters go first wherever they stand in the list, so they tint the picture and never darken
// the other shapes. Within each pass the list order decides what lies on top.
void paint(QPainter &painter, const QList<Shape> &shapes, const QRectF &dirty)
{
    for (const Shape &shape : shapes)
        if (shape.tool == Tool::Highlighter)
            paintShape(painter, shape, dirty);
    for (const Shape &shape : shapes)
        if (shape.tool != Tool::Highlighter)
            paintShape(painter, shape, dirty);
}

int mosaicBlock(const Shape &mosaic)
{
    return std::max(kMinBlock, int(std::lround(mosaic.width * 3)));
}

// Grows the box to whole blocks on a grid fixed at the picture's origin, so moving the box doesn't
// shift the blocks. With blocks of 12, a box from x = 30 to 50 covers pixels 24 to 59. The result
// is cut at the picture's edge.
QRect mosaicArea(const Shape &mosaic, QSize size)
{
    const QRectF box = boxOf(mosaic).intersected(QRectF(QPointF(0, 0), QSizeF(size)));
    if (box.isEmpty())
        return {};
    const int block = mosaicBlock(mosaic);
    const int left = int(std::floor(box.left() / block)) * block;
    const int top = int(std::floor(box.top() / block)) * block;
    const int right = int(std::ceil(box.right() / block)) * block;
    const int bottom = int(std::ceil(box.bottom() / block)) * block;
    // A QRect made from two corners includes both, hence the minus one.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))
        .intersected(QRect(QPoint(0, 0), size));
}

bool hasMosaic(const QList<Shape> &shapes)
{
    return std::any_of(shapes.begin(), shapes.end(),
                       [](const Shape &s) { return s.tool == Tool::Mosaic; });
}

void cover(QImage &picture, const Shape &mosaic)
{
    const QRect area = mosaicArea(mosaic, picture.size());
    if (area.isEmpty())
        return;
    // The loops below read each pixel as a 32-bit QRgb, so other formats are converted first.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32 &&
        picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    const int block = mosaicBlock(mosaic);
    for (int y0 = area.top(); y0 <= area.bottom(); y0 += block) {
        // The end is exclusive, and blocks at the picture's edge may be cut short: in a picture
        // 100 high with blocks of 12, the last starts at 96 and has 4 rows.
        const int y1 = std::min(y0 + block, area.bottom() + 1);
        for (int x0 = area.left(); x0 <= area.right(); x0 += block) {
            const int x1 = std::min(x0 + block, area.right() + 1);
            quint64 sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    sum[0] += qAlpha(line[x]);
                    sum[1] += qRed(line[x]);
                    sum[2] += qGreen(line[x]);
                    sum[3] += qBlue(line[x]);
                }
            }
            const quint64 n = quint64(y1 - y0) * quint64(x1 - x0);
            const QRgb mean =
                qRgba(int(sum[1] / n), int(sum[2] / n), int(sum[3] / n), int(sum[0] / n));
            // Written only once the whole block is summed, or the mean would take in its own
            // output.
            for (int y = y0; y < y1; ++y) {
                QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                std::fill(line + x0, line + x1, mean);
            }
        }
    }
}

// With no mosaic the picture itself comes back, sharing its pixels; otherwise a deep copy is
// covered and the caller's picture stays as it was.
QImage covered(const QImage &picture, const QList<Shape> &shapes)
{
    if (!hasMosaic(shapes))
        return picture;
    QImage result = picture.copy();
    for (const Shape &shape : shapes)
        if (shape.tool == Tool::Mosaic)
            cover(result, shape);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

QImage rendered(const QImage &picture, const QList<Shape> &shapes)
{
    if (shapes.isEmpty())
        return picture;
    QImage result = covered(picture, shapes);
    // Equal keys mean covered returned the shared picture, so a copy is taken before anything is
    // painted on it.
    if (result.cacheKey() == picture.cacheKey())
        result = picture.copy();
    if (result.format() != QImage::Format_RGB32 &&
        result.format() != QImage::Format_ARGB32_Premultiplied)
        result.convertTo(result.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                  : QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    // Drawn in its own pixels, whatever screen it was shown on.
    result.setDevicePixelRatio(1);
    {
        // The inner block ends the painter before the ratio is set back and the image returned.
        QPainter painter(&result);
        paint(painter, shapes, QRectF(result.rect()));
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

QPointF constrained(Tool tool, QPointF start, QPointF end)
{
    const QPointF d = end - start;
    switch (tool) {
    case Tool::Line:
    case Tool::Arrow: {
        const QLineF line(start, end);
        // Snaps to the nearest multiple of 45 degrees and keeps the length: a drag at 50 degrees
        // becomes 45, and one at 350 becomes 360, the same as 0.
        const qreal angle = std::round(line.angle() / 45) * 45;
        return QLineF::fromPolar(line.length(), angle).translated(start).p2();
    }
    case Tool::Rectangle:
    case Tool::Ellipse:
    case Tool::Mosaic: {
        const qreal side = std::max(std::abs(d.x()), std::abs(d.y()));
        // The longer side wins and each axis keeps its direction, so a drag of (-30, 10) becomes
        // (-30, 30).
        return start + QPointF(d.x() < 0 ? -side : side, d.y() < 0 ? -side : side);
    }
    default:
        return end;
    }
}

namespace {

qreal distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    // Clamping keeps the nearest point on the segment. From (0, 0) to (10, 0), the point (13, 4)
    // gives 1.3, cut to 1, so its distance is 5 from the end. A segment without length counts as
    // its start point.
    const qreal t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0;
    return QLineF(p, a + t * ab).length();
}

bool hits(const Shape &shape, QPointF point, qreal tolerance)
{
    if (shape.points.isEmpty())
        return false;
    switch (shape.tool) {
    case Tool::Pen:
    case Tool::Highlighter: {
        const qreal reach =
            (shape.tool == Tool::Highlighter ? highlighterWidth(shape) : shape.width) / 2 +
            tolerance;
        // A lone dot has no segments, so the loop below would never find it.
        if (shape.points.size() == 1)
            return QLineF(point, shape.points.first()).length() <= reach;
        for (qsizetype i = 1; i < shape.points.size(); ++i)
            if (distanceToSegment(point, shape.points[i - 1], shape.points[i]) <= reach)
                return true;
        return false;
    }
    case Tool::Line:
    case Tool::Arrow:
        return distanceToSegment(point, shape.points.first(), shape.points.last()) <=
               shape.width / 2 + tolerance;
    default:
        // These are hit anywhere in their bounds, so a click inside an unfilled rectangle or
        // ellipse picks it too.
        return paintedBounds(shape)
            .adjusted(-tolerance, -tolerance, tolerance, tolerance)
            .contains(point);
    }
}

} // namespace

// Searches from the end of the list, so where shapes overlap the later one is picked; -1 means
// none is near enough.
int shapeAt(const QList<Shape> &shapes, QPointF point, qreal tolerance)
{
    for (qsizetype i = shapes.size() - 1; i >= 0; --i)
        if (hits(shapes[i], point, tolerance))
            return int(i);
    return -1;
}

} // namespace markup
