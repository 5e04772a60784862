// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagewriters.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>

namespace codec {
namespace {

// JPEG has no transparency: the picture is laid on white, as on a page.
QImage onWhite(const QImage &image)
{
    if (isOpaque(image))
        return image.convertToFormat(QImage::Format_RGB888);
    // Premultiplied channels already hold colour times alpha, so laying them on white takes a
    // single addition per channel.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage flat(image.size(), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        uchar *out = flat.scanLine(y);
        for (int x = 0; x < image.width(); ++x, out += 3) {
            // White's share of the pixel. A premultiplied channel is at most its alpha, so the
            // sums stay within 255: half-transparent red (128, 0, 0 at alpha 128) gets 127 added
            // and becomes 255, 127, 127.
            const int white = 255 - qAlpha(in[x]);
            out[0] = uchar(qRed(in[x]) + white);
            out[1] = uchar(qGreen(in[x]) + white);
            out[2] = uchar(qBlue(in[x]) + white);
        }
    }
    return flat;
}

struct ErrorManager
{
    // Must stay the first member: onError casts libjpeg's pointer to it back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return, so this jumps back into compress() after saving
// the text that compress() hands on.
[[noreturn]] void onError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    manager->base.format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Replaces libjpeg's default handler, which prints to stderr.
void onWarning(j_common_ptr, int) {}

// Streams the compressed data to the device in blocks.
struct Destination
{
    // Must stay first, for the cast in destinationOf().
    jpeg_destination_mgr base;
    QIODevice *device;
    bool failed;
    JOCTET buffer[64 * 1024];
};

Destination *destinationOf(j_compress_ptr info)
{
    return reinterpret_cast<Destination *>(info->dest);
}

// Writes the first length bytes, then offers the whole buffer to libjpeg again. After a failed
// write error_exit jumps away, so the reset is not reached.
void flushTo(j_compress_ptr info, size_t length)
{
    Destination *destination = destinationOf(info);
    const auto *data = reinterpret_cast<const char *>(destination->buffer);
    if (!writeAll(destination->device, data, qint64(length))) {
        // Set before the jump, so that writeJpeg() can tell a device error from a compression
        // error.
        destination->failed = true;
        info->err->msg_code = JERR_FILE_WRITE;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    destination->base.next_output_byte = destination->buffer;
    destination->base.free_in_buffer = sizeof destination->buffer;
}

void startDestination(j_compress_ptr info)
{
    Destination *destination = destinationOf(info);
    destination->base.next_output_byte = destination->buffer;
    destination->base.free_in_buffer = sizeof destination->buffer;
}

boolean emptyDestination(j_compress_ptr info)
{
    // The full buffer goes out whatever free_in_buffer says: libjpeg need not have updated it when
    // it calls this.
    flushTo(info, sizeof destinationOf(info)->buffer);
    return TRUE;
}

void endDestination(j_compress_ptr info)
{
    // Only the filled part is left to write: with 65000 of the 65536 bytes free, 536 go out.
    flushTo(info, sizeof destinationOf(info)->buffer - destinationOf(info)->base.free_in_buffer);
}

// Only plain C data lives between setjmp and the end of this function, so the jump of
// an error skips no destructor.
bool compress(const QImage &rgb, int density, Destination *destination, char *message)
{
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onWarning;
    if (setjmp(errors.jump)) {
        // Reached by the jump from onError(). Zeroed at the start, info can be destroyed even if
        // its creation failed.
        jpeg_destroy_compress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        return false;
    }
    jpeg_create_compress(&info);
    destination->base.init_destination = startDestination;
    destination->base.empty_output_buffer = emptyDestination;
    destination->base.term_destination = endDestination;
    info.dest = &destination->base;
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set before; it also resets the sampling factors and
    // density, so those are set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // Full-resolution colour: halving it blurs coloured text, the common case on a screen.
    for (int i = 0; i < info.num_components; ++i)
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    // Computes Huffman tables for this picture: a smaller file, for an extra pass over buffered
    // coefficients.
    info.optimize_coding = TRUE;
    info.write_JFIF_header = TRUE;
    // Unit 0 with a 1:1 ratio is how JFIF says "no resolution".
    info.density_unit = density > 0 ? 1 : 0;
    info.X_density = info.Y_density = UINT16(density > 0 ? density : 1);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's signature lacks const, but it only reads the row. Each call advances
        // next_scanline.
        auto *row = const_cast<JSAMPLE *>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes the remaining output through endDestination(), so a device error can still jump from
    // here.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool writeJpeg(const QImage &image, QIODevice *device, std::optional<double> dotsPerInch,
               QString *error)
{
    if (image.isNull())
        return fail(error, QStringLiteral("The picture is empty."));
    if (image.width() > JPEG_MAX_DIMENSION || image.height() > JPEG_MAX_DIMENSION)
        return fail(error, QStringLiteral("The picture is too large for JPEG."));
    const std::optional<double> dpi = usableDotsPerInch(dotsPerInch);
    // JFIF stores 16 bits: 96.4 becomes 96, 0.3 is raised to 1 and 100000 is capped at 65535. Zero
    // stands for no resolution.
    const int density = dpi ? int(std::clamp(std::lround(*dpi), 1L, 65535L)) : 0;

    const QImage rgb = onWhite(image);
    // Owned here, like rgb, so that the jump inside compress() passes over neither destructor.
    auto destination = std::make_unique<Destination>();
    destination->device = device;
    char message[JMSG_LENGTH_MAX] = {};
    if (compress(rgb, density, destination.get(), message))
        return true;
    if (destination->failed)
        return fail(error, device->errorString());
    return fail(error, QStringLiteral("The picture could not be compressed: %1")
                           .arg(QString::fromLocal8Bit(message)));
}

} // namespace codec
