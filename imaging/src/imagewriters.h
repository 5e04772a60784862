// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// The encoders behind encodeImage(); each writes one complete file to the device.
namespace codec {

inline bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Writes everything or fails. A file takes part of a block without an error when the disk
// fills up; writing the rest brings out the reason.
inline bool writeAll(QIODevice *device, const char *data, qint64 length)
{
    while (length > 0) {
        const qint64 written = device->write(data, length);
        if (written <= 0)
            return false;
        data += written;
        length -= written;
    }
    return true;
}

// Encoders that take a number of threads use one per core for threads <= 0.

// Deflates stripes of rows in parallel and joins them into one zlib stream. The bytes
// depend only on the picture, never on the number of threads.
bool writePng(const QImage &image, QIODevice *device, std::optional<double> dotsPerInch,
              int threads, QString *error);
bool writeJpeg(const QImage &image, QIODevice *device, std::optional<double> dotsPerInch,
               QString *error);
bool writeTiff(const QImage &image, QIODevice *device, std::optional<double> dotsPerInch,
               QString *error);
// BMP and WebP through Qt's image plugins: WebP lossless with its transparency, BMP (which
// most programs read without one) laid on white.
bool writeWithQt(const QImage &image, QIODevice *device, const char *format, QString *error);
// Remaps fixed bands of rows in parallel: the bytes do not depend on the number of threads.
bool writeGif(const QImage &image, QIODevice *device, int threads, QString *error);

// Runs work() on the calling thread and on up to threads - 1 more, no more threads than
// pieces; work() takes its pieces from a shared counter. Fewer threads only make it slower,
// so a system that has none to spare gets fewer.
void runOnThreads(int threads, qsizetype pieces, const std::function<void()> &work);
// Calls work(piece) once for each piece from 0 to pieces - 1, spread over the threads as
// runOnThreads does. False when memory ran out in one of them; the rest are then skipped.
bool eachPiece(int threads, int pieces, const std::function<void(int)> &work);

// True when no pixel is even slightly transparent, whatever the format says.
bool isOpaque(const QImage &image);

// A resolution worth recording: positive and finite.
inline std::optional<double> usableDotsPerInch(std::optional<double> dotsPerInch)
{
    if (dotsPerInch && *dotsPerInch > 0 && *dotsPerInch < 1e6)
        return dotsPerInch;
    return std::nullopt;
}

} // namespace codec
