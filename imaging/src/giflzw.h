// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace codec {

// A piece of a GIF image's LZW code stream: whole codes, packed from the lowest bit up, that
// need not end on a byte.
struct LzwPiece
{
    std::vector<uint8_t> bytes;
    size_t bits = 0;
};

enum class LzwEnd {
    // Another piece follows: the piece ends with a clear code, so that the next one starts
    // with a fresh table and can be coded on another thread.
    ClearCode,
    // The image's last piece: it ends with the end-of-information code.
    EndOfInformation,
};

// The codes of `count` palette indices, each below 1 << minimumCodeSize (2 to 8). The first
// piece of an image starts with a clear code too (`first`), as GIF asks.
LzwPiece lzwPiece(const uint8_t *indices, size_t count, int minimumCodeSize, bool first,
                  LzwEnd end);

// The pieces in order as the image data of a GIF: the minimum code size, the codes in data
// sub-blocks of at most 255 bytes, and the block terminator.
std::vector<uint8_t> lzwImageData(const std::vector<LzwPiece> &pieces, int minimumCodeSize);

} // namespace codec
