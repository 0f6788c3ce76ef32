// Bytes as hexadecimal text, and the scramble that keeps solutions from being read at a glance.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvinta {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The value of a hexadecimal digit of either case; any other character counts as 0.
int hex_value(char c);

/// The lower-case digit for a value from 0 to 15.
char hex_digit(int value);

std::string bin2hex(ByteSpan data);

/// The first `len` bytes that `hex` spells. It must hold two characters for each.
Bytes hex2bin(std::string_view hex, int len);

enum class Scramble { encode, decode };

/// Scrambles, or unscrambles, the first `bits` bits in place. There is no key: this hides, it does not
/// protect.
void obfuscate_bitmap(std::span<std::uint8_t> bitmap, int bits, Scramble direction);

}  // namespace corvinta
