// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictureloader.h"

#include <platform/picturefile.h>

#include <QFuture>

// What a snap's constructor reads and decodes, taken from preloadPictures() when it has the
// picture already in hand.

// Reads the file, or takes the preload's reading of it.
PictureFile readSnapPicture(const QString &path);
// Decodes on another thread, or gives the preload's decoding of these very bytes.
QFuture<LoadedPicture> decodeSnapPicture(const QByteArray &bytes);
