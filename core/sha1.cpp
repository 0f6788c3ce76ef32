#include "core/sha1.h"

namespace corvinta {
namespace {

using Word = std::uint32_t;

/// What a round adds for the words b, c and d: its function of them and its constant.
constexpr Word round_term(int t, Word b, Word c, Word d) {
    switch (t / 20) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

void compress(std::array<Word, 5>& h, const BlockBuffer::Block& block) {
    std::array<Word, 16> w{};
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = Word{block[4 * i]} << 24 | Word{block[4 * i + 1]} << 16 | Word{block[4 * i + 2]} << 8 |
               block[4 * i + 3];

    auto [a, b, c, d, e] = h;
    // Every random number comes through here; unrolled, the schedule's indices and the switch fold away.
#pragma GCC unroll 80
    for (int t = 0; t < 80; ++t) {
        if (t >= 16)
            w[t % 16] = std::rotl(w[(t - 3) % 16] ^ w[(t - 8) % 16] ^ w[(t - 14) % 16] ^ w[t % 16], 1);
        const Word next = std::rotl(a, 5) + round_term(t, b, c, d) + e + w[t % 16];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    h = {h[0] + a, h[1] + b, h[2] + c, h[3] + d, h[4] + e};
}

}  // namespace

void SHA_Bytes(Sha1State& s, ByteSpan data) {
    s.input.add(data, [&](const auto& block) { compress(s.h, block); });
}

Sha1Digest SHA_Final(Sha1State& s) {
    s.input.close(std::endian::big, [&](const auto& block) { compress(s.h, block); });
    Sha1Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = s.h[i / 4] >> (24 - 8 * (i % 4));
    return digest;
}

Sha1Digest SHA_Simple(ByteSpan data) {
    Sha1State s;
    SHA_Bytes(s, data);
    return SHA_Final(s);
}

}  // namespace corvinta
