// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/selection.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace grab {

// Holds the geometry of selecting with the pointer, in functions that keep no state. Drags become
// rectangles that leave out the far column and row, which the variant with screens adds back at a
// screen's edge. Other functions convert between a screen's local units and picture pixels, or
// place boxes so that they stay within given bounds.
QRect dragRect(QPoint press, QPoint current)
{
    const int left = std::min(press.x(), current.x());
    const int top = std::min(press.y(), current.y());
    return QRect(left, top, std::abs(current.x() - press.x()), std::abs(current.y() - press.y()));
}

QRect dragRect(QPoint press, QPoint current, const QList<QRect> &screens)
{
    QRect r = dragRect(press, current);
    // The far edge is left out, except where nothing lies past it: a drag into a screen's
    // last column or row takes it.
    const QPoint far(std::max(press.x(), current.x()), std::max(press.y(), current.y()));
    for (const QRect &s : screens) {
        if (!s.contains(far))
            continue;
        // On a screen with columns 0 to 1919, a drag from 100 to 1919 has width 1819; the extra
        // one makes it 1820 and takes in column 1919.
        if (far.x() == s.right())
            r.setWidth(r.width() + 1);
        if (far.y() == s.bottom())
            r.setHeight(r.height() + 1);
        break;
    }
    return r;
}

bool isClick(QPointF press, QPointF release)
{
    constexpr qreal kSlop = 3;
    // Both axes must stay under 3, so a move of exactly 3 on either one is a drag.
    return std::abs(release.x() - press.x()) < kSlop && std::abs(release.y() - press.y()) < kSlop;
}

std::optional<QRect> screenAt(const QList<QRect> &screens, QPoint point)
{
    std::optional<QRect> nearest;
    qreal best = std::numeric_limits<qreal>::max();
    for (const QRect &s : screens) {
        if (s.contains(point))
            return s;
        // Clamping gives the screen's point closest to the pointer. On equal distances the earlier
        // screen wins, and an empty list gives no screen.
        const QPoint clamped(std::clamp(point.x(), s.left(), s.right()),
                             std::clamp(point.y(), s.top(), s.bottom()));
        const qreal distance = QLineF(point, clamped).length();
        if (distance < best) {
            best = distance;
            nearest = s;
        }
    }
    return nearest;
}

QPoint toPixel(QPointF local, QPoint screenOrigin, qreal devicePixelRatio)
{
    // Rounding goes down, not towards zero: 10.5 at ratio 1.5 is 15.75 and gives 15, while -0.5 at
    // ratio 1 gives -1.
    return screenOrigin + QPoint(int(std::floor(local.x() * devicePixelRatio)),
                                 int(std::floor(local.y() * devicePixelRatio)));
}

QRectF toLocal(const QRect &pixels, QPoint screenOrigin, qreal devicePixelRatio)
{
    const QRect r = pixels.translated(-screenOrigin);
    return QRectF(r.x() / devicePixelRatio, r.y() / devicePixelRatio, r.width() / devicePixelRatio,
                  r.height() / devicePixelRatio);
}

QRectF placeBesidePointer(QSizeF box, QPointF pointer, const QRectF &bounds, qreal gap)
{
    QRectF r(pointer + QPointF(gap, gap), box);
    if (r.right() > bounds.right())
        r.moveRight(pointer.x() - gap);
    if (r.bottom() > bounds.bottom())
        r.moveBottom(pointer.y() - gap);
    // Left and top come last, so a box too large for the bounds keeps its top left corner in view.
    r.moveLeft(std::max(r.left(), bounds.left()));
    r.moveTop(std::max(r.top(), bounds.top()));
    return r;
}

QRectF placeSizeLabel(QSizeF label, const QRectF &selection, const QRectF &bounds, qreal gap)
{
    QRectF r(QPointF(selection.left(), selection.top() - gap - label.height()), label);
    // With no room above the selection the label moves inside it.
    if (r.top() < bounds.top())
        r.moveTop(selection.top() + gap);
    // std::clamp needs its lower limit not above the upper one; the inner max keeps that true for
    // a label wider than the bounds.
    r.moveLeft(std::clamp(r.left(), bounds.left(),
                          std::max(bounds.left(), bounds.right() - label.width())));
    r.moveTop(std::clamp(r.top(), bounds.top(),
                         std::max(bounds.top(), bounds.bottom() - label.height())));
    return r;
}

} // namespace grab
