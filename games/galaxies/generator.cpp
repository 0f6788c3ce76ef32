#include "games/galaxies/solver.h"

#include <cmath>

namespace corvinta {
namespace {

using Dots = Galaxies::Dots;
using Grade = Galaxies::Solver::Grade;

/// Covers the board with symmetric regions. It visits every space, and there grows a neighbouring region
/// or starts a new one. A region is known by the index of its dot's space.
///
/// Every tile and space that it looks up is on the board, so it reads its tables without asking.
class Builder {
public:
    Builder(Size board, RandomState& rs)
        : rs_(rs), size_limit_(2 * truncate(std::sqrt(to_double(board.area())))), board_(board),
          spaces_(Galaxies::spaces_of(board)), owner_(board.area()), sites_(spaces_.area()) {
        const Rect spaces = spaces_.bounds();
        order_ = points_of(spaces);
        places_ = order_;
        const Rect inner = Galaxies::inner_spaces(board_);
        for (const Point space : spaces)
            on_border_.push_back(inner.contains(space) ? 0 : 1);
    }

    Dots lay_out() {
        std::ranges::fill(owner_, NO_REGION);
        std::ranges::fill(sites_, Site{});
        is_covered_ = on_border_;
        shuffle(order_, rs_);

        for (int i = 0; i < isize(order_); ++i) {
            const Point space = order_[i];
            if (is_covered_[spaces_.index(space)] != 0)
                continue;
            // Edges are twice as many as tiles or corners, so they get a dot only every other time.
            const bool is_edge = Galaxies::is_edge(space);
            const bool grown =
                (is_edge || Galaxies::is_tile(space)) && grow_over(Galaxies::tiles_touching(space));
            if (!grown && (!is_edge || i % 2 == 0))
                start_region(space);
        }

        Dots dots;
        for (int i = 0; i < isize(sites_); ++i)
            if (sites_[i].has_dot)
                dots.push_back({spaces_.point(i)});
        return dots;
    }

private:
    struct Site {
        bool has_dot = false;
        int nassoc = 0;  ///< The tiles of the dot's region.
        Rect box;        ///< Holds every tile of the region. Tiles leave a region only all together.
    };

    /// The region of a free tile.
    static constexpr int NO_REGION = -1;

    [[nodiscard]] int& owner(Point tile) { return owner_[board_.index(tile)]; }
    [[nodiscard]] int owner(Point tile) const { return owner_[board_.index(tile)]; }
    [[nodiscard]] Site& site(Point space) { return sites_[spaces_.index(space)]; }

    /// Whether a tile's opposite about `centre` is on the board, and is free or `region`'s.
    [[nodiscard]] bool can_mirror(Point tile, Point centre, int region) const {
        const Point opposite = Galaxies::tile_opposite(tile, centre);
        return board_.contains(opposite) && (owner(opposite) == NO_REGION || owner(opposite) == region);
    }

    [[nodiscard]] bool can_mirror_all(Rect tiles, Point centre, int region) const {
        return std::ranges::all_of(tiles, [&](Point tile) { return can_mirror(tile, centre, region); });
    }

    void add_assoc(Point tile, int dot) {
        if (const int before = std::exchange(owner(tile), dot); before != NO_REGION)
            --sites_[before].nassoc;
        else
            cover_around(tile);
        Site& joined = sites_[dot];
        ++joined.nassoc;
        const Rect square = Rect::square(tile, 1);
        joined.box = joined.box.w == 0 ? square : Rect::hull(joined.box, square);
    }

    /// Marks the spaces that the tile touches.
    void cover_around(Point tile) {
        const Point space = Galaxies::space_of(tile);
        for (int y = space.y - 1; y <= space.y + 1; ++y)
            for (int x = space.x - 1; x <= space.x + 1; ++x)
                is_covered_[spaces_.index({x, y})] = 1;
    }

    void add_pair(Point tile, int dot) {
        add_assoc(tile, dot);
        add_assoc(Galaxies::tile_opposite(tile, places_[dot]), dot);
    }

    void start_region(Point space) {
        const Rect tiles = Galaxies::tiles_touching(space);
        const Rect outline{2 * tiles.x, 2 * tiles.y, 2 * tiles.w + 1, 2 * tiles.h + 1};
        if (!std::ranges::all_of(outline, [&](Point p) { return p == space || !site(p).has_dot; }))
            return;
        const int dot = spaces_.index(space);
        sites_[dot].has_dot = true;
        for (const Point tile : tiles)
            add_assoc(tile, dot);
    }

