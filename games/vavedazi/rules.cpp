/*
 * Generates, reads and plays a puzzle in which whole rows and columns of wire tiles are shifted
 * until every tile is joined to the source. The generator grows a solved network and scrambles it
 * with the same kind of shift that the player makes, so shifts can always lead back. A move is
 * either one shift or, after an 'S', a complete solution, which is checked before it replaces the
 * tiles. Barriers stay fixed and are shared between states; shifts affect only the tiles.
 */
#include "games/vavedazi/vavedazi.h"

#include "core/describe.h"
#include "games/common/board.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using namespace wires;
using State = Vavedazi::State;

/// Never that of the centre row or column.
LineShift random_shift(Size size, RandomState& rs) {
    constexpr std::array STEPS{STEP_UP, STEP_LEFT, STEP_DOWN, STEP_RIGHT};
    LineShift shift{.step = STEPS[random_upto(rs, isize(STEPS))]};
    const int lines = shift.is_row() ? size.h : size.w;
    // One line fewer is drawn than there are, and numbers from the middle on are raised by one to
    // step over it. With 5 lines the draws 0, 1, 2, 3 become 0, 1, 3, 4.
    shift.line = random_upto(rs, lines - 1);
    if (shift.line >= lines / 2)
        ++shift.line;
    return shift;
}

/// No shift undoes the last, and no run of one shift takes its line more than half way round.
Grid<Sides> shuffled(Grid<Sides> tiles, int moves, RandomState& rs) {
    std::optional<LineShift> last;
    int repeats = 0;
    while (moves > 0) {
        const LineShift shift = random_shift(tiles.extent(), rs);
        // The length that the current run would have if this shift were accepted.
        const int run = shift == last ? repeats + 1 : 1;
        // Refused draws do not use up a move. In a line of 5, a third equal shift is refused, as 2
        // * 3 > 5: two shifts the other way would do the same. Even a 2x2 board has a choice left:
        // after a shift up, both up and down are refused, but left and right are not.
        if (shift.reversed() == last || 2 * run > shift.length(tiles.extent()))
            continue;
        shift_line(tiles, shift);
        last = shift;
        repeats = run;
        --moves;
    }
    return tiles;
}

// Barriers count as well as wires, so the same tiles may be connected in one puzzle and not in
// another.
bool is_connected(const Grid<Sides>& tiles, const State& state) {
    return compute_active(tiles, *state.barriers, state.source()).count(false) == 0;
}

Grid<int> bits_of(const Grid<Sides>& tiles) {
    Grid<int> bits(tiles.extent());
    std::ranges::transform(tiles, bits.begin(), &Sides::bits);
    return bits;
}

/// A solution is the puzzle's own tiles, in an order that shifts can make, joined to the source.
std::optional<State> solved(State state, std::string_view digits) {
    std::optional<Grid<Sides>> tiles = parse_wires(state.tiles.extent(), digits);
    // The tests run from left to right, and the parsed tiles may be used only once the first has
    // passed.
    if (!tiles || !can_shift_into(bits_of(state.tiles), bits_of(*tiles)) || !is_connected(*tiles, state))
        return std::nullopt;
    state.tiles = std::move(*tiles);
    // The tiles were replaced as a whole, so there is no single shift left to report.
    state.last_shift.reset();
    state.count_solve();
    endGame();
    return state;
}

State shifted(State state, LineShift shift) {
    shift_line(state.tiles, shift);
    state.last_shift = shift;
    // Evaluated after the shift and before the move is counted. Shifting on in a completed puzzle
    // does not win it again, even if the wires join up once more.
    const bool wins = !state.completed && is_connected(state.tiles, state);
    state.count_moves(1, wins);
    if (wins)
        endGame();
    return state;
}

}  // namespace

constinit const GameDescriptor vavedazi = describe<Vavedazi>();

std::vector<Preset<Vavedazi::Params>> Vavedazi::presets() {
    std::vector<Preset<Params>> presets;
    for (const int side : {3, 4, 5}) {
        const auto add = [&](std::string_view level, bool wrapping, float barrier_probability) {
            // The move target is not given here and keeps its default.
            presets.push_back(
                {fmt::format("{0}x{0} {1}", side, level), {side, side, wrapping, barrier_probability}});
        };
        add("easy", false, 1);
        add("medium", false, 0);
        add("hard", true, 0);
    }
    return presets;
}

