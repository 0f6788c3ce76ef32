#include "core/sha1.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#endif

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

void compress_portably(Sha1Words& h, const BlockBuffer::Block& block) {
    std::array<Word, 16> w{};
    for (std::size_t i = 0; i < w.size(); ++i)
        w[i] = Word{block[4 * i]} << 24 | Word{block[4 * i + 1]} << 16 | Word{block[4 * i + 2]} << 8 |
               block[4 * i + 3];

    auto [a, b, c, d, e] = h;
    // Unrolled, the schedule's indices and the switch fold away.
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

#if defined(__x86_64__) || defined(__i386__)

// The processor's SHA instructions do four rounds at a time. They hold a, b, c and d in one register, a in
// the highest lane, and take four words of the schedule with the first in the highest lane. Only these
// functions use them, so the program still runs on a processor without them.

bool has_sha_instructions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_SSSE3) == 0 || (c & bit_SSE4_1) == 0)
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_SHA) != 0;
}

/// Rounds 4 g to 4 g + 3. The instruction wants the number of the round function as a constant.
[[gnu::target("sha,sse4.1")]] __m128i four_rounds(int g, __m128i abcd, __m128i e_and_words) {
    switch (g / 5) {
    case 0:
        return _mm_sha1rnds4_epu32(abcd, e_and_words, 0);
    case 1:
        return _mm_sha1rnds4_epu32(abcd, e_and_words, 1);
    case 2:
        return _mm_sha1rnds4_epu32(abcd, e_and_words, 2);
    default:
        return _mm_sha1rnds4_epu32(abcd, e_and_words, 3);
    }
}

[[gnu::target("sha,sse4.1")]] void compress_with_instructions(Sha1Words& h, const BlockBuffer::Block& block) {
    // Turned end to end, sixteen bytes become four big-endian words with the first in the highest lane.
    const __m128i reversed = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i abcd_in =
        _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h.data())), 0x1B);
    const __m128i e_in = _mm_set_epi32(static_cast<int>(h[4]), 0, 0, 0);

    // The schedule's last sixteen words, in four groups, the oldest first.
    __m128i w0 = _mm_setzero_si128(), w1 = w0, w2 = w0, w3 = w0;
    __m128i abcd = abcd_in;
    __m128i abcd_before = abcd_in;
#pragma GCC unroll 20
    for (int g = 0; g < 20; ++g) {
        const __m128i words =
            g < 4 ? _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&block[16 * g])),
                                     reversed)
                  : _mm_sha1msg2_epu32(_mm_xor_si128(_mm_sha1msg1_epu32(w0, w1), w2), w3);
        // Four rounds on, e is the a of four rounds back, turned: the instruction adds that in itself.
        const __m128i e_and_words =
            g == 0 ? _mm_add_epi32(e_in, words) : _mm_sha1nexte_epu32(abcd_before, words);
        abcd_before = abcd;
        abcd = four_rounds(g, abcd, e_and_words);
        w0 = w1;
        w1 = w2;
        w2 = w3;
        w3 = words;
    }
    const __m128i e = _mm_sha1nexte_epu32(abcd_before, e_in);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(h.data()),
                     _mm_shuffle_epi32(_mm_add_epi32(abcd, abcd_in), 0x1B));
    h[4] = static_cast<Word>(_mm_extract_epi32(e, 3));
}

#endif

/// Every random number comes through here, so the choice is made once.
Sha1Compressor fastest_compressor() {
    static const Sha1Compressor chosen =
        sha1_instruction_compressor() != nullptr ? sha1_instruction_compressor() : sha1_portable_compressor();
    return chosen;
}

void add(Sha1State& s, ByteSpan data, Sha1Compressor compress) {
    s.input.add(data, [&](const auto& block) { compress(s.h, block); });
}

Sha1Digest finish(Sha1State& s, Sha1Compressor compress) {
    s.input.close(std::endian::big, [&](const auto& block) { compress(s.h, block); });
    Sha1Digest digest{};
    for (std::size_t i = 0; i < s.h.size(); ++i) {
        // Four stores of one word, which the compiler makes one.
        digest[4 * i] = s.h[i] >> 24;
        digest[4 * i + 1] = s.h[i] >> 16;
        digest[4 * i + 2] = s.h[i] >> 8;
        digest[4 * i + 3] = s.h[i];
    }
    return digest;
}

}  // namespace

Sha1Compressor sha1_portable_compressor() {
    return compress_portably;
}

Sha1Compressor sha1_instruction_compressor() {
#if defined(__x86_64__) || defined(__i386__)
    if (has_sha_instructions())
        return compress_with_instructions;
#endif
    return nullptr;
}

void SHA_Bytes(Sha1State& s, ByteSpan data) {
    add(s, data, fastest_compressor());
}

Sha1Digest SHA_Final(Sha1State& s) {
    return finish(s, fastest_compressor());
}

Sha1Digest SHA_Simple(ByteSpan data) {
    return SHA_Simple(data, fastest_compressor());
}

Sha1Digest SHA_Simple(ByteSpan data, Sha1Compressor compress) {
    Sha1State s;
    add(s, data, compress);
    return finish(s, compress);
}

}  // namespace corvinta
