/*
 * Turns text into game states and back: descriptions into dots, moves into changed sketches, and a
 * solver's result into a move. Places are given as spaces, on a grid where tiles have two odd
 * coordinates, edges one and corners none. The owner and held tables refer to a dot by its index
 * in the dot list, which must be in reading order for dot_at. Each move ends with check_complete,
 * which decides whether the game becomes solved.
 */
#include "games/galaxies/galaxies.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/levels.h"
#include "games/common/moves.h"
#include "games/galaxies/solver.h"

#include <fmt/format.h>

namespace corvinta {
namespace {

using Difficulty = Galaxies::Difficulty;
using Dots = Galaxies::Dots;
using Sketch = Galaxies::Sketch;
using State = Galaxies::State;

constexpr Levels<Difficulty, 2> LEVELS{{{{'n', "Normal"}, {'u', "Unreasonable"}}}};

// Each letter skips some spaces and then places a dot, a capital a black one; 'z' only skips. On a
// 3x3 board "ab" gives dots at (1,1) and (3,1): 'a' skips none, then 'b' skips (2,1).
Result<Dots> parse_dots(Size board, std::string_view desc) {
    const Rect inner = Galaxies::inner_spaces(board);
    const Size extent{inner.w, inner.h};
    Dots dots;
    int place = 0;
    for (const char letter : desc) {
        if (letter == 'z') {
            // The cap keeps a long run of 'z' from overflowing place, and a letter after it still
            // fails the size check.
            place = std::min(place + Galaxies::LONG_SKIP, extent.area());
            continue;
        }
        const bool black = is_upper(letter);
        const int skip = letter - (black ? 'A' : 'a');
        if (skip < 0 || skip >= Galaxies::LONG_SKIP)
            return Error("Invalid characters in game description");
        place += skip;
        if (place >= extent.area())
            return Error("Too much data to fit in grid");
        // Stepping past the dot keeps the list in strict reading order with no space used twice,
        // as the search in dot_at needs.
        dots.push_back({inner.corner() + extent.point(place++), black});
    }
    return dots;
}

// apply_command has already turned away spaces on the border, so the board's outline cannot be
// rubbed out here.
bool toggle_edge(State& state, Point space) {
    if (!Galaxies::is_edge(space))
        return false;
    state.sketch.edge_on[space] = !state.sketch.edge_on[space];
    return true;
}

// Halving a tile's odd coordinates gives its place on the board: space (3,1) is tile (1,0). False
// if the tile had no dot.
bool remove_assoc(State& state, Point space) {
    return Galaxies::is_tile(space) &&
           std::exchange(state.sketch.owner[space / 2], Galaxies::NO_DOT) != Galaxies::NO_DOT;
}

bool toggle_held(State& state, Point space) {
    const int dot = state.dot_at(space);
    if (dot == Galaxies::NO_DOT)
        return false;
    state.held[dot].flip();
    return true;
}

// An edge or corner hands over all the tiles it touches; the opposites of those tiles are not
// added. False if there is no dot at the target, or if it is held.
bool add_assoc(State& state, Point space, std::optional<Point> dot_space) {
    const int dot = dot_space ? state.dot_at(*dot_space) : Galaxies::NO_DOT;
    if (dot == Galaxies::NO_DOT || state.held[dot])
        return false;
    // Tiles of another held dot keep it, and the command still succeeds. NO_DOT is tested first
    // because held has no entry for it.
    for (const Point tile : Galaxies::tiles_touching(space))
        if (int& owner = state.sketch.owner[tile]; owner == Galaxies::NO_DOT || !state.held[owner])
            owner = dot;
    return true;
}

bool apply_command(State& state, Scanner& in) {
    const char command = in.next();
    if (command == 'S') {
        state.cheated = true;
        return true;
    }

    const std::optional<Point> space = in.point();
    // Past this check the tiles around the space are all on the board, so the helpers index owner
    // without a test of their own.
    if (!space || !Galaxies::inner_spaces(state.sketch.board()).contains(*space))
        return false;
    switch (command) {
    case 'E':
        return toggle_edge(state, *space);
    case 'U':
        return remove_assoc(state, *space);
    case 'M':
        return toggle_held(state, *space);
    case 'A':
    case 'a':
        return in.accept(',') && add_assoc(state, *space, in.point());
    default:
        return false;
    }
}

// Starts from the edges and dots already in the sketch, so a wrong one can leave no solution. An
// ambiguous position does count: the solver then holds the first answer it found.
std::optional<Sketch> solution_from(const State& state) {
    using Grade = Galaxies::Solver::Grade;
    Galaxies::Solver solver(*state.dots, state.sketch);
    const Grade grade = solver.solver_state(Difficulty::unreasonable);
    if (grade == Grade::impossible || grade == Grade::unfinished)
        return std::nullopt;
    return solver.sketch();
}

char symbol_at(const State& state, Point space) {
    if (state.dot_at(space) != Galaxies::NO_DOT)
        return 'o';
    if (Galaxies::is_edge(space))
        return !state.sketch.edge_on[space] ? ' ' : (space.x % 2 == 0 ? '|' : '-');
    if (!Galaxies::is_tile(space))
        return '+';
    const int dot = state.sketch.owner[space / 2];
    return dot == Galaxies::NO_DOT ? ' ' : ((*state.dots)[dot].black ? 'B' : 'W');
}

}  // namespace

constinit const GameDescriptor galaxies = describe<Galaxies>();

Sketch::Sketch(Size board) : edge_on(spaces_of(board)), owner(board, NO_DOT) {
    for (const Point space : edge_on.points())
        edge_on[space] = is_edge(space) && !inner_spaces(board).contains(space);
}

int State::dot_at(Point space) const {
    // Row before column: (5,1) sorts before (1,2).
    const auto reading_order = [](Point p) { return std::pair(p.y, p.x); };
    const auto found = std::ranges::lower_bound(*dots, reading_order(space), {},
                                                [&](const Dot& dot) { return reading_order(dot.at); });
    return found != dots->end() && found->at == space ? isize(std::span(dots->begin(), found)) : NO_DOT;
}

std::vector<Preset<Galaxies::Params>> Galaxies::presets() {
    std::vector<Preset<Params>> list;
    for (const int side : {7, 10})
        for (const Difficulty diff : {Difficulty::normal, Difficulty::unreasonable})
            list.push_back({fmt::format("{}x{} {}", side, side, LEVELS.name(diff)), {side, side, diff}});
    return list;
}

void Galaxies::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    // "7x7du" is unreasonable, while "7x7" or an unknown letter falls back to normal.
    params.diff =
        in.accept('d') ? LEVELS.from_letter(in.next()).value_or(Difficulty::normal) : Difficulty::normal;
}

