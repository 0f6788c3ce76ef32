/*
 * Converts between bytes and hexadecimal text, and scrambles a bit string by XORing each half with
 * a SHA-1 stream made from the other. Decoding runs the same two passes in the opposite order.
 */
#include "core/bytes.h"

#include "core/assert.h"
#include "core/numeric.h"
#include "core/scanner.h"
#include "core/sha1.h"

#include <utility>

namespace corvinta {
namespace {

/// XORs `target` with a stream that depends on `source` alone, so doing it twice undoes it.
void hash_into(ByteSpan source, std::span<std::uint8_t> target) {
    // The source is hashed once. Each 20-byte chunk of the stream continues from a copy of this
    // state with the chunk's number as decimal text.
    Sha1State prefix;
    SHA_Bytes(prefix, source);

    Sha1Digest stream{};
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (i % stream.size() == 0) {
            Sha1State numbered = prefix;
            SHA_Bytes(numbered, bytes_of(std::to_string(i / stream.size())));
            stream = SHA_Final(numbered);
        }
        target[i] ^= stream[i % stream.size()];
    }
}

}  // namespace

int hex_value(char c) {
    if (!is_hex_digit(c))
        return 0;
    return is_digit(c) ? c - '0' : c - (is_lower(c) ? 'a' : 'A') + 10;
}

char hex_digit(int value) {
    CORVINTA_ASSERT(value >= 0 && value < 16);
    return "0123456789abcdef"[value];
}

std::string bin2hex(ByteSpan data) {
    std::string hex;
    for (const std::uint8_t byte : data)
        hex += {hex_digit(byte >> 4), hex_digit(byte & 15)};
    return hex;
}

Bytes hex2bin(std::string_view hex, int len) {
    CORVINTA_ASSERT(len >= 0 && len <= isize(hex) / 2);
    Bytes data(len);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = hex_value(hex[2 * i]) << 4 | hex_value(hex[2 * i + 1]);
    return data;
}

void obfuscate_bitmap(std::span<std::uint8_t> bitmap, int bits, Scramble direction) {
    const int length = (bits + 7) / 8;
    CORVINTA_ASSERT(bits >= 0 && length <= isize(bitmap));

    auto source = bitmap.first(length / 2);
    auto target = bitmap.subspan(length / 2, length - length / 2);
    for (int step = 0; step < 2; ++step) {
        // Encoding masks the first half from the second, then the second from the new first.
        // Decoding must undo the second half before it can rebuild the first.
        if (step == 1 || direction == Scramble::encode)
            std::swap(source, target);
        hash_into(source, target);
        // Clears the unused low bits of the last byte: 12 bits keep 0xF0 of byte 1. They must
        // already be zero before encoding, because the first pass hashes them.
        if (bits % 8 != 0)
            bitmap[bits / 8] &= 0xFF00 >> bits % 8;
    }
}

}  // namespace corvinta
