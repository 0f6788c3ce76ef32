// SHA-1, as in FIPS 180-1.
#pragma once

#include "core/block_buffer.h"

namespace corvinta {

using Sha1Digest = std::array<std::uint8_t, 20>;

/// A digest in the making. A copy can be finished while the original takes more bytes.
struct Sha1State {
    std::array<std::uint32_t, 5> h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    BlockBuffer input;
};

inline void SHA_Init(Sha1State& s) {
    s = {};
}
void SHA_Bytes(Sha1State& s, ByteSpan data);
Sha1Digest SHA_Final(Sha1State& s);
Sha1Digest SHA_Simple(ByteSpan data);

}  // namespace corvinta
