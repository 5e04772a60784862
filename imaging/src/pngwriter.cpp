// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagewriters.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <memory>
#include <mutex>
#include <new>
#include <vector>
#include <zlib.h>

namespace codec {
namespace {

using Bytes = std::vector<uint8_t>;

// ISA-L's level 1 with the filter chosen row by row makes a file of a screenshot a little
// smaller than zlib's level 1 in about a third of the time.
constexpr int kLevel = 1;
// Raw bytes per stripe: small enough to keep every core busy, large enough that the
// restart at each stripe costs next to nothing (each stripe starts with the previous
// stripe's last 32 KiB as its dictionary).
constexpr qsizetype kStripeBytes = 256 * 1024;
constexpr qsizetype kWindowBytes = 32 * 1024;

// The row filters are most of the writer's own work: on x86-64 they come in an AVX2 version
// too, chosen when the program loads.
#if defined(__x86_64__) && defined(__GNUC__)
#define FLOATCAP_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define FLOATCAP_ROW_LOOP
#endif

enum Filter : uint8_t {
    FilterNone = 0,
    FilterSub = 1,
    FilterUp = 2,
    FilterAverage = 3,
    FilterPaeth = 4
};

// Formats whose rows convert to PNG rows directly; everything else is converted first.
QImage readableImage(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        return image;
    default:
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                             : QImage::Format_RGB32);
    }
}

// The picture's rows as PNG wants them: R, G, B (and A), 8 bits, not premultiplied.
class RowReader
{
public:
    RowReader(const QImage &image, int channels) : image_(image), channels_(channels) {}

    qsizetype rowBytes() const { return qsizetype(image_.width()) * channels_; }

    void read(int y, uint8_t *out) const
    {
        const int width = image_.width();
        const uchar *line = image_.constScanLine(y);
        switch (image_.format()) {
        case QImage::Format_RGB888:
            std::memcpy(out, line, size_t(rowBytes()));
            return;
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBX8888:
            if (channels_ == 4) {
                std::memcpy(out, line, size_t(rowBytes()));
            } else {
                for (int x = 0; x < width; ++x, out += 3, line += 4)
                    std::memcpy(out, line, 3);
            }
            return;
        default: {
            const auto *pixels = reinterpret_cast<const QRgb *>(line);
            if (channels_ == 4) {
                for (int x = 0; x < width; ++x, out += 4) {
                    out[0] = uint8_t(qRed(pixels[x]));
                    out[1] = uint8_t(qGreen(pixels[x]));
                    out[2] = uint8_t(qBlue(pixels[x]));
                    out[3] = uint8_t(qAlpha(pixels[x]));
                }
            } else {
                for (int x = 0; x < width; ++x, out += 3) {
                    out[0] = uint8_t(qRed(pixels[x]));
                    out[1] = uint8_t(qGreen(pixels[x]));
                    out[2] = uint8_t(qBlue(pixels[x]));
                }
            }
            return;
        }
        }
    }

private:
    const QImage &image_;
    const int channels_;
};

// The five filters, each returning its cost: the sum of the filtered bytes read as signed
// numbers, the usual cheap estimate of how well a row will compress. Written as plain
// loops over restrict pointers so that the compiler vectorises them.
inline uint32_t magnitude(uint8_t v)
{
    return std::min<uint8_t>(v, uint8_t(-v));
}

FLOATCAP_ROW_LOOP uint32_t filterSub(const uint8_t *__restrict cur, uint8_t *__restrict out,
                                     qsizetype n, int bpp)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < bpp; ++i) {
        out[i] = cur[i];
        sum += magnitude(out[i]);
    }
    for (qsizetype i = bpp; i < n; ++i) {
        out[i] = uint8_t(cur[i] - cur[i - bpp]);
        sum += magnitude(out[i]);
    }
    return sum;
}

