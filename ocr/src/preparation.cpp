// SPDX-License-Identifier: GPL-3.0-or-later
#include "preparation.h"

#include <algorithm>
#include <cmath>
#include <leptonica/allheaders.h>
#include <vector>

namespace ocr {

void PixDeleter::operator()(Pix *pix) const
{
    pixDestroy(&pix);
}

namespace {

PixPtr toPix(const QImage &grey)
{
    PixPtr pix(pixCreate(grey.width(), grey.height(), 8));
    l_uint32 *data = pixGetData(pix.get());
    const int wpl = pixGetWpl(pix.get());
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *from = grey.constScanLine(y);
        l_uint32 *line = data + y * wpl;
        for (int x = 0; x < grey.width(); ++x)
            SET_DATA_BYTE(line, x, from[x]);
    }
    return pix;
}

// The share of tiles whose ground is dark: tiles of kTile pixels, each judged by its median.
double darkTileShare(const QImage &grey)
{
    int dark = 0, tiles = 0;
    for (int top = 0; top < grey.height(); top += kTile)
        for (int left = 0; left < grey.width(); left += kTile) {
            int histogram[256] = {};
            const int bottom = std::min(top + kTile, grey.height());
            const int right = std::min(left + kTile, grey.width());
            for (int y = top; y < bottom; ++y) {
                const uchar *line = grey.constScanLine(y);
                for (int x = left; x < right; ++x)
                    ++histogram[line[x]];
            }
            const int half = (bottom - top) * (right - left) / 2;
            int below = 0, value = 0;
            while (value < 255 && (below += histogram[value]) <= half)
                ++value;
            dark += value < 128;
            ++tiles;
        }
    return tiles ? double(dark) / tiles : 0;
}

// Turns light text on a dark ground round wherever it is, so that the engine reads dark on
// light everywhere: a terminal in a light screenshot, a light dialog on a dark desktop. The
// ground at a pixel is the median of a window a few letters wide: text covers less than half
// of it, and the median keeps the edges of panels where they are.
void turnDarkGroundsRound(QImage &grey, double glyph)
{
    const double share = darkTileShare(grey);
    if (share == 0)
        return;
    const int window = std::clamp(2 * int(glyph) + 1, 9, 41);
    // All dark, or too small for a window: the picture is judged as a whole.
    if (share == 1 || grey.width() <= window || grey.height() <= window) {
        if (share >= 0.5)
            grey.invertPixels();
        return;
    }
    const PixPtr pix = toPix(grey);
    const PixPtr ground(pixRankFilterGray(pix.get(), window, window, 0.5f));
    if (!ground)
        return;
    // The median leaves the corners of a dark panel out: the dark pixels joined to a dark
    // ground are ground too, and text nearby, kept apart from it by a light gap, is left alone.
    const PixPtr darkGround(pixThresholdToBinary(ground.get(), 128));
    const PixPtr dark(pixThresholdToBinary(pix.get(), 128));
    if (!darkGround || !dark)
        return;
    const PixPtr seed(pixAnd(nullptr, darkGround.get(), dark.get()));
    const PixPtr joined(seed ? pixSeedfillBinary(nullptr, seed.get(), dark.get(), 8) : nullptr);
    if (!joined)
        return;
    const auto row = [](const PixPtr &p, int y) {
        return pixGetData(p.get()) + y * pixGetWpl(p.get());
    };
    for (int y = 0; y < grey.height(); ++y) {
        uchar *line = grey.scanLine(y);
        const l_uint32 *groundLine = row(ground, y), *darkGroundLine = row(darkGround, y);
        const l_uint32 *joinedLine = row(joined, y);
        for (int x = 0; x < grey.width(); ++x) {
            if (GET_DATA_BIT(darkGroundLine, x)) {
                // Turned round and stretched, so that the dark ground becomes as white as a
                // light one: a grey panel's edges would make a picture of it.
                const int level = GET_DATA_BYTE(groundLine, x);
                line[x] = uchar(std::min(255, (255 - line[x]) * 255 / (255 - level)));
            } else if (GET_DATA_BIT(joinedLine, x)) {
                line[x] = 255;
            }
        }
    }
}

// The median height of the letter-like dark blobs, 0 when there are none.
double glyphHeight(Pix *grey)
{
    PixPtr binary(pixThresholdToBinary(grey, 128));
    if (!binary)
        return 0;
    Boxa *boxes = pixConnCompBB(binary.get(), 8);
    if (!boxes)
        return 0;
    std::vector<int> heights;
    const int count = boxaGetCount(boxes);
    for (int i = 0; i < count; ++i) {
        l_int32 x, y, w, h;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        // Not specks, rules, frames nor pictures.
        if (h >= 4 && h <= 80 && w <= 2 * h)
            heights.push_back(h);
    }
    boxaDestroy(&boxes);
    if (heights.empty())
        return 0;
    auto middle = heights.begin() + heights.size() / 2;
    std::nth_element(heights.begin(), middle, heights.end());
    return *middle;
}

} // namespace

double scaleFor(double glyph, double pixels)
{
    if (glyph <= 0 || pixels <= 0)
        return 1;
    const double wanted = std::clamp(kGlyphHeight / glyph, 1.0, kMaxScale);
    return std::max(1.0, std::min(wanted, std::sqrt(kMaxScaledPixels / pixels)));
}

PreparedPicture prepareForReading(const QImage &picture)
{
    PreparedPicture prepared;
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return prepared;
    turnDarkGroundsRound(grey, glyphHeight(toPix(grey).get()));
    PixPtr pix = toPix(grey);
    prepared.scale = scaleFor(glyphHeight(pix.get()), double(grey.width()) * grey.height());
    if (prepared.scale > 1) {
        const auto factor = float(prepared.scale);
        pix.reset(pixScaleGrayLI(pix.get(), factor, factor));
    }
    prepared.pix = std::move(pix);
    return prepared;
}

} // namespace ocr
