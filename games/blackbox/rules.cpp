/*
 * Turns parameters, descriptions and moves from text into a Blackbox state, and writes the first
 * two back. new_game_desc and parse_desc mirror each other, so they must agree on the order of the
 * pairs and on PAIR_BITS. A move goes from execute_move, which works on a copy, to play, which
 * picks a helper by the first letters; a helper that returns false has the move refused and the
 * copy dropped. The ways of lasers and the verdict itself are left to fire_laser,
 * point_out_mistake and reveal.
 */
#include "games/blackbox/blackbox.h"

#include "core/describe.h"
#include "core/scanner.h"
#include "games/common/scrambled.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using State = Blackbox::State;

/// A description gives each side in one byte.
constexpr int MAX_SIDE = 255;

/// A description is made of pairs of bytes: first the size, then the place of each ball.
constexpr int PAIR_BITS = 16;
constexpr int PAIR_DIGITS = hex_length(PAIR_BITS);

void append_pair(Bytes& bytes, int first, int second) {
    bytes.push_back(first);
    bytes.push_back(second);
}

bool fire(State& state, std::optional<int> laser) {
    // The far end of an exit got its fate along with the near one, so it is refused here as well.
    if (!laser || *laser < 0 || *laser >= isize(state.lasers) || state.lasers[*laser].fate)
        return false;
    Blackbox::fire_laser(state, *laser);
    return true;
}

bool toggle(State& state, std::optional<Point> cell, bool Blackbox::Cell::*flag) {
    if (!cell || !state.params.inside().contains(*cell))
        return false;
    state.grid[*cell].*flag = !(state.grid[*cell].*flag);
    return true;
}

/// Unlocks a row or a column that is mostly locked, and locks any other.
bool toggle_line_lock(State& state, Rect line) {
    // The corner is enough to check, because play builds each line to span the box exactly. On a
    // board 8 wide, "LC9" is refused.
    if (!state.params.inside().contains(line.corner()))
        return false;
    // Counted before the loop changes the flags. With 4 of 8 cells locked, 4 <= 4 locks them all;
    // with 5 locked, all are unlocked.
    const auto locked = std::ranges::count_if(line, [&](Point p) { return state.grid[p].locked; });
    for (const Point p : line)
        state.grid[p].locked = locked <= line.w * line.h / 2;
    return true;
}

// A verdict that finds a mistake is still an accepted move: it leaves the box closed with one
// laser pointed out. Only when there is none to point out does the box open.
bool verify(State& state) {
    if (!state.params.allows(state.marks()))
        return false;
    if (!Blackbox::point_out_mistake(state))
        Blackbox::reveal(state);
    return true;
}

bool play(State& state, std::string_view move) {
    // Stands before the test for an open box, so it is accepted there too, unlike the other moves.
    if (move == "S") {
        Blackbox::reveal(state);
        return true;
    }
    if (state.revealed)
        return false;

    Scanner in(move);
    if (in.accept('F'))
        return fire(state, in.integer());
    if (in.accept('T'))
        return toggle(state, in.point(), &Blackbox::Cell::marked);
    if (in.accept("LB"))
        return toggle(state, in.point(), &Blackbox::Cell::locked);
    if (in.accept("LC"))
        return toggle_line_lock(state, {in.number(), 1, 1, state.params.h});
    if (in.accept("LR"))
        return toggle_line_lock(state, {1, in.number(), state.params.w, 1});
    return move == "R" && verify(state);
}

}  // namespace

constinit const GameDescriptor blackbox = describe<Blackbox>();

std::string Blackbox::balls_text(const Params& params) {
    if (params.minballs == params.maxballs)
        return std::to_string(params.minballs);
    return fmt::format("{}-{}", params.minballs, params.maxballs);
}

std::vector<Preset<Blackbox::Params>> Blackbox::presets() {
    constexpr std::array<Params, 5> BOXES{
        {{5, 5, 3, 3}, {8, 8, 5, 5}, {8, 8, 3, 6}, {10, 10, 5, 5}, {10, 10, 4, 10}}};
    std::vector<Preset<Params>> list;
    for (const Params& params : BOXES)
        list.push_back({fmt::format("{}x{}, {} balls", params.w, params.h, balls_text(params)), params});
    return list;
}

void Blackbox::decode_params(Params& params, std::string_view text) {
    // Letters that are missing keep the defaults, so "m3M6" means 8 by 8 with 3 to 6 balls.
    // Unknown characters are skipped one by one.
    params = {};
    for (Scanner in(text); !in.at_end();) {
        const char letter = in.next();
        if (letter == 'w')
            params.w = in.number();
        else if (letter == 'h')
            params.h = in.number();
        else if (letter == 'm')
            params.minballs = in.number();
        else if (letter == 'M')
            params.maxballs = in.number();
    }
}

