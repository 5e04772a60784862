// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifquant.h"

#include "imagewriters.h"

#include <algorithm>
#include <libimagequant.h>
#include <memory>
#include <new>
#include <omp.h>
#include <utility>

namespace codec {
namespace {

constexpr QRgb kClear = 0;

// The palette is chosen from the colours of about this many pixels, taken on a staggered
// lattice so that one-pixel lines of any direction still count; more pixels barely change it.
constexpr qsizetype kSamplePixels = 1 << 19;
// The colours are counted in this many parts, each on a thread of its own, each part holding
// the colours of one range of hash values, so that no counts need merging.
constexpr int kCountParts = 16;
// libimagequant picks the first palette from every n-th counted colour, at most this many;
// the k-means rounds over all the counted colours then move it where the pixels are.
constexpr int kSeedColours = 1 << 14;
constexpr int kRounds = 10; // at most; they end when no colour moves
// Colours counted by one piece of a k-means round.
constexpr size_t kRoundPiece = 8192;
// Error diffusion passes on 12/16 of each pixel's error: the full error makes a screenshot's
// flat areas grainy where the palette lacks their colour, and costs both closeness and size.
constexpr int kErrorKept = 12;

struct AttrFree
{
    void operator()(liq_attr *p) const { liq_attr_destroy(p); }
};
struct HistogramFree
{
    void operator()(liq_histogram *p) const { liq_histogram_destroy(p); }
};
struct ResultFree
{
    void operator()(liq_result *p) const { liq_result_destroy(p); }
};

// libimagequant runs OpenMP teams whose threads spin while they wait; next to other busy
// processes that makes it several times slower, and its part here is small.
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

struct Counted
{
    QRgb colour = kClear; // kClear marks an empty slot
    uint32_t count = 0;
};

uint32_t hashOf(QRgb colour)
{
    return colour * 2654435761u;
}

// The colours of one part of the hash values, with their counts, in an open-addressing table.
class ColourCounts
{
public:
    void add(QRgb colour)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        Counted &slot = find(slots_, colour);
        if (slot.colour == kClear) {
            slot.colour = colour;
            ++used_;
        }
        ++slot.count;
    }
    void appendTo(std::vector<Counted> &out) const
    {
        for (const Counted &slot : slots_) {
            if (slot.colour != kClear)
                out.push_back(slot);
        }
    }
    size_t size() const { return used_; }

private:
    static Counted &find(std::vector<Counted> &slots, QRgb colour)
    {
        const size_t mask = slots.size() - 1;
        for (size_t i = (hashOf(colour) >> 4) & mask;; i = (i + 1) & mask) {
            if (slots[i].colour == colour || slots[i].colour == kClear)
                return slots[i];
        }
    }
    void grow()
    {
        std::vector<Counted> bigger(std::max<size_t>(1024, slots_.size() * 2));
        for (const Counted &slot : slots_) {
            if (slot.colour != kClear)
                find(bigger, slot.colour) = slot;
        }
        slots_.swap(bigger);
    }

    std::vector<Counted> slots_;
    size_t used_ = 0;
};

// Calls visit(colour) for each pixel of the lattice sample, one of `factor` pixels.
template <typename Visit> void visitSample(const QImage &picture, int factor, Visit visit)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = y % factor; x < picture.width(); x += factor)
            visit(line[x]);
    }
}

std::vector<Counted> countColours(const QImage &flat, int factor, int threads)
{
    std::vector<ColourCounts> parts(kCountParts);
    if (!eachPiece(threads, kCountParts, [&](int part) {
            ColourCounts &counts = parts[size_t(part)];
            visitSample(flat, factor, [&](QRgb colour) {
                if (colour != kClear && int(hashOf(colour) >> 28) == part)
                    counts.add(colour);
            });
        }))
        throw std::bad_alloc();
    size_t total = 0;
    for (const ColourCounts &part : parts)
        total += part.size();
    std::vector<Counted> out;
    out.reserve(total);
    for (const ColourCounts &part : parts)
        part.appendTo(out);
    return out;
}

