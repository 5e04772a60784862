// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/markupshape.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>

class QPainter;

// The one way shapes are drawn, for the screen and for every picture that leaves a snap.
// Everything is in picture pixels: the painter maps them where they go.
namespace markup {

// The smallest side of a mosaic's blocks, in picture pixels.
inline constexpr int kMinBlock = 12;

// What a shape paints, in picture pixels.
QRectF paintedBounds(const Shape &shape);

// Paints the shapes but the mosaics (which cover() puts in the picture itself), the
// highlighters under the rest, only what meets `dirty`.
void paint(QPainter &painter, const QList<Shape> &shapes, const QRectF &dirty);
void paintShape(QPainter &painter, const Shape &shape, const QRectF &dirty);

// A mosaic's block size, and the blocks it covers in a picture of `size`: whole blocks of a
// grid that starts at the picture's corner, so covering twice changes nothing.
int mosaicBlock(const Shape &mosaic);
QRect mosaicArea(const Shape &mosaic, QSize size);
bool hasMosaic(const QList<Shape> &shapes);

// The picture with each mosaic's blocks filled with their mean colour.
void cover(QImage &picture, const Shape &mosaic);
QImage covered(const QImage &picture, const QList<Shape> &shapes);
// The picture as it leaves the snap: covered, with every shape on it, at its own size.
QImage rendered(const QImage &picture, const QList<Shape> &shapes);

// Shift held: a line at a 45 degree step, a square box.
QPointF constrained(Tool tool, QPointF start, QPointF end);

// The topmost shape at `point` within `tolerance`, or -1.
int shapeAt(const QList<Shape> &shapes, QPointF point, qreal tolerance);

} // namespace markup