FLOATCAP_ROW_LOOP uint32_t filterUp(const uint8_t *__restrict cur, const uint8_t *__restrict prev,
                                    uint8_t *__restrict out, qsizetype n)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        out[i] = uint8_t(cur[i] - prev[i]);
        sum += magnitude(out[i]);
    }
    return sum;
}

FLOATCAP_ROW_LOOP uint32_t filterAverage(const uint8_t *__restrict cur,
                                         const uint8_t *__restrict prev, uint8_t *__restrict out,
                                         qsizetype n, int bpp)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < bpp; ++i) {
        out[i] = uint8_t(cur[i] - (prev[i] >> 1));
        sum += magnitude(out[i]);
    }
    for (qsizetype i = bpp; i < n; ++i) {
        out[i] = uint8_t(cur[i] - ((unsigned(cur[i - bpp]) + prev[i]) >> 1));
        sum += magnitude(out[i]);
    }
    return sum;
}

FLOATCAP_ROW_LOOP uint32_t filterPaeth(const uint8_t *__restrict cur,
                                       const uint8_t *__restrict prev, uint8_t *__restrict out,
                                       qsizetype n, int bpp)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < bpp; ++i) {
        out[i] = uint8_t(cur[i] - prev[i]);
        sum += magnitude(out[i]);
    }
    for (qsizetype i = bpp; i < n; ++i) {
        const int16_t a = cur[i - bpp], b = prev[i], c = prev[i - bpp];
        const int16_t pa = int16_t(std::abs(b - c));
        const int16_t pb = int16_t(std::abs(a - c));
        const int16_t pc = int16_t(std::abs(a + b - 2 * c));
        const int16_t predictor = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        out[i] = uint8_t(cur[i] - predictor);
        sum += magnitude(out[i]);
    }
    return sum;
}

FLOATCAP_ROW_LOOP uint32_t filterNone(const uint8_t *__restrict cur, uint8_t *__restrict out,
                                      qsizetype n)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        out[i] = cur[i];
        sum += magnitude(out[i]);
    }
    return sum;
}

// Filters rows, choosing per row the filter with the smallest cost. `prev` is the raw
// row above (all zeros for the first row).
class RowFilter
{
public:
    RowFilter(qsizetype rowBytes, int bpp)
        : n_(rowBytes), bpp_(bpp), candidates_(size_t(5 * (rowBytes + 1)))
    {}

    // Returns the filtered row: filter type byte followed by n bytes.
    const uint8_t *filter(const uint8_t *cur, const uint8_t *prev)
    {
        uint8_t *rows[5];
        for (int f = 0; f < 5; ++f) {
            rows[f] = &candidates_[size_t(f * (n_ + 1))];
            rows[f][0] = uint8_t(f);
        }
        const uint32_t costs[5] = {
            filterNone(cur, rows[FilterNone] + 1, n_),
            filterSub(cur, rows[FilterSub] + 1, n_, bpp_),
            filterUp(cur, prev, rows[FilterUp] + 1, n_),
            filterAverage(cur, prev, rows[FilterAverage] + 1, n_, bpp_),
            filterPaeth(cur, prev, rows[FilterPaeth] + 1, n_, bpp_),
        };
        int best = 0;
        for (int f = 1; f < 5; ++f)
            if (costs[f] < costs[best])
                best = f;
        return rows[best];
    }

private:
    const qsizetype n_;
    const int bpp_;
    Bytes candidates_;
};

// Compresses one stripe into raw deflate data of its own, with the 32 KiB before it as the
// dictionary. Every stripe but the last ends on a byte boundary without closing the stream,
// so that the next stripe's data can follow directly.
class Deflater
{
public:
    Deflater() : stream_(std::make_unique<isal_zstream>()), level_(ISAL_DEF_LVL1_DEFAULT) {}