    /// Offers some free tiles to the regions beside them, in random order.
    bool grow_over(Rect tiles) {
        beside_.clear();
        const auto offer = [this](Point tile) {
            if (board_.contains(tile))
                beside_.push_back(tile);
        };
        for (int x = tiles.x; x <= tiles.right(); ++x) {
            offer({x, tiles.y - 1});
            offer({x, tiles.bottom() + 1});
        }
        for (int y = tiles.y; y <= tiles.bottom(); ++y) {
            offer({tiles.x - 1, y});
            offer({tiles.right() + 1, y});
        }
        shuffle(beside_, rs_);

        return std::ranges::any_of(beside_, [&](Point tile) {
            const int dot = owner(tile);
            return dot != NO_REGION && sites_[dot].nassoc < size_limit_ &&
                   (grow_in_place(dot, tiles) || grow_by_moving(dot, tiles));
        });
    }

    bool grow_in_place(int dot, Rect tiles) {
        if (!can_mirror_all(tiles, places_[dot], NO_REGION))
            return false;
        for (const Point tile : tiles)
            add_pair(tile, dot);
        return true;
    }

    /// The centre of gravity of a region with some more tiles, if that is a space.
    [[nodiscard]] std::optional<Point> new_centre(int dot, Rect tiles) const {
        Point sum = places_[dot] * sites_[dot].nassoc;
        for (const Point tile : tiles)
            sum += Galaxies::space_of(tile);
        const int count = sites_[dot].nassoc + tiles.w * tiles.h;
        return sum.x % count == 0 && sum.y % count == 0 ? std::optional(sum / count) : std::nullopt;
    }

    bool grow_by_moving(int dot, Rect tiles) {
        const std::optional<Point> centre = new_centre(dot, tiles);
        if (!centre || !can_mirror_all(tiles, *centre, dot))
            return false;
        for (const Point tile : sites_[dot].box)
            if (owner(tile) == dot && !can_mirror(tile, *centre, dot))
                return false;

        for (const Point tile : tiles)
            add_assoc(tile, dot);
        const int moved = spaces_.index(*centre);
        sites_[dot].has_dot = false;
        sites_[moved].has_dot = true;
        // Every tile of the region moves, so the box as it is now holds them all.
        const Rect region = sites_[dot].box;
        for (const Point tile : region)
            if (owner(tile) == dot)
                add_pair(tile, moved);
        if (moved != dot)
            sites_[dot].box = {};
        return true;
    }

    RandomState& rs_;
    int size_limit_;  ///< A region of this many tiles grows no further.
    Size board_, spaces_;
    std::vector<int> owner_;                ///< By tile.
    std::vector<Site> sites_;               ///< By space index.
    std::vector<Point> places_;             ///< By space index.
    std::vector<std::uint8_t> on_border_;   ///< By space index.
    std::vector<std::uint8_t> is_covered_;  ///< By space index: on the border, or touched by a taken tile.
    std::vector<Point> order_;              ///< Each layout shuffles the order of the one before.
    std::vector<Point> beside_;
};

std::string write_dots(Size board, const Dots& dots) {
    const Rect inner = Galaxies::inner_spaces(board);
    std::string desc;
    int next = 0;
    for (const Galaxies::Dot& dot : dots) {
        const int place = Size{inner.w, inner.h}.index(dot.at - inner.corner());
        const int skip = place - std::exchange(next, place + 1);
        desc.append(skip / Galaxies::LONG_SKIP, 'z');
        desc += nth_char('a', skip % Galaxies::LONG_SKIP);
    }
    return desc;
}

}  // namespace

Generated Galaxies::new_game_desc(const Params& params, RandomState& rs) {
    constexpr int TRIES_BEFORE_EASIER = 50;
    const Size board{params.w, params.h};
    const Grade wanted = params.diff == Difficulty::normal ? Grade::normal : Grade::unreasonable;
    const Sketch blank(board);

    // Only the dots are kept of a layout: the solver is what proves that they make a puzzle.
    Builder builder(board, rs);
    for (int tries = 1;; tries = std::min(tries + 1, TRIES_BEFORE_EASIER)) {
        const Dots dots = builder.lay_out();
        const Grade grade = Solver(dots, blank).solver_state(params.diff);
        if (grade == wanted || (grade == Grade::normal && tries == TRIES_BEFORE_EASIER))
            return {write_dots(board, dots)};
    }
}

}  // namespace corvinta
