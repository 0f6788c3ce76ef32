#include "games/samegame/samegame.h"

#include "games/common/numbered.h"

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

/// The numbers below a count, drawn at random without repeats as from a list where each draw moves the last
/// number still listed into the place of the one drawn. The list is never written out, since a draw or two
/// is usually enough: a place holds its own number unless a draw has moved another into it.
class Draws {
public:
    explicit Draws(int most) : moved_(most) {}

    void start(int count) {
        ++round_;
        listed_ = count;
    }

    [[nodiscard]] bool empty() const { return listed_ == 0; }

    int draw(RandomState& rs) {
        const int place = random_upto(rs, listed_);
        const int drawn = at(place);
        --listed_;
        moved_[place] = {round_, at(listed_)};
        return drawn;
    }

private:
    struct Moved {
        int round = 0;  ///< The `start` that this belongs to.
        int number = 0;
    };

    [[nodiscard]] int at(int place) const {
        const Moved moved = moved_[place];
        return moved.round == round_ ? moved.number : place;
    }

    int listed_ = 0;
    int round_ = 0;
    std::vector<Moved> moved_;
};

/// Plays the game backwards: it pushes in pairs of tiles whose removal would undo just that.
///
/// Every move leaves the tiles settled: each column a stack on the bottom row, and the columns that hold any
/// side by side from the left. So the board is kept as its stacks, bottom first, with their heights, and
/// the insertion points are counted from the heights. A pair is judged from the places around it before a
/// tile moves; only the last test, of the pockets, puts it in, and takes it out again if it fails.
class SolubleBuilder {
public:
    SolubleBuilder(const Params& params, RandomState& rs)
        : ncols_(params.ncols), bottom_(params.h - 1), stride_(params.h + 2), size_{params.w, params.h},
          stacks_((params.w + 2 * MARGIN) * stride_), heights_(params.w), listed_in_(params.w),
          draws_(size_.area() + params.w), rs_(rs) {}

    /// One attempt, which may come to a dead end before the board is full. Gives the places left empty.
    int build() {
        lay_last_region();
        int laid = 2 + size_.area() % 2;
        while (insert_pair())
            laid += 2;
        return size_.area() - laid;
    }

    /// The last attempt's board.
    [[nodiscard]] Grid<int> board() const {
        Grid<int> tiles(size_);
        for (const Point p : tiles.points())
            tiles[p] = tile(p);
        return tiles;
    }

private:
    /// The empty columns beside the board, for the partner's look two columns away.
    static constexpr int MARGIN = 2;

    /// Three tiles on a board of odd area, so that pairs can fill the rest.
    void lay_last_region() {
        std::ranges::fill(stacks_, EMPTY);
        std::ranges::fill(heights_, 0);
        const int colour = 1 + random_upto(rs_, ncols_);
        const int count = 2 + size_.area() % 2;
        const Point step = count <= size_.w ? STEP_RIGHT : STEP_UP;
        for (int i = 0; i < count; ++i) {
            const Point p = Point{0, bottom_} + step * i;
            place(p) = colour;
            ++heights_[p.x];
        }
        used_ = step == STEP_RIGHT ? count : 1;
        std::ranges::fill(listed_in_, 0);
        places_listed_ = 0;
        for (int x = 0; x < used_; ++x)
            relist(x);
    }

    /// Each column from the bottom up, with an empty place below and above it, and MARGIN empty columns on
    /// either side, so that a look one place off the board, or two columns beside it, needs no check.
    [[nodiscard]] int index(Point p) const { return (p.x + MARGIN) * stride_ + bottom_ - p.y + 1; }
    int& place(Point p) { return stacks_[index(p)]; }
    std::span<int> column(int x) { return std::span(stacks_).subspan(index({x, bottom_}), size_.h); }
    [[nodiscard]] int tile(Point p) const { return stacks_[index(p)]; }

    bool insert_pair() {
        const int new_columns = used_ < size_.w ? used_ + 1 : 0;
        draws_.start(new_columns + places_listed_);
        while (!draws_.empty())
            if (try_pair(insertion_point(draws_.draw(rs_), new_columns)))
                return true;
        return false;
    }

    /// The insertion points in order: a new column at each place up to the first empty column, if there is
    /// one; then, from the left, the places that each column lists. A point below the bottom row stands for a
    /// new column.
    [[nodiscard]] Point insertion_point(int index, int new_columns) const {
        if (index < new_columns)
            return {index, bottom_ + 1};
        index -= new_columns;
        int x = 0;
        for (; index >= listed_in_[x]; ++x)
            index -= listed_in_[x];
        return {x, bottom_ - index};
    }