std::optional<std::vector<QRgb>> seedPalette(const std::vector<Counted> &counted, int colours)
{
    const OneOpenMpThread oneThread;
    const std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
    if (!attr)
        return std::nullopt;
    liq_set_max_colors(attr.get(), colours);
    liq_set_speed(attr.get(), 8); // the k-means rounds below do the rest
    const std::unique_ptr<liq_histogram, HistogramFree> histogram(liq_histogram_create(attr.get()));
    if (!histogram)
        return std::nullopt;
    const size_t step = std::max<size_t>(1, counted.size() / kSeedColours);
    std::vector<liq_histogram_entry> entries;
    entries.reserve(counted.size() / step + 1);
    for (size_t i = 0; i < counted.size(); i += step) {
        const QRgb c = counted[i].colour;
        entries.push_back(
            {{uchar(qRed(c)), uchar(qGreen(c)), uchar(qBlue(c)), 255}, counted[i].count});
    }
    // libimagequant sizes its table by the first call's number of colours squared: a small
    // first call keeps it to a few MiB instead of hundreds.
    for (size_t at = 0; at < entries.size();) {
        const size_t count = std::min(entries.size() - at, at == 0 ? size_t(1024) : entries.size());
        if (liq_histogram_add_colors(histogram.get(), attr.get(), entries.data() + at, int(count),
                                     0) != LIQ_OK)
            return std::nullopt;
        at += count;
    }
    liq_result *raw = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK)
        return std::nullopt;
    const std::unique_ptr<liq_result, ResultFree> result(raw);
    const liq_palette *palette = liq_get_palette(result.get());
    std::vector<QRgb> out;
    for (unsigned i = 0; i < palette->count; ++i)
        out.push_back(qRgb(palette->entries[i].r, palette->entries[i].g, palette->entries[i].b));
    return out;
}

// One k-means round: each palette colour moves to the mean of the counted colours nearest to
// it. Integer sums, so that the order of the pieces does not matter. False when none moved.
bool refine(std::vector<QRgb> &palette, const std::vector<Counted> &counted, int threads)
{
    // Coarser cells than the remap's: they are made anew each round, for far fewer colours
    // than a picture has pixels.
    const NearestColour nearest(palette, threads, 3);
    struct Sum
    {
        int64_t r = 0, g = 0, b = 0, n = 0;
    };
    const int pieces = int((counted.size() + kRoundPiece - 1) / kRoundPiece);
    std::vector<std::vector<Sum>> sums(static_cast<size_t>(pieces));
    if (!eachPiece(threads, pieces, [&](int piece) {
            std::vector<Sum> &sum = sums[size_t(piece)];
            sum.resize(palette.size());
            const size_t end = std::min(counted.size(), (size_t(piece) + 1) * kRoundPiece);
            for (size_t i = size_t(piece) * kRoundPiece; i < end; ++i) {
                const QRgb c = counted[i].colour;
                const int64_t n = counted[i].count;
                Sum &s = sum[size_t(nearest(qRed(c), qGreen(c), qBlue(c)))];
                s.r += qRed(c) * n;
                s.g += qGreen(c) * n;
                s.b += qBlue(c) * n;
                s.n += n;
            }
        }))
        throw std::bad_alloc();
    bool moved = false;
    for (size_t k = 0; k < palette.size(); ++k) {
        Sum total;
        for (const std::vector<Sum> &sum : sums) {
            total.r += sum[k].r;
            total.g += sum[k].g;
            total.b += sum[k].b;
            total.n += sum[k].n;
        }
        if (total.n == 0)
            continue; // nothing nearest: the colour stays where it is
        const auto mean = [&](int64_t s) { return int((s + total.n / 2) / total.n); };
        const QRgb next = qRgb(mean(total.r), mean(total.g), mean(total.b));
        moved = moved || next != palette[k];
        palette[k] = next;
    }
    return moved;
}

} // namespace

NearestColour::NearestColour(const std::vector<QRgb> &palette, int threads, int cellBits)
    : palette_(palette), bits_(cellBits), shift_(8 - cellBits)
{
    const int side = 1 << bits_, cells = side * side * side, size = 256 / side;
    constexpr int kPieces = 16;
    struct Piece
    {
        std::vector<uint8_t> candidates;
        std::vector<int> bounds;
        std::vector<int> counts;
    };
    std::vector<Piece> pieces(kPieces);
    if (!eachPiece(threads, kPieces, [&](int piece) {
            Piece &out = pieces[size_t(piece)];
            std::vector<std::pair<int, int>> near; // (least distance to the cell, index)
            for (int cell = piece * cells / kPieces; cell < (piece + 1) * cells / kPieces; ++cell) {
                const int low[3] = {(cell >> (2 * bits_)) * size, ((cell >> bits_) % side) * size,
                                    (cell % side) * size};
                // Whatever the point of the cell, its nearest colour is no farther from it
                // than the least of every colour's distance to the cell's farthest corner.
                near.clear();
                int threshold = 1 << 30;
                for (size_t i = 0; i < palette_.size(); ++i) {
                    const QRgb p = palette_[i];
                    const int value[3] = {qRed(p), qGreen(p), qBlue(p)};
                    int least = 0, most = 0;
                    for (int c = 0; c < 3; ++c) {
                        const int high = low[c] + size - 1;
                        const int outside = value[c] - std::clamp(value[c], low[c], high);
                        const int far = std::max(value[c] - low[c], high - value[c]);
                        least += outside * outside;
                        most += far * far;
                    }
                    near.emplace_back(least, int(i));
                    threshold = std::min(threshold, most);
                }
                near.erase(std::remove_if(near.begin(), near.end(),
                                          [&](const auto &n) { return n.first > threshold; }),
                           near.end());
                std::sort(near.begin(), near.end());
                for (const auto &[least, index] : near) {
                    out.candidates.push_back(uint8_t(index));
                    out.bounds.push_back(least);
                }
                out.counts.push_back(int(near.size()));
            }
        }))
        throw std::bad_alloc();
    offsets_.reserve(cells + 1);
    int next = 0;
    for (const Piece &piece : pieces) {
        for (const int count : piece.counts) {
            offsets_.push_back(next);
            next += count;
        }
        candidates_.insert(candidates_.end(), piece.candidates.begin(), piece.candidates.end());
        bounds_.insert(bounds_.end(), piece.bounds.begin(), piece.bounds.end());
    }
    offsets_.push_back(next);
}

