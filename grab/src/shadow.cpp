// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/shadow.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace grab {
namespace {

constexpr qreal kReach = 20;     // how far the shadow reaches past the window, at scale 1
constexpr qreal kDrop = 6;       // how far it falls below the window
constexpr qreal kOpacity = 0.45; // its darkness under the window

// A box blurred by a Gaussian is the product of two blurred steps, each a difference of
// error functions, so the shadow needs no blur pass over the picture.
std::vector<qreal> blurredSpan(int length, qreal from, qreal to, qreal sigma)
{
    std::vector<qreal> profile(size_t(std::max(length, 0)));
    const qreal scale = 1 / (sigma * std::sqrt(2.0));
    for (int i = 0; i < length; ++i) {
        const qreal centre = i + 0.5;
        profile[size_t(i)] =
            0.5 * (std::erf((centre - from) * scale) - std::erf((centre - to) * scale));
    }
    return profile;
}

} // namespace

QMargins shadowMargins(qreal devicePixelRatio)
{
    const int reach = int(std::ceil(kReach * devicePixelRatio));
    const int drop = int(std::round(kDrop * devicePixelRatio));
    return QMargins(reach, reach - drop, reach, reach + drop);
}

QImage withDropShadow(const QImage &window, qreal devicePixelRatio)
{
    const QMargins m = shadowMargins(devicePixelRatio);
    const QSize size = window.size().grownBy(m);
    const qreal sigma = kReach * devicePixelRatio / 2.5;
    const int drop = int(std::round(kDrop * devicePixelRatio));

    const auto across = blurredSpan(size.width(), m.left(), m.left() + window.width(), sigma);
    const auto down =
        blurredSpan(size.height(), m.top() + drop, m.top() + drop + window.height(), sigma);

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        const qreal row = kOpacity * down[size_t(y)];
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba(0, 0, 0, int(std::lround(255 * row * across[size_t(x)])));
    }
    {
        QPainter painter(&out);
        painter.drawImage(m.left(), m.top(), window);
    }
    return out;
}

QImage flattenOnWhite(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter painter(&out);
        painter.drawImage(0, 0, picture);
    }
    return out;
}

} // namespace grab
