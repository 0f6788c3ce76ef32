#pragma once

#include "core/bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace corvinta {

/// Cuts a message into the 64-byte blocks that SHA-1 and MD5 compress, and closes it the way both do.
struct BlockBuffer {
    using Block = std::array<std::uint8_t, 64>;

    Block block{};
    std::uint64_t length = 0;  ///< Bytes added so far.

    void add(ByteSpan data, auto compress) {
        while (!data.empty()) {
            const std::size_t used = length % block.size();
            const std::size_t count = std::min(data.size(), block.size() - used);
            std::copy_n(data.begin(), count, block.begin() + used);
            data = data.subspan(count);
            length += count;
            if (used + count == block.size())
                compress(block);
        }
    }

    /// Adds 0x80, zeros, and the message's length in bits as the last eight bytes of a block.
    void close(std::endian order, auto compress) {
        constexpr std::size_t COUNT_AT = 56;
        std::size_t used = length % block.size();
        block[used++] = 0x80;
        if (used > COUNT_AT) {  // No room left for the count in this block.
            std::fill(block.begin() + used, block.end(), 0);
            compress(block);
            used = 0;
        }
        std::fill(block.begin() + used, block.begin() + COUNT_AT, 0);
        const std::uint64_t bits = length * 8;
#pragma GCC unroll 8
        for (std::size_t i = 0; i < block.size() - COUNT_AT; ++i)
            block[COUNT_AT + (order == std::endian::little ? i : 7 - i)] = bits >> 8 * i;
        compress(block);
    }
};

}  // namespace corvinta
