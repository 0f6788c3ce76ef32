// A smaller board is tiled with random rectangles and stretched to size. The solver then narrows down where
// each number may stand, until the numbers allow only that tiling.
#include "games/common/area.h"
#include "games/common/runs.h"
#include "games/rect/solver.h"

namespace corvinta {
namespace {

/// The rectangle that covers each square.
using Tiles = Grid<Rect>;
constexpr Rect FREE{};

/// A label for each square, which it shares with the rest of its rectangle and with no other square.
using Labels = Grid<int>;

void place_rect(Tiles& tiles, Rect area) {
    for (const Point p : area)
        tiles[p] = area;
}

/// The rectangles of two or more free squares through one free square.
class Fits {
public:
    Fits(const Tiles& tiles, Point through);

    [[nodiscard]] std::optional<Rect> pick(RandomState& rs) const;

private:
    /// The free rows around the square's own, in one column and in all from there to the square's.
    struct Limits {
        int top, bottom;
    };

    [[nodiscard]] int largest_block() const;
    void for_each_column(const auto& visit) const;

    Size board_;
    Point through_;
    int left_, right_;  ///< The columns that have limits.
    std::vector<Limits> limits_;
    int max_area_;
};

Fits::Fits(const Tiles& tiles, Point through)
    : board_(tiles.extent()), through_(through), left_(through.x), right_(through.x), limits_(board_.w) {
    const auto is_free = [&](Point p) { return tiles.contains(p) && tiles[p] == FREE; };
    for (const Point step : {STEP_LEFT, STEP_RIGHT}) {
        Limits nearer{0, board_.h - 1};
        for (Point p = through; is_free(p); p += step) {
            Limits limits{p.y, p.y};
            while (limits.top > nearer.top && is_free({p.x, limits.top - 1}))
                --limits.top;
            while (limits.bottom < nearer.bottom && is_free({p.x, limits.bottom + 1}))
                ++limits.bottom;
            limits_[p.x] = nearer = limits;
            left_ = std::min(left_, p.x);
            right_ = std::max(right_, p.x);
        }
    }
    max_area_ = std::min(std::max(board_.area() / 6, 2), largest_block());
}

/// The most squares in a rectangle that has the whole of some column's limits as its outer side.
int Fits::largest_block() const {
    int largest = 0;
    for (int x = left_; x <= right_; ++x) {
        const Limits side = limits_[x];
        const auto has_room = [&](int i) {
            return i >= left_ && i <= right_ && limits_[i].top <= side.top &&
                   limits_[i].bottom >= side.bottom;
        };
        const int inwards = x <= through_.x ? 1 : -1;
        int width = 0;
        while (has_room(x + width * inwards))
            ++width;
        largest = std::max(largest, width * (side.bottom - side.top + 1));
    }
    return largest;
}

/// Visits each shape in each column: its highest position, and how many it has from there down.
void Fits::for_each_column(const auto& visit) const {
    // No rectangle crosses a whole board of four or more squares.
    const auto longest = [](int side) { return side >= 4 ? side - 1 : side; };
    for (int w = 1; w <= std::min(longest(board_.w), right_ - left_ + 1); ++w) {
        const int last_x = std::min(through_.x, right_ - w + 1);
        for (int h = w == 1 ? 2 : 1; h <= longest(board_.h) && w * h <= max_area_; ++h) {
            for (int x = std::max(left_, through_.x - w + 1); x <= last_x; ++x) {
                const Limits a = limits_[x];
                const Limits b = limits_[x + w - 1];
                const int highest = std::max({through_.y - h + 1, a.top, b.top});
                const int lowest = std::min(through_.y, std::min(a.bottom, b.bottom) - h + 1);
                if (highest <= lowest)
                    visit(Rect{x, highest, w, h}, lowest - highest + 1);
            }
        }
    }
}

std::optional<Rect> Fits::pick(RandomState& rs) const {
    int total = 0;
    for_each_column([&](Rect /*highest*/, int count) { total += count; });
    if (total == 0)
        return std::nullopt;

    std::optional<Rect> picked;
    int index = random_upto(rs, total);
    for_each_column([&](Rect highest, int count) {
        if (index >= 0 && index < count)
            picked = Rect{highest.x, highest.y + index, highest.w, highest.h};
        index -= count;
    });
    return picked;
}

/// A square through which nothing fits is left as a rectangle of its own.
Tiles random_tiles(Size size, RandomState& rs) {
    Tiles tiles(size, FREE);
    std::vector<Point> free = points_of(size.bounds());
    while (!free.empty()) {
        const Point square = free[random_upto(rs, isize(free))];
        place_rect(tiles, Fits(tiles, square).pick(rs).value_or(Rect::square(square, 1)));
        std::erase_if(free, [&](Point p) { return tiles[p] != FREE; });
    }
    return tiles;
}

/// What becomes of a rectangle when a single square beside it takes the row or column that they share.
struct Split {
    Rect rest, strip;
};

Rect transposed(Rect area) {
    return {area.y, area.x, area.h, area.w};
}

/// Nothing if the rest would fall in two, or be a single square itself.
std::optional<Split> take_row(Rect donor, Rect single) {
    if (donor.h > 1 && (donor.area() <= 2 || (single.y != donor.y && single.y != donor.bottom())))
        return std::nullopt;
    return Split{.rest = {donor.x, single.y == donor.y ? donor.y + 1 : donor.y, donor.w, donor.h - 1},
                 .strip = {std::min(donor.x, single.x), single.y, donor.w + 1, 1}};
}

std::optional<Split> take_column(Rect donor, Rect single) {
    const std::optional<Split> split = take_row(transposed(donor), transposed(single));
    return split ? std::optional(Split{transposed(split->rest), transposed(split->strip)}) : std::nullopt;
}

void absorb_single(Tiles& tiles, Point square, RandomState& rs) {
    std::vector<Split> splits;
    for (const Point step : {STEP_RIGHT, STEP_UP, STEP_LEFT, STEP_DOWN}) {
        if (!tiles.contains(square + step))
            continue;
        const auto take = step.y == 0 ? take_row : take_column;
        if (const std::optional<Split> split = take(tiles[square + step], tiles[square]))
            splits.push_back(*split);
    }

    // Only a wheel of four dominoes has nothing to spare.
    if (splits.empty())
        return place_rect(tiles, Rect::around(square, 1));
    const Split split = splits[random_upto(rs, isize(splits))];
    place_rect(tiles, split.rest);
    place_rect(tiles, split.strip);
}

Labels base_layout(Size size, RandomState& rs) {
    Tiles tiles = random_tiles(size, rs);
    for (int x = 0; x < size.w; ++x)
        for (int y = 0; y < size.h; ++y)
            if (tiles[{x, y}].area() == 1)
                absorb_single(tiles, {x, y}, rs);

    Labels labels(size);
    std::ranges::transform(tiles, labels.begin(), [&](Rect area) { return size.index(area.corner()); });
    return labels;
}

Labels transposed(const Labels& labels) {
    Labels turned({labels.h(), labels.w()});
    for (const Point p : labels.points())
        turned[{p.y, p.x}] = labels[p];
    return turned;
}

/// Inserts rows at random. Each stretch of edge that they cross comes to lie anywhere among them.
Labels stretched(const Labels& base, int height, RandomState& rs) {
    std::vector<int> extra(base.h() - 1);
    for (int i = base.h(); i < height; ++i)
        ++extra[random_upto(rs, isize(extra))];

    Labels labels({base.w(), height});
    std::ranges::copy(base.row(0), labels.row(0).begin());
    for (int gap = 0, y = 1; gap < isize(extra); y += extra[gap++] + 1) {
        const std::span<const int> upper = base.row(gap);
        const std::span<const int> lower = base.row(gap + 1);
        int switch_row = 0;
        for (int x = 0; x < base.w(); ++x) {
            const bool both_new = x == 0 || (upper[x] != upper[x - 1] && lower[x] != lower[x - 1]);
            if (upper[x] != lower[x] && both_new)
                switch_row = random_upto(rs, extra[gap] + 1);
            for (int row = 0; row <= extra[gap]; ++row)
                labels[{x, y + row}] = row < switch_row ? upper[x] : lower[x];
        }
    }
    return labels;
}

/// In the order of their top-left squares.
std::vector<Rect> rectangles_of(const Labels& labels) {
    std::vector<Rect> areas;
    for (const Point first : labels.points()) {
        const auto belongs = [&](Point p) { return labels.contains(p) && labels[p] == labels[first]; };
        if (belongs(first + STEP_LEFT) || belongs(first + STEP_UP))
            continue;
        Point last = first;
        for (const Point step : {STEP_RIGHT, STEP_DOWN})
            while (belongs(last + step))
                last += step;
        areas.push_back(spanning(first, last));
    }
    return areas;
}

std::vector<Rect> random_layout(const Rectangles::Params& params, RandomState& rs) {
    const auto shrunk = [&](int side) {
        return std::max(truncate(to_float(side) / (1 + params.expandfactor)), std::min(side, 2));
    };
    Labels labels = base_layout({shrunk(params.w), shrunk(params.h)}, rs);
    labels = transposed(stretched(labels, params.h, rs));
    labels = transposed(stretched(labels, params.w, rs));
    return rectangles_of(labels);
}

/// Whether candidates could be left that give one solution wherever each number stands.
bool narrow_to_one_solution(Size board, std::vector<Rectangles::Solver::Number>& numbers, RandomState& rs) {
    Rectangles::Solver solver(board, numbers);
    if (!solver.solve_by_narrowing(rs))
        return false;
    for (int i = 0; i < isize(numbers); ++i)
        numbers[i].candidates = solver.candidates(i);
    return true;
}

std::string description(Size board, const std::vector<Rectangles::Solver::Number>& numbers, RandomState& rs) {
    Grid<int> grid(board, Rectangles::BLANK);
    for (const auto& [area, candidates] : numbers)
        grid[candidates[random_upto(rs, isize(candidates))]] = area;

    RunWriter out;
    for (const int number : grid) {
        if (number == Rectangles::BLANK)
            out.blank();
        else
            out.number(number);
    }
    return out.finish();
}

}  // namespace

Generated Rectangles::new_game_desc(const Params& params, RandomState& rs) {
    const Size board{params.w, params.h};
    for (;;) {
        const std::vector<Rect> layout = random_layout(params, rs);
        std::vector<Solver::Number> numbers;
        for (const Rect area : layout)
            numbers.push_back({area.area(), points_of(area)});
        if (!params.unique || narrow_to_one_solution(board, numbers, rs))
            return {description(board, numbers, rs), solve_move(board, layout)};
    }
}

}  // namespace corvinta
