/*
 * Implements the rules of Samegame: it reads and checks parameters, turns a description into a
 * State, and applies moves to it. Both parse_desc and execute_move finish by passing their state
 * through standing, so the complete and impossible flags agree with the tiles before a caller sees
 * them. A move arrives as text; read_region checks it against State::region, then execute_move
 * clears those tiles, scores them and lets the rest settle. The state passed in stays unchanged,
 * and a valid move yields a new one.
 */
#include "games/samegame/samegame.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/numbered.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using Params = Samegame::Params;
using State = Samegame::State;
constexpr int EMPTY = Samegame::EMPTY;

// Expects w and h to be at least 1, which validate_params checks first. Without solubility there
// must be room for two tiles of each colour: 3 colours need 6 places, so 2x2 fails, though it
// passes when solubility is asked for. The area is widened before multiplying so that large sizes
// do not overflow an int.
Error check_colours(const Params& params, bool soluble) {
    const std::int64_t area = widen(params.w) * params.h;
    if (soluble && params.ncols < 3)
        return Error("Number of colours must be at least three");
    if (soluble && area == 1)
        return Error("Grid area must be greater than 1");
    if (!soluble && params.ncols < 2)
        return Error("Number of colours must be at least two");
    if (!soluble && area < 2 * widen(params.ncols))
        return Error("Too many colours makes given grid size impossible");
    return {};
}

/// The tiles after they have fallen, and the empty columns have closed up.
Grid<int> settled(const Grid<int>& tiles) {
    Grid<int> result(tiles.extent(), EMPTY);
    int column = 0;
    for (int x = 0; x < tiles.w(); ++x) {
        int top = tiles.h();
        // Scanning from the bottom up keeps the tiles of a column in their vertical order as they
        // drop.
        for (int y = tiles.h() - 1; y >= 0; --y)
            if (tiles[{x, y}] != EMPTY)
                result[{column, --top}] = tiles[{x, y}];
        // A column without tiles leaves `column` where it is, so the next one with tiles lands
        // there: if column 1 is empty, column 2 moves into its place.
        if (top < tiles.h())
            ++column;
    }
    return result;
}

// Looking right and down is enough, since each touching pair is met from its left or upper end.
// Empty places are skipped because they match one another too.
bool has_move(const State& state) {
    return std::ranges::any_of(state.tiles.points(), [&](Point p) {
        return state.tiles[p] != EMPTY && (state.matches(p, STEP_RIGHT) || state.matches(p, STEP_DOWN));
    });
}

/// Notes whether the board is cleared, or has no move left.
State standing(State state) {
    // An empty board sets both flags, so code that tells a win from a loss has to test `complete`
    // first, as game_outcome does.
    state.complete = state.tiles.count(EMPTY) == state.tiles.area();
    state.impossible = !has_move(state);
    return state;
}

/// The indices of a move, which must be the whole of one region of two or more tiles.
std::optional<std::vector<int>> read_region(const State& state, std::string_view text) {
    std::vector<int> places;
    Scanner in(text);
    do {
        const std::optional<int> place = in.digits();
        if (!place || *place >= state.tiles.area())
            return std::nullopt;
        places.push_back(*place);
    } while (in.accept(','));
    if (!in.at_end())
        return std::nullopt;

    // Sorting lets the indices come in any order, while a repeated index makes the list differ
    // from the region and so be refused. The loop has stored at least one place by now, so front()
    // is valid.
    std::ranges::sort(places);
    const Point first = state.tiles.point(places.front());
    // Empty places need their own test, because region would join them up like a colour.
    if (places.size() < 2 || state.tiles[first] == EMPTY || state.region(first) != places)
        return std::nullopt;
    return places;
}

}  // namespace

constinit const GameDescriptor samegame = describe<Samegame>();

// A breadth-first search in which `region` is both the queue and the result. Places are marked in
// `reached` as they are queued, so none goes in twice, and matches turns down steps off the board
// before `reached` is indexed.
std::vector<int> State::region(Point start) const {
    Grid<bool> reached(tiles.extent());
    reached[start] = true;
    std::vector<int> region{reached.index(start)};
    for (int next = 0; next < isize(region); ++next) {
        const Point p = reached.point(region[next]);
        for (const Point step : ORTHOGONAL_STEPS)
            if (matches(p, step) && !std::exchange(reached[p + step], true))
                region.push_back(reached.index(p + step));
    }
    // The rising order is relied on: read_region compares this list with a sorted one, and the
    // view looks places up in it by binary search.
    std::ranges::sort(region);
    return region;
}

