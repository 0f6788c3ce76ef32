/*
 * Converts lists of bits to hexadecimal text and back; both directions find a bit's digit and
 * weight by the same arithmetic, and so agree.
 */
#include "games/common/hex_bits.h"

#include "core/bytes.h"
#include "core/numeric.h"

#include <algorithm>

namespace corvinta {
namespace {

constexpr int BITS_PER_DIGIT = 4;

// Rounds up, so 5 bits take 2 digits.
constexpr int digits_for(int bits) {
    return (bits + BITS_PER_DIGIT - 1) / BITS_PER_DIGIT;
}

/// What a bit is worth within its digit.
constexpr int weight(int bit) {
    // The first bit of a digit weighs 8 and the last 1; bit 5 is the second of its digit and
    // weighs 4.
    return 1 << (BITS_PER_DIGIT - 1 - bit % BITS_PER_DIGIT);
}

}  // namespace

std::string write_hex_bits(const std::vector<bool>& bits, HexCase letters) {
    std::vector<int> values(digits_for(isize(bits)));
    for (int bit = 0; bit < isize(bits); ++bit)
        if (bits[bit])
            values[bit / BITS_PER_DIGIT] |= weight(bit);

    const std::string_view digits = letters == HexCase::upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (const int value : values)
        text += digits[value];
    return text;
}

std::optional<std::vector<bool>> read_hex_bits(Scanner& in, int count) {
    const std::string_view digits = in.take(digits_for(count));
    // The length check keeps the indexing below within `digits`. Filler bits in the last digit are
    // ignored, whatever their value.
    if (isize(digits) < digits_for(count) || !std::ranges::all_of(digits, is_hex_digit))
        return std::nullopt;

    std::vector<bool> bits(count);
    for (int bit = 0; bit < count; ++bit)
        bits[bit] = (hex_value(digits[bit / BITS_PER_DIGIT]) & weight(bit)) != 0;
    return bits;
}

}  // namespace corvinta
