// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clipboardpictures.h"

#include <imaging/picturelimits.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>

#include <climits>

namespace {

// Goes by the eight signature bytes, not by the type the data was offered under.
bool isPng(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

// A picture of another type, read within the limits and encoded as PNG.
QByteArray asPng(const QByteArray &bytes, QString *why, bool *tooLarge)
{
    QBuffer in;
    in.setData(bytes);
    QImageReader reader(&in);
    // The size is asked for before read(), so a picture beyond the limits is not decoded. An
    // invalid size that is refused leaves `tooLarge` false, and the caller then tries its next
    // format.
    if (!picturelimits::accepts(reader.size())) {
        *tooLarge = reader.size().isValid();
        *why = QStringLiteral("%1 picture of size %2x%3 not taken")
                   .arg(QString::fromLatin1(reader.format()))
                   .arg(reader.size().width())
                   .arg(reader.size().height());
        return {};
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        *why = reader.errorString();
        return {};
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        *why = QStringLiteral("cannot encode the picture as PNG");
    return png;
}

} // namespace

// Needs 24 bytes: the signature (8), the chunk's length (4), "IHDR" at 12, the width at 16 and the
// height at 20. Shorter or other data gives false, which means only that nothing was refused here.
bool pngHeaderRefused(const QByteArray &start)
{
    if (!isPng(start) || start.size() < 24 || start.mid(12, 4) != "IHDR")
        return false;
    const auto side = [&](qsizetype at) {
        // Clamped before the cast: a side of 0xFFFFFFFF becomes 2147483647 rather than a negative
        // number.
        return int(qMin<quint32>(qFromBigEndian<quint32>(start.constData() + at), INT_MAX));
    };
    return !picturelimits::accepts(QSize(side(16), side(20)));
}

// PNG bytes are taken as they are, any other image is encoded anew, and files count only where no
// picture came out and none was too large.
ClipboardPictures clipboardPictures(const QMimeData *data, QString *why)
{
    QString reason = QStringLiteral("no picture and no picture file");
    ClipboardPictures found;
    if (data) {
        picturelimits::applyToImageReaders();
        const QByteArray png = data->data(QStringLiteral("image/png"));
        if (pngHeaderRefused(png)) {
            found.tooLarge = true;
            reason = QStringLiteral("a PNG whose header is beyond the picture limits");
        } else if (isPng(png)) {
            found.png = png;
        } else {
            // image/png can come up again here when its bytes lack the signature.
            for (const QString &format : data->formats()) {
                if (!format.startsWith(QLatin1String("image/")))
                    continue;
                found.png = asPng(data->data(format), &reason, &found.tooLarge);
                if (!found.png.isEmpty() || found.tooLarge)
                    break;
            }
        }
        if (found.png.isEmpty() && !found.tooLarge && data->hasUrls()) {
            for (const QUrl &url : data->urls())
                if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
                    found.files << url.toLocalFile();
        }
    }
    // `reason` may still hold the failure of an earlier format, so it is handed out only when
    // nothing was found.
    if (why)
        *why = found.isEmpty() ? reason : QString();
    return found;
}
