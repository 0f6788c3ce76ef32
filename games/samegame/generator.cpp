#include "games/samegame/samegame.h"

#include "games/common/numbered.h"

#include <bit>
#include <bitset>

namespace corvinta {
namespace {

using Params = Samegame::Params;
constexpr int EMPTY = Samegame::EMPTY;

/// With three colours, the share of attempts that fill a board dwindles to nothing as the board grows.
/// Small boards are cheaper and get more attempts.
constexpr int attempts_for(Size size) {
    constexpr int PLACES_TO_FILL = 1 << 26;
    return PLACES_TO_FILL / size.area();
}

/// Every colour at least twice, and otherwise at random.
Grid<int> any_board(const Params& params, RandomState& rs) {
    Grid<int> tiles({params.w, params.h}, EMPTY);
    for (int placed = 0; placed < 2 * params.ncols;) {
        int& tile = tiles[random_upto(rs, tiles.area())];
        if (tile == EMPTY)
            tile = 1 + placed++ / 2;
    }
    for (int& tile : tiles)
        if (tile == EMPTY)
            tile = 1 + random_upto(rs, params.ncols);
    return tiles;
}

/// Plays the game backwards: it pushes in pairs of tiles whose removal would undo just that.
class SolubleBuilder {
public:
    SolubleBuilder(const Params& params, RandomState& rs)
        : ncols_(params.ncols), bottom_(params.h - 1), tiles_({params.w, params.h}), rs_(rs) {}

    /// One attempt, which may come to a dead end before the board is full.
    const Grid<int>& build() {
        lay_last_region();
        while (insert_pair()) {
        }
        return tiles_;
    }

private:
    /// Three tiles on a board of odd area, so that pairs can fill the rest.
    void lay_last_region() {
        tiles_.fill(EMPTY);
        const int colour = 1 + random_upto(rs_, ncols_);
        const int count = 2 + tiles_.area() % 2;
        const Point step = count <= tiles_.w() ? STEP_RIGHT : STEP_UP;
        for (int i = 0; i < count; ++i)
            tiles_[Point{0, bottom_} + step * i] = colour;
    }

    /// A point below the bottom row stands for a new column there.
    void list_insertion_points() {
        points_.clear();
        const auto floor = tiles_.row(bottom_);
        const int used = isize(std::span(floor.begin(), std::ranges::find(floor, EMPTY)));
        if (used < tiles_.w())
            for (int x = 0; x <= used; ++x)
                points_.push_back({x, bottom_ + 1});
        for (int x = 0; x < used; ++x)
            for (int y = bottom_; tiles_[{x, 0}] == EMPTY && tiles_.value_or({x, y + 1}, ncols_) != EMPTY;
                 --y)
                points_.push_back({x, y});
    }

    bool insert_pair() {
        list_insertion_points();
        while (!points_.empty()) {
            const Point at = std::exchange(points_[random_upto(rs_, isize(points_))], points_.back());
            points_.pop_back();
            trial_ = tiles_;
            if (try_pair(at.y > bottom_ ? open_column(at.x) : at)) {
                std::swap(tiles_, trial_);
                return true;
            }
        }
        return false;
    }

    bool try_pair(Point at) {
        push_up(at);
        const std::optional<int> colour = choose_colour(at);
        const std::optional<int> column = colour ? choose_partner_column(at, *colour) : std::nullopt;
        if (!column)
            return false;
        trial_[at] = *colour;
        push_up({*column, at.y});
        trial_[{*column, at.y}] = *colour;
        return pairs_can_fill_the_rest();
    }

    /// Gives the bottom place of the new column.
    Point open_column(int x) {
        for (int y = 0; y <= bottom_; ++y) {
            const auto row = trial_.row(y).subspan(x);
            std::shift_right(row.begin(), row.end(), 1);
            row.front() = EMPTY;
        }
        return {x, bottom_};
    }

    void push_up(Point from) {
        for (int y = 0; y < from.y; ++y)
            trial_[{from.x, y}] = trial_[{from.x, y + 1}];
    }

    /// One that no neighbour has.
    std::optional<int> choose_colour(Point at) {
        std::bitset<Samegame::MAX_COLOURS + 1> taken;
        for (const Point step : ORTHOGONAL_STEPS)
            taken.set(trial_.value_or(at + step, EMPTY));
        taken.reset(EMPTY);

        const int available = ncols_ - std::popcount(taken.to_ulong());
        if (available == 0)
            return std::nullopt;
        int colour = 1 + random_upto(rs_, available);
        for (int other = 1; other <= colour; ++other)
            if (taken[other])
                ++colour;
        return colour;
    }

    /// The second tile goes beside the first or on top of it, where it touches no other of its colour.
    std::optional<int> choose_partner_column(Point at, int colour) {
        const auto differs = [&](Point offset) { return trial_.value_or(at + offset, EMPTY) != colour; };
        const auto has_room = [&](int x) { return trial_.contains({x, 0}) && trial_[{x, 0}] == EMPTY; };

        std::array<int, 4> columns{};
        int count = 0;
        for (const int dx : {-1, +1}) {
            const bool supported = at.y == bottom_ || trial_.value_or(at + Point{dx, 1}, EMPTY) != EMPTY;
            if (has_room(at.x + dx) && supported && differs({dx, 1}) && differs({2 * dx, 0}))
                columns[count++] = at.x + dx;
        }
        // Twice, to be as likely as the two sides together.
        if (at.y > 0 && has_room(at.x) && differs({-1, -1}) && differs({1, -1}))
            for (int i = 0; i < 2; ++i)
                columns[count++] = at.x;
        return count > 0 ? std::optional(columns[random_upto(rs_, count)]) : std::nullopt;
    }

    /// Full columns divide the room into pockets. Each odd pocket needs a new column of odd height.
    [[nodiscard]] bool pairs_can_fill_the_rest() const {
        int spare_columns = 0;
        int odd_pockets = 0;
        int pocket = 0;
        for (int x = 0; x < trial_.w(); ++x) {
            int room = 0;
            while (room <= bottom_ && trial_[{x, room}] == EMPTY)
                ++room;
            if (room == trial_.h())
                spare_columns += room % 2;
            else if (room == 0)
                odd_pockets += std::exchange(pocket, 0) % 2;
            else
                pocket += room;
        }
        return spare_columns >= odd_pockets + pocket % 2;
    }

    int ncols_;
    int bottom_;
    Grid<int> tiles_;
    Grid<int> trial_;  ///< The board with the pair that is being tried.
    std::vector<Point> points_;
    RandomState& rs_;
};

}  // namespace

Grid<int> Samegame::soluble_board(const Params& params, int attempts, RandomState& rs) {
    SolubleBuilder builder(params, rs);
    Grid<int> fullest = builder.build();
    for (int attempt = 1; attempt < attempts && fullest.count(EMPTY) > 0; ++attempt)
        if (const Grid<int>& tiles = builder.build(); tiles.count(EMPTY) < fullest.count(EMPTY))
            fullest = tiles;
    return fullest;
}

Generated Samegame::new_game_desc(const Params& params, RandomState& rs) {
    const int attempts = attempts_for({params.w, params.h});
    return {encode_tiles(params.soluble ? soluble_board(params, attempts, rs) : any_board(params, rs))};
}

}  // namespace corvinta
