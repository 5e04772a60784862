// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QtGlobal>

// How big a picture Floatcap takes. Decided from the header, before the window, its buffer,
// the clipboard copy or a history entry are made for it; every reader and every format
// follows the same rule.
namespace picturelimits {

// A window or an image side longer than this does not exist under X11 or in QImage.
constexpr int kMaxSide = 32767;
// A hundred megapixels: three 8K screens side by side still fit.
constexpr qint64 kMaxPixels = 100'000'000;
// Deep pictures (16 bits per channel, four channels) decode at eight bytes a pixel.
constexpr qint64 kMaxDecodedBytes = kMaxPixels * 8;
// No picture file of an accepted size is larger than its pixels at eight bytes each.
constexpr qint64 kMaxFileBytes = kMaxDecodedBytes;

// Whether a picture of this size is taken; an empty or invalid size is not.
bool accepts(QSize size);

// Qt's own allocation limit for its image readers, set from the rule above (Qt's default of
// 128 MB refuses a camera's 16-bit pictures). Safe to call more than once.
void applyToImageReaders();

} // namespace picturelimits
