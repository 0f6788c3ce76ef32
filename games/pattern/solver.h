#pragma once

#include "games/pattern/pattern.h"

namespace corvinta {

/// Solves a line at a time: a square is settled when every placement of the line's runs agrees on it.
///
/// Placements are never listed. Each is a walk along the line in steps of two kinds: leave one spare square
/// empty, or lay the next run and the gap behind it. Where a walk can go depends only on how many steps of
/// each kind it has taken, so two passes over those pairs find every step that some placement takes.
class Pattern::Solver {
public:
    explicit Solver(Size size);

    /// Starts afresh. False if the clues contradict each other or leave a square undecided.
    bool solve(const Clues& clues);

    [[nodiscard]] const Grid<Square>& squares() const { return squares_; }

private:
    /// A square of the line in hand.
    struct Cell {
        bool full = false;  ///< Known to be.
        int room = 0;       ///< The squares from here to the next that is known to be empty.

        bool may_be_empty = false;
        int longest_run = 0;  ///< Among those that some placement starts here.
    };

    bool do_row(Rect line, const Clue& clue);
    void read_line(Rect line);
    bool walk_forwards(const Clue& clue, int spare);
    void walk_back(const Clue& clue, int spare);
    void settle_line(Rect line);

    [[nodiscard]] bool run_fits(int start, int run) const {
        return cells_[start].room >= run && !cells_[start + run].full;
    }

    Grid<Square> squares_;
    std::vector<bool> pending_;  ///< By clue: whether its line may have more to give.

    std::vector<Cell> cells_;  ///< With an empty one past the end, for the last run's gap.

    /// By runs laid, then by spare squares left behind: whether a walk gets there. After walk_back, whether
    /// one gets there and on to the end.
    std::vector<std::uint8_t> reached_;
};

}  // namespace corvinta
