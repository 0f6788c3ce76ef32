#include "games/pegs/pegs.h"

#include "core/tree234.h"
#include "games/common/board.h"

#include <cstdlib>
#include <tuple>

namespace corvinta {
namespace {

using Cell = Pegs::Cell;

Grid<Cell> cross_board(Size size) {
    Grid<Cell> grid(size);
    const Point centre = size.bounds().centre();
    for (const Point p : grid.points())
        grid[p] = std::abs(p.x - centre.x) > 1 && std::abs(p.y - centre.y) > 1 ? Cell::obstacle : Cell::peg;
    grid[centre] = Cell::hole;
    return grid;
}

/// One of the sixteen starting holes from which the octagon can be won, relative to its centre.
Point octagon_hole(RandomState& rs) {
    constexpr int OUTER_CORNER = 0, TWO_STEPS = 1;
    const auto random_sign = [&] { return 2 * random_upto(rs, 2) - 1; };

    const int kind = random_upto(rs, 3);
    const int first = random_sign();
    if (kind == OUTER_CORNER) {
        const int second = random_sign();
        return random_upto(rs, 2) == 1 ? Point{first, 3 * second} : Point{3 * first, second};
    }
    const int offset = kind == TWO_STEPS ? 2 * first : first;
    return random_upto(rs, 2) == 1 ? Point{offset, 0} : Point{0, offset};
}

Grid<Cell> octagon_board(Size size, RandomState& rs) {
    Grid<Cell> grid(size);
    const Point centre = size.bounds().centre();
    const int reach = std::max(size.w, size.h) / 2 + 1;
    for (const Point p : grid.points())
        grid[p] = std::abs(p.x - centre.x) + std::abs(p.y - centre.y) <= reach ? Cell::peg : Cell::obstacle;
    grid[centre + octagon_hole(rs)] = Cell::hole;
    return grid;
}

/// A jump undone: the peg at `from` becomes one peg on each of the next two cells.
struct ReverseMove {
    Point from, step;
    int cost = 0;  ///< How many of those two cells it adds to the board's shape.
};

constexpr auto movecmpcost = [](const ReverseMove& a, const ReverseMove& b) {
    const auto key = [](const ReverseMove& m) {
        return std::tie(m.cost, m.from.y, m.from.x, m.step.y, m.step.x);
    };
    return key(a) <=> key(b);
};

/// A game played backwards from its last peg, so that whatever board comes of it can be solved.
class ReverseGame {
public:
    explicit ReverseGame(Size size) : grid_(size, Cell::obstacle) { set(size.bounds().centre(), Cell::peg); }

    /// Always makes one of the cheapest moves, which keeps the shape compact.
    Grid<Cell> play(RandomState& rs) {
        for (int made = 0;; ++made) {
            const int cost_limit = made < grid_.area() / 2 ? 2 : 1;
            const ReverseMove* cheapest = index234(moves_, 0);
            if (!cheapest || cheapest->cost > cost_limit)
                return grid_;

            const ReverseMove beyond{.from = {0, grid_.h() + 1}, .cost = cheapest->cost};
            const int choices = findrelpos234(moves_, beyond, REL234_LT).index + 1;
            const ReverseMove move = *index234(moves_, random_upto(rs, choices));
            set(move.from, Cell::hole);
            set(move.from + move.step, Cell::peg);
            set(move.from + move.step * 2, Cell::peg);
        }
    }

private:
    void set(Point p, Cell cell) {
        for_moves_through(p, [this](ReverseMove move) { del234(moves_, move); });
        grid_[p] = cell;
        for_moves_through(p, [this](ReverseMove move) { add234(moves_, move); });
    }

    /// Visits those of the twelve moves that involve a cell which are possible now.
    void for_moves_through(Point p, const auto& visit) const {
        for (const Point step : ORTHOGONAL_STEPS)
            for (const Point from : {p, p - step, p - step * 2})
                if (const std::optional<int> cost = cost_of(from, step))
                    visit(ReverseMove{from, step, *cost});
    }

    [[nodiscard]] std::optional<int> cost_of(Point from, Point step) const {
        if (grid_.value_or(from, Cell::obstacle) != Cell::peg || !grid_.contains(from + step * 2))
            return std::nullopt;
        const Cell near = grid_[from + step];
        const Cell far = grid_[from + step * 2];
        if (near == Cell::peg || far == Cell::peg)
            return std::nullopt;
        return (near == Cell::obstacle) + (far == Cell::obstacle);
    }

    Grid<Cell> grid_;
    Tree234<ReverseMove, decltype(movecmpcost)> moves_;  ///< Every move that is possible now.
};

/// A compact shape may never reach both ends of a long strip. One that falls short plays just as well.
Grid<Cell> random_board(Size size, RandomState& rs) {
    constexpr int MAX_ATTEMPTS = 10'000;
    for (int attempt = 1;; ++attempt) {
        Grid<Cell> grid = ReverseGame(size).play(rs);
        if (attempt == MAX_ATTEMPTS ||
            reaches_every_edge(size, [&](Point p) { return grid[p] != Cell::obstacle; }))
            return grid;
    }
}

}  // namespace

Generated Pegs::new_game_desc(const Params& params, RandomState& rs) {
    const Size size{params.w, params.h};
    const Grid<Cell> grid = params.type == Type::cross     ? cross_board(size)
                            : params.type == Type::octagon ? octagon_board(size, rs)
                                                           : random_board(size, rs);
    std::string desc;
    for (const Cell cell : grid)
        desc += CELL_LETTERS[to_index(cell)];
    return {desc};
}

}  // namespace corvinta
