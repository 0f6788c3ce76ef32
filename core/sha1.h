// SHA-1, as in FIPS 180-1.
#pragma once

#include "core/block_buffer.h"

namespace corvinta {

using Sha1Digest = std::array<std::uint8_t, 20>;
using Sha1Words = std::array<std::uint32_t, 5>;

/// A digest in the making. A copy can be finished while the original takes more bytes.
struct Sha1State {
    Sha1Words h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    BlockBuffer input;
};

inline void SHA_Init(Sha1State& s) {
    s = {};
}
void SHA_Bytes(Sha1State& s, ByteSpan data);
Sha1Digest SHA_Final(Sha1State& s);
Sha1Digest SHA_Simple(ByteSpan data);

/// Folds one block into the chaining words.
using Sha1Compressor = void (*)(Sha1Words& h, const BlockBuffer::Block& block);

/// The compressor written out in plain code, and the one on the processor's own SHA instructions: null
/// where it has none. The digests above take the second where there is one, so the two must agree.
Sha1Compressor sha1_portable_compressor();
Sha1Compressor sha1_instruction_compressor();

/// `SHA_Simple` with the given compressor.
Sha1Digest SHA_Simple(ByteSpan data, Sha1Compressor compress);

}  // namespace corvinta
