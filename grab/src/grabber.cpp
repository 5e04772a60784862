#include "grab/grabber.h"

namespace grab {

std::optional<QImage> Grabber::windowPicture(const WindowInfo &)
{
    return std::nullopt;
}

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

} // namespace grab
