// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

// Geometry of the interactive selection. Positions are screen pixels unless a function
// says it works in an overlay's own (logical) coordinates.
namespace grab {

// The rectangle a drag spans: from (100,100) to (300,250) is 200 x 150.
QRect dragRect(QPoint press, QPoint current);
// The same on these screens, but a drag that reaches a screen's last column or row takes it:
// from (1800,900) to (1919,1079) on a 1920 x 1080 screen is 120 x 180.
QRect dragRect(QPoint press, QPoint current, const QList<QRect> &screens);

// A press and release this close together are a click, not a drag (logical pixels).
bool isClick(QPointF press, QPointF release);

// The screen that holds the point; the nearest one when it lies in a gap between them.
std::optional<QRect> screenAt(const QList<QRect> &screens, QPoint point);

// An overlay's position to the screen pixel under it, and back.
QPoint toPixel(QPointF local, QPoint screenOrigin, qreal devicePixelRatio);
QRectF toLocal(const QRect &pixels, QPoint screenOrigin, qreal devicePixelRatio);

// Where a box beside the pointer goes: below right of it, flipped to the other side on
// either axis where it would leave the bounds (overlay coordinates).
QRectF placeBesidePointer(QSizeF box, QPointF pointer, const QRectF &bounds, qreal gap);

// Where the size label goes: above the selection's top-left corner, inside it when there
// is no room above, and always within the bounds (overlay coordinates).
QRectF placeSizeLabel(QSizeF label, const QRectF &selection, const QRectF &bounds, qreal gap);

} // namespace grab
