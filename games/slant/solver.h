#pragma once

#include "core/named_classes.h"
#include "core/worklist.h"
#include "games/slant/slant.h"

#include <cstdint>
#include <vector>

namespace corvinta {

/// Decides a board by deduction alone. One solver serves any number of runs on boards of its size.
///
/// Each pass goes over the board in a fixed order, and where the solver gets stuck depends on that order,
/// so the passes keep it. But a rule that found nothing at a place finds nothing there again until something
/// that it reads has changed, so each pass looks only at the places that such a change has put on its
/// agenda. Squares and vertices are reached by index, row by row.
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

        /// Shut off from the border unless it grows: two such trees must not be joined.
        [[nodiscard]] bool is_dead_end() const { return !border && exits < 2; }
    };

    /// The squares round a vertex that lie on the board, in the circle of QUADRANTS.
    struct Surroundings {
        int places = 0;
        std::array<int, 4> squares{};
        std::array<Slash, 4> touching{};  ///< The line in each square that would touch the vertex.
        bool border = false;              ///< Whether the vertex is on the edge.
    };

    /// What a clue still asks of the squares round it, kept up to date as they fill.
    struct Tally {
        int open = 0;           ///< The empty squares.
        int needed = 0;         ///< How many lines must still touch the vertex.
        bool may_pair = false;  ///< Whether two squares side by side round it may have been put in one class.
    };

    /// What the V pass has done with a square.
    struct Pairs {
        bool lines_followed = false;  ///< Taken in its line, once filled.
        /// Equated with its neighbour, once there was no V left.
        bool equated_right = false, equated_down = false;
        bool clue_followed = false;  ///< Taken in the clue 1 or 3 at its top left corner.
    };

    /// The empty squares round a clue, at their places in the circle, and how many must touch it.
    struct Ring {
        static constexpr int NONE = -1;
        std::array<int, 4> open{NONE, NONE, NONE, NONE};
        int count = 0;
        int needed = 0;
    };

    /// Two squares side by side, or one above the other, make a V if they hold different lines. Each square
    /// keeps the Vs that are still possible with its right neighbour and with the square below it, each
    /// named after the line in the square itself.
    using Vees = std::uint8_t;
    static constexpr Vees RIGHT_BACK = 1, RIGHT_FORWARD = 2, DOWN_BACK = 4, DOWN_FORWARD = 8;
    static constexpr Vees RIGHT_VEES = RIGHT_BACK | RIGHT_FORWARD, DOWN_VEES = DOWN_BACK | DOWN_FORWARD;
    static constexpr Vees ALL_VEES = RIGHT_VEES | DOWN_VEES;
    static constexpr Vees right_vee(Slash first) { return first == Slash::back ? RIGHT_BACK : RIGHT_FORWARD; }
    static constexpr Vees down_vee(Slash first) { return first == Slash::back ? DOWN_BACK : DOWN_FORWARD; }

    void start(const Clues& clues);
    void set_clue(int vertex, int clue);

    // Each pass says whether it got anywhere.
    bool clue_pass();
    bool square_pass();
    bool vee_pass();

    bool meet_clue(int vertex);
    [[nodiscard]] Ring ring_around(int vertex) const;
    void discount_equal_pair(int vertex, Ring& ring);
    void equate_last_two(const Ring& ring);

    bool settle_square(int square);
    bool is_ruled_out(int square, Slash slash);

    bool look_at_vees(int square);
    bool vees_follow_line(int square);
    bool equate_if_no_vee(int square);
    bool vees_follow_clue(int vertex);
    /// Keeps only the `allowed` Vs of a square.
    bool narrow(int square, int allowed) {
        const int before = vees_[square];
        const int after = before & allowed;
        if (after == before)
            return false;
        vees_[square] = after;
        recheck_lost_vees(square, before ^ after, after);
        return true;
    }
    void recheck_lost_vees(int square, int lost, int left);

    void fill_square(int square, Slash slash);
    void merge_vertices(int a, int b);
    void decr_exits(int vertex);
    bool equate(int a, int b, Slash known);
    void record_line(int root, Slash slash);

    void recheck_squares_round_tree(int vertex, const auto& test);
    void recheck_squares_round(int vertex, const auto& test);
    void recheck_squares_facing_dead_ends(int vertex);
    void recheck_squares_of_class(int square);
    void recheck_clues_round_class(int square, int root);

    [[nodiscard]] int root_of(int vertex) const { return vertex_trees_.name(vertex); }
    [[nodiscard]] int class_of(int square) const { return square_classes_.name(square); }

    Size size_;
    int row_;  ///< Vertices in a row.
    bool hard_ = false;
    bool contradiction_ = false;
    Grid<Slash> soln_;          ///< A copy of the lines at the end of a run.
    std::vector<Slash> lines_;  ///< By square.
    int empty_ = 0;             ///< Squares without a line.

    std::vector<int> clue_;  ///< By vertex, or -1.
    std::vector<Surroundings> surroundings_;
    std::vector<Tally> tallies_;

    // Every merge walks the smaller class anyway to find what it may have changed, so each member keeps the
    // name of its class, its root, outright.
    NamedClasses vertex_trees_;  ///< The vertices joined by lines.
    std::vector<Tree> trees_;    ///< At roots.

    NamedClasses square_classes_;  ///< The squares known to hold the same line.
    std::vector<Slash> slashval_;  ///< That line, at the root, where it has been recorded.

    std::vector<Vees> vees_;
    std::vector<Pairs> pairs_;
    std::vector<int> inner_clue_;  ///< By square, the clue at its top left corner if that is inside, or -1.

    // Fixed for the size, to spare divisions.
    std::vector<Point> places_;  ///< Of each square.
    std::vector<int> corners_;   ///< Each square's top left vertex; the others follow at +1, +row and +row+1.
    /// By vertex, the square below right of it if the vertex is inside, or -1.
    std::vector<int> inner_squares_;

    // What each run starts from, for the clues of the last run.
    std::vector<Tree> first_trees_;
    std::vector<Tally> first_tallies_;
    OrderedWorklist clued_;
    OrderedWorklist vees_first_due_;

    OrderedWorklist clues_due_;    ///< Vertices, for the clue pass.
    OrderedWorklist squares_due_;  ///< Squares, for the square pass.
    /// Squares, for the V pass: one that has filled, one whose pair to the right or below has lost its last
    /// V, or one whose top left corner has a clue that compares the pairs round it.
    OrderedWorklist vees_due_;
};

}  // namespace corvinta
