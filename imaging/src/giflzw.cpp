// SPDX-License-Identifier: GPL-3.0-or-later
#include "giflzw.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace codec {

namespace {

constexpr int kMaxBits = 12;
// The last code a table may give out before it is cleared, as giflib has it.
constexpr int kLastCode = (1 << kMaxBits) - 1;

// Codes packed from the lowest bit up, as GIF has them.
class BitWriter
{
public:
    explicit BitWriter(size_t expectedBytes) { bytes_.reserve(expectedBytes); }

    void put(uint32_t code, int width)
    {
        pending_ |= uint64_t(code) << pendingBits_;
        pendingBits_ += width;
        while (pendingBits_ >= 8) {
            bytes_.push_back(uint8_t(pending_));
            pending_ >>= 8;
            pendingBits_ -= 8;
        }
    }

    LzwPiece finish()
    {
        LzwPiece piece;
        piece.bits = bytes_.size() * 8 + size_t(pendingBits_);
        if (pendingBits_ > 0)
            bytes_.push_back(uint8_t(pending_));
        piece.bytes = std::move(bytes_);
        return piece;
    }

private:
    std::vector<uint8_t> bytes_;
    uint64_t pending_ = 0;
    int pendingBits_ = 0;
};

// The string table: (prefix code, next index) to code, by open addressing.
class StringTable
{
public:
    StringTable() { clear(); }
    void clear() { keys_.fill(kEmpty); }

    // The code of the string, or -1 when it has none.
    int find(uint32_t key, size_t &slot) const
    {
        slot = (key * 2654435761u) >> (32 - kSlotBits);
        while (keys_[slot] != kEmpty) {
            if (keys_[slot] == key)
                return codes_[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        return -1;
    }
    void insert(size_t slot, uint32_t key, int code)
    {
        keys_[slot] = key;
        codes_[slot] = uint16_t(code);
    }

private:
    static constexpr int kSlotBits = 13; // twice the codes a table holds
    static constexpr size_t kSlots = size_t(1) << kSlotBits;
    static constexpr uint32_t kEmpty = 0xffffffffu;
    std::array<uint32_t, kSlots> keys_;
    std::array<uint16_t, kSlots> codes_;
};

} // namespace

LzwPiece lzwPiece(const uint8_t *indices, size_t count, int minimumCodeSize, bool first, LzwEnd end)
{
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    BitWriter out(count / 2 + 16);
    auto table = std::make_unique<StringTable>();
    int width = minimumCodeSize + 1;
    int nextCode = endCode + 1;
    // The decoder widens its codes once its table outgrows them; the encoder, a step ahead of
    // it, after writing the code that fills the width.
    const auto put = [&](int code) {
        out.put(uint32_t(code), width);
        if (nextCode >= (1 << width) && width < kMaxBits)
            ++width;
    };
    const auto restart = [&] {
        width = minimumCodeSize + 1;
        nextCode = endCode + 1;
        table->clear();
    };
    if (first)
        put(clearCode);
    if (count > 0) {
        int current = indices[0];
        for (size_t i = 1; i < count; ++i) {
            const uint32_t key = (uint32_t(current) << 8) | indices[i];
            size_t slot = 0;
            const int code = table->find(key, slot);
            if (code >= 0) {
                current = code;
                continue;
            }
            put(current);
            current = indices[i];
            if (nextCode >= kLastCode) {
                put(clearCode);
                restart();
            } else {
                table->insert(slot, key, nextCode++);
            }
        }
        put(current);
    }
    put(end == LzwEnd::ClearCode ? clearCode : endCode);
    return out.finish();
}

std::vector<uint8_t> lzwImageData(const std::vector<LzwPiece> &pieces, int minimumCodeSize)
{
    // The pieces joined bit for bit: each starts where the one before it ended.
    size_t totalBits = 0;
    for (const LzwPiece &piece : pieces)
        totalBits += piece.bits;
    std::vector<uint8_t> codes((totalBits + 7) / 8 + 1, 0);
    size_t at = 0;
    for (const LzwPiece &piece : pieces) {
        const int shift = int(at % 8);
        uint8_t *to = codes.data() + at / 8;
        const size_t length = (piece.bits + 7) / 8;
        if (shift == 0) {
            std::memcpy(to, piece.bytes.data(), length);
        } else {
            for (size_t i = 0; i < length; ++i) {
                to[i] |= uint8_t(piece.bytes[i] << shift);
                to[i + 1] = uint8_t(piece.bytes[i] >> (8 - shift));
            }
        }
        at += piece.bits;
        // Bits of a piece's last byte beyond its codes are zero, so the next piece's may
        // be laid over them.
    }
    codes.resize((totalBits + 7) / 8);

    std::vector<uint8_t> data;
    data.reserve(codes.size() + codes.size() / 255 + 3);
    data.push_back(uint8_t(minimumCodeSize));
    for (size_t i = 0; i < codes.size(); i += 255) {
        const size_t length = std::min<size_t>(255, codes.size() - i);
        data.push_back(uint8_t(length));
        data.insert(data.end(), codes.begin() + std::ptrdiff_t(i),
                    codes.begin() + std::ptrdiff_t(i + length));
    }
    data.push_back(0);
    return data;
}

} // namespace codec
