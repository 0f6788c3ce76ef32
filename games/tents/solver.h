#pragma once

#include "games/tents/tents.h"

namespace corvinta {

/// Decides the blank squares by deduction alone, pairing tents with their trees as it goes.
class Tents::Solver {
public:
    enum class Verdict { impossible, solved, stuck };

    /// The numbers outlive the solver.
    Solver(Grid<Square> grid, const Numbers& numbers);

    Verdict solve(Difficulty difficulty);

    [[nodiscard]] const Grid<Square>& grid() const { return grid_; }

private:
    /// A row or a column.
    struct Line {
        Point start, step;
        int length;
        int number;

        [[nodiscard]] Point at(int i) const { return start + step * i; }
    };

    /// The neighbours of a square that passed a test.
    struct Neighbours {
        std::array<Point, 4> squares;
        int count = 0;
    };

    [[nodiscard]] bool is_unpaired(Point p, Square kind) const { return grid_[p] == kind && !paired_[p]; }
    [[nodiscard]] Neighbours neighbours(Point p, const auto& wanted) const;
    [[nodiscard]] Neighbours unpaired_trees(Point p) const;
    void pair(Point tree, Point tent);
    bool decide(Point p, Square kind);

    bool everywhere(bool (Solver::*rule)(Point));
    bool pair_tent(Point p);
    bool clear_treeless(Point p);
    bool clear_around_tent(Point p);
    bool place_tent_of_tree(Point p);

    bool lay_out_lines();
    bool lay_out(const Line& line);
    void measure_room(const Line& line);
    [[nodiscard]] int room_outside(int first, int last) const;

    Grid<Square> grid_;
    const Numbers& numbers_;
    Grid<bool> paired_;
    Difficulty difficulty_ = Difficulty::easy;
    bool impossible_ = false;

    /// The most tents that the blanks of a line could take before each position, and from it onwards.
    std::vector<int> room_before_, room_from_;
};

}  // namespace corvinta
