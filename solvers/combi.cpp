/*
 * Steps through subsets of a fixed size in place, each call turning combi.a into its successor.
 */
#include "solvers/combi.h"

#include "core/assert.h"

#include <numeric>
#include <utility>

namespace corvinta {

Combi new_combi(int r, int n) {
    CORVINTA_ASSERT(r >= 0 && r <= n);
    CORVINTA_ASSERT(n >= 1);
    Combi combi{r, n, std::vector<int>(r)};
    reset_combi(combi);
    return combi;
}

void reset_combi(Combi& combi) {
    std::iota(combi.a.begin(), combi.a.end(), 0);
    combi.started = false;
}

bool next_combi(Combi& combi) {
    // The first call leaves the starting subset as it is; for r = 0 that is the empty one.
    if (!std::exchange(combi.started, true))
        return true;
    for (int i = combi.r - 1; i >= 0; --i) {
        // Position i can reach n - r + i at most, to leave room for those after it: with r = 2 and
        // n = 4, {0, 3} becomes {1, 2}.
        if (combi.a[i] < combi.n - combi.r + i) {
            std::iota(combi.a.begin() + i, combi.a.end(), combi.a[i] + 1);
            return true;
        }
    }
    return false;
}

}  // namespace corvinta
