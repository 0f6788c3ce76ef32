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
        static constexpr Block PADDING{0x80};
        std::array<std::uint8_t, 8> bit_count{};
        for (std::size_t i = 0; i < bit_count.size(); ++i)
            bit_count[order == std::endian::little ? i : 7 - i] = length * 8 >> 8 * i;

        const std::size_t zeros =
            (block.size() - (length + 1 + bit_count.size()) % block.size()) % block.size();
        add(ByteSpan(PADDING).first(1 + zeros), compress);
        add(bit_count, compress);
    }
};

}  // namespace corvinta
