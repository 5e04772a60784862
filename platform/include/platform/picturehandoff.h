// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/capture.h"

#include <QImage>
#include <QString>

#include <optional>

// A captured picture handed from the capture tool to floatcap in memory: its pixels in a
// sealed memfd, passed with a small header over a local stream socket. The receiver maps it
// read-only; the seals keep the sender from shrinking it under that mapping or changing it.
namespace picturehandoff {

struct Handed
{
    QImage picture;
    // A snap opens by it before the tool's output is read.
    PicturePlacement placement;
};

// Sends one picture (RGB32, ARGB32 or ARGB32_Premultiplied; RGB32 goes opaque, as Qt takes
// it) with its placement. False with the reason when it could not.
bool send(int socket, const QImage &picture, const PicturePlacement &placement, QString *error);

// Receives one picture; nothing with the reason when the socket was closed or what came was
// not a well-formed, sealed picture. A placement with an empty region is dropped.
std::optional<Handed> receive(int socket, QString *error);

// The sealed memfd that holds a picture received here, open for as long as its pixels live;
// -1 for any other picture. The X server can read the pixels from it without a copy.
int memfdOf(const QImage &picture);

} // namespace picturehandoff