    // Appends the compressed data to `out`.
    bool compress(const uint8_t *dictionary, qsizetype dictionaryLength, const uint8_t *data,
                  qsizetype length, bool last, Bytes *out)
    {
        isal_zstream &z = *stream_;
        isal_deflate_init(&z);
        z.level = kLevel;
        z.level_buf = level_.data();
        z.level_buf_size = uint32_t(level_.size());
        z.gzip_flag = IGZIP_DEFLATE;
        if (dictionaryLength > 0 && isal_deflate_set_dict(&z, const_cast<uint8_t *>(dictionary),
                                                          uint32_t(dictionaryLength)) != COMP_OK)
            return false;
        z.next_in = const_cast<uint8_t *>(data);
        z.avail_in = uint32_t(length);
        z.end_of_stream = last ? 1 : 0;
        z.flush = last ? NO_FLUSH : SYNC_FLUSH;
        const size_t start = out->size();
        size_t used = start;
        out->resize(start + size_t(length / 2) + 4096);
        for (;;) {
            if (used == out->size())
                out->resize(out->size() * 2);
            z.next_out = out->data() + used;
            z.avail_out = uint32_t(std::min<size_t>(out->size() - used, 1u << 30));
            if (isal_deflate(&z) != COMP_OK)
                return false;
            used = size_t(z.next_out - out->data());
            // A flush is complete once the output has room left; the end once it is written.
            const bool done =
                last ? z.internal_state.state == ZSTATE_END : z.avail_in == 0 && z.avail_out != 0;
            if (done)
                break;
        }
        out->resize(used);
        return true;
    }

private:
    std::unique_ptr<isal_zstream> stream_;
    Bytes level_;
};

// A stripe's rows as one IDAT chunk: the first also carries the zlib header, the last the
// Adler-32 sum of the whole stream, which is known only once every stripe is done.
struct Stripe
{
    int firstRow = 0;
    int rows = 0;
    Bytes chunk;          // length, type, data, CRC (the last stripe's sum and CRC left open)
    uint32_t crc = 0;     // of the type and data so far
    uLong adler = 1;      // of this stripe's filtered bytes
    qsizetype length = 0; // filtered bytes
    bool done = false;
};

constexpr qsizetype kChunkHead = 8;
constexpr qsizetype kZlibHeader = 2;
constexpr qsizetype kChunkTail = 4;
constexpr qsizetype kAdlerBytes = 4;

void putBigEndian(uint8_t *out, quint32 value)
{
    qToBigEndian(value, out);
}

uint8_t zlibFlags(int level)
{
    const uint8_t cmf = 0x78; // deflate, 32 KiB window
    const int flevel = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    const int flg = flevel << 6;
    return uint8_t(flg + (31 - (cmf * 256 + flg) % 31) % 31);
}

class StripeEncoder
{
public:
    StripeEncoder(const RowReader &reader, int bpp, int height)
        : reader_(reader), height_(height), filter_(reader.rowBytes(), bpp),
          cur_(size_t(reader.rowBytes())), prev_(size_t(reader.rowBytes()))
    {}

