// SPDX-License-Identifier: GPL-3.0-or-later
#include "giflzw.h"
#include "gifquant.h"
#include "imagewriters.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <gif_lib.h>
#include <new>
#include <vector>

namespace codec {
namespace {

constexpr int kMaxColours = 256;
constexpr QRgb kClear = 0; // every fully transparent pixel, whatever its colour

struct Flat
{
    QImage picture;     // every pixel opaque or kClear
    bool clear = false; // some pixel is kClear
};

// GIF knows only opaque and fully transparent pixels. Partly transparent ones are laid on
// white, as in a JPEG, so that a soft shadow turns into grey rather than into black.
Flat withBinaryAlpha(const QImage &image)
{
    // An opaque capture's pixels are already 0xffRRGGBB: they are read where they lie, without
    // a copy of 33 MB at 4K. The view lives no longer than the writer's call.
    if (image.format() == QImage::Format_RGB32)
        return {QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                       QImage::Format_ARGB32)};
    Flat out{image.convertToFormat(QImage::Format_ARGB32)};
    if (!image.hasAlphaChannel())
        return out;
    for (int y = 0; y < out.picture.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(out.picture.scanLine(y));
        for (int x = 0; x < out.picture.width(); ++x) {
            const QRgb p = pixels[x];
            const int a = qAlpha(p);
            if (a == 0) {
                pixels[x] = kClear;
                out.clear = true;
            } else if (a < 255) {
                const auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
                pixels[x] = qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p)));
            }
        }
    }
    return out;
}

struct Indexed
{
    std::vector<GifColorType> palette;
    int transparent = -1;
    std::vector<GifByteType> pixels; // width * height indices, when the colours are exact
};

