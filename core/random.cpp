#include "core/random.h"

#include "core/assert.h"
#include "core/numeric.h"

namespace corvinta {
namespace {

constexpr int DIGEST_SIZE = std::tuple_size_v<Sha1Digest>;

/// Moves the counter on by `steps` output blocks.
void count_on(RandomState& rs, unsigned steps) {
    unsigned carry = steps;
    for (std::uint8_t& digit : std::span(rs.seed_block).first<DIGEST_SIZE>()) {
        carry += digit;
        digit = static_cast<std::uint8_t>(carry);
        carry >>= 8;
        if (carry == 0)
            break;
    }
    rs.output_block = SHA_Simple(rs.seed_block);
}

/// Out of line, so that a draw from the digest at hand stays short.
[[gnu::noinline]] void next_output_block(RandomState& rs) {
    count_on(rs, 1);
    rs.output_pos = 0;
}

}  // namespace

RandomState random_new(ByteSpan seed) {
    RandomState rs;
    const Sha1Digest counter = SHA_Simple(seed);
    std::ranges::copy(counter, rs.seed_block.begin());
    std::ranges::copy(SHA_Simple(counter), rs.seed_block.begin() + DIGEST_SIZE);
    rs.output_block = SHA_Simple(rs.seed_block);
    return rs;
}

std::uint32_t random_bits(RandomState& rs, int bits) {
    CORVINTA_ASSERT(bits <= 32);
    if (bits <= 0)
        return 0;
    std::uint32_t value = 0;
    int pos = rs.output_pos;  // Kept out of memory while the bytes are gathered.
    for (int drawn = 0; drawn < bits; drawn += 8) {
        if (pos >= DIGEST_SIZE) {
            next_output_block(rs);
            pos = 0;
        }
        value = value << 8 | rs.output_block[pos++];
    }
    rs.output_pos = pos;
    return value & ~std::uint32_t{0} >> (32 - bits);
}

void random_skip(RandomState& rs, int bytes) {
    if (bytes <= 0)
        return;
    // The last byte passed over, counted from the start of the block at hand.
    const int last = rs.output_pos + bytes - 1;
    if (last >= DIGEST_SIZE)
        count_on(rs, static_cast<unsigned>(last / DIGEST_SIZE));
    rs.output_pos = last % DIGEST_SIZE + 1;
}

std::string random_state_encode(const RandomState& rs) {
    const std::array position{static_cast<std::uint8_t>(rs.output_pos)};
    return bin2hex(rs.seed_block) + bin2hex(rs.output_block) + bin2hex(position);
}

RandomState random_state_decode(std::string_view text) {
    RandomState rs;
    const Bytes bytes = hex2bin(text, isize(text) / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i < rs.seed_block.size())
            rs.seed_block[i] = bytes[i];
        else if (i < rs.seed_block.size() + rs.output_block.size())
            rs.output_block[i - rs.seed_block.size()] = bytes[i];
        else if (bytes[i] <= DIGEST_SIZE)
            rs.output_pos = bytes[i];
    }
    return rs;
}

}  // namespace corvinta