    bool encode(Stripe &stripe)
    {
        // The rows before the stripe are filtered again, exactly as the stripe before did it,
        // in front of the stripe's own, as its dictionary: as many whole rows as the 32 KiB
        // window holds (at least one, the last 32 KiB of it). The window rounded up to whole
        // rows was a larger share of a stripe the wider the screen (14 % at 4K, 18 % at 8K).
        const qsizetype filtered = reader_.rowBytes() + 1;
        const int before = int(
            std::min<qsizetype>(stripe.firstRow, std::max<qsizetype>(1, kWindowBytes / filtered)));
        const int from = stripe.firstRow - before;
        const int to = stripe.firstRow + stripe.rows;
        rows_.resize(size_t(qsizetype(to - from) * filtered));
        readRowAbove(from);
        uint8_t *at = rows_.data();
        for (int y = from; y < to; ++y, at += filtered)
            std::memcpy(at, nextRow(y), size_t(filtered));
        const uint8_t *own = rows_.data() + qsizetype(before) * filtered;
        const qsizetype dictionary = std::min<qsizetype>(kWindowBytes, before * filtered);
        stripe.length = filtered * stripe.rows;
        stripe.adler = isal_adler32(1, own, uint64_t(stripe.length));

        const bool first = stripe.firstRow == 0;
        const bool last = to == height_;
        Bytes &chunk = stripe.chunk;
        chunk.assign(size_t(kChunkHead), 0);
        std::memcpy(chunk.data() + 4, "IDAT", 4);
        if (first) {
            const uint8_t zlibHeader[kZlibHeader] = {0x78, zlibFlags(kLevel)};
            chunk.insert(chunk.end(), zlibHeader, zlibHeader + kZlibHeader);
        }
        if (!deflater_.compress(own - dictionary, dictionary, own, stripe.length, last, &chunk))
            return false;
        const qsizetype data = qsizetype(chunk.size()) - kChunkHead + (last ? kAdlerBytes : 0);
        putBigEndian(chunk.data(), quint32(data));
        stripe.crc = crc32_gzip_refl(0, chunk.data() + 4, chunk.size() - 4);
        chunk.resize(chunk.size() + size_t(last ? kAdlerBytes + kChunkTail : kChunkTail));
        if (!last)
            putBigEndian(chunk.data() + chunk.size() - kChunkTail, stripe.crc);
        return true;
    }

private:
    void readRowAbove(int row)
    {
        if (row > 0)
            reader_.read(row - 1, prev_.data());
        else
            std::fill(prev_.begin(), prev_.end(), 0);
    }

    const uint8_t *nextRow(int y)
    {
        reader_.read(y, cur_.data());
        const uint8_t *out = filter_.filter(cur_.data(), prev_.data());
        std::swap(cur_, prev_);
        return out;
    }

    const RowReader &reader_;
    const int height_;
    RowFilter filter_;
    Bytes cur_;
    Bytes prev_;
    Bytes rows_;
    Deflater deflater_;
};

class ChunkWriter
{
public:
    explicit ChunkWriter(QIODevice *device) : device_(device) {}

    bool write(const char *type, const uint8_t *data, qsizetype length)
    {
        uint8_t head[8];
        putBigEndian(head, quint32(length));
        std::memcpy(head + 4, type, 4);
        uLong crc = crc32(0, head + 4, 4);
        if (length > 0)
            crc = crc32_z(crc, data, size_t(length));
        uint8_t tail[4];
        putBigEndian(tail, quint32(crc));
        return put(head, 8) && put(data, length) && put(tail, 4);
    }
    bool put(const uint8_t *data, qsizetype length)
    {
        if (!writeAll(device_, reinterpret_cast<const char *>(data), length))
            failed_ = true;
        return !failed_;
    }
    bool failed() const { return failed_; }

private:
    QIODevice *device_;
    bool failed_ = false;
};

std::vector<Stripe> planStripes(int height, qsizetype filteredRowBytes)
{
    const int rowsPerStripe =
        int(std::clamp<qsizetype>(kStripeBytes / filteredRowBytes, 1, std::max(height, 1)));
    std::vector<Stripe> stripes;
    for (int y = 0; y < height; y += rowsPerStripe) {
        Stripe stripe;
        stripe.firstRow = y;
        stripe.rows = std::min(rowsPerStripe, height - y);
        stripes.push_back(std::move(stripe));
    }
    return stripes;
}

// Writes the stripes' chunks in order as they are done, from whichever thread completes the
// next one, so that the file grows while later stripes are still being compressed.
class OrderedWriter
{
public:
    OrderedWriter(ChunkWriter &chunks, std::vector<Stripe> &stripes)
        : chunks_(chunks), stripes_(stripes)
    {}

    bool failed() const { return failed_; }

