/*
 * Reads and writes the text of parameters and moves, applies moves to a state, and works out the
 * move that solves a puzzle. Playing and solving meet in the move text: solve_game writes the
 * letters that execute_move later reads, and both look them up in one table. A move is applied to
 * a copy of the state, and the copy is marked completed once its wired tiles are all joined.
 */
#include "games/net/net.h"

#include "core/describe.h"
#include "games/common/board.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using namespace wires;
using Board = Net::Board;
using State = Net::State;

// Serves both for stored text that cannot be parsed and for a tile that no turn brings to its
// stored position.
constexpr Error SOLUTION_DOES_NOT_FIT("The stored solution does not fit this puzzle");

// Looked up by letter when a move is read, and by turn when one is written.
struct TurnLetter {
    char letter;
    Turn turn;
};

/// Solve takes the first of these that serves.
constexpr std::array<TurnLetter, 3> TURN_LETTERS{
    {{'A', Turn::anticlockwise}, {'C', Turn::clockwise}, {'F', Turn::half}}};

// Each tile must have at least the walls that a closed border gives it; further barriers inside
// the board make no difference. A single gap in the border is enough for false.
bool border_is_closed(const Grid<Sides>& barriers) {
    const Grid<Sides> border = border_barriers(barriers.extent(), false);
    return std::ranges::equal(border, barriers,
                              [](Sides wanted, Sides had) { return (wanted - had).empty(); });
}

/// Whether all the tiles that have wires are joined.
bool is_complete(const State& state) {
    std::optional<Grid<bool>> active;
    for (const Point p : state.tiles.points()) {
        if (state.tiles[p].empty())
            continue;
        // Power is traced once, from the first tile with wires; any other wired tile that it
        // misses proves a break. A board without wires counts as complete.
        if (!active)
            active = compute_active(state.tiles, *state.barriers, p);
        if (!(*active)[p])
            return false;
    }
    return true;
}

// Changes the board only when the whole command is good.
bool apply_command(Board& board, Scanner& in) {
    const char letter = in.next();
    const std::optional<Point> cell = in.cell(board.tiles.extent());
    if (!cell)
        return false;
    if (letter == 'L') {
        board.locked[*cell] = !board.locked[*cell];
        return true;
    }
    const auto* found = std::ranges::find(TURN_LETTERS, letter, &TurnLetter::letter);
    if (found == TURN_LETTERS.end())
        return false;
    board.tiles[*cell] = turned(board.tiles[*cell], found->turn);
    // A turn always unlocks, so a tile that is to end up locked needs its L after the turn.
    board.locked[*cell] = false;
    return true;
}

// Nothing if no turn makes one into the other, as when they differ in their number of wires.
std::optional<Turn> turn_between(Sides from, Sides to) {
    for (const auto& [letter, turn] : TURN_LETTERS)
        if (turned(from, turn) == to)
            return turn;
    return from == to ? std::optional(Turn::none) : std::nullopt;
}

// Without a stored solution the solver works from the first state, and the tiles that it cannot
// deduce come back unlocked. A stored solution has all its tiles locked.
Result<Board> find_solution(const State& first, const Aux& aux) {
    if (!aux) {
        std::optional<Board> deduced = Net::net_solver(first.tiles, *first.barriers);
        if (!deduced)
            return Error("This puzzle has no loop-free solution");
        return std::move(*deduced);
    }
    const Size size = first.tiles.extent();
    std::optional<Grid<Sides>> tiles = parse_wires(size, *aux);
    if (!tiles)
        return SOLUTION_DOES_NOT_FIT;
    return Board{std::move(*tiles), Grid<bool>(size, true)};
}

}  // namespace

// Must be a compile-time constant, so it is ready before any code runs at startup.
constinit const GameDescriptor net = describe<Net>();

std::vector<Preset<Net::Params>> Net::presets() {
    std::vector<Preset<Params>> presets;
    for (const bool wrapping : {false, true})
        for (const auto [w, h] : {Size{5, 5}, Size{7, 7}, Size{9, 9}, Size{11, 11}, Size{13, 11}})
            presets.push_back({fmt::format("{}x{}{}", w, h, wrapping ? " wrapping" : ""), {w, h, wrapping}});
    return presets;
}

void Net::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.width, params.height);
    // The text always says when the board wraps. How puzzles are generated is kept unless it says otherwise.
    params.wrapping = false;
    // Letters may come in any order, and unknown ones are skipped. "7x7wb0.25a" gives a wrapping
    // board, barriers at 0.25 and no demand for a unique solution.
    while (!in.at_end()) {
        const char letter = in.next();
        if (letter == 'w')
            params.wrapping = true;
        else if (letter == 'a')
            params.unique = false;
        else if (letter == 'b')
            params.barrier_probability = in.real();
    }
}

