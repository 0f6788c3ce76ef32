#pragma once

#include "games/galaxies/galaxies.h"

namespace corvinta {

/// Gives tiles to dots and draws the edges between them, going on from whatever a sketch already holds.
///
/// After a wrong guess, how soon the contradiction shows depends on the order of the rules and of the
/// tiles. So do the grades, and with them every seed's puzzle.
class Galaxies::Solver {
public:
    enum class Grade {
        normal,        ///< Deduction alone finds the solution.
        unreasonable,  ///< Guessing finds it, and no other.
        impossible,
        ambiguous,
        unfinished,  ///< Guessing was not allowed, or went too deep.
    };

    Solver(const Dots& dots, Sketch start);

    /// Leaves the first solution found in the sketch, unless the grade is impossible or unfinished.
    Grade solver_state(Difficulty maxdiff);

    /// Gives each dot the tiles that it touches. False if one of them cannot be its.
    bool solver_obvious();

    [[nodiscard]] const Sketch& sketch() const { return sketch_; }

private:
    enum class Step { nothing, progress, impossible };

    static constexpr int MAX_GUESSES = 5;
    static constexpr int MANY_DOTS = -2;

    Grade search(int guesses_left);
    Grade guess(int guesses_left);
    [[nodiscard]] std::optional<Point> most_open_tile() const;

    /// Applies the rules until none makes progress. False at a contradiction.
    bool deduce();

    Step foreach_tile(Step (Solver::*rule)(Point));
    Step wall_in(Point tile);
    Step follow_only_way_out(Point tile);
    Step join_only_dot_in_reach(Point tile);

    void find_reaches();
    void expand(int dot);

    [[nodiscard]] bool may_join(Point tile, int dot) const;
    [[nodiscard]] bool dotfortile(Point tile, int dot) const;
    Step solver_add_assoc(Point tile, int dot);

    const Dots& dots_;
    Sketch sketch_;

    Grid<int> reached_by_;  ///< For a free tile: the one dot that can grow to it, NO_DOT or MANY_DOTS.
    Grid<int> seen_by_;     ///< The last dot whose expansion looked at the tile.
    std::vector<Point> frontier_;
};

}  // namespace corvinta
