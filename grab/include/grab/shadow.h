// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMargins>

namespace grab {

// The transparent margin around a window picture that holds its drop shadow, for a
// screen of the given scale.
QMargins shadowMargins(qreal devicePixelRatio);

// The window picture on a soft shadow (a Gaussian-blurred rectangle, a little lower than
// the window), in a transparent margin of shadowMargins().
QImage withDropShadow(const QImage &window, qreal devicePixelRatio);

// For formats without alpha: the picture composited on white.
QImage flattenOnWhite(const QImage &picture);

} // namespace grab
