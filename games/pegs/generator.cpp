#include "games/pegs/pegs.h"

#include "core/tree234.h"
#include "games/common/board.h"

#include <array>
#include <cstdlib>
#include <optional>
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

/// A jump undone: the peg on a square becomes one peg on each of the next two squares in a direction.
struct ReverseMove {
    int cost;  ///< How many of those two squares it adds to the board's shape.
    int slot;  ///< The starting square and the direction, numbered so as to sort as the moves do.

    friend auto operator<=>(ReverseMove, ReverseMove) = default;
};

/// A game played backwards from its last peg, so that whatever board comes of it can be solved.
///
/// The board lies within a margin, two squares wide, of squares off the board. So every square of a move
/// that involves a square of the board can be read without a check: a move that reaches into the margin
/// is simply impossible.
class ReverseGame {
public:
    explicit ReverseGame(Size size)
        : size_(size), width_(size.w + 2 * MARGIN), squares_(widen(width_) * (size.h + 2 * MARGIN)),
          listed_(squares_.size() * DIRECTIONS), steps_{-width_, -1, 1, width_} {
        for (const Point p : size.bounds())
            squares_[square(p)] = Cell::obstacle;
        const int centre = square(size.bounds().centre());
        squares_[centre] = Cell::peg;
        reconsider_moves_through(centre);
    }

    /// Always makes one of the cheapest moves, which keeps the shape compact.
    Grid<Cell> play(RandomState& rs) {
        for (int made = 0;; ++made) {
            const int cost_limit = made < size_.area() / 2 ? 2 : 1;
            const ReverseMove* cheapest = index234(moves_, 0);
            if (!cheapest || cheapest->cost > cost_limit)
                return board();

            const ReverseMove dearer{.cost = cheapest->cost + 1, .slot = 0};
            const int choices = findrelpos234(moves_, dearer, REL234_LT).index + 1;
            const int slot = index234(moves_, random_upto(rs, choices))->slot;
            const int from = slot / DIRECTIONS;
            const int step = steps_[slot % DIRECTIONS];
            squares_[from] = Cell::hole;
            squares_[from + step] = Cell::peg;
            squares_[from + 2 * step] = Cell::peg;
            for (const int changed : {from, from + step, from + 2 * step})
                reconsider_moves_through(changed);
        }
    }

private:
    static constexpr int MARGIN = 2;
    static constexpr int DIRECTIONS = 4;

    [[nodiscard]] int square(Point p) const { return (p.y + MARGIN) * width_ + p.x + MARGIN; }

    [[nodiscard]] Grid<Cell> board() const {
        Grid<Cell> grid(size_);
        for (const Point p : size_.bounds())
            grid[p] = *squares_[square(p)];
        return grid;
    }

    /// Only the twelve moves that involve a square can change when it does.
    void reconsider_moves_through(int changed) {
        for (int direction = 0; direction < DIRECTIONS; ++direction)
            for (int before = 0; before <= 2; ++before)
                reconsider(changed - before * steps_[direction], direction);
    }

    /// Brings the set up to date with the move's cost now, where that has changed.
    void reconsider(int from, int direction) {
        const int slot = from * DIRECTIONS + direction;
        std::optional<int>& listed = listed_[slot];
        const std::optional<int> cost = cost_of(from, steps_[direction]);
        if (cost == listed)
            return;
        if (listed)
            del234(moves_, {*listed, slot});
        if (cost)
            add234(moves_, {*cost, slot});
        listed = cost;
    }

    [[nodiscard]] std::optional<int> cost_of(int from, int step) const {
        const std::optional<Cell> near = squares_[from + step];
        const std::optional<Cell> far = squares_[from + 2 * step];
        if (squares_[from] != Cell::peg || !far || near == Cell::peg || far == Cell::peg)
            return std::nullopt;
        return (near == Cell::obstacle) + (far == Cell::obstacle);
    }

    Size size_;
    int width_;                                 ///< Of the board with its margin.
    std::vector<std::optional<Cell>> squares_;  ///< Row by row, with the margin; nothing off the board.
    /// For each slot, the cost under which `moves_` holds the move, if it does.
    std::vector<std::optional<int>> listed_;
    /// Up, left, right and down: the order in which moves from one square sort, by dy and then dx.
    std::array<int, DIRECTIONS> steps_;
    Tree234<ReverseMove> moves_;  ///< Every move that is possible now, the cheapest first.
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
