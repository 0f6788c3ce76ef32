// A description that holds the answer writes it scrambled, as one hexadecimal digit for every four bits.
#pragma once

#include "core/bytes.h"

namespace corvinta {

constexpr int hex_length(int bits) {
    return (bits + 3) / 4;
}

std::string scrambled_hex(Bytes data, int bits);

/// The bytes that scrambled_hex was given. `hex` must have the length that goes with `bits`.
Bytes unscrambled(std::string_view hex, int bits);

/// The bytes that `hex` spells as it stands; an odd last digit is the high half of its byte.
Bytes unpacked_hex(std::string_view hex);

}  // namespace corvinta
