// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagewriters.h"

#include <QIODevice>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <tiffio.h>

namespace codec {
namespace {

// libtiff seeks back to patch offsets, so the file is built in memory and then written
// out; that also works for devices that cannot seek.
struct MemoryFile
{
    QByteArray data;
    // May lie past the end of `data` after a seek: a read there yields nothing, and a write grows
    // the buffer.
    qint64 position = 0;
    QString error;
};

MemoryFile *fileOf(thandle_t handle)
{
    return static_cast<MemoryFile *>(handle);
}

tmsize_t readFile(thandle_t handle, void *buffer, tmsize_t size)
{
    MemoryFile *file = fileOf(handle);
    // Clamped to zero because the position can be past the end. With 100 bytes held and the
    // position at 90, a request for 40 returns 10.
    const qint64 available = std::max<qint64>(0, file->data.size() - file->position);
    const qint64 length = std::min<qint64>(size, available);
    if (length > 0)
        std::memcpy(buffer, file->data.constData() + file->position, size_t(length));
    file->position += length;
    return tmsize_t(length);
}

tmsize_t writeFile(thandle_t handle, void *buffer, tmsize_t size)
{
    MemoryFile *file = fileOf(handle);
    const qint64 end = file->position + size;
    // Only a write that passes the end grows the buffer; one inside it patches bytes in place. In
    // a 100-byte file, 8 bytes at 4 leave the size alone, and 8 bytes at 96 make it 104.
    if (end > file->data.size())
        file->data.resize(end);
    std::memcpy(file->data.data() + file->position, buffer, size_t(size));
    file->position = end;
    return size;
}

toff_t seekFile(thandle_t handle, toff_t offset, int whence)
{
    MemoryFile *file = fileOf(handle);
    // Any other `whence` counts from the start. `toff_t` is unsigned, so a backward offset arrives
    // wrapped, and the cast to qint64 below makes it negative again.
    const qint64 base = whence == SEEK_CUR   ? file->position
                        : whence == SEEK_END ? file->data.size()
                                             : 0;
    file->position = base + qint64(offset);
    return toff_t(file->position);
}

// Nothing to release: the MemoryFile belongs to writeTiff, which still reads it after the close.
int closeFile(thandle_t)
{
    return 0;
}

toff_t sizeOfFile(thandle_t handle)
{
    return toff_t(fileOf(handle)->data.size());
}

// Zero tells libtiff that mapping is not available, so it goes through readFile instead.
int mapFile(thandle_t, void **, toff_t *)
{
    return 0;
}

void unmapFile(thandle_t, void *, toff_t) {}

int onError(TIFF *, void *user, const char *, const char *format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    auto *file = static_cast<MemoryFile *>(user);
    // The first message is kept, since later ones may only follow from it. The nonzero return
    // keeps libtiff from passing the message on to its global handler.
    if (file->error.isEmpty())
        file->error = QString::fromLocal8Bit(text);
    return 1;
}

int onWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

// TIFFClose can still flush through writeFile, so the MemoryFile has to be alive when this runs.
struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
struct OptionsFree
{
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};

// Rows of about this many bytes per strip: large enough for the compressor to find
// repeats, small enough for readers that load one strip at a time.
constexpr qsizetype kStripBytes = 256 * 1024;

} // namespace

// Converts the picture to packed 8-bit RGB or RGBA, has libtiff encode it into a MemoryFile
// through the callbacks above, and copies the finished bytes to `device` last. A failed encode
// therefore leaves the device untouched.
bool writeTiff(const QImage &image, QIODevice *device, std::optional<double> dotsPerInch,
               QString *error)
{
    // Also keeps `rowBytes` from being zero in the division below.
    if (image.isNull())
        return fail(error, QStringLiteral("The picture is empty."));
    const bool alpha = !isOpaque(image);
    const QImage rows =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int channels = alpha ? 4 : 3;

    // Declared before `options` and `tiff` so that it is destroyed after them: both hold its
    // address for the callbacks.
    MemoryFile file;
    const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), onError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), onWarning, nullptr);
    std::unique_ptr<TIFF, TiffCloser> tiff(
        TIFFClientOpenExt("floatcap", "w", &file, readFile, writeFile, seekFile, closeFile,
                          sizeOfFile, mapFile, unmapFile, options.get()));
    if (!tiff)
        return fail(error, QStringLiteral("The picture could not be encoded: %1").arg(file.error));

    // The pixel bytes alone, without the padding QImage adds to align rows to 4 bytes: 1001 RGB
    // pixels take 3003 bytes, though the scan line takes 3004.
    const qsizetype rowBytes = qsizetype(image.width()) * channels;
    // At 1920 RGB pixels a row is 5760 bytes, giving 45 rows a strip. A row wider than the target
    // still gets a strip of its own, and a low picture gets one strip of its full height.
    const auto rowsPerStrip =
        uint32_t(std::clamp<qsizetype>(kStripBytes / rowBytes, 1, image.height()));
    TIFF *t = tiff.get();
    // The first tag refused stops the chain and everything after it. Compression is set before
    // predictor and ZIP quality, because those tags exist only once the codec is chosen.
    bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(image.width())) &&
              TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(image.height())) &&
              TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) &&
              TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, channels) &&
              TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
              TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    // Deflate with the horizontal predictor: lossless, read by every TIFF reader, and a
    // third of the size of an uncompressed screenshot at little cost.
    ok = ok && TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE) &&
         TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) &&
         TIFFSetField(t, TIFFTAG_ZIPQUALITY, 1);
    if (alpha) {
        // RGBA8888 is not premultiplied, so the fourth channel is declared as unassociated alpha.
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        ok = ok && TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // Without a usable value the resolution tags are left out rather than filled with a guess.
    if (const std::optional<double> dpi = usableDotsPerInch(dotsPerInch); ok && dpi) {
        ok = TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
             TIFFSetField(t, TIFFTAG_XRESOLUTION, float(*dpi)) &&
             TIFFSetField(t, TIFFTAG_YRESOLUTION, float(*dpi));
    }
    // The predictor may work in place, and `rows` can share its pixels with the caller.
    QByteArray row(rowBytes, Qt::Uninitialized);
    // Rows go in from top to bottom, as a compressed strip has to be written in sequence.
    for (int y = 0; ok && y < image.height(); ++y) {
        std::memcpy(row.data(), rows.constScanLine(y), size_t(rowBytes));
        ok = TIFFWriteScanline(t, row.data(), uint32_t(y)) == 1;
    }
    // Checked here because TIFFClose returns nothing that could report a failure.
    ok = ok && TIFFWriteDirectory(t);
    // Closing comes before `file` is read, as libtiff may write or report an error until then.
    tiff.reset();
    if (!ok)
        return fail(error, QStringLiteral("The picture could not be encoded: %1").arg(file.error));
    if (!writeAll(device, file.data.constData(), file.data.size()))
        return fail(error, device->errorString());
    return true;
}

} // namespace codec
