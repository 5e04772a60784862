// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagewriters.h"

#include <QImageWriter>
#include <QPainter>

namespace codec {

// Encodes at quality 100 through Qt's plugin for `format`; both the plugin check and the write
// itself can fail, with the writer's own text in the error.
bool writeWithQt(const QImage &image, QIODevice *device, const char *format, QString *error)
{
    QImageWriter writer(device, format);
    if (!writer.canWrite())
        return fail(error, QStringLiteral("Qt has no writer for %1: %2")
                               .arg(QLatin1String(format), writer.errorString()));
    // The WebP plugin writes losslessly at 100.
    writer.setQuality(100);
    QImage written = image;
    // RGB32 holds no alpha, so the pixels are blended over white: half-transparent black ends up
    // mid grey.
    if (qstrcmp(format, "bmp") == 0 && image.hasAlphaChannel()) {
        written = QImage(image.size(), QImage::Format_RGB32);
        written.fill(Qt::white);
        QPainter painter(&written);
        painter.drawImage(0, 0, image);
    }
    // Copy-on-write detaches `written` here, so the caller's picture keeps its resolution.
    written.setDotsPerMeterX(0);
    written.setDotsPerMeterY(0);
    if (!writer.write(written))
        return fail(error, writer.errorString());
    return true;
}

} // namespace codec
