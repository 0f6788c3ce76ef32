/*
 * Generates, reads and plays boards, and converts parameters to and from text and dialog values.
 * new_game_desc starts with the ordered board and turns blocks at random, so what it makes can be
 * solved by turning them back; parse_desc rebuilds a State from the text. Player moves pass
 * through parse_turn to do_rotate, which also does the shuffling. grid_complete judges the board
 * both during generation and after a turn. execute_move changes a copy and leaves the given state
 * as it was.
 */
#include "games/twiddle/twiddle.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/numbered.h"

#include <fmt/format.h>

#include <cstdlib>

namespace corvinta {
namespace {

using Params = Twiddle::Params;
using State = Twiddle::State;
using Tile = Twiddle::Tile;
using Turn = Twiddle::Turn;

/// The four orientations, in a description and in the text form.
constexpr std::string_view POINTING_LETTERS = "uldr";
constexpr std::string_view POINTING_ARROWS = "^<v>";

State blank_state(const Params& params) {
    return {{.movetarget = params.movetarget}, Grid<Tile>({params.w, params.h}), params.n, params.orientable};
}

/// The moves of a thorough shuffle, give or take one.
std::int64_t thorough_moves(const Params& params) {
    // Widening the first factor keeps the product out of int, so that validate_params can compare
    // it with int's maximum. For 3x3n2 it is 2 * 3 * 3 * 2 * 2 = 72.
    return 2 * widen(params.w) * params.h * params.n * params.n;
}

void do_rotate(State& state, Turn turn) {
    const int last = state.n - 1;
    const auto tile = [&](int x, int y) -> Tile& { return state.tiles[turn.corner + Point{x, y}]; };
    // Any int comes down to 0 to 3 anticlockwise quarters: -1 is made as three, and 4 as none.
    for (int quarters = floor_mod(turn.quarters, 4); quarters > 0; --quarters) {
        // Each cell of the top left quarter starts a cycle of four.
        for (const auto [x, y] : Rect{0, 0, (state.n + 1) / 2, state.n / 2}) {
            // The three swaps bring the tile at (last - y, x) to (x, y) and pass the others along
            // the cycle. With n = 2, rows 1 2 and 3 4 become 2 4 and 1 3. With an odd n the centre
            // is in no cycle and stays.
            std::swap(tile(x, y), tile(last - y, x));
            std::swap(tile(last - y, x), tile(last - x, last - y));
            std::swap(tile(last - x, last - y), tile(y, last - x));
        }
        if (state.orientable)
            for (const Point p : Rect::square(turn.corner, state.n))
                state.tiles[p].orientation = (state.tiles[p].orientation + 1) % 4;
    }
}

bool grid_complete(const Grid<Tile>& tiles) {
    // Equal neighbours pass, as boards with one number per row need. Tiles compare by number
    // first, so an upright 1 before a turned 2 counts as sorted, and orientation needs its own
    // test.
    return std::ranges::is_sorted(tiles) &&
           std::ranges::all_of(tiles, [](Tile t) { return t.orientation == 0; });
}

/// Makes so many turns, none of which undoes an earlier one or is the third alike.
void shuffle_blocks(State& state, int moves, RandomState& rs) {
    const Size corners = state.corners();
    Grid<int> turned(corners);  // The quarters made at each place since a turn elsewhere disturbed it.
    while (moves > 0) {
        const int x = random_upto(rs, corners.w);
        const int y = random_upto(rs, corners.h);
        const Turn turn{{x, y}, 2 * random_upto(rs, 2) - 1};

        const int before = turned[turn.corner];
        const int after = before + turn.quarters;
        const bool is_wasted = std::abs(after) < std::abs(before) || std::abs(after) > 2;
        // A third quarter one way equals one quarter the other way, hence the limit of 2. With a
        // single place, a count of 2 or -2 would rule out both directions and no turn elsewhere
        // could reset it, so the loop would never end without this exception.
        if (is_wasted && corners.area() > 1)
            continue;

        do_rotate(state, turn);
        // Blocks that share cells with this one have been disturbed, so their counts start again.
        // The turned place's own count is stored after this, so that the reset cannot wipe it out.
        for (const Point overlapping : corners.crop(Rect::around(turn.corner, state.n - 1)))
            turned[overlapping] = 0;
        turned[turn.corner] = after;
        --moves;
    }
}

Result<Tile> read_oriented_tile(Scanner& in) {
    const std::optional<int> number = in.digits();
    if (!number)
        return Error("Not enough numbers in string");
    for (int orientation = 0; orientation < isize(POINTING_LETTERS); ++orientation)
        if (in.accept(POINTING_LETTERS[orientation]))
            return Tile{*number, orientation};
    return Error("Expected orientation letter after number");
}

Result<Tile> read_plain_tile(Scanner& in, bool last) {
    const Result<int> number = read_tile(in, last);
    return number ? Result<Tile>(Tile{*number}) : number.error();
}

std::optional<Turn> parse_turn(std::string_view move, Size corners) {
    Scanner in(move);
    const std::optional<Point> corner = in.accept('M') ? in.cell(corners) : std::nullopt;
    // Parsing stops at the first part that fails. Any int will do for the quarters, since
    // do_rotate reduces it.
    const std::optional<int> quarters = corner && in.accept(',') ? in.integer() : std::nullopt;
    if (!quarters)
        return std::nullopt;
    return Turn{*corner, *quarters};
}

}  // namespace

constinit const GameDescriptor twiddle = describe<Twiddle>();

std::vector<Preset<Params>> Twiddle::presets() {
    std::vector<Preset<Params>> presets;
    for (const int side : {3, 4, 5}) {
        const auto name = [side](std::string_view kind) { return fmt::format("{0}x{0} {1}", side, kind); };
        presets.push_back({name("rows only"), {.w = side, .h = side, .rows_only = true}});
        presets.push_back({name("normal"), {.w = side, .h = side}});
        presets.push_back({name("orientable"), {.w = side, .h = side, .orientable = true}});
    }
    return presets;
}

void Twiddle::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    // Starting from the defaults means that an option whose letter is absent is off, whatever the
    // parameters held before.
    params = {};
    decode_size(in, params.w, params.h);
    if (in.accept('n'))
        params.n = in.number();
    while (!in.at_end()) {
        const char letter = in.next();
        params.rows_only |= letter == 'r';
        params.orientable |= letter == 'o';
        if (letter == 'm')
            params.movetarget = in.number();
    }
}

