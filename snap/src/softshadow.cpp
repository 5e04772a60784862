// SPDX-License-Identifier: GPL-3.0-or-later
#include "softshadow.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <qdrawutil.h>

namespace {

// Draws a blurred black shadow around a rectangle from one small tile, made on first use and then
// kept. Painting leaves the tile's corners at their size and stretches what lies between, so the
// same tile serves pictures of different sizes. Both the tile and the target take their borders
// from kShadowMargin, which keeps them matched.
constexpr int kOffsetY = 3;
constexpr int kCore = 8;

// Three box blurs of the alpha channel come close to a Gaussian.
void boxBlurAlpha(QImage &image, int radius)
{
    const int w = image.width(), h = image.height();
    QImage source = image.copy();
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum = 0, n = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int sx = pass == 0 ? x + d : x, sy = pass == 0 ? y : y + d;
                    // Pixels outside the image don't count in n either: at x = 0 with radius 4,
                    // five are averaged, not nine.
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        continue;
                    sum += qAlpha(source.pixel(sx, sy));
                    ++n;
                }
                image.setPixel(x, y, qPremultiply(qRgba(0, 0, 0, n ? sum / n : 0)));
            }
        }
        source = image.copy();
    }
}

const QPixmap &shadowTile()
{
    static const QPixmap tile = [] {
        const int side = 2 * kShadowMargin + kCore;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.fillRect(QRect(kShadowMargin, kShadowMargin, kCore, kCore), QColor(0, 0, 0, 110));
        }
        // Each round spreads the alpha by up to 4 pixels, 12 in all, so it fades out within the 16
        // pixel margin.
        for (int i = 0; i < 3; ++i)
            boxBlurAlpha(image, 4);
        return QPixmap::fromImage(image);
    }();
    return tile;
}

} // namespace

QMargins softShadowMargins()
{
    return QMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
}

void paintSoftShadow(QPainter &painter, const QRect &picture)
{
    // Shifted by 3, the blur's 12 pixels end 15 below the picture.
    const QRect target = picture.translated(0, kOffsetY).marginsAdded(softShadowMargins());
    painter.save();
    // Nothing under the picture: a picture with transparent parts shows what lies behind.
    painter.setClipRegion(QRegion(target).subtracted(QRegion(picture)));
    qDrawBorderPixmap(&painter, target, softShadowMargins(), shadowTile());
    painter.restore();
}
