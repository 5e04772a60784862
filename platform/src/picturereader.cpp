#include "platform/picturereader.h"

PictureReader::PictureReader(const QByteArray &bytes, Orientation orientation)
    : orientation_(orientation)
{
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    reader_.setAutoTransform(orientation == Orientation::AsTagged);
}

PictureReader::PictureReader(const QString &path, Orientation orientation)
    : reader_(path), orientation_(orientation)
{
    reader_.setAutoTransform(orientation == Orientation::AsTagged);
}

QSize PictureReader::announcedSize()
{
    const QSize size = reader_.size();
    return turned() ? QSize() : size;
}

QImage PictureReader::read(QSize size)
{
    const bool scaled = size.isValid() && !size.isEmpty();
    if (scaled)
        reader_.setScaledSize(size);
    QImage image = reader_.read();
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
