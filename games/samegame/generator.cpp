#include "games/samegame/samegame.h"

#include "games/common/numbered.h"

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
///
/// Every move leaves the tiles settled: each column a stack on the bottom row, and the columns that hold any
/// side by side from the left. So the board is kept as its stacks, bottom first, with their heights. A pair
/// is tried on the board itself and taken out again if it fails, which moves only the tiles above it.
class SolubleBuilder {
public:
    SolubleBuilder(const Params& params, RandomState& rs)
        : ncols_(params.ncols),
          bottom_(params.h - 1),
          board_({params.w, params.h}),
          stacks_(board_.area()),
          heights_(params.w),
          points_(board_.area() + params.w),
          rs_(rs) {}

    /// One attempt, which may come to a dead end before the board is full.
    const Grid<int>& build() {
        lay_last_region();
        while (insert_pair()) {
        }
        for (int x = 0; x < board_.w(); ++x)
            for (int y = 0; y <= bottom_; ++y)
                board_[{x, y}] = tile({x, y});
        return board_;
    }

private:
    /// Three tiles on a board of odd area, so that pairs can fill the rest.
    void lay_last_region() {
        std::ranges::fill(stacks_, EMPTY);
        std::ranges::fill(heights_, 0);
        const int colour = 1 + random_upto(rs_, ncols_);
        const int count = 2 + board_.area() % 2;
        if (count <= board_.w()) {
            std::fill_n(heights_.begin(), count, 1);
            for (int x = 0; x < count; ++x)
                column(x).front() = colour;
        } else {
            heights_.front() = count;
            std::ranges::fill(column(0).first(count), colour);
        }
    }

    /// Column `x`, from the bottom up.
    std::span<int> column(int x) { return std::span(stacks_).subspan(x * board_.h(), board_.h()); }

    /// The tile at `p`, or EMPTY off the board.
    [[nodiscard]] int tile(Point p) const {
        return board_.contains(p) ? stacks_[p.x * board_.h() + bottom_ - p.y] : EMPTY;
    }

    /// A point below the bottom row stands for a new column there.
    void list_insertion_points() {
        listed_ = 0;
        const int used = isize(std::span(heights_.begin(), std::ranges::find(heights_, 0)));
        if (used < board_.w())
            for (int x = 0; x <= used; ++x)
                points_[listed_++] = {x, bottom_ + 1};
        // Under each tile of a column with room, and on top of it.
        for (int x = 0; x < used; ++x)
            if (heights_[x] <= bottom_)
                for (int y = bottom_; y >= bottom_ - heights_[x]; --y)
                    points_[listed_++] = {x, y};
    }

    bool insert_pair() {
        list_insertion_points();
        while (listed_ > 0) {
            const Point at = std::exchange(points_[random_upto(rs_, listed_)], points_[listed_ - 1]);
            --listed_;
            if (try_pair(at))
                return true;
        }
        return false;
    }

    /// Leaves the pair in place if it is taken, and the board as it was if not.
    bool try_pair(Point at) {
        const bool new_column = at.y > bottom_;
        if (new_column) {
            open_column(at.x);
            at.y = bottom_;
        }
        open_place(at);
        if (const std::optional<int> colour = choose_colour(at)) {
            if (const std::optional<int> x = choose_partner_column(at, *colour)) {
                const Point partner{*x, at.y};
                set_tile(at, *colour);
                open_place(partner);
                set_tile(partner, *colour);
                if (pairs_can_fill_the_rest())
                    return true;
                close_place(partner);
            }
        }
        close_place(at);
        if (new_column)
            close_column(at.x);
        return false;
    }

    void set_tile(Point p, int colour) { column(p.x)[bottom_ - p.y] = colour; }

    /// An empty column at `x`; the last column, which is empty, drops off.
    void open_column(int x) {
        std::shift_right(stacks_.begin() + x * board_.h(), stacks_.end(), board_.h());
        std::ranges::fill(column(x), EMPTY);
        std::shift_right(heights_.begin() + x, heights_.end(), 1);
        heights_[x] = 0;
    }

    /// Undoes `open_column`.
    void close_column(int x) {
        std::shift_left(stacks_.begin() + x * board_.h(), stacks_.end(), board_.h());
        std::ranges::fill(column(board_.w() - 1), EMPTY);
        std::shift_left(heights_.begin() + x, heights_.end(), 1);
        heights_.back() = 0;
    }

    /// Pushes the tiles from `at` upwards up by one, into the column's room.
    void open_place(Point at) {
        const auto moved = column(at.x).first(heights_[at.x] + 1).subspan(bottom_ - at.y);
        std::shift_right(moved.begin(), moved.end(), 1);
        moved.front() = EMPTY;
        ++heights_[at.x];
    }

    /// Undoes `open_place`.
    void close_place(Point at) {
        const auto moved = column(at.x).first(heights_[at.x]).subspan(bottom_ - at.y);
        std::shift_left(moved.begin(), moved.end(), 1);
        moved.back() = EMPTY;
        --heights_[at.x];
    }

    /// One that no neighbour has.
    std::optional<int> choose_colour(Point at) {
        std::bitset<Samegame::MAX_COLOURS + 1> taken;
        int excluded = 0;
        for (const Point step : ORTHOGONAL_STEPS)
            if (const int colour = tile(at + step); colour != EMPTY && !taken[colour]) {
                taken.set(colour);
                ++excluded;
            }

        const int available = ncols_ - excluded;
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
        const auto differs = [&](Point offset) { return tile(at + offset) != colour; };
        const auto has_room = [&](int x) { return x >= 0 && x < board_.w() && heights_[x] <= bottom_; };

        std::array<int, 4> columns{};
        int count = 0;
        for (const int dx : {-1, +1}) {
            const bool supported = at.y == bottom_ || tile(at + Point{dx, 1}) != EMPTY;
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
        for (const int height : heights_) {
            const int room = board_.h() - height;
            if (room == board_.h())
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
    Grid<int> board_;           ///< The last attempt's board, row by row.
    std::vector<int> stacks_;   ///< The columns one after another, each from the bottom up.
    std::vector<int> heights_;  ///< The number of tiles in each column.
    std::vector<Point> points_;
    int listed_ = 0;  ///< The points at the front of `points_` that are still to be tried.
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