    /// A column with tiles and room lists the places under each of its tiles, from the bottom up, and the
    /// place on top of them. Called whenever its height changes.
    void relist(int x) {
        const int height = heights_[x];
        const int places = height > 0 && height <= bottom_ ? height + 1 : 0;
        places_listed_ += places - std::exchange(listed_in_[x], places);
    }

    /// Leaves the pair in place if it is taken, and the board as it was if not.
    bool try_pair(Point at) {
        const bool new_column = at.y > bottom_;
        at.y = std::min(at.y, bottom_);
        const Surroundings around = surroundings(at, new_column);
        const std::optional<int> colour = choose_colour(around);
        const std::optional<int> x = colour ? choose_partner_column(at, around, *colour) : std::nullopt;
        if (!x)
            return false;

        const Point partner{*x, at.y};
        const int used = used_;
        if (new_column)
            open_column(at.x);
        open_place(at);
        place(at) = *colour;
        open_place(partner);
        place(partner) = *colour;
        // Every board kept passes the test. A pair that takes no new column and fills none takes its two
        // places from one pocket, so that each pocket stays as odd or even as it was.
        const bool pockets_kept =
            used_ == used && heights_[at.x] <= bottom_ && heights_[partner.x] <= bottom_;
        if (pockets_kept || pairs_can_fill_the_rest())
            return true;
        close_place(partner);
        close_place(at);
        if (new_column)
            close_column(at.x);
        return false;
    }

    /// What a tile put in at `at` would have around it once the tiles above it have moved up, or a new
    /// column has opened for it.
    struct Surroundings {
        int left, right, above, below;
        int above_left, above_right, below_left, below_right;
        int two_left, two_right;                 ///< Beside the left and the right neighbour.
        bool room_left, room_right, room_above;  ///< Whether those columns, or its own, have room at the top.
    };

    [[nodiscard]] Surroundings surroundings(Point at, bool new_column) const {
        // A new column moves the one at `at.x` one place right, under the same places of `stacks_`.
        const int i = index(at);
        const int right = new_column ? i : i + stride_;
        const int left = i - stride_;
        const auto has_room = [&](int x) { return x >= 0 && x < size_.w && heights_[x] <= bottom_; };
        return {
            .left = stacks_[left],
            .right = stacks_[right],
            .above = new_column ? EMPTY : stacks_[i],
            .below = stacks_[i - 1],
            .above_left = stacks_[left + 1],
            .above_right = stacks_[right + 1],
            .below_left = stacks_[left - 1],
            .below_right = stacks_[right - 1],
            .two_left = stacks_[left - stride_],
            .two_right = stacks_[right + stride_],
            .room_left = has_room(at.x - 1),
            .room_right = at.x + 1 < size_.w && has_room(new_column ? at.x : at.x + 1),
            .room_above = (new_column ? 1 : heights_[at.x] + 1) <= bottom_,
        };
    }

    /// An empty column at `x`. Only the columns up to the first empty one hold tiles, so only those move
    /// right, the last into the empty one.
    void open_column(int x) {
        const int end = used_ + 1;
        std::shift_right(stacks_.begin() + index({x, bottom_ + 1}),
                         stacks_.begin() + index({end, bottom_ + 1}), stride_);
        std::ranges::fill(column(x), EMPTY);
        std::shift_right(heights_.begin() + x, heights_.begin() + end, 1);
        heights_[x] = 0;
        std::shift_right(listed_in_.begin() + x, listed_in_.begin() + end, 1);
        listed_in_[x] = 0;
    }

    /// Undoes `open_column`, once the new column is empty again.
    void close_column(int x) {
        const int end = used_ + 1;
        std::shift_left(stacks_.begin() + index({x, bottom_ + 1}),
                        stacks_.begin() + index({end, bottom_ + 1}), stride_);
        std::ranges::fill(column(used_), EMPTY);
        std::shift_left(heights_.begin() + x, heights_.begin() + end, 1);
        heights_[used_] = 0;
        std::shift_left(listed_in_.begin() + x, listed_in_.begin() + end, 1);
        listed_in_[used_] = 0;
    }