// A small open-addressing table from colour to palette index.
class ExactPalette
{
public:
    // The index of the colour, adding it if there is room; -1 when the palette is full.
    int indexOf(QRgb colour)
    {
        size_t slot = ((colour * 2654435761u) >> 23) & (kSlots - 1);
        while (used_[slot]) {
            if (keys_[slot] == colour)
                return values_[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        if (colours_.size() == kMaxColours)
            return -1;
        used_[slot] = true;
        keys_[slot] = colour;
        values_[slot] = int(colours_.size());
        colours_.push_back(colour);
        return values_[slot];
    }
    const std::vector<QRgb> &colours() const { return colours_; }

private:
    static constexpr size_t kSlots = 512;
    std::array<bool, kSlots> used_{};
    std::array<QRgb, kSlots> keys_{};
    std::array<int, kSlots> values_{};
    std::vector<QRgb> colours_;
};

// The picture with its own colours, if it has no more than a GIF can hold.
std::optional<Indexed> exactColours(const QImage &image)
{
    ExactPalette table;
    Indexed out;
    out.pixels.resize(size_t(image.width()) * size_t(image.height()));
    GifByteType *index = out.pixels.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (lastIndex < 0 || pixels[x] != last) {
                last = pixels[x];
                lastIndex = table.indexOf(last);
                if (lastIndex < 0)
                    return std::nullopt;
            }
            *index++ = GifByteType(lastIndex);
        }
    }
    for (const QRgb colour : table.colours()) {
        if (colour == kClear)
            out.transparent = int(out.palette.size());
        out.palette.push_back(
            {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
    }
    return out;
}

// Rows remapped and coded as one piece. Error diffusion starts afresh in each band, which
// does not show, and the bands are fixed so that the file does not depend on the number of
// cores.
constexpr int kBandRows = 128;

// The indices as LZW codes, in pieces of fixed bands coded on several threads: each piece
// but the last ends with a clear code, so that the next one needs nothing of it. The indices
// are those of the whole picture, or without them each band is remapped to `nearest`'s
// palette on the thread that codes it, so that no whole copy of the picture is made.
std::optional<std::vector<uint8_t>> imageData(const QImage &flat, const GifByteType *indices,
                                              const NearestColour *nearest, int transparent,
                                              int minimumCodeSize, int threads)
{
    const int width = flat.width(), height = flat.height();
    const int pieces = (height + kBandRows - 1) / kBandRows;
    std::vector<LzwPiece> coded(static_cast<size_t>(pieces));
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    runOnThreads(threads, pieces, [&] {
        try {
            std::optional<GifRemapper> remapper;
            std::vector<uint8_t> band;
            if (!indices) {
                remapper.emplace(*nearest, transparent);
                band.resize(size_t(width) * kBandRows);
            }
            for (int piece = next++; piece < pieces && ok; piece = next++) {
                const int first = piece * kBandRows;
                const int rows = std::min(kBandRows, height - first);
                const GifByteType *source = band.data();
                if (remapper)
                    remapper->remap(flat, first, rows, band.data());
                else
                    source = indices + size_t(first) * size_t(width);
                coded[size_t(piece)] =
                    lzwPiece(source, size_t(rows) * size_t(width), minimumCodeSize, piece == 0,
                             piece == pieces - 1 ? LzwEnd::EndOfInformation : LzwEnd::ClearCode);
            }
        } catch (const std::bad_alloc &) {
            ok = false;
        }
    });
    if (!ok)
        return std::nullopt;
    return lzwImageData(coded, minimumCodeSize);
}

void putLittle16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

} // namespace

bool writeGif(const QImage &image, QIODevice *device, int threads, QString *error)
{
    if (image.isNull())
        return fail(error, QStringLiteral("The picture is empty."));
    if (image.width() > 0xffff || image.height() > 0xffff)
        return fail(error, QStringLiteral("The picture is too large for GIF."));

    const Flat flat = withBinaryAlpha(image);
    std::optional<Indexed> indexed;
    std::optional<NearestColour> nearest;
    try {
        indexed = exactColours(flat.picture);
        if (!indexed) {
            // More colours than a GIF holds: the best 256 (255 and the clear one), dithered.
            const std::optional<std::vector<QRgb>> palette =
                gifPalette(flat.picture, flat.clear ? kMaxColours - 1 : kMaxColours, threads);
            if (!palette)
                return fail(error, QStringLiteral("The picture's colours could not be reduced."));
            indexed.emplace();
            for (const QRgb c : *palette)
                indexed->palette.push_back(
                    {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
            if (flat.clear) {
                indexed->transparent = int(indexed->palette.size());
                indexed->palette.push_back({0, 0, 0});
            }
            nearest.emplace(*palette, threads);
        }
    } catch (const std::bad_alloc &) {
        return fail(error, QStringLiteral("Out of memory."));
    }

    // A GIF colour table holds a power of two entries.
    int tableBits = 1;
    while ((1 << tableBits) < int(indexed->palette.size()))
        ++tableBits;
    indexed->palette.resize(size_t(1) << tableBits, GifColorType{0, 0, 0});
    const int width = flat.picture.width(), height = flat.picture.height();
    // Codes start one bit wider than the indices, and never narrower than three bits.
    const int minimumCodeSize = std::max(2, tableBits);
    std::optional<std::vector<uint8_t>> data;
    try {
        data = imageData(flat.picture, nearest ? nullptr : indexed->pixels.data(),
                         nearest ? &*nearest : nullptr, indexed->transparent, minimumCodeSize,
                         threads);
    } catch (const std::bad_alloc &) {
    }
    if (!data)
        return fail(error, QStringLiteral("Out of memory."));

    QByteArray encoded("GIF89a");
    putLittle16(encoded, width);
    putLittle16(encoded, height);
    // A global colour table of 2^tableBits entries, eight bits of colour resolution.
    encoded.append(char(0x80 | 0x70 | (tableBits - 1)));
    encoded.append('\0'); // background colour
    encoded.append('\0'); // no aspect ratio
    for (const GifColorType &colour : indexed->palette) {
        encoded.append(char(colour.Red));
        encoded.append(char(colour.Green));
        encoded.append(char(colour.Blue));
    }
    if (indexed->transparent >= 0) {
        // A graphic control extension that names the transparent index, no delay.
        encoded.append("\x21\xf9\x04\x01\x00\x00", 6);
        encoded.append(char(indexed->transparent));
        encoded.append('\0');
    }
    encoded.append(',');
    putLittle16(encoded, 0);
    putLittle16(encoded, 0);
    putLittle16(encoded, width);
    putLittle16(encoded, height);
    encoded.append('\0'); // no local colour table, not interlaced
    encoded.append(reinterpret_cast<const char *>(data->data()), qsizetype(data->size()));
    encoded.append(';');
    if (!writeAll(device, encoded.constData(), encoded.size()))
        return fail(error, device->errorString());
    return true;
}

} // namespace codec
