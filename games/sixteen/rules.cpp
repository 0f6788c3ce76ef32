/*
 * Implements the rules of Sixteen, in which rows and columns are shifted until the tiles are in
 * order. A new board comes from a counted number of random shifts when `movetarget` is positive,
 * and from a random order otherwise. parse_desc admits just those orders that shifts can bring
 * back to the solved one. execute_move then applies either a shift or the "S" that solve_game
 * returns, working on a copy of the state.
 */
#include "games/sixteen/sixteen.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/numbered.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace corvinta {
namespace {

using State = Sixteen::State;

LineShift random_shift(Size size, RandomState& rs) {
    // One draw picks among the w columns and then the h rows: on a 4x4 board, 5 means row 1. A
    // second draw picks the direction.
    const int line = random_upto(rs, size.w + size.h);
    const LineShift shift = line < size.w ? LineShift{line, STEP_DOWN} : LineShift{line - size.w, STEP_RIGHT};
    return random_upto(rs, 2) == 0 ? shift : shift.reversed();
}

/// Parallel shifts commute, so within a run of them no line goes back, or more than half way round.
Grid<int> shuffled_by_moves(Size size, int moves, RandomState& rs) {
    Grid<int> tiles = tiles_in_order(size);
    // The same offsets serve rows or columns, whichever the current run is in, so there is room
    // for the longer side.
    std::vector<int> offsets(std::max(size.w, size.h));
    bool in_rows = false;
    while (moves > 0) {
        const LineShift shift = random_shift(size, rs);
        // A shift across the run ends it, and the offsets of the old lines no longer apply.
        if (std::exchange(in_rows, shift.is_row()) != shift.is_row())
            std::ranges::fill(offsets, 0);

        int& offset = offsets[shift.line];
        const int further = offset + shift.step.x + shift.step.y;
        // In a line of 4, offset 2 is allowed, but 3 is refused because one shift the other way
        // gives the same result; going from 1 back to 0 is refused as an undo. Refused shifts are
        // not counted, so exactly `moves` are made. With sides of at least 2, the first shift of a
        // run is accepted.
        if (2 * std::abs(further) > shift.length(size) || std::abs(further) < std::abs(offset))
            continue;
        offset = further;
        shift_line(tiles, shift);
        --moves;
    }
    return tiles;
}

/// Shifting a line of odd length is an even permutation, so with both sides odd no odd order can be solved.
Grid<int> random_order(Size size, RandomState& rs) {
    const int n = size.area();
    // The area is odd exactly when both sides are.
    const bool even_only = n % 2 == 1;
    Grid<int> tiles(size);
    std::ranges::copy(deal_tiles(n, even_only ? 2 : 1, rs), tiles.begin());
    // Swapping any two tiles flips the parity, so an odd order becomes an even one.
    if (even_only && perm_parity(tiles) != 0)
        std::swap(tiles[n - 2], tiles[n - 1]);
    return tiles;
}

}  // namespace

constinit const GameDescriptor sixteen = describe<Sixteen>();

std::vector<Preset<Sixteen::Params>> Sixteen::presets() {
    return {{"3x3", {3, 3}}, {"4x4", {4, 4}}, {"5x5", {5, 5}}};
}

void Sixteen::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    // Without an "m" the target is 0, which makes new_game_desc deal a random order.
    params.movetarget = in.accept('m') ? in.number() : 0;
}

std::string Sixteen::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("{}x{}{}", params.w, params.h, encode_move_target(params.movetarget));
}

Error Sixteen::validate_params(const Params& params, bool full) {
    // The minimum of two also matters to shuffled_by_moves, which could make no shift along a line
    // of length 1.
    if (params.w < 2 || params.h < 2)
        return Error("Width and height must both be at least two");
    if (const Error error = check_move_target(params.movetarget, widen(params.w) * params.h, full))
        return error;
    return check_board_limits(params.w, params.h);
}

Config Sixteen::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            config_int("Number of shuffling moves", params.movetarget)};
}

Sixteen::Params Sixteen::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int(), .movetarget = config[2].as_int()};
}

Generated Sixteen::new_game_desc(const Params& params, RandomState& rs) {
    const Size size{params.w, params.h};
    return {encode_tiles(params.movetarget > 0 ? shuffled_by_moves(size, params.movetarget, rs)
                                               : random_order(size, rs))};
}

Result<State> Sixteen::parse_desc(const Params& params, std::string_view desc) {
    Result<Grid<int>> tiles = parse_tiles({params.w, params.h}, desc, 1);
    if (!tiles)
        return tiles.error();
    if (!can_shift_into(*tiles, tiles_in_order(tiles->extent())))
        return UNSOLVABLE_ORDER;
    return State{{.movetarget = params.movetarget}, std::move(*tiles)};
}

Outcome Sixteen::game_outcome(const State& state) {
    // A description may already be in order, and parse_desc does not count a move for it, so the
    // tiles are looked at as well as the flag.
    return state.completed || std::ranges::is_sorted(state.tiles) ? Outcome::solved : Outcome::playing;
}

std::optional<State> Sixteen::execute_move(const State& state, std::string_view move) {
    const Size size = state.tiles.extent();
    State next = state;
    // Assigned even when the text is no shift, so that a solved state does not carry over the last
    // shift of the state before it.
    next.last_shift = parse_shift(move, size, SENSE);
    if (next.last_shift) {
        shift_line(next.tiles, *next.last_shift);
        // The order is tested after the shift, so that the winning move itself is counted as
        // completing the game.
        next.count_moves(1, std::ranges::is_sorted(next.tiles));
    } else if (move == "S") {
        next.tiles = tiles_in_order(size);
        next.count_solve();
    } else {
        return std::nullopt;
    }
    if (next.completed)
        endGame();
    return next;
}

Result<std::string> Sixteen::solve_game(const State& /*first*/, const State& /*current*/,
                                        const Aux& /*aux*/) {
    // The solution is the same from every position, as execute_move answers "S" by laying the
    // tiles out in order.
    return "S";
}

std::string Sixteen::game_text_format(const State& state) {
    Grid<std::string> labels(state.tiles.extent());
    std::ranges::transform(state.tiles, labels.begin(), [](int tile) { return std::to_string(tile); });
    return tabulate_tiles(labels);
}

}  // namespace corvinta
