// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/fastpng.h"

#include "imaging/picturelimits.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <memory>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kColourRgb = 2;
constexpr int kColourRgba = 6;
constexpr size_t kHugePage = size_t(1) << 21;

// Below this a buffer takes ordinary pages: a huge page is 2 MiB of memory however little of
// it is used, which made a 64x64 snap cost 2.1 MB.
constexpr size_t kHugePagesFrom = 4 * kHugePage;
constexpr size_t kPage = 4096;

// A big buffer of its own mapping, in huge pages where the system offers them: a 4K picture
// then costs a few dozen page faults instead of tens of thousands, and its memory goes back
// to the system the moment it is freed.
class BigBuffer
{
public:
    explicit BigBuffer(size_t size) : size_(roundedUp(size))
    {
        void *memory =
            mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        if (size_ >= kHugePagesFrom)
            madvise(memory, size_, MADV_HUGEPAGE);
        data_ = static_cast<uchar *>(memory);
    }
    ~BigBuffer()
    {
        if (data_)
            munmap(data_, size_);
    }
    BigBuffer(const BigBuffer &) = delete;
    BigBuffer &operator=(const BigBuffer &) = delete;

    uchar *data() const { return data_; }

private:
    static size_t roundedUp(size_t size)
    {
        const size_t unit = size >= kHugePagesFrom ? kHugePage : kPage;
        return (size + unit - 1) & ~(unit - 1);
    }

    size_t size_;
    uchar *data_ = nullptr;
};

void deleteBigBuffer(void *buffer)
{
    delete static_cast<BigBuffer *>(buffer);
}

