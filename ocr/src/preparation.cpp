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

bool darkGround(const QImage &grey)
{
    quint64 sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            sum += line[x];
    }
    return sum < quint64(128) * quint64(grey.width()) * quint64(grey.height());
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
    if (darkGround(grey)) {
        grey.invertPixels();
        prepared.inverted = true;
    }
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