std::optional<std::vector<QRgb>> gifPalette(const QImage &flat, int colours, int threads)
{
    const qsizetype pixels = qsizetype(flat.width()) * flat.height();
    const int factor = int(std::max<qsizetype>(1, (pixels + kSamplePixels - 1) / kSamplePixels));
    std::vector<Counted> counted = countColours(flat, factor, threads);
    if (counted.empty() && factor > 1) // the lattice met only clear pixels
        counted = countColours(flat, 1, threads);
    if (counted.empty())
        return std::nullopt;
    std::optional<std::vector<QRgb>> palette = seedPalette(counted, colours);
    if (!palette || palette->empty())
        return std::nullopt;
    for (int round = 0; round < kRounds && refine(*palette, counted, threads); ++round) {
    }
    return palette;
}

GifRemapper::GifRemapper(const NearestColour &nearest, int transparent)
    : nearest_(nearest), transparent_(transparent), cache_(size_t(1) << 16, 0)
{}

int GifRemapper::find(int r, int g, int b)
{
    // Flat areas and smooth ramps repeat their colours: the last index of each is kept in a
    // small table, marked valid by bit 32.
    const uint32_t key = uint32_t(r << 16 | g << 8 | b);
    uint64_t &slot = cache_[(key * 2654435761u) >> 16];
    if ((slot >> 8) == (uint64_t(1) << 24 | key))
        return int(slot & 0xff);
    const int index = nearest_(r, g, b);
    slot = uint64_t(1) << 32 | uint64_t(key) << 8 | uint64_t(index);
    return index;
}

void GifRemapper::remap(const QImage &flat, int first, int count, uint8_t *out)
{
    // Floyd and Steinberg's weights, the rows in turn left to right and right to left; each
    // row has a pixel of room at both ends so that the edges need no test.
    const int width = flat.width();
    here_.assign(size_t(width + 2) * 3, 0);
    below_.assign(size_t(width + 2) * 3, 0);
    const std::vector<QRgb> &palette = nearest_.palette();
    for (int row = 0; row < count; ++row) {
        const auto *pixels = reinterpret_cast<const QRgb *>(flat.constScanLine(first + row));
        uint8_t *indices = out + size_t(row) * size_t(width);
        const int step = row % 2 ? -1 : 1;
        std::fill(below_.begin(), below_.end(), 0);
        for (int i = 0, x = step > 0 ? 0 : width - 1; i < width; ++i, x += step) {
            const QRgb p = pixels[x];
            if (p == kClear) {
                indices[x] = uint8_t(transparent_);
                continue;
            }
            int *error = &here_[size_t(x + 1) * 3];
            const int r = std::clamp(qRed(p) + error[0] * kErrorKept / 256, 0, 255);
            const int g = std::clamp(qGreen(p) + error[1] * kErrorKept / 256, 0, 255);
            const int b = std::clamp(qBlue(p) + error[2] * kErrorKept / 256, 0, 255);
            const int index = find(r, g, b);
            indices[x] = uint8_t(index);
            const QRgb chosen = palette[size_t(index)];
            const int left[3] = {r - qRed(chosen), g - qGreen(chosen), b - qBlue(chosen)};
            int *ahead = &here_[size_t(x + 1 + step) * 3];
            int *under = &below_[size_t(x + 1) * 3];
            for (int c = 0; c < 3; ++c) {
                ahead[c] += left[c] * 7;
                under[c - 3 * step] += left[c] * 3;
                under[c] += left[c] * 5;
                under[c + 3 * step] += left[c];
            }
        }
        here_.swap(below_);
    }
}

} // namespace codec
