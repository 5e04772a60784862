// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

struct LoadedPicture
{
    QImage image;
    // The file itself when it is a still PNG shown as stored: it is then the picture's PNG.
    QByteArray png;
    QString error;
};

// The size its header announces, before decoding; invalid when there is no header to read
// or the picture comes out turned.
QSize announcedSize(const QByteArray &bytes);
// Whether the header allows the picture within Floatcap's limits: true when it tells no
// size, which the decoders then judge.
bool headerAccepted(const QByteArray &bytes);
// Decodes; a null image with the reason when it is no picture. Safe on any thread.
LoadedPicture loadPicture(const QByteArray &bytes);
