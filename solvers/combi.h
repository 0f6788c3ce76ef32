// The r-element subsets of 0 to n - 1, in lexicographic order:
//     for (Combi c = new_combi(r, n); next_combi(c);) use(c.a);
#pragma once

#include <vector>

namespace corvinta {

struct Combi {
    int r, n;
    std::vector<int> a;  ///< The current subset, in increasing order.
    bool started = false;
};

Combi new_combi(int r, int n);
void reset_combi(Combi& combi);

/// Steps to the next subset; false when there is none left.
bool next_combi(Combi& combi);

}  // namespace corvinta
