// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// Every format Floatcap writes. The first four, in the order of the image_format setting, are
// the capture's; the others are written by Qt's image plugins, when saving.
enum class ImageFormat { Png, Jpeg, Tiff, Gif, Bmp, Webp };

// The format at `index` of the image_format setting's order; Png outside it.
ImageFormat imageFormatAt(int index);
// "png", "jpeg", "tiff", "gif", "bmp", "webp": the capture tool's -t value and the capture
// file's extension.
QString imageFormatType(ImageFormat format);
// "png", "jpeg", "tiff", "gif" (the capture tool's -t values); nothing for anything else.
std::optional<ImageFormat> imageFormatFromType(const QString &type);
// Every format, in the order the Save dialog lists them.
QList<ImageFormat> imageFormats();
// The formats a snap is opened from in the Open dialog, the desktop entry's MimeType= and
// --help, in the same order.
QList<ImageFormat> openedImageFormats();
// "image/png", ...
QString imageFormatMimeType(ImageFormat format);
// "*.png *.PNG *.jpg *.JPG ...": a file dialog's patterns for every extension of `formats`, in
// either case.
QString imageFilePatterns(const QList<ImageFormat> &formats);
// "PNG", "JPEG", ..., "WebP": the format's name as people know it.
QString imageFormatName(ImageFormat format);
// Its file name extensions, lower-case, the usual one first: "jpg", "jpeg".
QStringList imageFormatExtensions(ImageFormat format);
// The format a file name's extension names, in any case (shot.JPG is JPEG); nothing for any
// other extension or none.
std::optional<ImageFormat> imageFormatForFileName(const QString &fileName);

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
