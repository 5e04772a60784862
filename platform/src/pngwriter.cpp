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
#include <new>
#include <vector>
#include <zlib.h>

namespace codec {
namespace {

using Bytes = std::vector<uint8_t>;

// Level 1 with the filter chosen row by row stays within a few per cent of the size of a
// libpng file of a screenshot at a fraction of the time. Run-length strategies do well on
// photos but badly on text, so the default strategy stays.
constexpr int kLevel = 1;
// Raw bytes per stripe: small enough to keep every core busy, large enough that the
// restart at each stripe costs next to nothing (each stripe starts with the previous
// stripe's last 32 KiB as its dictionary).
constexpr qsizetype kStripeBytes = 256 * 1024;
// A deflate match cannot reach further back than this, so a longer dictionary would gain nothing.
constexpr qsizetype kWindowBytes = 32 * 1024;
// Bounds the output held back before a chunk is written.
constexpr qsizetype kChunkBytes = 1024 * 1024;

// The values are the type bytes PNG puts before each row, and they also serve as indices into the
// candidates and costs in RowFilter.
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
    // These are stored with 8 bits a channel and alpha not multiplied in. Premultiplied, indexed,
    // grey or deeper formats go through a conversion.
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
    // Keeps a reference, so the image must outlive the reader.
    RowReader(const QImage &image, int channels) : image_(image), channels_(channels) {}

    qsizetype rowBytes() const { return qsizetype(image_.width()) * channels_; }

    // Changes no member, so several threads can read rows through one object. The caller provides
    // rowBytes() bytes of room.
    void read(int y, uint8_t *out) const
    {
        const int width = image_.width();
        const uchar *line = image_.constScanLine(y);
        switch (image_.format()) {
        case QImage::Format_RGB888:
            // Copies the pixels but not the padding, as QImage aligns its rows to four bytes.
            std::memcpy(out, line, size_t(rowBytes()));
            return;
        case QImage::Format_RGBA8888:
        case QImage::Format_RGBX8888:
            if (channels_ == 4) {
                std::memcpy(out, line, size_t(rowBytes()));
            } else {
                // Drops the fourth byte of each pixel, which an opaque picture does not need.
                for (int x = 0; x < width; ++x, out += 3, line += 4)
                    std::memcpy(out, line, 3);
            }
            return;
        default: {
            // Here a pixel is a 32-bit number whose byte order in memory depends on the machine;
            // the qRed() family gives the channels either way.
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
    // The distance from zero as a signed byte: 250 stands for -6 and costs 6, while 3 costs 3.
    return std::min<uint8_t>(v, uint8_t(-v));
}

uint32_t filterSub(const uint8_t *__restrict cur, uint8_t *__restrict out, qsizetype n, int bpp)
{
    uint32_t sum = 0;
    // The first pixel has no left neighbour, which PNG counts as zero, so it stays as it is.
    for (qsizetype i = 0; i < bpp; ++i) {
        out[i] = cur[i];
        sum += magnitude(out[i]);
    }
    for (qsizetype i = bpp; i < n; ++i) {
        // Subtracts the same channel of the pixel to the left, taken from the raw row and not from
        // the filtered one. Differences wrap modulo 256, which the decoder undoes by adding.
        out[i] = uint8_t(cur[i] - cur[i - bpp]);
        sum += magnitude(out[i]);
    }
    return sum;
}

uint32_t filterUp(const uint8_t *__restrict cur, const uint8_t *__restrict prev,
                  uint8_t *__restrict out, qsizetype n)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // With 5 below 10 the result is 251, which magnitude() counts as 5.
        out[i] = uint8_t(cur[i] - prev[i]);
        sum += magnitude(out[i]);
    }
    return sum;
}

uint32_t filterAverage(const uint8_t *__restrict cur, const uint8_t *__restrict prev,
                       uint8_t *__restrict out, qsizetype n, int bpp)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < bpp; ++i) {
        // With no left neighbour the average is half of the byte above.
        out[i] = uint8_t(cur[i] - (prev[i] >> 1));
        sum += magnitude(out[i]);
    }
    for (qsizetype i = bpp; i < n; ++i) {
        // The sum needs more than eight bits: 200 and 100 average to 150, whereas a wrapped sum of
        // 44 would give 22.
        out[i] = uint8_t(cur[i] - ((unsigned(cur[i - bpp]) + prev[i]) >> 1));
        sum += magnitude(out[i]);
    }
    return sum;
}

