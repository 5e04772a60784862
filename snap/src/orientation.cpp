// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/orientation.h"

Orientation Orientation::then(Step step) const
{
    // With R a clockwise quarter turn and M the mirror, this is R^t M^m. A mirror after it,
    // M R^t M^m, is R^-t M^(m+1); a vertical flip is R^2 M, so R^(2-t) M^(m+1).
    switch (step) {
    case Step::Clockwise:
        return {(quarterTurns + 1) % 4, mirrored};
    case Step::CounterClockwise:
        return {(quarterTurns + 3) % 4, mirrored};
    case Step::FlipHorizontal:
        return {(4 - quarterTurns) % 4, !mirrored};
    case Step::FlipVertical:
        return {(6 - quarterTurns) % 4, !mirrored};
    }
    return *this;
}

QTransform Orientation::transform(QSizeF pictureSize) const
{
    const double w = pictureSize.width(), h = pictureSize.height();
    // Each maps the rectangle (0, 0, w, h) onto the turned one at the origin; y grows down.
    QTransform mirror;
    if (mirrored)
        mirror = QTransform(-1, 0, 0, 1, w, 0);
    QTransform turn;
    switch (quarterTurns) {
    case 1:
        turn = QTransform(0, 1, -1, 0, h, 0);
        break;
    case 2:
        turn = QTransform(-1, 0, 0, -1, w, h);
        break;
    case 3:
        turn = QTransform(0, -1, 1, 0, 0, w);
        break;
    default:
        break;
    }
    return mirror * turn;
}

QImage Orientation::apply(const QImage &picture) const
{
    if (isIdentity() || picture.isNull())
        return picture;
    QImage turned = mirrored ? picture.mirrored(true, false) : picture;
    // Whole quarter turns are exact: Qt moves the pixels without resampling.
    if (quarterTurns != 0)
        turned = turned.transformed(QTransform().rotate(90.0 * quarterTurns));
    turned.setDevicePixelRatio(picture.devicePixelRatio());
    return turned;
}
