#pragma once

#include "games/tents/tents.h"

namespace corvinta {

/// Decides the blank squares by deduction alone, pairing tents with their trees as it goes.
///
/// A rule that found nothing stays idle until something that it looks at changes, so each pass skips it
/// until then.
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
    void set(Point p, Square kind);

    bool pair_tents();
    bool clear_treeless();
    bool clear_around_tents();
    bool place_tents_of_trees();
    bool lay_out_lines();

    bool pair_tent(Point p);
    bool place_tent_of_tree(Point p);
    bool lay_out(const Line& line);
    void measure_room();
    [[nodiscard]] int room_outside(int first, int last) const {
        return room_before_[std::max(first, 0)] + room_from_[std::min(last + 1, isize(room_from_) - 1)];
    }

    Grid<Square> grid_;
    const Numbers& numbers_;
    Grid<bool> paired_;
    Difficulty difficulty_ = Difficulty::easy;
    bool impossible_ = false;

    std::vector<Point> trees_, tents_;  ///< Row by row.
    Grid<int> free_trees_;              ///< How many unpaired trees stand beside each square.

    /// What changed, as counts that only grow, and a rule's count when it last found nothing.
    struct Counts {
        int pairings = 0, tents = 0, changes = 0;
    };
    Counts counts_;
    int tents_paired_when_idle_ = -1;
    int trees_placed_when_idle_ = -1;

    /// What the rules that look only at them have not yet seen, since none of them can undo another.
    std::vector<Point> unseen_tents_, unseen_paired_trees_;
    bool treeless_seen_ = false;  ///< Whether every square has been looked at once.

    /// How often each column, then each row, has changed, and how often when it was last laid out.
    std::vector<int> line_changes_, line_changes_laid_out_;

    /// The line being laid out, and the most tents that its blanks could take before each position, and from
    /// it onwards.
    std::vector<Square> line_;
    std::vector<int> room_before_, room_from_;
};

}  // namespace corvinta
