/*
 * Checks the digests against fixed hex strings, then the random stream and the bitmap scrambling,
 * whose expected values here come from SHA_Simple. The SHA-1 tests hash each message both whole
 * and in pieces, since a message cut in two must give the same digest. The random tests write
 * straight into the fields of RandomState to reach the end of a digest and a carry of the counter
 * without drawing thousands of bytes first. They often copy one state and drive the copies by two
 * routes, so one extra byte drawn on either side shows up as a mismatch.
 */
#include "core/md5.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <bit>
#include <numeric>

namespace corvinta {
namespace {

TEST(Sha1, MeetsThePublishedVectors) {
    // The lengths sit around the 64-byte block. With 55 bytes, the marker byte and the 8-byte
    // length just fill one block (55 + 1 + 8 = 64); the 56-byte text and the 64-byte one need a
    // further block for their padding.
    const std::pair<std::string, std::string_view> vectors[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& [message, digest] : vectors) {
        EXPECT_EQ(bin2hex(SHA_Simple(bytes_of(message))), digest);
        EXPECT_EQ(bin2hex(SHA_Simple(bytes_of(message), sha1_portable_compressor())), digest);

        Sha1State pieces;
        // SHA_Init has to wipe a state already in use: had these bytes stayed in the buffer or in
        // the length count, the digest below would differ.
        SHA_Bytes(pieces, bytes_of("to be forgotten"));
        SHA_Init(pieces);
        // The cut stays inside the message, as first() and subspan() need: "abc" is fed as "ab"
        // and "c", the empty message as two empty pieces.
        const std::size_t cut = std::min<std::size_t>(2, message.size());
        SHA_Bytes(pieces, bytes_of(message).first(cut));
        SHA_Bytes(pieces, bytes_of(message).subspan(cut));
        EXPECT_EQ(bin2hex(SHA_Final(pieces)), digest);
    }
}

/// Every length meets the padding at a different place in the last block, or in one more.
TEST(Sha1, ProcessorInstructionsAgreeWithThePortableCode) {
    const Sha1Compressor instructions = sha1_instruction_compressor();
    // A null compressor means that the processor lacks the instructions, so there is nothing to
    // compare and calling it is not an option.
    if (instructions == nullptr)
        GTEST_SKIP() << "This processor has no SHA instructions";
    // Lengths 0 to 300 meet each remainder modulo 64 at least four times, so the padding is tried
    // at each offset after zero, one or several full blocks.
    std::vector<int> lengths(301);
    std::iota(lengths.begin(), lengths.end(), 0);
    lengths.insert(lengths.end(), {1000, 4099, 100'000});
    for (const int length : lengths) {
        Bytes message(length);
        for (int i = 0; i < length; ++i)
            message[i] = static_cast<std::uint8_t>(i * 131 + length);
        // The portable code gives the reference, and the loop above mixes the length into each
        // byte so that messages of different lengths do not merely extend one another.
        const Sha1Digest portable = SHA_Simple(message, sha1_portable_compressor());
        EXPECT_EQ(SHA_Simple(message, instructions), portable) << length;

        Sha1State pieces;
        // A third of the length seldom falls on a block boundary: 100 bytes are fed as 33 and 67,
        // so the second call must first fill up a block left partly full. Lengths 0 to 2 start
        // with an empty piece.
        SHA_Bytes(pieces, ByteSpan(message).first(length / 3));
        SHA_Bytes(pieces, ByteSpan(message).subspan(length / 3));
        EXPECT_EQ(SHA_Final(pieces), portable) << length;
    }
}

TEST(Md5, MeetsThePublishedVectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : vectors)
        EXPECT_EQ(bin2hex(md5(bytes_of(message))), digest);
}

TEST(Md5, CountsTheLengthOfHalfAGibibyte) {
    // 512 times 2^20 bytes is 2^29 bytes, or 2^32 bits: the low 32 bits of the bit count are then
    // zero, and the digest is right only if the carry reaches the high word.
    const Bytes mebibyte(1 << 20);
    Md5Context context;
    md5_init(context);
    for (int i = 0; i < 512; ++i)
        md5_update(context, mebibyte);
    EXPECT_EQ(bin2hex(md5_final(context)), "aa559b4e3523a6c931f08f4df52d58f2");
}

TEST(Random, DrawsWholeBytesFromSuccessiveDigests) {
    RandomState rs = random_new("seed");
    const Sha1Digest first = rs.output_block;
    // A draw of no bits takes no byte, so the next draw still starts at first[0].
    EXPECT_EQ(random_bits(rs, 0), 0U);
    // Twelve bits cost two whole bytes, high byte first, and the surplus is cut from the top:
    // bytes 0xAB and 0xCD would give 0xBCD.
    EXPECT_EQ(random_bits(rs, 12), (first[0] << 8 | first[1]) & 0xFFFU);
    // A limit of 1 still draws a byte although the answer can only be 0, which moves the position
    // from 2 to 3. Returning early would shift all later draws.
    EXPECT_EQ(random_upto(rs, 1), 0);
    EXPECT_EQ(rs.output_pos, 3);

    // Position 20 means that the 20-byte digest is used up, so the next draw counts the seed block
    // up and hashes it. The counter has its lowest byte first: FF FF 07 becomes 00 00 08.
    rs.seed_block = {0xFF, 0xFF, 7};
    rs.output_pos = 20;
    EXPECT_EQ(random_bits(rs, 8), SHA_Simple(std::array<std::uint8_t, 40>{0, 0, 8})[0]);
}

/// Uniform values are divided down by multiplying: they must agree with dividing, up to the widest draws.
TEST(Random, DividesUniformValuesExactly) {
    // The reference by plain division. For limit 1000 it draws 10 + 3 = 13 bits, and 8192 / 1000
    // gives divisor 8: values below 8000 are divided by 8, and 8000 to 8191 are drawn again, since
    // they would favour some results. The divisor always lands between 8 and 16.
    const auto plain_upto = [](RandomState& rs, int limit) {
        const int bits = static_cast<int>(std::bit_width(static_cast<unsigned>(limit))) + 3;
        const std::uint32_t divisor = (std::uint32_t{1} << bits) / static_cast<std::uint32_t>(limit);
        for (;;) {
            const std::uint32_t value = random_bits(rs, bits);
            if (value < static_cast<std::uint32_t>(limit) * divisor)
                return static_cast<int>(value / divisor);
        }
    };
    RandomState rs = random_new("upto");
    // Both states go through the same stream for all the limits, so drawing again in different
    // cases would also throw them out of step.
    RandomState plain = rs;
    // The last five limits need 28 bits and so draws of 31; their divisors are 15, 8, 10, 12 and
    // 9.
    for (const int limit : {1, 2, 3, 9, 255, 256, 257, 1000, 65535, 65536, 999'999, (1 << 27) + 1,
                            (1 << 28) - 1, 3 << 26, 5 << 25, 7 << 25}) {
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(random_upto(rs, limit), plain_upto(plain, limit)) << limit;
    }
    // Sixteen is the largest divisor that the draws above can yield. The product is taken in 64
    // bits because a value near 2^31 times a reciprocal may not fit in 32.
    for (std::uint32_t divisor = detail::FIRST_EXACT_DIVISOR; divisor <= 16; ++divisor) {
        // The largest values that a draw of 31 bits can leave, and those just past each multiple.
        for (std::uint32_t value = (1U << 31) - 1; value > (1U << 31) - 4000; --value)
            ASSERT_EQ(std::uint64_t{value} * detail::RECIPROCALS[divisor] >> detail::RECIPROCAL_BITS,
                      value / divisor);
    }
}

TEST(Random, SkipsAsDrawsOfWholeBytesWould) {
    // The starts are a fresh digest, one partly used, one with a single byte left and one used up;
    // skipping 0 bytes from 20 must not fetch a new digest early.
    for (const int start : {0, 7, 19, 20}) {
        for (const int bytes : {0, 1, 13, 20, 21, 100, 5000}) {
            RandomState drawn = random_new("skip");
            // Sixteen new digests take the first byte from F0 past FF, and the FF after it passes
            // the carry on. Only the skip of 5000 bytes, some 250 digests, gets that far.
            drawn.seed_block[0] = 0xF0;  // So that the counter carries.
            drawn.seed_block[1] = 0xFF;
            drawn.output_pos = start;
            RandomState skipped = drawn;
            for (int i = 0; i < bytes; ++i)
                random_bits(drawn, 8);
            random_skip(skipped, bytes);
            // The text form holds the whole state, so this compares the counter and the position
            // as well as the digest.
            EXPECT_EQ(random_state_encode(skipped), random_state_encode(drawn)) << start << ", " << bytes;
        }
    }
}

TEST(Random, GoesOnFromItsTextForm) {
    RandomState rs = random_new("seed");
    random_bits(rs, 32);
    const std::string text = random_state_encode(rs);
    // Two hex digits each for 40 bytes of seed block, 20 of digest and one of position: 2 * 61 =
    // 122.
    EXPECT_EQ(text.size(), 122U);

    // Text past the 122nd digit is ignored. Each draw below takes at least two bytes, so the 50 of
    // them run through several new digests and test the seed block too.
    RandomState copy = random_state_decode(text + "ff1");
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(random_upto(copy, 1000), random_upto(rs, 1000));
    // Capital digits are accepted, a character that is no hex digit counts as 0 (so "z7" reads as
    // 07), and missing digits are filled with zeros.
    EXPECT_EQ(random_state_encode(random_state_decode("4Az7")), "4a07" + std::string(118, '0'));
}

TEST(Scramble, IsUndoneAtEveryLength) {
    // A zero byte comes out as the mask itself, which for a bitmap of one byte is the first byte
    // of the digest of the text "0".
    Bytes one{0};
    obfuscate_bitmap(one, 8, Scramble::encode);
    EXPECT_EQ(one[0], SHA_Simple(bytes_of("0"))[0]);

    for (const int bits : {12, 81, 400}) {
        // The size rounds up to whole bytes: 12 bits take 2, and 81 take 11, of which the last
        // uses its top bit only. The value 0x80 sets no bit beyond the length, so the comparison
        // does not ask spare bits to survive.
        Bytes plain((bits + 7) / 8, 0x80);
        Bytes bitmap = plain;
        obfuscate_bitmap(bitmap, bits, Scramble::encode);
        EXPECT_NE(bitmap, plain);
        obfuscate_bitmap(bitmap, bits, Scramble::decode);
        EXPECT_EQ(bitmap, plain);
    }
}

}  // namespace
}  // namespace corvinta
