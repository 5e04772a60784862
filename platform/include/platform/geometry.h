// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>

// Floatcap computes placement, zoom and overlay positions in desktop coordinates:
// points, origin at the bottom-left corner of the primary screen, y growing upward;
// inside a view, from the view's bottom-left corner. Qt counts from the top-left with
// y growing downward. These functions are the only place where the two meet.
namespace geometry {

// `primary` is the primary screen's geometry as Qt reports it.
QPointF pointFromQt(QPointF qt, const QRectF &primary);
QPointF pointToQt(QPointF desk, const QRectF &primary);
QRectF rectFromQt(const QRectF &qt, const QRectF &primary);
QRectF rectToQt(const QRectF &desk, const QRectF &primary);

// Inside a view of the given height.
QPointF viewPointToQt(QPointF view, qreal viewHeight);
QRectF viewRectToQt(const QRectF &view, qreal viewHeight);

// The primary screen's Qt geometry; an empty rectangle when there is no screen.
QRectF primaryScreenGeometry();
// The frame of the screen under the pointer (the primary screen when none is), in
// desktop coordinates; all zeros when there is no screen at all.
QRectF mainScreenFrame();
// The pointer position in desktop coordinates.
QPointF mouseLocation();

} // namespace geometry
