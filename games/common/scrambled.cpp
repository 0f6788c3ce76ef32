/*
 * Converts between bytes and hexadecimal digits, scrambling before writing and unscrambling after
 * reading.
 */
#include "games/common/scrambled.h"

#include "core/numeric.h"

namespace corvinta {

std::string scrambled_hex(Bytes data, int bits) {
    obfuscate_bitmap(data, bits, Scramble::encode);
    return bin2hex(data).substr(0, hex_length(bits));
}

Bytes unscrambled(std::string_view hex, int bits) {
    Bytes data = unpacked_hex(hex);
    obfuscate_bitmap(data, bits, Scramble::decode);
    return data;
}

Bytes unpacked_hex(std::string_view hex) {
    // The extra '0' completes an odd last byte; after an even count it is left over.
    return hex2bin(std::string(hex) + '0', (isize(hex) + 1) / 2);
}

}  // namespace corvinta
