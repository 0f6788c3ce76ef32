#pragma once

#include "core/dsf.h"
#include "games/slant/slant.h"

namespace corvinta {

/// Decides a board by deduction alone. One solver serves any number of runs on boards of its size.
class Slant::Solver {
public:
    enum class Verdict { contradiction, solved, unfinished };

    explicit Solver(Size size);

    Verdict slant_solve(const Clues& clues, Difficulty difficulty);
    [[nodiscard]] const Grid<Slash>& soln() const { return soln_; }

private:
    /// What is known of a class of connected vertices, kept at its root.
    struct Tree {
        int exits = 0;  ///< How many more lines it can take.
        bool border = false;
    };

    /// Two squares side by side, or one above the other, make a V if they hold different lines. These are
    /// the two that are still possible, each named after the line in the first square.
    struct Vees {
        bool back = true, forward = true;

        friend bool operator==(Vees, Vees) = default;
    };

    /// A square next to a vertex, with the line that would touch the vertex.
    struct Neighbour {
        Point square;
        Slash touching;
    };

    /// The empty squares round a clue, at their places in the circle, and how many must touch it.
    struct Ring {
        std::array<std::optional<Neighbour>, 4> open;
        int places = 0;  ///< The number of squares round the vertex, filled ones too.
        int count = 0;
        int needed = 0;
    };

    void start(const Clues& clues);

    // Each pass says whether it got anywhere.
    bool clue_pass();
    bool square_pass();
    bool vee_pass();

    bool meet_clue(Ring& ring);
    [[nodiscard]] Ring ring_around(Point vertex) const;
    void discount_equal_pair(Ring& ring);
    void equate_last_two(const Ring& ring);

    bool is_ruled_out(Point square, Slash slash);

    bool vees_follow_line(Grid<Vees>& vees, Point square, Point step);
    bool equate_if_no_vee(const Grid<Vees>& vees, Point square, Point step);
    bool vees_follow_clue(Grid<Vees>& vees, Point vertex, Point across);
    static bool narrow(Vees& vees, Vees allowed);
    static Vees only(Slash first);

    void fill_square(Point square, Slash slash);
    void merge_vertices(Ends ends);
    void decr_exits(Point vertex);

    int root_of(Point vertex) { return dsf_canonify(connected_, trees_.index(vertex)); }
    int class_of(Point square) { return dsf_canonify(equiv_, soln_.index(square)); }

    const Clues* clues_ = nullptr;
    bool hard_ = false;
    bool contradiction_ = false;
    Grid<Slash> soln_;
    std::vector<Point> open_clues_;  ///< Those that may still have an empty square, in row order.

    Dsf connected_;  ///< Vertices joined by lines.
    Grid<Tree> trees_;

    Dsf equiv_;             ///< Squares known to hold the same line.
    Grid<Slash> slashval_;  ///< That line, at the root, where it has been recorded.

    Grid<Vees> vees_right_, vees_down_;  ///< Of each square with its neighbour.
};

}  // namespace corvinta