// "5" means 5x5, and "4x3wb0.5m10" means 4 by 3, wrapping, barrier probability 0.5 and 10
// shuffling moves. The optional parts are recognised only in that order, and only after an 'x'.
// Whatever is absent is reset and does not keep its former value.
void Vavedazi::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    const int side = in.number();
    params = {.width = side, .height = side, .barrier_probability = 0};
    if (!in.accept('x'))
        return;
    params.height = in.number();
    params.wrapping = in.accept('w');
    if (in.accept('b'))
        params.barrier_probability = in.real();
    if (in.accept('m'))
        params.movetarget = in.number();
}

std::string Vavedazi::encode_params(const Params& params, bool full) {
    std::string text = fmt::format("{}x{}{}", params.width, params.height, params.wrapping ? "w" : "");
    // The barrier probability matters only to the generator, as a description already carries the
    // barriers themselves. Zero is left out because decode_params assumes it.
    if (full && params.barrier_probability != 0)
        text += fmt::format("b{:g}", params.barrier_probability);
    return text + encode_move_target(params.movetarget);
}

Error Vavedazi::validate_params(const Params& params, bool full) {
    if (params.width < 2 || params.height < 2)
        return Error("Width and height must both be greater than one");
    if (const Error error = check_barrier_probability(params.barrier_probability))
        return error;
    // The product is widened because the board's size is not limited until the check after this
    // one.
    if (const Error error = check_move_target(params.movetarget, widen(params.width) * params.height, full))
        return error;
    return check_board_limits(params.width, params.height);
}

Config Vavedazi::game_configure(const Params& params) {
    return {config_int("Width", params.width), config_int("Height", params.height),
            config_onoff("Walls wrap around", params.wrapping),
            config_real("Barrier probability", params.barrier_probability),
            config_int("Number of shuffling moves", params.movetarget)};
}

// The indices follow the order of the items in game_configure, so the two must be changed
// together.
Vavedazi::Params Vavedazi::custom_params(const Config& config) {
    return {.width = config[0].as_int(),
            .height = config[1].as_int(),
            .wrapping = config[2].is_on(),
            .barrier_probability = config[3].as_real(),
            .movetarget = config[4].as_int()};
}

Generated Vavedazi::new_game_desc(const Params& params, RandomState& rs) {
    const Grid<Sides> border = border_barriers({params.width, params.height}, params.wrapping);
    const Grid<Sides> solution = grow_tree(border, rs);
    // Without a target the number of shifts grows with the board: 8 for 3x3 and 32 for 5x5.
    const int moves =
        params.movetarget > 0 ? params.movetarget : 2 * (params.width - 1) * (params.height - 1);

    Network puzzle;
    puzzle.tiles = shuffled(solution, moves, rs);
    // Barriers are chosen against the solution and not the shuffled tiles, since it is the
    // solution that has to be connected when `solved` checks it. Both steps draw from rs, so
    // swapping them would change the puzzle that a given random state produces.
    puzzle.barriers = random_barriers(solution, border, params.barrier_probability, rs);
    // The auxiliary text already has the form of a solving move, so solve_game can return it
    // unchanged.
    return {encode_network(puzzle), 'S' + encode_wires(solution)};
}

Result<State> Vavedazi::parse_desc(const Params& params, std::string_view desc) {
    Result<Network> network = parse_network({params.width, params.height}, params.wrapping, desc);
    if (!network)
        return network.error();
    // Copying a state for a move copies the tiles but only the pointer to the barriers.
    return State{{.movetarget = params.movetarget},
                 std::move(network->tiles),
                 std::make_shared<const Grid<Sides>>(std::move(network->barriers))};
}

std::optional<State> Vavedazi::execute_move(const State& state, std::string_view move) {
    if (move.starts_with('S'))
        return solved(state, move.substr(1));
    const std::optional<LineShift> shift = parse_shift(move, state.tiles.extent(), SENSE);
    if (!shift)
        return std::nullopt;
    return shifted(state, *shift);
}

Outcome Vavedazi::game_outcome(const State& state) {
    // The connection is tested too, because a description may be solved from the start, before any
    // move could mark it completed.
    return state.completed || is_connected(state.tiles, state) ? Outcome::solved : Outcome::playing;
}

// The current state is not needed: the solution replaces all the tiles, and it can be reached by
// shifts from any position of a generated puzzle.
Result<std::string> Vavedazi::solve_game(const State& /*first*/, const State& /*current*/, const Aux& aux) {
    if (!aux)
        return Error("Solution not known for this puzzle");
    return *aux;
}

}  // namespace corvinta