uint32_t bigEndian32(const uchar *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool isChunk(const uchar *type, const char *name)
{
    return std::memcmp(type, name, 4) == 0;
}

// The predictor's distances without forming the prediction: |p - a| = |b - c| and so on.
uchar paeth(int left, int up, int upLeft)
{
    const int pa = std::abs(up - upLeft);
    const int pb = std::abs(left - upLeft);
    const int pc = std::abs(left + up - 2 * upLeft);
    const int nearer = pb <= pc ? up : upLeft;
    return uchar(pa <= pb && pa <= pc ? left : nearer);
}

// Undoes one row's filter in place; `up` is the previous row, already undone.
bool unfilterRow(uchar *row, const uchar *up, size_t length, int bpp)
{
    const int filter = row[0];
    uchar *cur = row + 1;
    switch (filter) {
    case 0:
        return true;
    case 1:
        for (size_t i = bpp; i < length; ++i)
            cur[i] = uchar(cur[i] + cur[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < length; ++i)
            cur[i] = uchar(cur[i] + up[i]);
        return true;
    case 3:
        for (size_t i = 0; i < size_t(bpp); ++i)
            cur[i] = uchar(cur[i] + (up[i] >> 1));
        for (size_t i = bpp; i < length; ++i)
            cur[i] = uchar(cur[i] + ((cur[i - bpp] + up[i]) >> 1));
        return true;
    case 4:
        for (size_t i = 0; i < size_t(bpp); ++i)
            cur[i] = uchar(cur[i] + up[i]);
        for (size_t i = bpp; i < length; ++i)
            cur[i] = uchar(cur[i] + paeth(cur[i - bpp], up[i], up[i - bpp]));
        return true;
    default:
        return false;
    }
}

struct Header
{
    uint32_t width = 0;
    uint32_t height = 0;
    int colour = 0;
};

struct Span
{
    const uchar *data;
    uint32_t size;
};

// The header and the image data's chunks where they lie; false for anything this path does not
// take.
bool readChunks(const QByteArray &bytes, Header &header, std::vector<Span> &data)
{
    const auto *d = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 8 + 25 || std::memcmp(d, kSignature, 8) != 0)
        return false;
    qsizetype pos = 8;
    bool sawHeader = false;
    while (pos + 12 <= size) {
        const uint32_t length = bigEndian32(d + pos);
        const uchar *type = d + pos + 4;
        const uchar *body = d + pos + 8;
        if (length > uint32_t(size - pos - 12))
            return false;
        // A broken checksum is the general reader's to judge: it refuses one in a critical
        // chunk and skips an ancillary one, and says which.
        if (libdeflate_crc32(0, type, size_t(length) + 4) != bigEndian32(body + length))
            return false;
        if (!sawHeader) {
            if (!isChunk(type, "IHDR") || length != 13)
                return false;
            header.width = bigEndian32(body);
            header.height = bigEndian32(body + 4);
            header.colour = body[9];
            const bool eightBit = body[8] == 8;
            const bool plain = body[10] == 0 && body[11] == 0 && body[12] == 0;
            if (!eightBit || !plain ||
                (header.colour != kColourRgb && header.colour != kColourRgba))
                return false;
            // Beyond this the general reader refuses it with the same rule, and says why.
            if (header.width > uint32_t(picturelimits::kMaxSide) ||
                header.height > uint32_t(picturelimits::kMaxSide) ||
                !picturelimits::accepts(QSize(int(header.width), int(header.height))))
                return false;
            sawHeader = true;
        } else if (isChunk(type, "IDAT")) {
            if (length > 0)
                data.push_back({body, length});
        } else if (isChunk(type, "IEND")) {
            return !data.empty();
        } else if (isChunk(type, "tRNS") || isChunk(type, "acTL")) {
            // A transparent colour key, or an animation: the general reader's business.
            return false;
        }
        pos += 12 + qsizetype(length);
    }
    return false;
}

constexpr uint32_t kFailed = UINT32_MAX;

// How many rows a stage has finished, for the other to wait on; kFailed ends both.
class Progress
{
public:
    void publish(uint32_t rows)
    {
        rows_.store(rows, std::memory_order_release);
        rows_.notify_one();
    }
    void fail() { publish(kFailed); }
    // At least `rows`, or kFailed.
    uint32_t waitFor(uint32_t rows) const
    {
        uint32_t now = rows_.load(std::memory_order_acquire);
        while (now < rows) {
            rows_.wait(now, std::memory_order_acquire);
            now = rows_.load(std::memory_order_acquire);
        }
        return now;
    }

private:
    std::atomic<uint32_t> rows_{0};
};

// The raw rows pass through a ring of this many, in bands of kBand: small enough to stay in
// the caches between the inflate that writes a row and the filter that reads it.
constexpr uint32_t kBand = 16;
constexpr uint32_t kRingRows = 8 * kBand;

class Decode
{
public:
    Decode(const Header &header, const std::vector<Span> &data, QImage &image)
        : header_(header), data_(data), image_(image), bpp_(header.colour == kColourRgb ? 3 : 4),
          stride_(size_t(header.width) * bpp_ + 1),
          ringRows_(std::min<uint32_t>(header.height, kRingRows)), ring_(stride_ * ringRows_)
    {}

    bool run()
    {
        if (ringRows_ == header_.height) {
            // Small enough to be whole in the ring: a thread of its own would cost more.
            inflate();
            return unfilter() && streamWhole_;
        }
        // One thread inflates while this one undoes the filters behind it: together about
        // the time of the slower of the two rather than of both. A third has the kernel
        // clear the picture's fresh pages ahead of them, which took longer than the filters.
        std::thread populating;
        std::thread inflating;
        try {
            populating = std::thread([this] { populate(); });
            inflating = std::thread([this] { inflate(); });
        } catch (const std::system_error &) {
            // No thread to be had: the general reader takes the picture instead.
            if (populating.joinable())
                populating.join();
            return false;
        }
        const bool undone = unfilter();
        inflating.join();
        populating.join();
        return undone && streamWhole_;
    }

private:
    uchar *rowInRing(uint32_t y) { return ring_.data() + (y % ringRows_) * stride_; }

    // Faults the picture's pages in, first rows first, without writing to them: the filter
    // may have written some already.
    void populate()
    {
#ifdef MADV_POPULATE_WRITE
        uchar *begin = image_.bits();
        const size_t size = size_t(image_.sizeInBytes());
        for (size_t at = 0; at < size; at += kHugePage)
            if (madvise(begin + at, std::min(kHugePage, size - at), MADV_POPULATE_WRITE) != 0)
                return;
#endif
    }

    // The next chunk's bytes as input, if there is one.
    void nextInput(inflate_state &state, size_t &chunk) const
    {
        if (chunk >= data_.size())
            return;
        state.next_in = const_cast<uchar *>(data_[chunk].data);
        state.avail_in = data_[chunk].size;
        ++chunk;
    }

    // Inflates into `out` until it is full (or, with `atEnd`, until the stream ends, which it
    // must do without a byte more); false for a broken stream.
    bool inflateInto(inflate_state &state, size_t &chunk, uchar *out, uint32_t size, bool atEnd)
    {
        state.next_out = out;
        state.avail_out = size;
        while (atEnd ? state.block_state != ISAL_BLOCK_FINISH : state.avail_out > 0) {
            // With no input left the inflater may still hold the stream's last bits.
            if (state.avail_in == 0)
                nextInput(state, chunk);
            const uint32_t in = state.avail_in;
            const uint32_t space = state.avail_out;
            const int block = state.block_state;
            const int bits = state.read_in_length;
            if (isal_inflate(&state) != ISAL_DECOMP_OK)
                return false;
            const bool finished = state.block_state == ISAL_BLOCK_FINISH;
            if (finished && state.avail_out > 0 && !atEnd)
                return false;
            if (!finished && state.avail_in == in && state.avail_out == space &&
                state.block_state == block && state.read_in_length == bits)
                return false;
        }
        return !atEnd || state.avail_out == size;
    }

    void inflate()
    {
        inflate_state state;
        isal_inflate_init(&state);
        state.crc_flag = ISAL_ZLIB;
        size_t chunk = 0;
        for (uint32_t y = 0; y < header_.height; y += kBand) {
            const uint32_t rows = std::min(kBand, header_.height - y);
            // A band overwrites rows the filter has done with, the one above the next kept.
            if (y + rows > ringRows_ && unfiltered_.waitFor(y + rows + 1 - ringRows_) == kFailed)
                return;
            if (!inflateInto(state, chunk, rowInRing(y), uint32_t(rows * stride_), false)) {
                inflated_.fail();
                return;
            }
            inflated_.publish(y + rows);
        }
        // The end of the stream and its checksum, and nothing beyond the picture.
        uchar rest[64];
        streamWhole_ = inflateInto(state, chunk, rest, sizeof rest, true);
    }

    bool unfilter()
    {
        const std::vector<uchar> zeros(stride_, 0);
        const uchar *up = zeros.data() + 1;
        for (uint32_t y = 0; y < header_.height; ++y) {
            if ((y % kBand) == 0 && inflated_.waitFor(y + 1) == kFailed)
                return false;
            uchar *row = rowInRing(y);
            if (!unfilterRow(row, up, reinterpret_cast<QRgb *>(image_.scanLine(int(y))))) {
                unfiltered_.fail();
                return false;
            }
            up = row + 1;
            // The row above is free once this one is done.
            if ((y % kBand) == kBand - 1)
                unfiltered_.publish(y + 1);
        }
        return true;
    }

    bool unfilterRow(uchar *row, const uchar *up, QRgb *out) const
    {
        if (!::unfilterRow(row, up, stride_ - 1, bpp_))
            return false;
        convertRow(row + 1, out);
        return true;
    }

    void convertRow(const uchar *s, QRgb *out) const
    {
        if (bpp_ == 3) {
            for (uint32_t x = 0; x < header_.width; ++x, s += 3)
                out[x] = qRgb(s[0], s[1], s[2]);
        } else {
            for (uint32_t x = 0; x < header_.width; ++x, s += 4)
                out[x] = qRgba(s[0], s[1], s[2], s[3]);
        }
    }

    const Header &header_;
    const std::vector<Span> &data_;
    QImage &image_;
    const int bpp_;
    const size_t stride_;
    const uint32_t ringRows_;
    std::vector<uchar> ring_;
    Progress inflated_;
    Progress unfiltered_;
    bool streamWhole_ = false;
};

} // namespace

QImage decodeCommonPng(const QByteArray &bytes)
{
    Header header;
    std::vector<Span> data;
    if (!readChunks(bytes, header, data))
        return {};
    const int bpp = header.colour == kColourRgb ? 3 : 4;
    const qsizetype bytesPerLine = qsizetype(header.width) * 4;
    auto pixels = std::make_unique<BigBuffer>(size_t(bytesPerLine) * header.height);
    if (!pixels->data())
        return {};
    QImage image(pixels->data(), int(header.width), int(header.height), bytesPerLine,
                 bpp == 3 ? QImage::Format_RGB32 : QImage::Format_ARGB32, &deleteBigBuffer,
                 pixels.get());
    // QImage refuses sizes it cannot hold, and then has no rows to write to.
    if (image.isNull())
        return {};
    // The image owns the buffer from here on.
    pixels.release();
    if (!Decode(header, data, image).run())
        return {};
    return image;
}
