/*
 * Deals, checks and plays sliding-tile boards. Parity decides which boards can be solved:
 * generation repairs a deal of the wrong parity, and parsing refuses one. Each state carries the
 * gap's position beside the tiles, and state_of and slid keep the two in step, as the move checks
 * and parity test rely on it.
 */
#include "games/fifteen/fifteen.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/numbered.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using State = Fifteen::State;

/// Every slide swaps the gap with a tile, so the parity of a solvable board follows from where the gap is.
int solvable_parity(Size size, Point gap) {
    // The solved order has area - 1 inversions, since the gap's 0 comes after every tile, and each
    // step of the gap flips the parity. For "3,1,0,2" on a 2x2 board the gap is 1 step from home,
    // so (1 + 3) % 2 = 0, which matches its 4 inversions.
    const int steps_from_home = (size.w - 1 - gap.x) + (size.h - 1 - gap.y);
    return (steps_from_home + size.area() - 1) % 2;
}

Grid<int> solved_tiles(Size size) {
    Grid<int> tiles = tiles_in_order(size);
    tiles[tiles.area() - 1] = Fifteen::GAP;
    return tiles;
}

State state_of(Grid<int> tiles) {
    State state;
    state.tiles = std::move(tiles);
    for (const Point p : state.tiles.points())
        if (state.tiles[p] == Fifteen::GAP)
            state.gap_pos = p;
    return state;
}

State solved(Size size) {
    State state = state_of(solved_tiles(size));
    state.count_solve();
    return state;
}

State slid(State state, Point target) {
    // The target must share a row or column with the gap, as can_slide ensures, or the loop could
    // miss it and run on. With the gap at (3, 0) and target (0, 0), the step is (-1, 0) and three
    // tiles each move one cell right, counting as 3 moves.
    const Point step{sign(target.x - state.gap_pos.x), sign(target.y - state.gap_pos.y)};
    int moved = 0;
    for (; state.gap_pos != target; state.gap_pos += step, ++moved)
        std::swap(state.tiles[state.gap_pos], state.tiles[state.gap_pos + step]);
    state.count_moves(moved, state.tiles == solved_tiles(state.tiles.extent()));
    return state;
}

}  // namespace

constinit const GameDescriptor fifteen = describe<Fifteen>();

void Fifteen::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
}

std::string Fifteen::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("{}x{}", params.w, params.h);
}

Error Fifteen::validate_params(const Params& params, bool /*full*/) {
    // Dealing leaves the last two tiles to be ordered by parity, so a board needs at least two
    // tiles besides the gap.
    if (params.w < 2 || params.h < 2)
        return Error("Width and height must both be at least two");
    return check_board_limits(params.w, params.h);
}

Config Fifteen::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h)};
}

Fifteen::Params Fifteen::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int()};
}

Generated Fifteen::new_game_desc(const Params& params, RandomState& rs) {
    Grid<int> tiles({params.w, params.h}, GAP);
    const int gap = random_upto(rs, tiles.area());
    // Skips over the gap's cell: with the gap at 5, tile index 4 goes to cell 4 and index 5 to
    // cell 6.
    const auto cell_of = [gap](int nth_tile) { return nth_tile < gap ? nth_tile : nth_tile + 1; };

    // The last two tiles are not drawn: only one of their two orders can be solved.
    const int count = tiles.area() - 1;
    const std::vector<int> dealt = deal_tiles(count, 2, rs);
    for (int i = 0; i < count; ++i)
        tiles[cell_of(i)] = dealt[i];
    // Exchanging two tiles flips the parity, so a single swap is enough to make the deal solvable.
    if (perm_parity(tiles) != solvable_parity(tiles.extent(), tiles.point(gap)))
        std::swap(tiles[cell_of(count - 2)], tiles[cell_of(count - 1)]);

    return {encode_tiles(tiles)};
}

Outcome Fifteen::game_outcome(const State& state) {
    return state.completed || state.tiles == solved_tiles(state.tiles.extent()) ? Outcome::solved
                                                                                : Outcome::playing;
}

Result<State> Fifteen::parse_desc(const Params& params, std::string_view desc) {
    Result<Grid<int>> tiles = parse_tiles({params.w, params.h}, desc, GAP);
    if (!tiles)
        return tiles.error();
    // The gap has to be located before the parity test, which depends on its position.
    State state = state_of(std::move(*tiles));
    if (perm_parity(state.tiles) != solvable_parity(state.tiles.extent(), state.gap_pos))
        return UNSOLVABLE_ORDER;
    return state;
}

std::optional<State> Fifteen::execute_move(const State& state, std::string_view move) {
    if (move == "S") {
        endGame();
        return solved(state.tiles.extent());
    }

    Scanner in(move);
    const std::optional<Point> target = in.accept('M') ? in.point() : std::nullopt;
    if (!target || !state.can_slide(*target))
        return std::nullopt;
    State next = slid(state, *target);
    if (next.completed)
        endGame();
    return next;
}

Result<std::string> Fifteen::solve_game(const State& /*first*/, const State& /*current*/,
                                        const Aux& /*aux*/) {
    // No route is worked out; execute_move answers this move by building the solved board
    // directly.
    return "S";
}

std::string Fifteen::game_text_format(const State& state) {
    Grid<std::string> labels(state.tiles.extent());
    std::ranges::transform(state.tiles, labels.begin(),
                           [](int tile) { return tile == GAP ? "" : std::to_string(tile); });
    return tabulate_tiles(labels);
}

}  // namespace corvinta
