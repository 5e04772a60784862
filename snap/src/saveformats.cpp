// SPDX-License-Identifier: GPL-3.0-or-later
#include "saveformats.h"

namespace saveformats {

// Both the text shown and the key: formatOfFilter() builds it again for each format and compares,
// so any change to the wording has to be made here alone.
QString filterOf(ImageFormat format)
{
    return QStringLiteral("%1 (%2)").arg(imageFormatName(format), imageFilePatterns({format}));
}

QStringList filters()
{
    QStringList all;
    for (const ImageFormat format : imageFormats())
        all << filterOf(format);
    return all;
}

ImageFormat formatOfFilter(const QString &filter)
{
    for (const ImageFormat format : imageFormats())
        if (filter == filterOf(format))
            return format;
    return ImageFormat::Png;
}

Target targetFor(const QString &path, ImageFormat chosen)
{
    if (const std::optional<ImageFormat> named = imageFormatForFileName(path))
        return {path, *named, false};
    // An unknown ending stays: "a.txt" with PNG chosen becomes "a.txt.png". The format's extension
    // list must not be empty.
    return {path + QLatin1Char('.') + imageFormatExtensions(chosen).constFirst(), chosen, true};
}

} // namespace saveformats
