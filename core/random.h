// The generator behind every puzzle: SHA-1 over a counter, so a seed gives the same numbers everywhere.
//
// The order and the size of the draws decide all later numbers. Make one draw a statement: C++ leaves
// the order of a call's arguments open.
#pragma once

#include "core/assert.h"
#include "core/sha1.h"

#include <array>
#include <bit>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

namespace corvinta {

struct RandomState {
    std::array<std::uint8_t, 40> seed_block{};  ///< The first half counts up, lowest byte first.
    Sha1Digest output_block{};                  ///< The digest of `seed_block`.
    int output_pos = 0;                         ///< How much of `output_block` has been handed out.
};

RandomState random_new(ByteSpan seed);
inline RandomState random_new(std::string_view seed) {
    return random_new(bytes_of(seed));
}

namespace detail {

/// For each divisor d up to 16, 2^35 / d rounded up. For d from 4 to 16, a value v below 2^31 times it
/// fits in 64 bits and, shifted down by 35, is v / d exactly: the rounding adds less than
/// v * (d - 1) / (d * 2^35) < (d - 1) / (16 * d) < 1 / d, too little to reach the next multiple of d.
///
/// For d of 1, 2 and 3 the product passes 2^64 once v is large, so those three entries are no use for
/// such values. random_upto divides only by 8 to 16.
inline constexpr int RECIPROCAL_BITS = 35;
inline constexpr std::array<std::uint64_t, 17> RECIPROCALS = [] {
    std::array<std::uint64_t, 17> reciprocals{};
    for (std::uint64_t d = 1; d < reciprocals.size(); ++d)
        reciprocals[d] = ((std::uint64_t{1} << RECIPROCAL_BITS) + d - 1) / d;
    return reciprocals;
}();
inline constexpr std::uint32_t FIRST_EXACT_DIVISOR = 4;
static_assert(RECIPROCALS[FIRST_EXACT_DIVISOR] <= UINT64_MAX / ((std::uint64_t{1} << 31) - 1));
static_assert(RECIPROCALS[FIRST_EXACT_DIVISOR - 1] > UINT64_MAX / ((std::uint64_t{1} << 31) - 1));

}  // namespace detail

/// Up to 32 bits. Whole bytes are used up, however few bits are asked for.
std::uint32_t random_bits(RandomState& rs, int bits);

/// Moves on as far as draws of `bytes` whole bytes would, working out only the digest that it stops in.
void random_skip(RandomState& rs, int bytes);

/// A uniform value from 0 to `limit` - 1, for 1 <= limit < 2^28. A limit of 1 still draws.
///
/// Inline, since some generators draw in their innermost loops.
inline int random_upto(RandomState& rs, int limit) {
    CORVINTA_ASSERT(limit > 0);
    // Three spare bits keep the share of rejected draws under an eighth. They also keep the divisor between
    // 8 and 16, so that dividing by it can be a multiplication by its reciprocal.
    const auto choices = static_cast<std::uint32_t>(limit);
    const int bits = static_cast<int>(std::bit_width(choices)) + 3;
    CORVINTA_ASSERT(bits < 32);

    const std::uint32_t divisor = (std::uint32_t{1} << bits) / choices;
    for (;;) {
        const std::uint32_t value = random_bits(rs, bits);
        if (value < choices * divisor)
            return static_cast<int>(std::uint64_t{value} * detail::RECIPROCALS[divisor] >>
                                    detail::RECIPROCAL_BITS);
    }
}

std::string random_state_encode(const RandomState& rs);

/// Any text makes a usable generator: what is missing is zero.
RandomState random_state_decode(std::string_view text);

/// Draws with the limits n, n - 1, ... 2, in that order.
void shuffle(std::ranges::random_access_range auto&& elements, RandomState& rs) {
    const auto first = std::ranges::begin(elements);
    for (int i = static_cast<int>(std::ranges::distance(elements)) - 1; i > 0; --i) {
        const int j = random_upto(rs, i + 1);
        if (j != i)
            std::ranges::iter_swap(first + i, first + j);
    }
}

}  // namespace corvinta