std::string Galaxies::encode_params(const Params& params, bool full) {
    const std::string size = fmt::format("{}x{}", params.w, params.h);
    return full ? size + 'd' + LEVELS.letter(params.diff) : size;
}

Error Galaxies::validate_params(const Params& params, bool /*full*/) {
    if (params.w < 3 || params.h < 3)
        return Error("Width and height must both be at least 3");
    return check_board_limits(params.w, params.h);
}

Config Galaxies::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            LEVELS.to_config("Difficulty", params.diff)};
}

Galaxies::Params Galaxies::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int(), .diff = LEVELS.from_config(config[2])};
}

Result<State> Galaxies::parse_desc(const Params& params, std::string_view desc) {
    const Size board{params.w, params.h};
    const Result<Dots> dots = parse_dots(board, desc);
    if (!dots)
        return dots.error();

    State state{.dots = std::make_shared<const Dots>(*dots),
                .sketch = Sketch(board),
                .held = std::vector<bool>(dots->size())};
    // Each dot claims the tiles it touches. Dots at (1,1) and (2,1) both want tile (0,0), so such
    // a description is refused.
    if (!Solver(*dots, state.sketch).solver_obvious())
        return Error("Dots too close together");
    // A board with one dot, at its centre, is one galaxy already.
    state.solved = check_complete(*dots, state.sketch);
    return state;
}

std::optional<State> Galaxies::execute_move(const State& state, std::string_view move) {
    bool claims_solution = false;
    const auto apply = [&](State& next, Scanner& in) {
        claims_solution = claims_solution || in.peek() == 'S';
        return apply_command(next, in);
    };
    std::optional<State> next = apply_commands(state, move, apply);
    if (!next)
        return std::nullopt;
    const bool complete = check_complete(*next->dots, next->sketch);
    // Solve's move always leaves a solution; one that does not comes from elsewhere.
    if (claims_solution && !complete)
        return std::nullopt;
    if (complete) {
        next->solved = true;
        endGame();
    }
    return next;
}

// Lists the commands that bring the state to the target. A tile meant for a held dot gets none,
// since add_assoc would refuse it.
std::vector<std::string> Galaxies::diff_game(const State& state, const Sketch& target) {
    const Sketch& sketch = state.sketch;
    std::vector<std::string> commands;
    for (int x = 0; x < sketch.edge_on.w(); ++x)
        for (int y = 0; y < sketch.edge_on.h(); ++y) {
            const Point space{x, y};
            if (sketch.edge_on[space] != target.edge_on[space])
                commands.push_back(fmt::format("E{},{}", x, y));
            if (!is_tile(space) || sketch.owner[space / 2] == target.owner[space / 2])
                continue;
            if (const int dot = target.owner[space / 2]; dot == NO_DOT)
                commands.push_back(unpoint_command(space));
            else if (!state.held[dot])
                commands.push_back(point_command(space, (*state.dots)[dot].at));
        }
    return commands;
}

std::string Galaxies::point_command(Point space, Point dot) {
    return fmt::format("A{},{},{},{}", space.x, space.y, dot.x, dot.y);
}

std::string Galaxies::unpoint_command(Point space) {
    return fmt::format("U{},{}", space.x, space.y);
}

// Tries the current position first, which keeps the player's edges, then the first position if the
// player's marks rule out a solution.
Result<std::string> Galaxies::solve_game(const State& first, const State& current, const Aux& /*aux*/) {
    std::optional<Sketch> solution = solution_from(current);
    if (!solution)
        solution = solution_from(first);
    if (!solution)
        return Error();

    // The edges alone make the solution. With the owners cleared, the move frees every assigned
    // tile and needs no 'A' command, whatever dots are held. It might read "S;E2,1;U3,3".
    solution->owner.fill(NO_DOT);
    // The leading 'S' marks the state as cheated and has execute_move refuse the result unless it
    // is complete.
    std::string move = "S";
    for (const std::string& command : diff_game(current, *solution))
        move += ';' + command;
    return move;
}

Outcome Galaxies::game_outcome(const State& state) {
    return state.solved ? Outcome::solved : Outcome::playing;
}

std::string Galaxies::game_text_format(const State& state) {
    const Size spaces = spaces_of(state.sketch.board());
    std::string text;
    // One character per space: a 3x3 board gives seven lines of seven.
    for (const Point space : spaces.bounds()) {
        text += symbol_at(state, space);
        if (space.x == spaces.w - 1)
            text += '\n';
    }
    return text;
}

}  // namespace corvinta
