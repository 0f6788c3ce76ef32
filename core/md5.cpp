/*
 * Computes MD5 digests of data that may arrive in pieces. Updates go through the context's block
 * buffer, which hands blocks to the encoder, and each block changes the four running words.
 * Finishing closes the buffer, and only then reads the digest out of those words.
 */
#include "core/md5.h"

#include <utility>

namespace corvinta {
namespace {

using Word = std::uint32_t;

/// Entry i is the whole part of 2^32 * |sin(i + 1)|.
constexpr std::array<Word, 64> SINES{
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

constexpr std::array<std::array<int, 4>, 4> ROTATIONS{
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

/// The step's function of b, c and d, and the number of the message word that it takes.
constexpr std::pair<Word, int> mix(int step, Word b, Word c, Word d) {
    // The word number is left for the caller to reduce modulo 16: step 17 gives 5 * 17 + 1 = 86,
    // so word 6.
    switch (step / 16) {
    case 0:
        return {(b & c) | (~b & d), step};
    case 1:
        return {(b & d) | (c & ~d), 5 * step + 1};
    case 2:
        return {b ^ c ^ d, 3 * step + 5};
    default:
        return {c ^ (b | ~d), 7 * step};
    }
}

void md5_encode(const BlockBuffer::Block& block, std::array<Word, 4>& words) {
    std::array<Word, 16> message{};
    // Bytes fill each word from its low end: 0x01, 0x02, 0, 0 becomes 0x00000201.
    for (std::size_t i = 0; i < block.size(); ++i)
        message[i / 4] |= Word{block[i]} << 8 * (i % 4);

    auto [a, b, c, d] = words;
    for (int step = 0; step < 64; ++step) {
        const auto [mixed, word] = mix(step, b, c, d);
        // The sum needs the old a, and the moves below must keep their order, or a value would be
        // overwritten before it is passed on.
        const Word sum = a + mixed + message[word % 16] + SINES[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, ROTATIONS[step / 16][step % 4]);
    }
    // The words still hold their values from before the block, since a to d are copies.
    words = {words[0] + a, words[1] + b, words[2] + c, words[3] + d};
}

}  // namespace

void md5_update(Md5Context& context, ByteSpan data) {
    context.input.add(data, [&](const auto& block) { md5_encode(block, context.words); });
}

Md5Digest md5_final(Md5Context& context) {
    context.input.close(std::endian::little, [&](const auto& block) { md5_encode(block, context.words); });
    Md5Digest digest{};
    // Low byte first again: digest byte 5 is bits 8 to 15 of word 1.
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = context.words[i / 4] >> 8 * (i % 4);
    return digest;
}

Md5Digest md5(ByteSpan data) {
    Md5Context context;
    md5_update(context, data);
    return md5_final(context);
}

}  // namespace corvinta
