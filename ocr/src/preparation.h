// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <memory>

struct Pix;

namespace ocr {

struct PixDeleter
{
    void operator()(Pix *pix) const;
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

// What the engine reads: 8-bit grey, dark text on a light ground, scaled by `scale`.
struct PreparedPicture
{
    PixPtr pix;
    double scale = 1;
};

// Screen text is small and anti-aliased, which the engine reads badly as it is: the picture
// goes grey, light text on a dark ground is turned round wherever the ground is dark, and
// small text is scaled up with linear interpolation until its letters are about kGlyphHeight
// pixels high.
PreparedPicture prepareForReading(const QImage &picture);

constexpr double kGlyphHeight = 20;
// The tiles by which a picture's ground is first judged light, dark or mixed.
constexpr int kTile = 32;
constexpr double kMaxScale = 3;
// Beyond this many pixels the layout analysis costs more than the size gains.
constexpr double kMaxScaledPixels = 4 * 1920 * 1080;

// The factor for letters `glyphHeight` pixels high in a picture of `pixels` pixels: 1 when
// the height is unknown (0).
double scaleFor(double glyphHeight, double pixels);

} // namespace ocr