std::vector<Preset<Params>> Samegame::presets() {
    std::vector<Preset<Params>> presets;
    for (const Params& p : {Params{5, 5, 3}, Params{10, 10, 3}, Params{15, 15, 4}, Params{20, 20, 5}})
        presets.push_back({fmt::format("{}x{}, {} colours", p.w, p.h, p.ncols), p});
    return presets;
}

void Samegame::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    // An omitted colour count or scoring offset becomes the default, 3 or 2, whatever `params`
    // held before. `soluble` differs: without the "r" it keeps the value passed in.
    params.ncols = in.accept('c') ? in.number() : Params().ncols;
    params.scoresub = in.accept('s') ? in.number() : Params().scoresub;
    if (in.accept('r'))
        params.soluble = false;
}

std::string Samegame::encode_params(const Params& params, bool full) {
    return fmt::format("{}x{}c{}s{}{}", params.w, params.h, params.ncols, params.scoresub,
                       full && !params.soluble ? "r" : "");
}

Error Samegame::validate_params(const Params& params, bool full) {
    if (params.w < 1 || params.h < 1)
        return Error("Width and height must both be positive");
    if (params.ncols > MAX_COLOURS)
        return Error("Maximum of 9 colours");
    // An identifier does not say which way its board was made, so either way will do for one.
    const Error colours = check_colours(params, params.soluble);
    // For 2x2 with 3 colours and `soluble` false, the first check fails as 4 is less than 6, but
    // the other way passes, so the error is returned only if `full` is set.
    if (colours && (full || check_colours(params, !params.soluble)))
        return colours;
    if (params.scoresub < 1 || params.scoresub > 2)
        return Error("Scoring system not recognised");
    return check_board_limits(params.w, params.h);
}

// The choices count from 0 while the offset is 1 or 2, hence the subtraction here and the addition
// in custom_params, which reads these items by position.
Config Samegame::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            config_int("No. of colours", params.ncols),
            config_choices("Scoring system", ":(n-1)^2:(n-2)^2", params.scoresub - 1),
            config_onoff("Ensure solubility", params.soluble)};
}

Params Samegame::custom_params(const Config& config) {
    return {.w = config[0].as_int(),
            .h = config[1].as_int(),
            .ncols = config[2].as_int(),
            .scoresub = config[3].int_value + 1,
            .soluble = config[4].is_on()};
}

Result<State> Samegame::parse_desc(const Params& params, std::string_view desc) {
    State state{.tiles = Grid<int>({params.w, params.h}), .scoresub = params.scoresub};
    Scanner in(desc);
    for (int i = 0; i < state.tiles.area(); ++i) {
        const Result<int> colour = read_tile(in, i == state.tiles.area() - 1);
        if (!colour)
            return colour.error();
        if (*colour > params.ncols)
            return Error("Colour out of range");
        state.tiles[i] = *colour;
    }
    // A description may hold empty places or leave no move, so the flags are worked out here too.
    // Tiles stay where the description puts them, without settling.
    return standing(std::move(state));
}

std::optional<State> Samegame::execute_move(const State& state, std::string_view move) {
    Scanner in(move);
    const std::optional<std::vector<int>> region =
        in.accept('M') ? read_region(state, in.rest()) : std::nullopt;
    if (!region)
        return std::nullopt;

    State next = state;
    // The indices refer to the board before anything falls, so the whole region is cleared before
    // settled runs.
    for (const int place : *region)
        next.tiles[place] = EMPTY;
    // With an offset of 2, four tiles score (4 - 2)^2 = 4 and a pair scores 0.
    next.score += next.npoints(isize(*region));
    next.tiles = settled(next.tiles);
    return standing(std::move(next));
}

Outcome Samegame::game_outcome(const State& state) {
    if (state.complete)
        return Outcome::solved;
    return state.impossible ? Outcome::lost : Outcome::playing;
}

std::string Samegame::game_text_format(const State& state) {
    std::string text;
    for (const Point p : state.tiles.points()) {
        text += state.tiles[p] == EMPTY ? ' ' : nth_char('0', state.tiles[p]);
        if (p.x == state.tiles.w() - 1)
            text += '\n';
    }
    return text;
}

}  // namespace corvinta