    void finished(size_t index, bool ok)
    {
        std::unique_lock lock(mutex_);
        stripes_[index].done = true;
        if (!ok)
            failed_ = true;
        if (writing_)
            return;
        writing_ = true;
        // The test for more and the end of writing are under one lock: a stripe finished in
        // between is either seen here or finds nobody writing.
        while (!failed_ && next_ < stripes_.size() && stripes_[next_].done) {
            Stripe &stripe = stripes_[next_];
            const bool last = next_ + 1 == stripes_.size();
            lock.unlock();
            const bool wrote = write(stripe, last);
            lock.lock();
            if (!wrote)
                failed_ = true;
            ++next_;
        }
        writing_ = false;
    }

private:
    bool write(Stripe &stripe, bool last)
    {
        adler_ = adler32_combine(adler_, stripe.adler, z_off_t(stripe.length));
        if (last) {
            uint8_t *tail = stripe.chunk.data() + stripe.chunk.size() - kAdlerBytes - kChunkTail;
            putBigEndian(tail, quint32(adler_));
            putBigEndian(tail + kAdlerBytes, crc32_gzip_refl(stripe.crc, tail, kAdlerBytes));
        }
        const bool ok = chunks_.put(stripe.chunk.data(), qsizetype(stripe.chunk.size()));
        Bytes().swap(stripe.chunk);
        return ok;
    }

    ChunkWriter &chunks_;
    std::vector<Stripe> &stripes_;
    std::mutex mutex_;
    size_t next_ = 0;
    bool writing_ = false;
    std::atomic<bool> failed_{false};
    uLong adler_ = 1;
};

bool encodeStripes(const RowReader &reader, int bpp, int height, std::vector<Stripe> &stripes,
                   ChunkWriter &chunks, int threads)
{
    OrderedWriter writer(chunks, stripes);
    std::atomic<size_t> next{0};
    runOnThreads(threads, qsizetype(stripes.size()), [&] {
        std::unique_ptr<StripeEncoder> encoder;
        try {
            encoder = std::make_unique<StripeEncoder>(reader, bpp, height);
        } catch (const std::bad_alloc &) {
        }
        for (size_t i = next++; i < stripes.size() && !writer.failed(); i = next++) {
            bool ok = false;
            try {
                ok = encoder && encoder->encode(stripes[i]);
            } catch (const std::bad_alloc &) {
            }
            writer.finished(i, ok);
        }
    });
    return !writer.failed();
}

} // namespace

bool writePng(const QImage &input, QIODevice *device, std::optional<double> dotsPerInch,
              int threads, QString *error)
{
    if (input.isNull())
        return fail(error, QStringLiteral("The picture is empty."));
    if (!device || !device->isWritable())
        return fail(error, QStringLiteral("The output is not open for writing."));

    const QImage image = readableImage(input);
    const int channels = isOpaque(image) ? 3 : 4;
    const RowReader reader(image, channels);
    std::vector<Stripe> stripes = planStripes(image.height(), reader.rowBytes() + 1);

    ChunkWriter chunks(device);
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t header[13];
    putBigEndian(header, quint32(image.width()));
    putBigEndian(header + 4, quint32(image.height()));
    header[8] = 8;                            // bits per channel
    header[9] = channels == 4 ? 6 : 2;        // RGBA or RGB
    header[10] = header[11] = header[12] = 0; // deflate, adaptive filters, no interlace
    bool ok = chunks.put(signature, 8) && chunks.write("IHDR", header, 13);
    if (const std::optional<double> dpi = usableDotsPerInch(dotsPerInch); ok && dpi) {
        uint8_t physical[9];
        const auto perMetre = quint32(std::lround(*dpi / 0.0254));
        putBigEndian(physical, perMetre);
        putBigEndian(physical + 4, perMetre);
        physical[8] = 1; // metres
        ok = chunks.write("pHYs", physical, 9);
    }
    if (!ok)
        return fail(error, device->errorString());
    if (!encodeStripes(reader, channels, image.height(), stripes, chunks, threads)) {
        // A failed write says why; otherwise the compression failed.
        return fail(error, chunks.failed()
                               ? device->errorString()
                               : QStringLiteral("The picture could not be compressed."));
    }
    if (!chunks.write("IEND", nullptr, 0))
        return fail(error, device->errorString());
    return true;
}

} // namespace codec
