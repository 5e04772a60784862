// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <platform/picturereader.h>

// What an entry keeps of its capture: the encoded bytes of the capture file, not pixels, so
// that fifty 4K captures stay small. Decoded only when a picture is needed.
struct KeptPicture
{
    QByteArray encoded;
    QSize size;
    QString captureName;
};
Q_DECLARE_METATYPE(KeptPicture)

// Screen captures carry no orientation; reading them as stored keeps the size from the header
// and the decoded picture in step.
constexpr Orientation kKeptOrientation = Orientation::AsStored;

// The pixel size of encoded picture bytes, from the header where the format allows; empty
// when the bytes are no picture.
QSize encodedPictureSize(const QByteArray &encoded);
