#include "games/pegs/pegs.h"

#include "core/slot_counts.h"
#include "games/common/board.h"
#include "games/common/frame.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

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

/// A game played backwards from its last peg, so that whatever board comes of it can be solved.
///
/// A reverse move turns the peg on a square into one peg on each of the next two squares in a direction.
/// Its cost is how many of those two squares it adds to the board's shape.
///
/// The board lies within a margin, two squares wide, of squares off the board. So every square of a move
/// that involves a square of the board can be read without a check: a move that reaches into the margin
/// is simply impossible.
class ReverseGame {
public:
    explicit ReverseGame(Size size)
        : size_(size), frame_(size, MARGIN), squares_(frame_.size()),
          listed_(squares_.size() * DIRECTIONS, IMPOSSIBLE), by_cost_{SlotCounts(isize(squares_)),
                                                                      SlotCounts(isize(squares_)),
                                                                      SlotCounts(isize(squares_))},
          steps_(frame_.steps(std::array{STEP_UP, STEP_LEFT, STEP_RIGHT, STEP_DOWN})) {
        for (const Point p : size.bounds())
            squares_[square(p)] = Cell::obstacle;
        const int centre = square(size.bounds().centre());
        squares_[centre] = Cell::peg;
        reconsider_moves_through(centre);
    }

    /// Always makes one of the cheapest moves, which keeps the shape compact. Moves of a cost are taken in
    /// the order of their starting squares, row by row, and then of their directions.
    Grid<Cell> play(RandomState& rs) {
        for (int made = 0;; ++made) {
            const int cost_limit = made < size_.area() / 2 ? 2 : 1;
            int cost = 0;
            while (cost < COSTS && by_cost_[cost].total() == 0)
                ++cost;
            if (cost > cost_limit)
                return board();

            int n = random_upto(rs, by_cost_[cost].total());
            const int from = by_cost_[cost].slot_of(n);
            const int step = steps_[direction_of(from, cost, n)];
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
    static constexpr int COSTS = 3;
    static constexpr std::int8_t IMPOSSIBLE = -1;

    [[nodiscard]] int square(Point p) const { return frame_.index(p); }

    [[nodiscard]] Grid<Cell> board() const {
        Grid<Cell> grid(size_);
        for (const Point p : size_.bounds())
            grid[p] = *squares_[square(p)];
        return grid;
    }

    /// The direction of the n-th move of `cost` from a square.
    [[nodiscard]] int direction_of(int from, int cost, int n) const {
        for (int direction = 0;; ++direction) {
            if (listed_[from * DIRECTIONS + direction] != cost)
                continue;
            if (n == 0)
                return direction;
            --n;
        }
    }

    /// Only the twelve moves that involve a square can change when it does.
    void reconsider_moves_through(int changed) {
        for (int direction = 0; direction < DIRECTIONS; ++direction)
            for (int before = 0; before <= 2; ++before)
                reconsider(changed - before * steps_[direction], direction);
    }

    /// Brings the counts up to date with the move's cost now, where that has changed.
    void reconsider(int from, int direction) {
        std::int8_t& listed = listed_[from * DIRECTIONS + direction];
        const std::int8_t cost = cost_of(from, steps_[direction]);
        if (cost == listed)
            return;
        if (listed != IMPOSSIBLE)
            by_cost_[listed].change(from, -1);
        if (cost != IMPOSSIBLE)
            by_cost_[cost].change(from, 1);
        listed = cost;
    }

    [[nodiscard]] std::int8_t cost_of(int from, int step) const {
        const std::optional<Cell> near = squares_[from + step];
        const std::optional<Cell> far = squares_[from + 2 * step];
        if (squares_[from] != Cell::peg || !far || near == Cell::peg || far == Cell::peg)
            return IMPOSSIBLE;
        return (near == Cell::obstacle) + (far == Cell::obstacle);
    }

    Size size_;
    Frame frame_;
    std::vector<std::optional<Cell>> squares_;  ///< Row by row, with the margin; nothing off the board.
    /// For each square and direction, the cost of that move as counted in `by_cost_`.
    std::vector<std::int8_t> listed_;
    std::array<SlotCounts, COSTS> by_cost_;  ///< How many possible moves of each cost start from each square.
    /// Up, left, right and down: the order in which moves from one square sort, by dy and then dx.
    std::array<int, DIRECTIONS> steps_;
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
