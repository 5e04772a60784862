// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <vector>

// Choosing a GIF's 256 colours and mapping a picture onto them, in fixed pieces on several
// threads: the results never depend on the number of threads.
namespace codec {

// The palette colour nearest to any colour (squared distance in RGB), found exactly: the
// colour cube is cut into cells, and each cell lists the only colours that can be nearest to
// some point in it, closest first.
class NearestColour
{
public:
    // 2^cellBits cells a side: finer cells cost more to make and less to search.
    NearestColour(const std::vector<QRgb> &palette, int threads, int cellBits = 4);

    int operator()(int r, int g, int b) const
    {
        const int cell = ((r >> shift_) << (2 * bits_)) | ((g >> shift_) << bits_) | (b >> shift_);
        const int end = offsets_[size_t(cell) + 1];
        int k = offsets_[size_t(cell)];
        int best = candidates_[size_t(k)];
        int bestDistance = distance(r, g, b, best);
        // Of equally near colours the first in the palette, whatever the cells.
        for (++k; k < end && bounds_[size_t(k)] <= bestDistance; ++k) {
            const int i = candidates_[size_t(k)];
            const int d = distance(r, g, b, i);
            if (d < bestDistance || (d == bestDistance && i < best)) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }
    const std::vector<QRgb> &palette() const { return palette_; }

private:
    int distance(int r, int g, int b, int i) const
    {
        const QRgb c = palette_[size_t(i)];
        const int dr = r - qRed(c), dg = g - qGreen(c), db = b - qBlue(c);
        return dr * dr + dg * dg + db * db;
    }

    std::vector<QRgb> palette_;
    int bits_, shift_;
    std::vector<int> offsets_;        // each cell's first candidate, and one past the last cell
    std::vector<uint8_t> candidates_; // palette indices, each cell's closest first
    std::vector<int> bounds_;         // the least distance of the candidate to its cell
};

// Up to `colours` opaque colours (2 to 256) for a picture with more than that of its own;
// fully transparent pixels (0) take no part. Empty when libimagequant fails; std::bad_alloc
// when memory runs out.
std::optional<std::vector<QRgb>> gifPalette(const QImage &flat, int colours, int threads);

// Maps rows onto the palette with error diffusion, which starts afresh at the first row;
// fully transparent pixels become `transparent`.
class GifRemapper
{
public:
    GifRemapper(const NearestColour &nearest, int transparent);
    void remap(const QImage &flat, int first, int count, uint8_t *out);

private:
    int find(int r, int g, int b);

    const NearestColour &nearest_;
    const int transparent_;
    std::vector<uint64_t> cache_;   // colour << 8 | index, for the colours met lately
    std::vector<int> here_, below_; // each row's error, three channels a pixel, 16ths
};

} // namespace codec
