// SPDX-License-Identifier: GPL-3.0-or-later
#include "giflzw.h"
#include "imagewriters.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gif_lib.h>
#include <libimagequant.h>
#include <memory>
#include <new>
#include <omp.h>
#include <vector>

namespace codec {
namespace {

constexpr int kMaxColours = 256;
constexpr QRgb kClear = 0; // every fully transparent pixel, whatever its colour

// GIF knows only opaque and fully transparent pixels. Partly transparent ones are laid on
// white, as in a JPEG, so that a soft shadow turns into grey rather than into black.
QImage withBinaryAlpha(const QImage &image)
{
    // An opaque capture's pixels are already 0xffRRGGBB: they are read where they lie, without
    // a copy of 33 MB at 4K. The view lives no longer than the writer's call.
    if (image.format() == QImage::Format_RGB32)
        return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                      QImage::Format_ARGB32);
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.hasAlphaChannel())
        return out;
    for (int y = 0; y < out.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = pixels[x];
            const int a = qAlpha(p);
            if (a == 0) {
                pixels[x] = kClear;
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
    std::vector<GifByteType> pixels; // width * height indices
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

struct AttrFree
{
    void operator()(liq_attr *p) const { liq_attr_destroy(p); }
};
struct ImageFree
{
    void operator()(liq_image *p) const { liq_image_destroy(p); }
};
struct ResultFree
{
    void operator()(liq_result *p) const { liq_result_destroy(p); }
};
struct HistogramFree
{
    void operator()(liq_histogram *p) const { liq_histogram_destroy(p); }
};
using Attr = std::unique_ptr<liq_attr, AttrFree>;
using Result = std::unique_ptr<liq_result, ResultFree>;

// libimagequant runs OpenMP teams whose threads spin while they wait; next to other busy
// processes that makes it several times slower. Our own threads keep the cores busy, so
// each call into it runs on the calling thread alone.
class OneOpenMpThread
{
public:
    OneOpenMpThread() : previous_(omp_get_max_threads()) { omp_set_num_threads(1); }
    ~OneOpenMpThread() { omp_set_num_threads(previous_); }
    OneOpenMpThread(const OneOpenMpThread &) = delete;
    OneOpenMpThread &operator=(const OneOpenMpThread &) = delete;

private:
    const int previous_;
};

// The palette is chosen from about this many pixels, taken on a staggered lattice so that
// one-pixel lines of any direction still count; more pixels barely change it.
constexpr qsizetype kSamplePixels = 1 << 19;
// Rows remapped as one piece. Error diffusion starts afresh in each band, which does not
// show, and the bands are fixed so that the file does not depend on the number of cores.
constexpr int kBandRows = 128;

QImage paletteSample(const QImage &picture)
{
    const qsizetype pixels = qsizetype(picture.width()) * picture.height();
    const int factor = int((pixels + kSamplePixels - 1) / kSamplePixels);
    if (factor <= 1)
        return picture;
    if (picture.width() < factor) {
        QImage sample(picture.width(), picture.height() / factor, picture.format());
        for (int y = 0; y < sample.height(); ++y)
            std::memcpy(sample.scanLine(y), picture.constScanLine(y * factor),
                        size_t(picture.width()) * 4);
        return sample;
    }
    QImage sample(picture.width() / factor, picture.height(), picture.format());
    for (int y = 0; y < sample.height(); ++y) {
        const auto *in = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        auto *out = reinterpret_cast<quint32 *>(sample.scanLine(y));
        for (int x = 0; x < sample.width(); ++x)
            out[x] = in[x * factor + y % factor];
    }
    return sample;
}

std::optional<std::vector<liq_color>> choosePalette(const QImage &flat)
{
    const OneOpenMpThread oneThread;
    const QImage sample = paletteSample(flat).convertToFormat(QImage::Format_RGBA8888);
    const Attr attr(liq_attr_create());
    if (!attr)
        return std::nullopt;
    liq_set_max_colors(attr.get(), kMaxColours);
    const std::unique_ptr<liq_image, ImageFree> image(
        liq_image_create_rgba(attr.get(), sample.constBits(), sample.width(), sample.height(), 0));
    liq_result *raw = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK)
        return std::nullopt;
    const Result result(raw);
    const liq_palette *palette = liq_get_palette(result.get());
    return std::vector<liq_color>(palette->entries, palette->entries + palette->count);
}

int distance(const liq_color &a, const liq_color &b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

// Remaps rows [first, first + count) with dithering to exactly the given palette. Each band
// needs a result of its own (a result is not shared between threads), made from a
// histogram that holds nothing but the palette's colours, fixed.
bool remapBand(const QImage &flat, const std::vector<liq_color> &palette, int first, int count,
               GifByteType *out)
{
    const OneOpenMpThread oneThread;
    const Attr attr(liq_attr_create());
    if (!attr)
        return false;
    liq_set_max_colors(attr.get(), std::max(2, int(palette.size())));
    const std::unique_ptr<liq_histogram, HistogramFree> histogram(liq_histogram_create(attr.get()));
    if (!histogram)
        return false;
    std::vector<liq_histogram_entry> entries;
    for (const liq_color &colour : palette) {
        if (liq_histogram_add_fixed_color(histogram.get(), colour, 0) != LIQ_OK)
            return false;
        entries.push_back({colour, 1});
    }
    if (liq_histogram_add_colors(histogram.get(), attr.get(), entries.data(), int(entries.size()),
                                 0) != LIQ_OK)
        return false;
    liq_result *raw = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK)
        return false;
    const Result result(raw);
    liq_set_dithering_level(result.get(), 1.0f);

    // The band's rows in the order libimagequant reads, made here rather than for the whole
    // picture at once.
    const QImage rgba =
        flat.copy(0, first, flat.width(), count).convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        return false;
    std::vector<void *> rows(static_cast<size_t>(count));
    for (int y = 0; y < count; ++y)
        rows[size_t(y)] = const_cast<uchar *>(rgba.constScanLine(y));
    const std::unique_ptr<liq_image, ImageFree> image(
        liq_image_create_rgba_rows(attr.get(), rows.data(), rgba.width(), count, 0));
    const size_t length = size_t(rgba.width()) * size_t(count);
    if (!image || liq_write_remapped_image(result.get(), image.get(), out, length) != LIQ_OK)
        return false;

    // The band's palette holds the same colours, perhaps in another order.
    const liq_palette *own = liq_get_palette(result.get());
    GifByteType toShared[kMaxColours] = {};
    for (unsigned i = 0; i < own->count; ++i) {
        const auto nearest = std::min_element(
            palette.begin(), palette.end(), [&](const liq_color &a, const liq_color &b) {
                return distance(a, own->entries[i]) < distance(b, own->entries[i]);
            });
        toShared[i] = GifByteType(nearest - palette.begin());
    }
    for (size_t i = 0; i < length; ++i)
        out[i] = toShared[out[i]];
    return true;
}

// More colours than a GIF holds: the best 256, with dithering.
std::optional<Indexed> quantizedColours(const QImage &image, int threads)
{
    const QImage &flat = image;
    const std::optional<std::vector<liq_color>> palette = choosePalette(flat);
    if (!palette || palette->empty())
        return std::nullopt;

    Indexed out;
    out.pixels.resize(size_t(flat.width()) * size_t(flat.height()));
    const int bands = (flat.height() + kBandRows - 1) / kBandRows;
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    runOnThreads(threads, bands, [&] {
        try {
            for (int band = next++; band < bands && ok; band = next++) {
                const int first = band * kBandRows;
                const int count = std::min(kBandRows, flat.height() - first);
                if (!remapBand(flat, *palette, first, count,
                               out.pixels.data() + size_t(first) * size_t(flat.width())))
                    ok = false;
            }
        } catch (const std::bad_alloc &) {
            ok = false;
        }
    });
    if (!ok)
        return std::nullopt;

    for (const liq_color &c : *palette) {
        if (c.a == 0 && out.transparent < 0)
            out.transparent = int(out.palette.size());
        out.palette.push_back({c.r, c.g, c.b});
    }
    return out;
}

// The indices as LZW codes, in pieces of fixed bands coded on several threads: each piece
// but the last ends with a clear code, so that the next one needs nothing of it.
std::optional<std::vector<uint8_t>> imageData(const Indexed &indexed, int width, int height,
                                              int minimumCodeSize, int threads)
{
    const int pieces = (height + kBandRows - 1) / kBandRows;
    std::vector<LzwPiece> coded(static_cast<size_t>(pieces));
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    runOnThreads(threads, pieces, [&] {
        try {
            for (int piece = next++; piece < pieces && ok; piece = next++) {
                const int first = piece * kBandRows;
                const int rows = std::min(kBandRows, height - first);
                coded[size_t(piece)] =
                    lzwPiece(indexed.pixels.data() + size_t(first) * size_t(width),
                             size_t(rows) * size_t(width), minimumCodeSize, piece == 0,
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

    const QImage flat = withBinaryAlpha(image);
    std::optional<Indexed> indexed = exactColours(flat);
    if (!indexed)
        indexed = quantizedColours(flat, threads);
    if (!indexed)
        return fail(error, QStringLiteral("The picture's colours could not be reduced."));

    // A GIF colour table holds a power of two entries.
    int tableBits = 1;
    while ((1 << tableBits) < int(indexed->palette.size()))
        ++tableBits;
    indexed->palette.resize(size_t(1) << tableBits, GifColorType{0, 0, 0});
    const int width = flat.width(), height = flat.height();
    // Codes start one bit wider than the indices, and never narrower than three bits.
    const int minimumCodeSize = std::max(2, tableBits);
    std::optional<std::vector<uint8_t>> data;
    try {
        data = imageData(*indexed, width, height, minimumCodeSize, threads);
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
