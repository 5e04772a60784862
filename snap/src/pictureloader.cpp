// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureloader.h"

#include <imaging/fastpng.h>
#include <imaging/picturelimits.h>
#include <imaging/picturereader.h>

namespace {
// An animated PNG holds more than its first frame, which is all a snap shows.
bool isAnimatedPng(const QByteArray &bytes)
{
    const qsizetype data = bytes.indexOf("IDAT");
    const qsizetype control = bytes.indexOf("acTL");
    return control >= 0 && (data < 0 || control < data);
}
} // namespace

// Snaps show pictures the way photo viewers do: turned as their orientation tag says.
QSize announcedSize(const QByteArray &bytes)
{
    return PictureReader(bytes, Orientation::AsTagged).announcedSize();
}

bool headerAccepted(const QByteArray &bytes)
{
    const QSize stored = PictureReader(bytes, Orientation::AsStored).storedSize();
    return !stored.isValid() || picturelimits::accepts(stored);
}

LoadedPicture loadPicture(const QByteArray &bytes)
{
    LoadedPicture picture;
    picture.image = decodeCommonPng(bytes);
    if (!picture.image.isNull()) {
        picture.png = bytes;
        return picture;
    }
    PictureReader reader(bytes, Orientation::AsTagged);
    picture.image = reader.read();
    if (picture.image.isNull()) {
        picture.error = reader.errorString();
        if (picture.error.isEmpty())
            picture.error = QStringLiteral("no picture Floatcap reads");
        return picture;
    }
    if (reader.format() == "png" && !reader.turned() && !isAnimatedPng(bytes))
        picture.png = bytes;
    return picture;
}
