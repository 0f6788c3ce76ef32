#pragma once

#include "games/unequal/unequal.h"

namespace corvinta {

/// Fills in `numbers` as far as it gets. Everything that it is given must outlive it.
class Unequal::Solver : public LatinSolver {
public:
    Solver(const LatinLayout& layout, const Signs& signs, Grid<int>& numbers);

    /// Of several solutions, the first is left in the grid.
    Rating<Difficulty> solve(Difficulty maxdiff);

    /// The same, but it gives up when it has made `guesses`, which it counts down.
    Rating<Difficulty> solve(Difficulty maxdiff, std::int64_t& guesses);

private:
    struct Link {
        int greater, smaller;
    };

    Deduction bound_by_signs();
    [[nodiscard]] BitSet range_of(int square) const;
    [[nodiscard]] bool breaks_a_sign() const;

    const Signs& signs_;
    std::vector<Link> links_;
};

}  // namespace corvinta
