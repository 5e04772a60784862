#include "keptpicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Screen captures carry no orientation; reading them as stored keeps the size from the
// header and the decoded picture in step.
void readAsStored(QImageReader &reader)
{
    reader.setAutoTransform(false);
}

} // namespace

QSize encodedPictureSize(const QByteArray &encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    QImageReader reader(&buffer);
    readAsStored(reader);
    QSize size = reader.size();
    if (!size.isValid()) {
        // Not every handler answers from the header.
        const QImage image = reader.read();
        size = image.size();
    }
    return size.isEmpty() ? QSize() : size;
}

QImage decodePicture(const QByteArray &encoded, QSize size)
{
    QBuffer buffer;
    buffer.setData(encoded);
    QImageReader reader(&buffer);
    readAsStored(reader);
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (!image.isNull() && size.isValid() && !size.isEmpty() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