// The short form has just what the board's shape needs, "7x7w"; the full one adds how to generate
// it, "7x7wb0.25a".
std::string Net::encode_params(const Params& params, bool full) {
    std::string text = fmt::format("{}x{}{}", params.width, params.height, params.wrapping ? "w" : "");
    if (full && params.barrier_probability != 0)
        text += fmt::format("b{:g}", params.barrier_probability);
    if (full && !params.unique)
        text += 'a';
    return text;
}

Error Net::validate_params(const Params& params, bool full) {
    if (params.width <= 0 || params.height <= 0)
        return Error("Width and height must both be greater than zero");
    if (params.width == 1 && params.height == 1)
        return Error("At least one of width and height must be greater than one");
    if (const Error error = check_barrier_probability(params.barrier_probability))
        return error;
    // Across such a board, a tile has the same neighbour on two opposite sides.
    if (full && params.unique && params.wrapping && (params.width == 2 || params.height == 2))
        return Error("No wrapping puzzle with a width or height of 2 can have a unique solution");
    return check_board_limits(params.width, params.height);
}

Config Net::game_configure(const Params& params) {
    return {config_int("Width", params.width), config_int("Height", params.height),
            config_onoff("Walls wrap around", params.wrapping),
            config_real("Barrier probability", params.barrier_probability),
            config_onoff("Ensure unique solution", params.unique)};
}

// The indices follow the order in game_configure, where the barrier probability comes before
// uniqueness, unlike in Params. Change both together.
Net::Params Net::custom_params(const Config& config) {
    return {.width = config[0].as_int(),
            .height = config[1].as_int(),
            .wrapping = config[2].is_on(),
            .unique = config[4].is_on(),
            .barrier_probability = config[3].as_real()};
}

Result<State> Net::parse_desc(const Params& params, std::string_view desc) {
    const Size size{params.width, params.height};
    Result<Network> network = parse_network(size, params.wrapping, desc);
    if (!network)
        return network.error();
    // Read from the barriers themselves, whatever the parameters say, and before they are moved
    // away below.
    const bool wrapping = !border_is_closed(network->barriers);
    return State{{std::move(network->tiles), Grid<bool>(size)},
                 std::make_shared<const Grid<Sides>>(std::move(network->barriers)),
                 wrapping};
}

Outcome Net::game_outcome(const State& state) {
    // A completed game stays solved, even if a tile is turned away afterwards.
    return state.completed || is_complete(state) ? Outcome::solved : Outcome::playing;
}

std::string Net::encode_turn(Point cell, Turn turn) {
    const auto* found = std::ranges::find(TURN_LETTERS, turn, &TurnLetter::turn);
    // Turn::none has no letter, so callers must leave it out.
    CORVINTA_ASSERT(found != TURN_LETTERS.end());
    return fmt::format("{}{},{}", found->letter, cell.x, cell.y);
}

// The same text locks and unlocks, since the command flips the lock.
std::string Net::encode_lock(Point cell) {
    return fmt::format("L{},{}", cell.x, cell.y);
}

std::optional<State> Net::execute_move(const State& state, std::string_view move) {
    State next = state;
    Scanner in(move);
    // Only peeks, so that the S is still there to be accepted below. The mark is carried over from
    // earlier states.
    next.used_solve |= in.peek() == 'S';
    if (in.accept('S') || in.accept('J'))
        in.accept(';');
    while (!in.at_end()) {
        // One bad command rejects the whole move; the changes made so far were to the copy.
        if (!apply_command(next, in))
            return std::nullopt;
        in.accept(';');
    }
    if (is_complete(next)) {
        next.completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Net::solve_game(const State& first, const State& current, const Aux& aux) {
    const Result<Board> solution = find_solution(first, aux);
    if (!solution)
        return solution.error();

    std::string move = "S";
    for (const Point p : current.tiles.points()) {
        // Tiles that already match are left out. If all do, the move is a bare "S", which still
        // records that Solve was used.
        if (current.tiles[p] == solution->tiles[p] && current.locked[p] == solution->locked[p])
            continue;
        const std::optional<Turn> turn = turn_between(current.tiles[p], solution->tiles[p]);
        if (!turn)
            return SOLUTION_DOES_NOT_FIT;
        // Lock commands flip, so a locked tile is first unlocked and then locked again if the
        // solution wants it. A locked tile at 2,1 that needs a half turn gives ";L2,1;F2,1;L2,1".
        if (current.locked[p])
            move += ';' + encode_lock(p);
        if (*turn != Turn::none)
            move += ';' + encode_turn(p, *turn);
        if (solution->locked[p])
            move += ';' + encode_lock(p);
    }
    return move;
}

}  // namespace corvinta
