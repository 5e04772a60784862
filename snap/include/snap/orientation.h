// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QTransform>

// How a snap's picture is turned: mirrored left to right first when `mirrored`, then turned
// `quarterTurns` times 90 degrees clockwise. Each of the eight ways a picture can lie has one
// such value.
struct Orientation
{
    int quarterTurns = 0; // 0 to 3
    bool mirrored = false;

    enum class Step { Clockwise, CounterClockwise, FlipHorizontal, FlipVertical };
    // This orientation with one more step applied to the picture as it shows now.
    Orientation then(Step step) const;

    bool isIdentity() const { return quarterTurns == 0 && !mirrored; }
    // Width and height trade places.
    bool isSideways() const { return quarterTurns % 2 != 0; }
    QSize turned(QSize size) const { return isSideways() ? size.transposed() : size; }
    QSizeF turned(QSizeF size) const { return isSideways() ? size.transposed() : size; }

    // Maps a point of the picture as loaded, of that size, to the same point of the turned
    // picture (both y down): what is drawn on the picture turns through it.
    QTransform transform(QSizeF pictureSize) const;
    // The picture turned, pixel for pixel.
    QImage apply(const QImage &picture) const;

    friend bool operator==(const Orientation &, const Orientation &) = default;
};
