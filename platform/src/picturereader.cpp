/*
 * Decodes a picture from bytes or a file, within a limit on its pixels and with its orientation
 * tag applied if asked. The constructors set up the Qt reader, announcedSize() can then tell the
 * size ahead of decoding, and read() checks the stored size, decodes, checks the result and scales
 * it if needed.
 */
#include "platform/picturereader.h"

#include "platform/picturelimits.h"

PictureReader::PictureReader(const QByteArray &bytes, Orientation orientation)
    : orientation_(orientation)
{
    picturelimits::applyToImageReaders();
    // The Qt reader pulls from this buffer while decoding, so the data is kept in a member and
    // opened before being handed over.
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    reader_.setAutoTransform(orientation == Orientation::AsTagged);
}

PictureReader::PictureReader(const QString &path, Orientation orientation)
    : reader_(path), orientation_(orientation)
{
    picturelimits::applyToImageReaders();
    reader_.setAutoTransform(orientation == Orientation::AsTagged);
}

QSize PictureReader::announcedSize()
{
    // The reader tells the size before turning: a tagged 4000x3000 picture may come out as
    // 3000x4000, so for one with a transformation no size is announced.
    const QSize size = reader_.size();
    return turned() ? QSize() : size;
}

QImage PictureReader::read(QSize size)
{
    // An invalid or empty size asks for the picture at its own size.
    const bool scaled = size.isValid() && !size.isEmpty();
    if (scaled)
        reader_.setScaledSize(size);
    // Refused by its header before anything is allocated; a header that tells nothing is
    // judged by what comes out.
    const auto tooLarge = [this](QSize size) {
        refusal_ = QStringLiteral("%1x%2 pixels, larger than Floatcap opens")
                       .arg(size.width())
                       .arg(size.height());
        return QImage();
    };
    if (const QSize stored = storedSize(); stored.isValid() && !picturelimits::accepts(stored))
        return tooLarge(stored);
    QImage image = reader_.read();
    if (!image.isNull() && !picturelimits::accepts(image.size()))
        return tooLarge(image.size());
    if (!image.isNull() && scaled && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

bool PictureReader::turned() const
{
    return orientation_ == Orientation::AsTagged &&
           reader_.transformation() != QImageIOHandler::TransformationNone;
}

QImage readPicture(const QByteArray &bytes, Orientation orientation, QSize size)
{
    return PictureReader(bytes, orientation).read(size);
}
