// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <imaging/picturereader.h>
#include <platform/picturefile.h>

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

// What an entry keeps of its capture: its capture file held open, neither its pixels nor its
// bytes, so that fifty 4K captures cost next to no memory. Read and decoded only when a
// picture is needed.
struct KeptPicture
{
    HeldFile file;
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
