#include "games/fifteen/fifteen.h"

#include "core/describe.h"
#include "games/common/board.h"

#include <fmt/format.h>

#include <numeric>

namespace corvinta {
namespace {

using State = Fifteen::State;

/// 1 for an odd permutation. A cycle of k cells is k - 1 swaps.
int perm_parity(Grid<int> tiles) {
    int swaps = 0;
    for (int i = 0; i < tiles.area(); ++i)
        for (; tiles[i] != i; ++swaps)
            std::swap(tiles[i], tiles[tiles[i]]);
    return swaps % 2;
}

/// Every slide swaps the gap with a tile, so the parity of a solvable board follows from where the gap is.
int solvable_parity(Size size, Point gap) {
    const int steps_from_home = (size.w - 1 - gap.x) + (size.h - 1 - gap.y);
    return (steps_from_home + size.area() - 1) % 2;
}

Grid<int> solved_tiles(Size size) {
    Grid<int> tiles(size, Fifteen::GAP);
    std::iota(tiles.begin(), tiles.end() - 1, 1);
    return tiles;
}

State solved(Size size) {
    return {.tiles = solved_tiles(size),
            .gap_pos = {size.w - 1, size.h - 1},
            .movecount = 1,
            .completed = 1,
            .used_solve = true};
}

State slid(State state, Point target) {
    const Point step{sign(target.x - state.gap_pos.x), sign(target.y - state.gap_pos.y)};
    for (; state.gap_pos != target; state.gap_pos += step, ++state.movecount)
        std::swap(state.tiles[state.gap_pos], state.tiles[state.gap_pos + step]);
    if (!state.completed && state.tiles == solved_tiles(state.tiles.extent()))
        state.completed = state.movecount;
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
    const auto cell_of = [gap](int nth_tile) { return nth_tile < gap ? nth_tile : nth_tile + 1; };

    // The last two tiles are not drawn: only one of their two orders can be solved.
    const int count = tiles.area() - 1;
    std::vector<int> unused(count);
    std::iota(unused.begin(), unused.end(), 1);
    for (int i = 0; i < count; ++i) {
        const int pick = isize(unused) > 2 ? random_upto(rs, isize(unused)) : 0;
        tiles[cell_of(i)] = unused[pick];
        unused.erase(unused.begin() + pick);
    }
    if (perm_parity(tiles) != solvable_parity(tiles.extent(), tiles.point(gap)))
        std::swap(tiles[cell_of(count - 2)], tiles[cell_of(count - 1)]);

    return {fmt::format("{}", fmt::join(tiles, ","))};
}

Result<State> Fifteen::parse_desc(const Params& params, std::string_view desc) {
    State state{.tiles = Grid<int>({params.w, params.h})};
    const int n = state.tiles.area();
    std::vector<bool> used(n);

    Scanner in(desc);
    for (int i = 0; i < n; ++i) {
        const std::optional<int> tile = in.digits();
        if (!tile)
            return Error("Not enough numbers in string");
        if (i < n - 1 && !in.accept(','))
            return Error("Expected comma after number");
        if (i == n - 1 && !in.at_end())
            return Error("Excess junk at end of string");
        if (*tile >= n)
            return Error("Number out of range");
        if (used[*tile])
            return Error("Number used twice");

        used[*tile] = true;
        state.tiles[i] = *tile;
        if (*tile == GAP)
            state.gap_pos = state.tiles.point(i);
    }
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
    return "S";
}

std::string Fifteen::game_text_format(const State& state) {
    const Grid<int>& tiles = state.tiles;
    const int width = isize(std::to_string(tiles.area() - 1));
    std::string text;
    for (const Point p : tiles.points()) {
        text += fmt::format("{:>{}}", tiles[p] == GAP ? "" : std::to_string(tiles[p]), width);
        text += p.x == tiles.w() - 1 ? '\n' : ' ';
    }
    return text;
}

}  // namespace corvinta
