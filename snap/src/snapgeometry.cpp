// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/snapgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace snapgeometry {

namespace {
// Cuts toward zero, not down: 2.9 gives 2 and -2.9 gives -2. The value must fit in 32 bits, as the
// cast is undefined beyond them.
int32_t trunc32(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}
} // namespace

// Gives the corner with the smallest x and y, in coordinates where y grows upward, so the snap
// lies to the left of the pointer and above it. A 200 by 100 picture with the pointer at (500,
// 300) gets (300, 300) and covers x 300 to 500 and y 300 to 400.
QPointF placement(QSizeF imageSize, QPointF pointer, const QRectF &mainScreen)
{
    // The pointer's pixel is the first past the snap, as it is the first past a dragged
    // region; on the screen's last column or row, where a drag takes that pixel, the snap
    // reaches the screen's edge.
    int32_t x = trunc32(pointer.x() - imageSize.width());
    int32_t y = trunc32(pointer.y());
    const int32_t width = trunc32(imageSize.width());
    const int32_t height = trunc32(imageSize.height());
    const double screenTop = mainScreen.y() + mainScreen.height();
    if (!mainScreen.isEmpty()) {
        // On a screen 1920 wide starting at 0, a pointer at 1919 puts a 200 wide snap at 1719; the
        // extra one makes it 1720, so its right edge is at 1920.
        if (trunc32(pointer.x()) == trunc32(mainScreen.x() + mainScreen.width()) - 1)
            ++x;
        if (trunc32(pointer.y()) == trunc32(mainScreen.y()) + 1)
            --y;
        // Into the screen: right and bottom first, so that the left and top edges win for a
        // snap larger than the screen.
        x = std::min(x, trunc32(mainScreen.x() + mainScreen.width() - width));
        y = std::max(y, trunc32(mainScreen.y()));
        x = std::max(x, trunc32(mainScreen.x()));
    }
    // The top limit is applied last and so beats the bottom one: 1200 high on a screen 1080 high
    // gives y = -120, and the excess hangs out below.
    if (height + y > screenTop)
        y = trunc32(screenTop - height);
    return QPointF(x, y);
}

// Moves the frame and keeps its size. The later moves win, so a frame larger than the area ends up
// with its left() and top() on the area's; top() is the side with the smaller y, whichever way y
// grows.
QRectF keptWithin(const QRectF &frame, const QRectF &area)
{
    QRectF kept = frame;
    if (kept.right() > area.right())
        kept.moveRight(area.right());
    if (kept.bottom() > area.bottom())
        kept.moveBottom(area.bottom());
    if (kept.left() < area.left())
        kept.moveLeft(area.left());
    if (kept.top() < area.top())
        kept.moveTop(area.top());
    return kept;
}

// The same cut as in placement(), so that the window has the size it was placed for.
QSizeF windowSize(QSizeF imageSize)
{
    return QSizeF(trunc32(imageSize.width()), trunc32(imageSize.height()));
}

// Runs placement() in device pixels and divides back at the end. At ratio 1.5 a width of 101 is
// 151.5, rounded to 152 pixels, and returns as about 101.33. The ratio must not be zero.
QRectF placedOnPixels(QSizeF imageSize, QPointF pointer, const QRectF &mainScreen, qreal ratio)
{
    // Whole pixels from the start: a point is seldom a whole number of them.
    const auto pixels = [ratio](QPointF p) {
        return QPointF(std::round(p.x() * ratio), std::round(p.y() * ratio));
    };
    const QSizeF size(std::round(imageSize.width() * ratio),
                      std::round(imageSize.height() * ratio));
    const QRectF screen(pixels(mainScreen.topLeft()), pixels(mainScreen.bottomRight()));
    const QPointF origin = placement(size, pixels(pointer), screen);
    return QRectF(origin / ratio, size / ratio);
}

// Each position is rounded to pixels before the subtraction, so the offset is a whole number of
// pixels: at ratio 1.5, 10.4 and a view at 10 become 16 and 15, one pixel apart. The size is
// passed on unrounded.
QRectF pictureInView(const QRectF &picture, QPoint viewOrigin, qreal ratio)
{
    const QPointF view(std::round(viewOrigin.x() * ratio), std::round(viewOrigin.y() * ratio));
    const QPointF at(std::round(picture.x() * ratio), std::round(picture.y() * ratio));
    return QRectF((at - view) / ratio, picture.size());
}

QPointF closeButtonPosition(double viewHeight)
{
    return QPointF(5, trunc32(viewHeight) - 25);
}

QRectF messageBackground(QSizeF textSize)
{
    return QRectF(20, 24, textSize.width() + 60, textSize.height() + 31);
}

// The step is a share of the present size, cut to whole units, and half of it goes to each side.
// At ratio 0.1 a frame of 105 by 57 grows by 10 and 5 and its origin moves by 5 and 2. In and then
// Out need not return to the start: 100 goes to 110, then to 99.
QRectF zoomed(const QRectF &frame, double ratio, Zoom zoom)
{
    const int32_t dw = trunc32(frame.width() * ratio);
    const int32_t dh = trunc32(frame.height() * ratio);
    const int sign = zoom == Zoom::In ? 1 : -1;
    return QRectF(frame.x() - sign * (dw / 2), frame.y() - sign * (dh / 2),
                  frame.width() + sign * dw, frame.height() + sign * dh);
}

// Keeps the anchor at the same fraction of the frame: 50 into a width of 200 is a quarter, so at
// 220 it lies 55 in and the left edge moves by -5.
QRectF zoomedAbout(const QRectF &frame, double ratio, Zoom zoom, QPointF anchor)
{
    const QSizeF size = zoomed(frame, ratio, zoom).size();
    // An empty frame has no such fractions, and the divisions below would be by zero.
    if (frame.width() <= 0 || frame.height() <= 0)
        return QRectF(frame.topLeft(), size);
    const double fx = (anchor.x() - frame.x()) / frame.width();
    const double fy = (anchor.y() - frame.y()) / frame.height();
    return QRectF(std::round(anchor.x() - fx * size.width()),
                  std::round(anchor.y() - fy * size.height()), size.width(), size.height());
}

QRectF originalSize(const QRectF &frame, QSizeF original)
{
    return QRectF(frame.topLeft(), original);
}

QPointF moved(QPointF origin, Direction direction, bool shift)
{
    const double step = shift ? 10 : 1;
    switch (direction) {
    case Direction::Left:
        return origin + QPointF(-step, 0);
    case Direction::Right:
        return origin + QPointF(step, 0);
    case Direction::Down:
        // Down subtracts, since y grows upward here.
        return origin + QPointF(0, -step);
    case Direction::Up:
        return origin + QPointF(0, step);
    }
    return origin;
}

// Scales the longer side down to `side` and never enlarges: 400 by 100 with side 100 gives 100 by
// 25. The tile sits in the corner of the frame that points toward the nearer screen corner.
QRectF shrunk(const QRectF &frame, double side, const QRectF &screen)
{
    const double longer = std::max(frame.width(), frame.height());
    if (longer <= 0)
        return frame;
    const double scale = std::min(1.0, side / longer);
    // A thin picture must not vanish: 1000 by 2 with side 100 would round to a height of 0 and
    // gets 1.
    const QSizeF size(std::max(1.0, std::round(frame.width() * scale)),
                      std::max(1.0, std::round(frame.height() * scale)));
    QRectF tile(frame.topLeft(), size);
    if (frame.center().x() > screen.center().x())
        tile.moveRight(frame.right());
    if (frame.center().y() > screen.center().y())
        tile.moveBottom(frame.bottom());
    return tile;
}

} // namespace snapgeometry
