// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptpicture.h"

QSize encodedPictureSize(const QByteArray &encoded)
{
    PictureReader reader(encoded, kKeptOrientation);
    QSize size = reader.announcedSize();
    if (!size.isValid()) {
        // Not every handler answers from the header.
        const QImage image = reader.read();
        size = image.size();
    }
    return size.isEmpty() ? QSize() : size;
}
