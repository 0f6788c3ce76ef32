#include "games/tents/tents.h"

#include "games/tents/solver.h"
#include "solvers/maxflow.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvinta {
namespace {

using Difficulty = Tents::Difficulty;
using Numbers = Tents::Numbers;
using Solver = Tents::Solver;
using Square = Tents::Square;

constexpr int SQUARES_PER_TENT = 5;

/// No board of this side or less has a tricky puzzle.
constexpr int ALWAYS_EASY_SIDE = 4;

/// On a long and narrow board nearly every layout leaves some short line with neither a tree nor a tent.
/// After this many such layouts in a row, one is good enough.
constexpr int MAX_EMPTY_LINES_IN_A_ROW = 10'000;

/// Takes the squares in order, wherever a tent would touch no other. False if too few will fit.
bool pitch_tents(Grid<Square>& grid, std::span<const Point> order) {
    int missing = grid.area() / SQUARES_PER_TENT;
    for (const Point p : order) {
        if (Tents::count_around(grid, p, Square::tent) > 0)
            continue;
        grid[p] = Square::tent;
        if (--missing == 0)
            return true;
    }
    return false;
}

/// From the source to each tent, on to the squares beside it, and from those to the sink. A square's vertex
/// is its place in `order`, which makes the search's liking for low vertices a random one.
std::vector<FlowEdge> flow_edges(const Grid<Square>& grid, std::span<const Point> order, int source,
                                 int sink) {
    Grid<int> vertex_of(grid.extent());
    for (int vertex = 0; vertex < isize(order); ++vertex)
        vertex_of[order[vertex]] = vertex;

    std::vector<FlowEdge> edges;
    for (const Point p : order) {
        if (grid[p] != Square::tent) {
            edges.push_back({vertex_of[p], sink});
            continue;
        }
        const int first = isize(edges);
        for (const Point step : ORTHOGONAL_STEPS)
            if (grid.contains(p + step))
                edges.push_back({vertex_of[p], vertex_of[p + step]});
        std::ranges::sort(std::span(edges).subspan(first), {}, &FlowEdge::to);
    }
    for (const Point p : order)
        if (grid[p] == Square::tent)
            edges.push_back({source, vertex_of[p]});
    return edges;
}

/// False if the tents cannot all have a tree.
bool plant_trees(Grid<Square>& grid, std::span<const Point> order) {
    const int sink = grid.area();
    const int source = sink + 1;
    std::vector<FlowEdge> edges = flow_edges(grid, order, source, sink);
    if (maxflow(grid.area() + 2, source, sink, edges) < grid.count(Square::tent))
        return false;
    for (const FlowEdge& edge : edges)
        if (edge.to == sink && edge.flow > 0)
            grid[order[edge.from]] = Square::tree;
    return true;
}

bool has_empty_line(const Grid<Square>& grid) {
    const Numbers blanks = Tents::count_lines(grid, Square::blank);
    return std::ranges::max(blanks.columns) == grid.h() || std::ranges::max(blanks.rows) == grid.w();
}

/// Whether the trees and numbers can be solved at this difficulty, but not below it.
bool has_difficulty(Grid<Square> grid, const Numbers& numbers, Difficulty difficulty) {
    std::ranges::replace(grid, Square::tent, Square::blank);
    const auto is_solved_at = [&](Difficulty level) {
        return Solver(grid, numbers).solve(level) == Solver::Verdict::solved;
    };
    return is_solved_at(difficulty) && (difficulty == Difficulty::easy || !is_solved_at(Difficulty::easy));
}

std::string encode_puzzle(const Grid<Square>& grid, const Numbers& numbers) {
    std::string desc;
    int run = 0;
    const auto write_tree = [&] {
        desc += run == 0 ? '_' : nth_char('a', run - 1);
        run = 0;
    };
    for (const Square square : grid) {
        if (square == Square::tree) {
            write_tree();
        } else if (++run > Tents::LONGEST_RUN) {
            desc += 'z';
            run -= Tents::LONGEST_RUN;
        }
    }
    write_tree();
    return fmt::format("{},{},{}", desc, fmt::join(numbers.columns, ","), fmt::join(numbers.rows, ","));
}

}  // namespace

Generated Tents::new_game_desc(const Params& params, RandomState& rs) {
    const bool always_easy = params.w <= ALWAYS_EASY_SIDE && params.h <= ALWAYS_EASY_SIDE;
    const Difficulty difficulty = always_easy ? Difficulty::easy : params.difficulty;
    Grid<Square> grid({params.w, params.h});
    std::vector<Point> order = points_of(grid.points());
    for (int empty_lines_in_a_row = 0;;) {
        shuffle(order, rs);
        grid.fill(Square::blank);
        if (!pitch_tents(grid, order) || !plant_trees(grid, order))
            continue;
        if (!has_empty_line(grid))
            empty_lines_in_a_row = 0;
        else if (++empty_lines_in_a_row <= MAX_EMPTY_LINES_IN_A_ROW)
            continue;
        const Numbers numbers = count_lines(grid, Square::tent);
        if (has_difficulty(grid, numbers, difficulty))
            return {encode_puzzle(grid, numbers), encode_solution(grid)};
    }
}

}  // namespace corvinta
