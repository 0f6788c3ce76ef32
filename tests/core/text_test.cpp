/*
 * Checks how Scanner reads numbers, points and fractions from text, and how the memory functions
 * grow a block or end the program. For the scanner both the value and the rest of the text matter,
 * since a failed read must leave the text for another attempt.
 */
#include "core/malloc.h"
#include "core/scanner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace corvinta {
namespace {

TEST(Scanner, NumbersSaturateAndFailuresConsumeNothing) {
    EXPECT_EQ(to_int(" +12x"), 12);
    EXPECT_EQ(to_int("99999999999999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(to_int("-99999999999999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(to_int("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Scanner("-9223372036854775808").integer64(), std::numeric_limits<std::int64_t>::min());

    Scanner in("3,-4;5,x");
    // The 3 is readable but -4 lies outside the 9 by 9 grid, so the whole cell is given back and
    // point() can read it from the start.
    EXPECT_FALSE(in.cell({9, 9}));
    EXPECT_EQ(in.point(), (Point{3, -4}));
    EXPECT_TRUE(in.accept(';'));
    EXPECT_FALSE(in.point());
    EXPECT_EQ(in.rest(), "5,x");

    Scanner negative("-3x4");
    // digits() takes no sign, and number() gives the value without moving on, so the text is whole
    // at the end.
    EXPECT_FALSE(negative.digits());
    EXPECT_EQ(negative.number(), -3);
    EXPECT_EQ(negative.rest(), "-3x4");
}

TEST(Scanner, FractionsAreAlwaysFinite) {
    // Values too large for a float, and infinities, become the largest finite one with their sign.
    // "nan" is not taken at all. In "1.2.3m" the value ends at 1.2, but the whole run of digits
    // and points is consumed.
    const std::tuple<std::string_view, float, std::string_view> table[] = {
        {"0.25a", 0.25F, "a"},
        {"1e-05a", 1e-5F, "a"},
        {"-.5", -0.5F, ""},
        {"1.2.3m", 1.2F, "m"},
        {"nan", 0, "nan"},
        {"1e999", std::numeric_limits<float>::max(), ""},
        {"1e-999", 0, ""},
        {"infw", std::numeric_limits<float>::max(), "w"},
        {"-INF", -std::numeric_limits<float>::max(), ""},
    };
    for (const auto& [text, value, rest] : table) {
        Scanner in(text);
        EXPECT_EQ(in.real(), value) << text;
        EXPECT_EQ(in.rest(), rest) << text;
    }
}

TEST(MemoryDeathTest, GrowsBlocksAndEndsTheProgramWhenThereIsNoMore) {
    // Three bytes hold "ok" with its closing zero, and growing the block must carry them over.
    void* block = srealloc(std::memcpy(smalloc(3), "ok", 3), 1 << 16);
    EXPECT_STREQ(static_cast<const char*>(block), "ok");
    sfree(block);

#ifndef __SANITIZE_ADDRESS__  // Which has an allocator, and an operator new, of its own.
    // Being volatile, the pointer must really be written, so the allocation cannot be dropped as
    // unused.
    static void* volatile kept = nullptr;
    EXPECT_EXIT(kept = operator new (std::size_t{1} << 60), testing::ExitedWithCode(EXIT_FAILURE),
                "out of memory");
    // EXPECT_EXIT runs its statement in a child process, so the variable in this one is still
    // null.
    EXPECT_EQ(kept, nullptr);
#endif
}

}  // namespace
}  // namespace corvinta
