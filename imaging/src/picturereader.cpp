// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/picturereader.h"

#include "imaging/picturelimits.h"

#include <QtEndian>

#include <climits>

PictureReader::PictureReader(const QByteArray &bytes, Orientation orientation)
    : orientation_(orientation)
{
    picturelimits::applyToImageReaders();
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

QSize PictureReader::storedSize()
{
    if (const QSize size = reader_.size(); size.isValid())
        return size;
    // libpng does not even read a header beyond its own limits, which are not Floatcap's: the
    // size is then read from the header itself, so that the picture is told too large.
    const QByteArray &bytes = buffer_.data();
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR" || bytes.size() < 24)
        return {};
    const auto side = [&](qsizetype at) {
        return qMin<quint32>(qFromBigEndian<quint32>(bytes.constData() + at), INT_MAX);
    };
    return QSize(int(side(16)), int(side(20)));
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
    // The reader forgets the format once it has read.
    format_ = reader_.format();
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
