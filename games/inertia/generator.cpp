// Walls, stops and mines are dealt at random. Gems go where the ball can pass and still return to the start,
// so that no order of collecting them is forced.
#include "games/inertia/inertia.h"

#include <algorithm>

namespace corvinta {
namespace {

using Board = Inertia::Board;
using Square = Inertia::Square;

/// Walls, stops, mines and gems each take one square in so many.
constexpr int SQUARES_PER_ITEM = 5;

/// No square should be further than this from where a gem may lie. The limit is relaxed by one after every
/// so many boards that only fail for it.
constexpr int FIRST_SPREAD_LIMIT = 2;
constexpr int REJECTIONS_PER_LIMIT = 50;

/// Long narrow boards are nearly always cut in two. Small boards are cheaper and get more attempts.
constexpr int attempts_for(Size size) {
    constexpr int MIN_ATTEMPTS = 1000;
    constexpr int SQUARES_TO_DEAL = 1 << 25;
    return MIN_ATTEMPTS + SQUARES_TO_DEAL / size.area();
}

/// The ball on a square, heading one way.
struct Motion {
    Point at;
    int direction;
};

enum class Time { forwards, backwards };

/// The motions that the start leads to, or those that lead to the start.
class Reach {
public:
    Reach(const Board& grid, Point start, Time time) : grid_(grid), headings_(grid.extent()) {
        add_every_heading(start);
        while (!pending_.empty()) {
            const Motion motion = pending_.back();
            pending_.pop_back();
            if (time == Time::forwards)
                add_successors(motion);
            else
                add_predecessors(motion);
        }
    }

    /// One bit for each direction.
    [[nodiscard]] int headings(Point at) const { return headings_[at]; }

private:
    void add_successors(Motion motion) {
        add({motion.at + Inertia::STEPS[motion.direction], motion.direction});
        if (comes_to_rest(motion))
            add_every_heading(motion.at);
    }

    void add_predecessors(Motion motion) {
        add({motion.at - Inertia::STEPS[motion.direction], motion.direction});
        for (int direction = 0; direction < Inertia::DIRECTIONS; ++direction)
            if (!has({motion.at, direction}) && comes_to_rest({motion.at, direction}))
                add({motion.at, direction});
    }

    [[nodiscard]] bool comes_to_rest(Motion motion) const {
        const Square square = grid_[motion.at];
        return square == Square::stop || square == Square::start ||
               Inertia::is_blocked(grid_, motion.at, motion.direction);
    }

    [[nodiscard]] bool has(Motion motion) const {
        return (headings_[motion.at] >> motion.direction & 1) != 0;
    }

    void add_every_heading(Point at) {
        for (int direction = 0; direction < Inertia::DIRECTIONS; ++direction)
            add({at, direction});
    }

    void add(Motion motion) {
        const Square square = grid_.value_or(motion.at, Square::wall);
        if (square == Square::wall || square == Square::mine || has(motion))
            return;
        headings_[motion.at] |= 1 << motion.direction;
        pending_.push_back(motion);
    }

    const Board& grid_;
    Grid<int> headings_;
    std::vector<Motion> pending_;
};

/// A board without its gems, and the squares that could hold one, row by row.
struct Deal {
    Board grid;
    std::vector<Point> candidates;
};

Deal deal_board(Size size, RandomState& rs) {
    Board grid(size, Square::blank);
    Square* next = grid.begin();
    for (const Square square : {Square::wall, Square::stop, Square::mine})
        next = std::fill_n(next, size.area() / SQUARES_PER_ITEM, square);
    *next = Square::start;
    shuffle(grid, rs);

    const Point start = grid.point(isize(std::span(grid.begin(), std::ranges::find(grid, Square::start))));
    const Reach outward(grid, start, Time::forwards);
    const Reach homeward(grid, start, Time::backwards);
    std::vector<Point> candidates;
    for (const Point p : grid.points())
        if (grid[p] == Square::blank && (outward.headings(p) & homeward.headings(p)) != 0)
            candidates.push_back(p);
    return {std::move(grid), std::move(candidates)};
}

/// The most king's moves from any square to the nearest candidate.
int spread(const Deal& deal) {
    constexpr int UNREACHED = -1;
    Grid<int> distance(deal.grid.extent(), UNREACHED);
    std::vector<Point> queue = deal.candidates;
    for (const Point p : queue)
        distance[p] = 0;
    for (int head = 0; head < isize(queue); ++head) {
        const Point p = queue[head];
        for (const Point step : Inertia::STEPS) {
            if (distance.value_or(p + step, 0) == UNREACHED) {
                distance[p + step] = distance[p] + 1;
                queue.push_back(p + step);
            }
        }
    }
    return distance[queue.back()];
}

/// A deal with well spread room for all the gems or, when the attempts run out, the roomiest that came up.
Deal choose_deal(Size size, int gems, RandomState& rs) {
    Deal roomiest;
    int rejections = 0;
    for (int attempt = 0; attempt < attempts_for(size) || roomiest.candidates.empty(); ++attempt) {
        Deal deal = deal_board(size, rs);
        if (isize(deal.candidates) >= gems) {
            if (spread(deal) <= FIRST_SPREAD_LIMIT + rejections / REJECTIONS_PER_LIMIT)
                return deal;
            ++rejections;
        }
        if (deal.candidates.size() > roomiest.candidates.size())
            roomiest = std::move(deal);
    }
    return roomiest;
}

}  // namespace

Generated Inertia::new_game_desc(const Params& params, RandomState& rs) {
    const Size size{params.w, params.h};
    const int gems = size.area() / SQUARES_PER_ITEM;
    auto [grid, candidates] = choose_deal(size, gems, rs);

    shuffle(candidates, rs);
    for (int i = 0; i < std::min(gems, isize(candidates)); ++i)
        grid[candidates[i]] = Square::gem;

    std::string desc;
    for (const Square square : grid)
        desc += SQUARE_LETTERS[to_index(square)];
    return {desc};
}

}  // namespace corvinta
