/*
 * Checks that the enumerator lists the subsets in lexicographic order, ends with false and starts
 * over after a reset.
 */
#include "solvers/combi.h"

#include <gtest/gtest.h>

namespace corvinta {
namespace {

using Subsets = std::vector<std::vector<int>>;

Subsets rest_of(Combi& combi) {
    Subsets subsets;
    while (next_combi(combi))
        subsets.push_back(combi.a);
    return subsets;
}

TEST(Combi, ListsEverySubsetInOrder) {
    Combi pairs = new_combi(2, 4);
    const Subsets expected{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    EXPECT_EQ(rest_of(pairs), expected);
    EXPECT_FALSE(next_combi(pairs));
    reset_combi(pairs);
    EXPECT_EQ(rest_of(pairs), expected);

    // No elements to choose gives one empty subset, all of them one full subset, and 3 of 20 gives
    // 20 * 19 * 18 / 6 = 1140.
    for (const auto& [r, n, count] : {std::array{0, 3, 1}, {3, 3, 1}, {3, 20, 1140}}) {
        Combi combi = new_combi(r, n);
        EXPECT_EQ(std::ssize(rest_of(combi)), count);
    }
}

}  // namespace
}  // namespace corvinta
