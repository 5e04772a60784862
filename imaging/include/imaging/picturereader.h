// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

// What a picture's orientation tag (EXIF) does to it.
enum class Orientation {
    AsStored, // the pixels as stored, the tag ignored
    AsTagged, // turned and mirrored as the tag says, as photos are shown
};

// Reads a picture with Qt's image plugins, the orientation rule chosen by the caller, within
// Floatcap's picture limits (imaging/picturelimits.h).
class PictureReader
{
public:
    PictureReader(const QByteArray &bytes, Orientation orientation);
    PictureReader(const QString &path, Orientation orientation);
    PictureReader(const PictureReader &) = delete;
    PictureReader &operator=(const PictureReader &) = delete;

    // The size the header announces, before decoding; invalid when it cannot tell, or when
    // the picture comes out turned (the header gives the stored size).
    QSize announcedSize();
    // The size the header gives for the pixels as stored, turned or not; invalid when it
    // cannot tell. What picturelimits::accepts() judges before anything is decoded.
    QSize storedSize();
    // Decodes, at `size` when one is given (formats that can decode smaller do so); null
    // with errorString() when it is no picture.
    QImage read(QSize size = {});

    QByteArray format() const { return format_.isEmpty() ? reader_.format() : format_; }
    // Whether the tag turns or mirrors the picture as it comes out.
    bool turned() const;
    QString errorString() const { return refusal_.isEmpty() ? reader_.errorString() : refusal_; }

private:
    QString refusal_; // set when the picture is beyond Floatcap's limits
    QBuffer buffer_;
    QImageReader reader_;
    QByteArray format_; // as found by read()
    Orientation orientation_;
};

// The whole picture in one go; null when the bytes are no picture.
QImage readPicture(const QByteArray &bytes, Orientation orientation, QSize size = {});
