/*
 * Makes a full board without loops, reads off the clue at every vertex, then drops clues that the
 * solver can do without at the chosen difficulty. A hard board that also yields to the easy rules
 * is thrown away and a new one is made. The full board is returned beside the clues as the stored
 * solution.
 */
#include "core/dsf.h"
#include "games/common/clues.h"
#include "games/slant/solver.h"

namespace corvinta {
namespace {

using Clues = Slant::Clues;
using Difficulty = Slant::Difficulty;
using Slash = Slant::Slash;
using Verdict = Slant::Solver::Verdict;

/// Fills the squares in random order. The two lines of a square never both close a loop.
Grid<Slash> random_solution(Size size, RandomState& rs) {
    const Size vertices{size.w + 1, size.h + 1};
    Dsf connected = snew_dsf(vertices.area());
    // A line closes a loop exactly when earlier lines already connect its two ends.
    const auto closes_loop = [&](Point square, Slash slash) {
        const Slant::Ends ends = Slant::ends_of(square, slash);
        return dsf_canonify(connected, vertices.index(ends.top)) ==
               dsf_canonify(connected, vertices.index(ends.bottom));
    };

    Grid<Slash> soln(size);
    for (const Point square : shuffled_points(size, rs)) {
        // A random number is drawn only when both lines are possible, so reordering these tests
        // would change the board that a seed gives.
        const bool forward = closes_loop(square, Slash::back) ||
                             (!closes_loop(square, Slash::forward) && random_upto(rs, 2) == 1);
        soln[square] = forward ? Slash::forward : Slash::back;

        const Slant::Ends ends = Slant::ends_of(square, soln[square]);
        const bool merged = dsf_merge(connected, vertices.index(ends.top), vertices.index(ends.bottom));
        CORVINTA_ASSERT(merged);
    }
    return soln;
}

Clues all_clues(const Grid<Slash>& soln) {
    Clues clues({soln.w() + 1, soln.h() + 1});
    for (const Point vertex : clues.points())
        clues[vertex] = Slant::vertex_degree(soln, vertex);
    return clues;
}

/// Whether a clue decides all its squares by itself.
bool is_giveaway(const Clues& clues, Point vertex) {
    // A corner vertex has one square, an edge vertex two and an inner one four: a 2 is a giveaway
    // on an edge but not inside.
    const int columns = vertex.x == 0 || vertex.x == clues.w() - 1 ? 1 : 2;
    const int rows = vertex.y == 0 || vertex.y == clues.h() - 1 ? 1 : 2;
    return clues[vertex] == 0 || clues[vertex] == columns * rows;
}

/// A hard puzzle loses its giveaways first.
void remove_clues(Clues& clues, Difficulty diff, Slant::Solver& solver, RandomState& rs) {
    std::vector<Point> order = shuffled_points(clues.extent(), rs);
    if (diff == Difficulty::hard)
        std::stable_partition(order.begin(), order.end(),
                              [&](Point vertex) { return is_giveaway(clues, vertex); });
    // The full set of clues always solves, even at Easy: going row by row from a corner, each clue
    // has just one undecided square left.
    remove_spare_clues(clues, order,
                       [&](const Clues& left) { return solver.slant_solve(left, diff) == Verdict::solved; });
}

}  // namespace

Generated Slant::new_game_desc(const Params& params, RandomState& rs) {
    const Size size{params.w, params.h};
    Solver solver(size);
    for (;;) {
        const Grid<Slash> soln = random_solution(size, rs);
        Clues clues = all_clues(soln);
        remove_clues(clues, params.diff, solver, rs);
        if (params.diff == Difficulty::easy || solver.slant_solve(clues, Difficulty::easy) != Verdict::solved)
            return {encode_digit_clues(clues), encode_solution(soln)};
    }
}

}  // namespace corvinta
