// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The formulas that place and size a snap, in desktop coordinates (points, y up); inside a
// view, from its bottom-left corner. trunc() drops the fractional part.
namespace snapgeometry {

// The origin of a new snap of `imageSize`: its lower-right corner at the pointer (the pointer's
// pixel just past it, as past a dragged region, or on it at the screen's edge), moved into
// `mainScreen` (the screen under the pointer) on every side, its top-left corner winning
// when it is larger. With no screen (all zeros) only the top is compared, with zero.
QPointF placement(QSizeF imageSize, QPointF pointer, const QRectF &mainScreen);

// The window size for a picture: trunc(w) x trunc(h).
QSizeF windowSize(QSizeF imageSize);

// The same two in a screen's pixels, `ratio` of them to a point: a picture of `imageSize`
// points (its pixels over `ratio`) opens on whole pixels and as large as it is, whatever its
// size and the scale.
QRectF placedOnPixels(QSizeF imageSize, QPointF pointer, const QRectF &mainScreen, qreal ratio);

// Where a picture lying at `picture` (Qt's coordinates, points) is drawn in a view whose top-left
// corner is at `viewOrigin`: as large as it is, its top-left corner on the screen pixel nearest
// to where it lies. Qt puts the view itself on the pixel nearest to its origin.
QRectF pictureInView(const QRectF &picture, QPoint viewOrigin, qreal ratio);

// `frame` moved as little as it takes to lie within `area`, or from its top left where it
// is the larger.
QRectF keptWithin(const QRectF &frame, const QRectF &area);

// The close button's lower-left corner in a view of that height: (5, trunc(h) - 25).
QPointF closeButtonPosition(double viewHeight);
inline constexpr double kCloseButtonSize = 15;

// The message overlay: its background for a text of that size, and the text's lower-left
// corner, whatever the view's size.
QRectF messageBackground(QSizeF textSize);
inline constexpr QPointF kMessageTextOrigin{51, 40.5};
inline constexpr double kMessageCornerRadius = 11.5;

// One zoom step of `ratio` about the frame's centre; a dimension below 10 points stays.
enum class Zoom { In, Out };
QRectF zoomed(const QRectF &frame, double ratio, Zoom zoom);
// The same step about `anchor` instead of the centre: the picture's point under the anchor
// stays under it.
QRectF zoomedAbout(const QRectF &frame, double ratio, Zoom zoom, QPointF anchor);
// Back to the picture's own size, the bottom-left corner kept.
QRectF originalSize(const QRectF &frame, QSizeF original);

// A snap folded into a tile `side` long on its longer side (never larger than it was), in Qt's
// coordinates (y down): the corner nearest the corner of `screen` it lies toward stays.
QRectF shrunk(const QRectF &frame, double side, const QRectF &screen);

// Arrow keys: 1 point, 10 with Shift; up is toward the top of the screen.
enum class Direction { Left, Right, Down, Up };
QPointF moved(QPointF origin, Direction direction, bool shift);

} // namespace snapgeometry