uint32_t filterPaeth(const uint8_t *__restrict cur, const uint8_t *__restrict prev,
                     uint8_t *__restrict out, qsizetype n, int bpp)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < bpp; ++i) {
        // With left and upper left both zero the Paeth predictor comes out as the byte above, so
        // plain subtraction does the same.
        out[i] = uint8_t(cur[i] - prev[i]);
        sum += magnitude(out[i]);
    }
    for (qsizetype i = bpp; i < n; ++i) {
        // Left, above and upper left. Sixteen bits are enough, since the largest distance computed
        // from them is 510.
        const int16_t a = cur[i - bpp], b = prev[i], c = prev[i - bpp];
        const int16_t pa = int16_t(std::abs(b - c));
        const int16_t pb = int16_t(std::abs(a - c));
        const int16_t pc = int16_t(std::abs(a + b - 2 * c));
        // Picks the neighbour nearest to a + b - c. For a 50, b 60 and c 55 the distances are 5, 5
        // and 0, so c is taken. Ties must go to a, then b, as PNG decoders settle them in that
        // order.
        const int16_t predictor = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        out[i] = uint8_t(cur[i] - predictor);
        sum += magnitude(out[i]);
    }
    return sum;
}

// Its cost is measured like the others', so leaving the row alone competes on equal terms.
uint32_t filterNone(const uint8_t *__restrict cur, uint8_t *__restrict out, qsizetype n)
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
    // One block holds five candidate rows, each with its type byte in front, and is reused for
    // each row.
    RowFilter(qsizetype rowBytes, int bpp)
        : n_(rowBytes), bpp_(bpp), candidates_(size_t(5 * (rowBytes + 1)))
    {}

    // Returns the filtered row: filter type byte followed by n bytes.
    const uint8_t *filter(const uint8_t *cur, const uint8_t *prev)
    {
        // The returned pointer leads into candidates_ and is good until the next call, which
        // overwrites it.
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
        // A tie goes to the lower filter number. The choice depends on nothing but the two raw
        // rows, which lets another thread repeat it exactly for its dictionary.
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

// One raw deflate stream, reused from stripe to stripe.
class Deflater
{
public:
    // The negative window size asks for deflate data without zlib's header and checksum;
    // writePng() puts one of each around the joined stripes.
    Deflater() { ok_ = deflateInit2(&z_, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (ok_)
            deflateEnd(&z_);
    }
    // Two copies would share one zlib state and release it twice.
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // Begins a stripe: the reset comes first, then the dictionary, which zlib accepts here only
    // before any data. The output goes to the caller's vector, which must stay alive until
    // finish().
    bool start(const uint8_t *dictionary, qsizetype length, qsizetype expected, Bytes *out)
    {
        if (!ok_ || deflateReset(&z_) != Z_OK)
            return false;
        if (length > 0 && deflateSetDictionary(&z_, dictionary, uInt(length)) != Z_OK)
            return false;
        out_ = out;
        used_ = 0;
        // An estimate from the uncompressed size that mostly saves growing later; pump() enlarges
        // the vector if it falls short.
        out_->resize(size_t(deflateBound(&z_, uLong(expected))) + 64);
        return true;
    }
    bool add(const uint8_t *data, qsizetype length)
    {
        // zlib declares its input pointer without const but does not write through it.
        z_.next_in = const_cast<Bytef *>(data);
        z_.avail_in = uInt(length);
        // Returns once zlib has taken the whole row, so the caller may overwrite its row buffer
        // afterwards.
        return pump(Z_NO_FLUSH);
    }
    // The last stripe ends the stream; the others end on a byte boundary so that the
    // next stripe's output can follow directly.
    bool finish(bool last)
    {
        z_.avail_in = 0;
        if (!pump(last ? Z_FINISH : Z_SYNC_FLUSH))
            return false;
        // Cuts off the unused room, so the vector's size is the length of the compressed data.
        out_->resize(size_t(used_));
        return true;
    }

private:
    // Runs deflate until the input is used up and the requested flush is complete, growing the
    // output whenever it is full.
    bool pump(int flush)
    {
        for (;;) {
            if (used_ == qsizetype(out_->size()))
                out_->resize(out_->size() * 2 + 4096);
            // Set anew on each turn, because growing the vector can move its memory.
            z_.next_out = out_->data() + used_;
            // zlib counts free space in 32 bits, so a very large buffer is offered in pieces.
            z_.avail_out = uInt(std::min<size_t>(out_->size() - size_t(used_), 1u << 30));
            const int rc = deflate(&z_, flush);
            used_ = qsizetype(z_.next_out - out_->data());
            // Z_BUF_ERROR is let through, as it merely says that no progress was possible; the
            // conditions below decide whether the work is finished.
            if (rc == Z_STREAM_ERROR)
                return false;
            if (flush == Z_FINISH) {
                if (rc == Z_STREAM_END)
                    return true;
            } else if (z_.avail_in == 0 && z_.avail_out != 0) {
                // Output room left over shows that zlib is holding nothing back for lack of space.
                return true;
            }
        }
    }

    z_stream z_{};
    bool ok_ = false;
    Bytes *out_ = nullptr;
    qsizetype used_ = 0;
};

// A run of rows compressed on its own. The checksum and length are kept so that the whole stream's
// checksum can be combined later without reading the data again.
struct Stripe
{
    int firstRow = 0;
    int rows = 0;
    Bytes deflated;
    uLong adler = 1;
    qsizetype length = 0; // filtered bytes
};

// Holds the buffers and the zlib state for one thread, which uses them for one stripe after
// another.
class StripeEncoder
{
public:
    StripeEncoder(const RowReader &reader, int bpp, int height)
        : reader_(reader), height_(height), filter_(reader.rowBytes(), bpp),
          cur_(size_t(reader.rowBytes())), prev_(size_t(reader.rowBytes()))
    {}

    bool encode(Stripe &stripe)
    {
        const qsizetype filtered = reader_.rowBytes() + 1;
        // Worked out before the stripe's own rows, since both use the same row buffers and filter.
        const Bytes dictionary = dictionaryBefore(stripe.firstRow);
        if (!deflater_.start(dictionary.data(), qsizetype(dictionary.size()),
                             filtered * stripe.rows, &stripe.deflated))
            return false;
        // Starts at 1, the Adler-32 of no data. The dictionary is left out, as its bytes already
        // count in the stripe before.
        stripe.adler = adler32(0, nullptr, 0);
        stripe.length = filtered * stripe.rows;
        readRowAbove(stripe.firstRow);
        for (int y = stripe.firstRow; y < stripe.firstRow + stripe.rows; ++y) {
            const uint8_t *row = nextRow(y);
            stripe.adler = adler32(stripe.adler, row, uInt(filtered));
            if (!deflater_.add(row, filtered))
                return false;
        }
        // True for the stripe holding the bottom row, which closes the deflate stream.
        return deflater_.finish(stripe.firstRow + stripe.rows == height_);
    }

private:
    // The last 32 KiB of filtered data before `row`, filtered again exactly as the
    // stripe before did it.
    Bytes dictionaryBefore(int row)
    {
        const qsizetype filtered = reader_.rowBytes() + 1;
        // Rounds up to whole rows: at 5761 bytes a row, 6 rows give 34566 bytes, enough for 32768.
        // The first stripe has no rows above it and gets an empty dictionary.
        const int count = int(std::min<qsizetype>(row, (kWindowBytes + filtered - 1) / filtered));
        Bytes dictionary;
        dictionary.reserve(size_t(count * filtered));
        readRowAbove(row - count);
        for (int y = row - count; y < row; ++y) {
            const uint8_t *out = nextRow(y);
            dictionary.insert(dictionary.end(), out, out + filtered);
        }
        // Cuts from the front, as the decoder's window holds the bytes nearest to the new stripe.
        if (qsizetype(dictionary.size()) > kWindowBytes)
            dictionary.erase(dictionary.begin(), dictionary.end() - kWindowBytes);
        return dictionary;
    }

    void readRowAbove(int row)
    {
        // Above the top row PNG assumes zeros; elsewhere the filters need the raw row, not its
        // filtered form.
        if (row > 0)
            reader_.read(row - 1, prev_.data());
        else
            std::fill(prev_.begin(), prev_.end(), 0);
    }

    const uint8_t *nextRow(int y)
    {
        reader_.read(y, cur_.data());
        const uint8_t *out = filter_.filter(cur_.data(), prev_.data());
        // The row just read becomes the one above for the next call, so rows must be asked for in
        // order after readRowAbove(). The result lies in the filter's buffer and is not touched by
        // the swap.
        std::swap(cur_, prev_);
        return out;
    }

    const RowReader &reader_;
    const int height_;
    RowFilter filter_;
    Bytes cur_;
    Bytes prev_;
    Deflater deflater_;
};

void putBigEndian(uint8_t *out, quint32 value)
{
    qToBigEndian(value, out);
}

class ChunkWriter
{
public:
    explicit ChunkWriter(QIODevice *device) : device_(device) {}

    // A chunk is its length, a four-letter type, the data and a CRC, with both numbers in
    // big-endian order.
    bool write(const char *type, const uint8_t *data, qsizetype length)
    {
        uint8_t head[8];
        putBigEndian(head, quint32(length));
        std::memcpy(head + 4, type, 4);
        // The CRC covers the type and the data but not the length, hence the start at head + 4.
        uLong crc = crc32(0, head + 4, 4);
        // zlib answers a null pointer with the CRC's starting value, which would wipe out the
        // type's part for the empty IEND chunk.
        if (length > 0)
            crc = crc32_z(crc, data, size_t(length));
        uint8_t tail[4];
        putBigEndian(tail, quint32(crc));
        return put(head, 8) && put(data, length) && put(tail, 4);
    }
    bool put(const uint8_t *data, qsizetype length)
    {
        return writeAll(device_, reinterpret_cast<const char *>(data), length);
    }

private:
    QIODevice *device_;
};

// Cuts the zlib stream into IDAT chunks of a fixed size.
class IdatWriter
{
public:
    explicit IdatWriter(ChunkWriter &chunks) : chunks_(chunks) { pending_.reserve(kChunkBytes); }

    bool append(const uint8_t *data, qsizetype length)
    {
        // With nothing pending, 1.5 MiB writes one chunk of 1 MiB and keeps 512 KiB for the next
        // call.
        while (length > 0) {
            const qsizetype take =
                std::min<qsizetype>(length, kChunkBytes - qsizetype(pending_.size()));
            pending_.insert(pending_.end(), data, data + take);
            data += take;
            length -= take;
            if (qsizetype(pending_.size()) == kChunkBytes && !flush())
                return false;
        }
        return true;
    }
    // Has to be called once more after the last append(), or the remainder stays unwritten. With
    // nothing pending it writes no empty chunk.
    bool flush()
    {
        if (pending_.empty())
            return true;
        const bool ok = chunks_.write("IDAT", pending_.data(), qsizetype(pending_.size()));
        pending_.clear();
        return ok;
    }

private:
    ChunkWriter &chunks_;
    Bytes pending_;
};

std::vector<Stripe> planStripes(int height, qsizetype filteredRowBytes)
{
    // A 1920 pixel wide RGB row takes 5761 bytes, so 262144 / 5761 gives 45 rows, and a height of
    // 1080 makes 24 stripes. A row longer than a stripe still gets one of its own.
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

bool encodeStripes(const RowReader &reader, int bpp, int height, std::vector<Stripe> &stripes,
                   int threads)
{
    // Threads draw stripe numbers from this counter, so each stripe goes to one thread. The vector
    // is not resized meanwhile, and its elements can be filled without a lock.
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    runOnThreads(threads, qsizetype(stripes.size()), [&] {
        try {
            // Made inside the try block because its buffers can run out of memory as well.
            StripeEncoder encoder(reader, bpp, height);
            // A failure on one thread stops the others before their next stripe, as the picture is
            // lost anyway.
            for (size_t i = next++; i < stripes.size() && ok; i = next++)
                if (!encoder.encode(stripes[i]))
                    ok = false;
        } catch (const std::bad_alloc &) {
            ok = false;
        }
    });
    return ok;
}

uint8_t zlibFlags(int level)
{
    const uint8_t cmf = 0x78; // deflate, 32 KiB window
    const int flevel = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    const int flg = flevel << 6;
    // Fills the low bits so that both header bytes, read as one number, divide by 31. For level 1,
    // 0x7800 leaves 30, so 1 is added and the header is 0x7801. The outer remainder turns 31 into
    // 0.
    return uint8_t(flg + (31 - (cmf * 256 + flg) % 31) % 31);
}

} // namespace

bool writePng(const QImage &input, QIODevice *device, std::optional<double> dotsPerInch,
              int threads, QString *error)
{
    if (input.isNull())
        return fail(error, QStringLiteral("The picture is empty."));
    if (!device || !device->isWritable())
        return fail(error, QStringLiteral("The output is not open for writing."));

    // Kept in a local variable because the row reader refers to it until the stripes are encoded.
    const QImage image = readableImage(input);
    // At 8 bits a channel this is also the number of bytes a pixel, which the filters need as
    // their distance to the left.
    const int channels = isOpaque(image) ? 3 : 4;
    const RowReader reader(image, channels);
    std::vector<Stripe> stripes = planStripes(image.height(), reader.rowBytes() + 1);
    // Compression ends before the first byte is written, so a failure here leaves the device
    // untouched.
    if (!encodeStripes(reader, channels, image.height(), stripes, threads))
        return fail(error, QStringLiteral("The picture could not be compressed."));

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
        // PNG stores pixels per metre as a whole number: 96 dots per inch / 0.0254 is 3779.5,
        // stored as 3780.
        const auto perMetre = quint32(std::lround(*dpi / 0.0254));
        putBigEndian(physical, perMetre);
        putBigEndian(physical + 4, perMetre);
        physical[8] = 1; // metres
        ok = chunks.write("pHYs", physical, 9);
    }

    IdatWriter idat(chunks);
    const uint8_t zlibHeader[2] = {0x78, zlibFlags(kLevel)};
    ok = ok && idat.append(zlibHeader, 2);
    uLong adler = adler32(0, nullptr, 0);
    for (Stripe &stripe : stripes) {
        // Stripes must follow in picture order, since each was compressed with the end of the one
        // before as its dictionary.
        ok = ok && idat.append(stripe.deflated.data(), qsizetype(stripe.deflated.size()));
        // Joins two checksums using the length of the second part, as though the filtered data had
        // been summed in one pass.
        adler = adler32_combine(adler, stripe.adler, z_off_t(stripe.length));
        // Swapping with an empty vector releases the memory right away, which clear() would not
        // do.
        Bytes().swap(stripe.deflated);
    }
    uint8_t trailer[4];
    putBigEndian(trailer, quint32(adler));
    // The checksum of the uncompressed data ends the zlib stream, and what is pending must be
    // flushed before IEND closes the file.
    ok = ok && idat.append(trailer, 4) && idat.flush() && chunks.write("IEND", nullptr, 0);
    if (!ok)
        return fail(error, device->errorString());
    return true;
}

} // namespace codec
