#pragma once

#include "games/solo/solo.h"

namespace corvinta {

/// Fills in `grid` as far as it gets. Everything that it is given must outlive it.
///
/// Every rule but the forcing chain only gains from what the others find, so each sweeps the whole grid at
/// once: the order of their deductions changes neither where they end nor the hardest level needed.
class Solo::Solver : public LatinSolver {
public:
    using LatinSolver::LatinSolver;

    /// Reasons without guessing, as far as `maxdiff` allows.
    Rating<Difficulty> solve(Difficulty maxdiff);

    /// Guesses wherever reasoning up to `effort` stops. It gives up when it has made `guesses`, which it
    /// counts down; short of that, the effort changes only how soon the answer comes.
    Verdict search(Difficulty effort, std::int64_t& guesses);

private:
    class Group;

    Deduction elim_in_blocks();
    Deduction elim_in_lines_and_squares();
    Deduction intersections();
    Deduction mutual_neighbours();

    Deduction elim_in(UnitKind kind);
    bool intersect(const Unit& unit, UnitKind crossing);
    bool mne(int square, int other);
    [[nodiscard]] Group common_neighbours(int near, int far) const;
};

}  // namespace corvinta