std::string Blackbox::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("w{}h{}m{}M{}", params.w, params.h, params.minballs, params.maxballs);
}

Error Blackbox::validate_params(const Params& params, bool /*full*/) {
    if (params.w < 2 || params.h < 2)
        return Error("Width and height must both be at least two");
    if (params.w > MAX_SIDE || params.h > MAX_SIDE)
        return Error("Widths and heights greater than 255 are not supported");
    if (params.minballs > params.maxballs)
        return Error("Minimum number of balls may not be greater than maximum");
    // At least one cell stays empty: a 5 by 5 box takes up to 24 balls. The sides were bounded
    // above, so the product is at most 65025.
    if (params.maxballs >= params.w * params.h)
        return Error("Too many balls to fit in grid");
    if (params.minballs < 0)
        return Error("Number of balls may not be negative");
    return {};
}

Config Blackbox::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            config_text("No. of balls", balls_text(params))};
}

// Reads the fields in the order in which game_configure lists them. "3-6" gives 3 and 6, "5" or
// "5-" gives 5 twice, and text without a leading number gives 0 twice.
Blackbox::Params Blackbox::custom_params(const Config& config) {
    Scanner balls(config[2].text_value);
    const std::optional<int> least = balls.integer();
    const std::optional<int> most = least && balls.accept('-') ? balls.integer() : std::nullopt;
    return {.w = config[0].as_int(),
            .h = config[1].as_int(),
            .minballs = least.value_or(0),
            .maxballs = most.value_or(least.value_or(0))};
}

Generated Blackbox::new_game_desc(const Params& params, RandomState& rs) {
    const int spread = params.maxballs - params.minballs;
    // Both limits can come up: for 3 to 6 balls the spread is 3, and 0 to 3 is added. A fixed
    // number draws nothing from rs.
    const int balls = params.minballs + (spread > 0 ? random_upto(rs, spread + 1) : 0);

    Bytes bytes;
    append_pair(bytes, params.w, params.h);
    Grid<bool> taken({params.w, params.h});
    for (int placed = 0; placed < balls;) {
        const int x = random_upto(rs, params.w);
        const int y = random_upto(rs, params.h);
        // A cell that is already taken costs another try and is not counted. The loop ends because
        // validate_params allows fewer balls than cells.
        if (!std::exchange(taken[{x, y}], true)) {
            append_pair(bytes, x, y);
            ++placed;
        }
    }
    return {scrambled_hex(std::move(bytes), (balls + 1) * PAIR_BITS)};
}

Result<State> Blackbox::parse_desc(const Params& params, std::string_view desc) {
    constexpr Error CORRUPTED("Game description is corrupted");
    // The length tells the number of balls: 24 digits are 6 pairs, the size and 5 balls. An empty
    // text would mean -1 balls, which valid parameters do not allow, so the size can be read
    // below.
    const int pairs = isize(desc) / PAIR_DIGITS;
    if (isize(desc) % PAIR_DIGITS != 0 || !params.allows(pairs - 1))
        return Error("Game description is wrong length");
    const Bytes bytes = unscrambled(desc, pairs * PAIR_BITS);
    if (bytes[0] != params.w || bytes[1] != params.h)
        return CORRUPTED;

    State state{params, Grid<Cell>({params.w + 2, params.h + 2}), std::vector<Laser>(params.nlasers())};
    for (int i = 2; i < isize(bytes); i += 2) {
        // The description counts from 0, but the grid has the rim at 0, so (0, 0) becomes (1, 1).
        const Point ball{bytes[i] + 1, bytes[i + 1] + 1};
        if (!params.inside().contains(ball))
            return CORRUPTED;
        if (std::exchange(state.grid[ball].ball, true))
            return Error("Game description places two balls in one cell");
    }
    return state;
}

std::optional<State> Blackbox::execute_move(const State& state, std::string_view move) {
    State next = state;
    // What the last verdict pointed out goes before the move is played, since a new verdict sets
    // the flags afresh. The fates of the lasers stay.
    if (std::exchange(next.just_wrong, false))
        for (Laser& laser : next.lasers)
            laser.contradicted = laser.omitted = false;

    if (!play(next, move))
        return std::nullopt;
    // Only "S", or an "R" that found no mistake, gets here with the box open.
    if (next.revealed)
        endGame();
    return next;
}

Result<std::string> Blackbox::solve_game(const State& /*first*/, const State& /*current*/,
                                         const Aux& /*aux*/) {
    return "S";
}

Outcome Blackbox::game_outcome(const State& state) {
    // Counts as solved however the box came to be opened, "S" included.
    return state.revealed ? Outcome::solved : Outcome::playing;
}

}  // namespace corvinta
