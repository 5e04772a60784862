// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/picturelimits.h"

#include <QImageReader>

namespace picturelimits {

bool accepts(QSize size)
{
    // The product is taken in 64 bits, since two int sides can overflow an int.
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide &&
           size.height() <= kMaxSide && qint64(size.width()) * size.height() <= kMaxPixels;
}

void applyToImageReaders()
{
    constexpr int kMiB = 1024 * 1024;
    // Qt counts in MiB; rounding up turns kMiB + 1 bytes into 2.
    QImageReader::setAllocationLimit(int((kMaxDecodedBytes + kMiB - 1) / kMiB));
}

} // namespace picturelimits
