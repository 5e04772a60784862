// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/geometry.h"

#include "platform/windowstate.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace geometry {

// Turns Qt's desktop coordinates, where y grows downwards, into ones measured from the primary
// screen's bottom-left corner with y growing upwards. With a 1920x1080 primary at (0, 0), (100,
// 200) becomes (100, 880).
QPointF pointFromQt(QPointF qt, const QRectF &primary)
{
    return {qt.x() - primary.x(), primary.y() + primary.height() - qt.y()};
}

QPointF pointToQt(QPointF desk, const QRectF &primary)
{
    // Undoes pointFromQt, given the same primary rectangle.
    return {desk.x() + primary.x(), primary.y() + primary.height() - desk.y()};
}

QRectF rectFromQt(const QRectF &qt, const QRectF &primary)
{
    // A flipped rectangle starts at its lower edge, so the height goes into the sum: on a primary
    // 1080 high, y 200 and height 300 give 1080 - 500 = 580.
    return {qt.x() - primary.x(), primary.y() + primary.height() - (qt.y() + qt.height()),
            qt.width(), qt.height()};
}

QRectF rectToQt(const QRectF &desk, const QRectF &primary)
{
    return {desk.x() + primary.x(), primary.y() + primary.height() - (desk.y() + desk.height()),
            desk.width(), desk.height()};
}

QPointF viewPointToQt(QPointF view, qreal viewHeight)
{
    return {view.x(), viewHeight - view.y()};
}

QRectF viewRectToQt(const QRectF &view, qreal viewHeight)
{
    // The same flip inside one view, which has no offset of its own to take off x.
    return {view.x(), viewHeight - (view.y() + view.height()), view.width(), view.height()};
}

QRectF primaryScreenGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the rectangle is empty, and the conversions then merely negate y.
    return screen ? QRectF(screen->geometry()) : QRectF();
}

QRectF mainScreenFrame()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // The pointer can lie on no screen, so the primary one stands in.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return rectFromQt(QRectF(screen->geometry()), primaryScreenGeometry());
}

QPointF mouseLocation()
{
    // Qt rounds the pointer to whole points; the X server has its pixel, which a snap's
    // corner goes to on a scaled screen.
    QPointF qt(QCursor::pos());
    if (const std::optional<QPoint> pixel = windowstate::pointerInPixels()) {
        const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            // Qt keeps a screen's top-left corner in pixels and scales what lies past it.
            const QPointF origin(screen->geometry().topLeft());
            // For a screen at (1920, 0) with ratio 2, pixel (2121, 301) becomes (2020.5, 150.5), a
            // half point that QCursor::pos() cannot give.
            qt = origin + (QPointF(*pixel) - origin) / screen->devicePixelRatio();
        }
    }
    return pointFromQt(qt, primaryScreenGeometry());
}

} // namespace geometry
