// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QIODevice;

// In the order of the image_format setting.
enum class ImageFormat { Png, Jpeg, Tiff, Gif };

// The format at `index` of that order; Png outside it.
ImageFormat imageFormatAt(int index);
// "png", "jpeg", "tiff", "gif": the capture tool's -t value and the capture file's extension.
QString imageFormatType(ImageFormat format);
// "png", "jpeg", "tiff", "gif" (the capture tool's -t values); nothing for anything else.
std::optional<ImageFormat> imageFormatFromType(const QString &type);
// The format for a file name the user confirmed: by its extension, lower-cased:
// png -> Png, jpg/jpeg -> Jpeg, gif -> Gif, anything else (tiff, tif, none) -> Tiff.
ImageFormat fileTypeForFile(const QString &fileName);

struct EncodeOptions
{
    // Resolution recorded in the file (PNG pHYs, JPEG JFIF density, TIFF resolution tags);
    // nothing records none. GIF has no place for it.
    std::optional<double> dotsPerInch;
    // Threads for the PNG and GIF encoders; 0 means one per core. The bytes written do not
    // depend on it.
    int threads = 0;
};

// Encodes at the highest quality (JPEG quality 100). Returns false with a message. The PNG
// writer writes its stripes from its own threads, one at a time: the device must take writes
// from any thread, as files and buffers do (sockets and processes do not).
bool encodeImage(const QImage &image, ImageFormat format, QIODevice *device,
                 const EncodeOptions &options = {}, QString *error = nullptr);
QByteArray encodeImage(const QImage &image, ImageFormat format, const EncodeOptions &options = {});
// A complete new file or the old one untouched (QSaveFile); false with a message.
bool saveImage(const QImage &image, const QString &path, ImageFormat format,
               const EncodeOptions &options = {}, QString *error = nullptr);