    /// Pushes the tiles from `at` upwards one place, into the column's room. The columns that hold tiles stay
    /// side by side, so a column that had none is the first after them.
    void open_place(Point at) {
        if (heights_[at.x] == 0)
            ++used_;
        const auto stack = column(at.x);
        const int level = bottom_ - at.y;
        for (int above = heights_[at.x]++; above > level; --above)
            stack[above] = stack[above - 1];
        stack[level] = EMPTY;
        relist(at.x);
    }

    /// Undoes `open_place`.
    void close_place(Point at) {
        const auto stack = column(at.x);
        const int top = --heights_[at.x];
        for (int level = bottom_ - at.y; level < top; ++level)
            stack[level] = stack[level + 1];
        stack[top] = EMPTY;
        if (top == 0)
            --used_;
        relist(at.x);
    }

    /// One that no neighbour has.
    std::optional<int> choose_colour(const Surroundings& around) {
        unsigned taken = 0;  // A bit for each colour.
        for (const int colour : {around.left, around.right, around.above, around.below})
            taken |= 1U << colour;

        // Each colour is written at the end of the list, which takes it in only if it is free.
        std::array<int, Samegame::MAX_COLOURS> free{};
        int available = 0;
        for (int colour = 1; colour <= ncols_; ++colour) {
            free[available] = colour;
            available += (taken >> colour & 1U) != 0 ? 0 : 1;
        }
        if (available == 0)
            return std::nullopt;
        return free[random_upto(rs_, available)];
    }

    /// The second tile goes beside the first or on top of it, where it touches no other of its colour.
    std::optional<int> choose_partner_column(Point at, const Surroundings& around, int colour) {
        const bool on_bottom = at.y == bottom_;
        // The tests are plain comparisons whose outcome follows no pattern, so they are joined with & rather
        // than &&: a branch for each would often be mispredicted.
        const auto fits_beside = [&](bool room, int below, int beyond) {
            return room & (on_bottom | (below != EMPTY)) & (below != colour) & (beyond != colour);
        };
        const int left = fits_beside(around.room_left, around.below_left, around.two_left) ? 1 : 0;
        const int right = fits_beside(around.room_right, around.below_right, around.two_right) ? 1 : 0;
        const bool fits_above =
            (at.y > 0) & around.room_above & (around.above_left != colour) & (around.above_right != colour);
        const int above = fits_above ? 1 : 0;

        // On top counts twice, to be as likely as the two sides together.
        const int count = left + right + 2 * above;
        if (count == 0)
            return std::nullopt;
        const int pick = random_upto(rs_, count);
        return pick < left ? at.x - 1 : pick < left + right ? at.x + 1 : at.x;
    }

    /// Full columns divide the room into pockets. Each odd pocket needs a new column of odd height.
    [[nodiscard]] bool pairs_can_fill_the_rest() const {
        const int spare_columns = (size_.w - used_) * (size_.h % 2);
        int odd_pockets = 0;
        int pocket = 0;
        for (const int height : std::span(heights_).first(used_)) {
            if (height == size_.h)
                odd_pockets += std::exchange(pocket, 0) % 2;
            else
                pocket += size_.h - height;
        }
        return spare_columns >= odd_pockets + pocket % 2;
    }

    int ncols_;
    int bottom_;
    int stride_;  ///< The places that each column takes in `stacks_`.
    Size size_;
    std::vector<int> stacks_;     ///< The columns one after another, each from the bottom up.
    std::vector<int> heights_;    ///< The number of tiles in each column.
    int used_ = 0;                ///< The columns that hold tiles.
    std::vector<int> listed_in_;  ///< The insertion points that each column lists.
    int places_listed_ = 0;       ///< By all columns together.
    Draws draws_;
    RandomState& rs_;
};

}  // namespace

Grid<int> Samegame::soluble_board(const Params& params, int attempts, RandomState& rs) {
    SolubleBuilder builder(params, rs);
    int fewest_gaps = builder.build();
    Grid<int> fullest = builder.board();
    for (int attempt = 1; attempt < attempts && fewest_gaps > 0; ++attempt)
        if (const int gaps = builder.build(); gaps < fewest_gaps) {
            fewest_gaps = gaps;
            fullest = builder.board();
        }
    return fullest;
}

Generated Samegame::new_game_desc(const Params& params, RandomState& rs) {
    const int attempts = attempts_for({params.w, params.h});
    return {encode_tiles(params.soluble ? soluble_board(params, attempts, rs) : any_board(params, rs))};
}

}  // namespace corvinta
