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
    using Crossing = LatinLayout::Crossing;

    /// Reasons without guessing, as far as `maxdiff` allows or until `enough` holds.
    Rating<Difficulty> solve(Difficulty maxdiff, const std::function<bool()>& enough = {});

    /// Guesses wherever reasoning up to `effort` stops. It gives up when it has made `guesses`, which it
    /// counts down; short of that, the effort changes only how soon the answer comes.
    Verdict search(Difficulty effort, std::int64_t& guesses);

private:
    class CommonNeighbours;

    /// An empty square, where it lies and its block.
    struct Place {
        int square;
        Point at;
        const Unit* block;

        [[nodiscard]] bool sees(const Place& other) const {
            return at.x == other.at.x || at.y == other.at.y || block == other.block;
        }
    };

    Deduction elim_in_blocks();
    Deduction elim_in_lines_and_squares();
    Deduction intersections();
    Deduction mutual_neighbours();

    Deduction elim_in(UnitKind kind);
    bool intersect(const Unit& unit, UnitKind crossing, std::span<BitSet> shared);
    [[nodiscard]] BitSet shared_by(int crossing) const;
    bool mne(const Place& square, const Place& other, CommonNeighbours& neighbours);
};

}  // namespace corvinta
