/*
 * Holds two pieces of set reasoning against brute force, 1000 random rounds each. The random
 * states are seeded with fixed texts, so a round that fails does so again under the same number.
 */
#include "solvers/distinct.h"

#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvinta {
namespace {

using Sets = std::array<BitSet, 6>;

/// What each set is given in some pick, found by trying them all.
Sets pickable(const Sets& sets) {
    Sets given;
    std::array pick{0, 1, 2, 3, 4, 5};
    // The pick has to start sorted: next_permutation reports false when it wraps round to that
    // order, after all 720 have been tried.
    do {
        if (std::ranges::equal(sets, pick, &BitSet::contains))
            for (int i = 0; i < std::ssize(sets); ++i)
                given[i] |= BitSet::of(pick[i]);
    } while (std::ranges::next_permutation(pick).found);
    return given;
}

TEST(Distinct, AgreesWithTryingEveryPick) {
    RandomState rs = random_new("sets");
    PickTrimmer trimmer;
    for (int round = 0; round < 1000; ++round) {
        Sets sets;
        for (BitSet& set : sets)
            for (int draws = 1 + random_upto(rs, 4); draws > 0; --draws)
                set |= BitSet::of(random_upto(rs, 6));

        const Sets expected = pickable(sets);
        // A single valid pick gives every set a member, so an empty first set means that there is
        // none.
        const bool possible = !expected[0].empty();
        ASSERT_EQ(trimmer.keep_pickable(sets), possible);
        ASSERT_TRUE(!possible || sets == expected) << round;
    }
}

TEST(Distinct, AlwaysPickedAgreesWithTryingEveryPick) {
    constexpr int MEMBERS = 6;
    const BitSet everything = BitSet::below(BitSet::CAPACITY);
    RandomState rs = random_new("picks");
    for (int round = 0; round < 1000; ++round) {
        std::array<BitSet, 4> sets;
        for (BitSet& set : sets)
            for (int draws = 1 + random_upto(rs, 3); draws > 0; --draws)
                set |= BitSet::of(random_upto(rs, MEMBERS));
        // The draw may be 6, which no set holds, so some rounds ban nothing.
        const BitSet banned = BitSet::of(random_upto(rs, MEMBERS + 1));

        // Stays full if no pick is allowed, and always_picked has to answer the same then.
        BitSet expected = everything;
        std::array<int, 4> pick{};
        for (int code = 0; code < MEMBERS * MEMBERS * MEMBERS * MEMBERS; ++code) {
            BitSet used;
            // Reads code as four digits in base 6, lowest first: 9 gives the pick 3, 1, 0, 0.
            for (int i = 0, rest = code; i < std::ssize(pick); ++i, rest /= MEMBERS) {
                pick[i] = rest % MEMBERS;
                used |= BitSet::of(pick[i]);
            }
            // A repeated member leaves used with fewer than four, so 3, 1, 0, 0 is rejected by its
            // size of three.
            if (used.size() == std::ssize(pick) && (used & banned).empty() &&
                std::ranges::equal(sets, pick, &BitSet::contains))
                expected = expected & used;
        }
        ASSERT_EQ(always_picked(sets, banned), expected) << round;
    }
}

}  // namespace
}  // namespace corvinta
