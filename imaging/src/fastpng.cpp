// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/fastpng.h"

#include "imaging/picturelimits.h"

#include <QtConcurrent/QtConcurrentMap>

#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <numeric>
#include <sys/mman.h>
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

// The header and the joined image data; false for anything this path does not take.
bool readChunks(const QByteArray &bytes, Header &header, QByteArray &data)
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
            data.append(reinterpret_cast<const char *>(body), length);
        } else if (isChunk(type, "IEND")) {
            return !data.isEmpty();
        } else if (isChunk(type, "tRNS") || isChunk(type, "acTL")) {
            // A transparent colour key, or an animation: the general reader's business.
            return false;
        }
        pos += 12 + qsizetype(length);
    }
    return false;
}

} // namespace

QImage decodeCommonPng(const QByteArray &bytes)
{
    Header header;
    QByteArray data;
    data.reserve(bytes.size());
    if (!readChunks(bytes, header, data))
        return {};
    const int bpp = header.colour == kColourRgb ? 3 : 4;
    const size_t stride = size_t(header.width) * bpp + 1;
    const BigBuffer raw(stride * header.height);
    if (!raw.data())
        return {};
    std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), data.constData(), size_t(data.size()),
                                   raw.data(), stride * header.height,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != stride * header.height)
        return {};
    data = QByteArray();

    const std::vector<uchar> zeros(stride, 0);
    const uchar *up = zeros.data() + 1;
    for (uint32_t y = 0; y < header.height; ++y) {
        uchar *row = raw.data() + y * stride;
        if (!unfilterRow(row, up, stride - 1, bpp))
            return {};
        up = row + 1;
    }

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
    // Rows are independent once unfiltered: convert them in bands on every core.
    std::vector<int> bands((header.height + 63) / 64);
    std::iota(bands.begin(), bands.end(), 0);
    QtConcurrent::blockingMap(bands, [&](int band) {
        const int last = std::min<int>(int(header.height), (band + 1) * 64);
        for (int y = band * 64; y < last; ++y) {
            const uchar *s = raw.data() + size_t(y) * stride + 1;
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            if (bpp == 3) {
                for (uint32_t x = 0; x < header.width; ++x, s += 3)
                    out[x] = qRgb(s[0], s[1], s[2]);
            } else {
                for (uint32_t x = 0; x < header.width; ++x, s += 4)
                    out[x] = qRgba(s[0], s[1], s[2], s[3]);
            }
        }
    });
    return image;
}
