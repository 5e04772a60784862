// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/grabber.h"

#include <cmath>

namespace grab {

// Gives Grabber defaults that do nothing, and two helpers for pictures: one cuts out a part, the
// other finds where each screen lies on the picture. An empty result from windowPicture() makes
// CaptureSession::chosen() crop the desktop instead.
std::optional<QImage> Grabber::windowPicture(const WindowInfo &)
{
    return std::nullopt;
}

void Grabber::finish(bool) {}

void Grabber::abandon() {}

QImage cropPicture(const QImage &picture, const QRect &rect)
{
    QImage part = picture.copy(rect);
    if (part.format() != QImage::Format_RGB32 && part.format() != QImage::Format_RGBX8888)
        return part;
    for (int y = 0; y < part.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(part.scanLine(y));
        // The padding byte is the high one of a little-endian word in both formats.
        for (int x = 0; x < part.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return part;
}

QList<ScreenInfo> screensOnPicture(QSize picture, const QList<ScreenInfo> &logicalScreens)
{
    const ScreenInfo whole{QString(), QRect(QPoint(0, 0), picture), 1, std::nullopt};
    QRect layout;
    for (const ScreenInfo &s : logicalScreens)
        layout |= s.rect;
    if (layout.isEmpty() || picture.isEmpty())
        return {whole};
    // A 3840x1080 layout on a 7680x2160 picture gives 2 both ways; more than 1% apart, the picture
    // counts as one screen.
    const qreal sx = qreal(picture.width()) / layout.width();
    const qreal sy = qreal(picture.height()) / layout.height();
    // A picture of another shape is not of these screens.
    if (std::abs(sx - sy) > 0.01 * std::max(sx, sy))
        return {whole};

    QList<ScreenInfo> screens;
    for (const ScreenInfo &s : logicalScreens) {
        const QPoint from = s.rect.topLeft() - layout.topLeft();
        // One past the last pixel, so neighbours round the same shared edge and leave neither gap
        // nor overlap.
        const QPoint to = s.rect.bottomRight() + QPoint(1, 1) - layout.topLeft();
        const QPoint a(int(std::lround(from.x() * sx)), int(std::lround(from.y() * sy)));
        const QPoint b(int(std::lround(to.x() * sx)), int(std::lround(to.y() * sy)));
        screens.append(ScreenInfo{s.name, QRect(a, b - QPoint(1, 1)), sx, s.dotsPerInch});
    }
    return screens;
}

} // namespace grab