std::string Twiddle::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("{}x{}n{}{}{}{}", params.w, params.h, params.n, params.rows_only ? "r" : "",
                       params.orientable ? "o" : "", encode_move_target(params.movetarget));
}

Error Twiddle::validate_params(const Params& params, bool full) {
    if (params.n < 2)
        return Error("Rotation radius must be at least two");
    if (params.w < params.n)
        return Error("Width must be at least the rotation radius");
    if (params.h < params.n)
        return Error("Height must be at least the rotation radius");
    if (const Error error = check_move_target(params.movetarget, widen(params.w) * params.h, full))
        return error;
    if (const Error error = check_board_limits(params.w, params.h))
        return error;
    // new_game_desc may add 1 to this count and keeps the sum in an int, so the count must stay
    // below the maximum.
    const bool too_many_moves =
        full && params.movetarget == 0 && thorough_moves(params) >= std::numeric_limits<int>::max();
    return too_many_moves ? BOARD_TOO_LARGE : Error();
}

Config Twiddle::game_configure(const Params& params) {
    return {config_int("Width", params.w),
            config_int("Height", params.h),
            config_int("Rotation radius", params.n),
            config_onoff("One number per row", params.rows_only),
            config_onoff("Orientation matters", params.orientable),
            config_int("Number of shuffling moves", params.movetarget)};
}

// The indices follow the order of the list in game_configure.
Params Twiddle::custom_params(const Config& config) {
    return {.w = config[0].as_int(),
            .h = config[1].as_int(),
            .n = config[2].as_int(),
            .rows_only = config[3].is_on(),
            .orientable = config[4].is_on(),
            .movetarget = config[5].as_int()};
}

Generated Twiddle::new_game_desc(const Params& params, RandomState& rs) {
    State state = blank_state(params);
    for (const Point p : state.tiles.points())
        state.tiles[p].number = 1 + (params.rows_only ? p.y : state.tiles.index(p));

    // With n = 2 a quarter turn is an odd permutation, so an even count could never give an odd
    // arrangement. The random extra turn allows both: 72 or 73 turns for 3x3n2.
    const int moves =
        params.movetarget != 0 ? params.movetarget : thorough_moves(params) + random_upto(rs, 2);
    // The board starts in order, so at least one shuffle takes place. If the turns happen to
    // restore it, as four alike on a single block do, shuffling begins again from the ordered
    // board.
    while (grid_complete(state.tiles))
        shuffle_blocks(state, moves, rs);

    std::string desc;
    for (const Tile tile : state.tiles)
        desc +=
            fmt::format("{}{}", tile.number, params.orientable ? POINTING_LETTERS[tile.orientation] : ',');
    // An orientation letter ends its number and belongs to the tile, but a comma only separates,
    // so the last one goes.
    if (!params.orientable)
        desc.pop_back();
    return {desc};
}

Result<State> Twiddle::parse_desc(const Params& params, std::string_view desc) {
    State state = blank_state(params);
    Scanner in(desc);
    for (int i = 0; i < state.tiles.area(); ++i) {
        const Result<Tile> tile =
            params.orientable ? read_oriented_tile(in) : read_plain_tile(in, i == state.tiles.area() - 1);
        if (!tile)
            return tile.error();
        state.tiles[i] = *tile;
    }
    return state;
}

std::optional<State> Twiddle::execute_move(const State& state, std::string_view move) {
    State next = state;
    if (const std::optional<Turn> turn = parse_turn(move, state.corners())) {
        do_rotate(next, *turn);
        next.last_turn = turn;
        next.count_moves(1, grid_complete(next.tiles));
    } else if (move == "S") {
        // Sorting the board's own tiles gives the solved order whatever numbers the description
        // held, so no stored solution is needed.
        for (Tile& tile : next.tiles)
            tile.orientation = 0;
        std::ranges::sort(next.tiles);
        next.count_solve();
    } else {
        return std::nullopt;
    }
    if (next.completed)
        endGame();
    return next;
}

Outcome Twiddle::game_outcome(const State& state) {
    return state.completed || grid_complete(state.tiles) ? Outcome::solved : Outcome::playing;
}

Result<std::string> Twiddle::solve_game(const State& /*first*/, const State& /*current*/,
                                        const Aux& /*aux*/) {
    return "S";
}

std::string Twiddle::game_text_format(const State& state) {
    Grid<std::string> labels(state.tiles.extent());
    std::ranges::transform(state.tiles, labels.begin(), [&](Tile tile) {
        // A substring of length 0 adds nothing, so a 2 pointing left is "2<" on an orientable
        // board and "2" otherwise.
        return fmt::format("{}{}", tile.number,
                           POINTING_ARROWS.substr(tile.orientation, state.orientable ? 1 : 0));
    });
    return tabulate_tiles(labels);
}

}  // namespace corvinta
