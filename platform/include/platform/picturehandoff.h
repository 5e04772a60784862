#pragma once

#include <QImage>
#include <QString>

#include <optional>

// A captured picture handed from the capture tool to floatcap in memory: its pixels in a
// sealed memfd, passed with a small header over a local stream socket. The receiver maps it
// read-only; the seals keep the sender from shrinking it under that mapping or changing it.
namespace picturehandoff {

// Sends one picture (RGB32, ARGB32 or ARGB32_Premultiplied; RGB32 goes opaque, as Qt takes
// it). False with the reason when it could not.
bool send(int socket, const QImage &picture, QString *error);

// Receives one picture; nothing with the reason when the socket was closed or what came was
// not a well-formed, sealed picture.
std::optional<QImage> receive(int socket, QString *error);

} // namespace picturehandoff
