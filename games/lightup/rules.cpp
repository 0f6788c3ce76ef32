/*
 * Holds the game's rules: the text forms of sizes and boards, the effect of moves, the test for a
 * finished board and the Solve command. parse_desc builds a State, and execute_move turns a state
 * and a move string into the next one through apply_command and set_mark. set_mark keeps a count
 * of lights on each square, and grid_correct judges the board from the squares that this leaves.
 * solve_game runs the Solver and writes its answer as a move string in the same command language,
 * so a solution takes the same path as a player's move.
 */
#include "games/lightup/lightup.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/moves.h"
#include "games/common/runs.h"
#include "games/lightup/solver.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using Difficulty = LightUp::Difficulty;
using Mark = LightUp::Mark;
using Square = LightUp::Square;
using State = LightUp::State;
using Symmetry = LightUp::Symmetry;

/// Some boards have no puzzle, however often they are drawn.
Error check_can_generate(const LightUp::Params& params) {
    const bool all_black = params.black_percent == 100;
    // Without a white square there is nothing to deduce, so no harder rule could ever be needed.
    if (all_black && params.difficulty != Difficulty::easy)
        return Error("A grid of nothing but black squares can only be easy");
    // The comparison also covers rotation4, which comes after mirror4. Either symmetry makes the
    // four squares of a 2x2 grid copies of one another, so unless all are black all are white, and
    // then both diagonal pairs of lights are solutions.
    if (!all_black && params.w == 2 && params.h == 2 && params.symmetry >= Symmetry::mirror4)
        return Error("4-fold symmetry needs a grid larger than 2x2");
    return {};
}

bool apply_command(State& state, Scanner& in) {
    const char command = in.next();
    if (command == 'S') {
        state.used_solve = true;
        return true;
    }
    const std::optional<Point> cell = in.cell(state.squares.extent());
    // The cell is tested before it is used as an index, and a black square is refused here because
    // set_mark asserts that it never gets one.
    if ((command != 'L' && command != 'I') || !cell || state.squares[*cell].black)
        return false;
    const Mark mark = command == 'L' ? Mark::light : Mark::impossible;
    // Repeating a command undoes it: L on a light clears the square, while L on an impossible mark
    // replaces the mark at once.
    state.set_mark(*cell, state.squares[*cell].mark == mark ? Mark::none : mark);
    return true;
}

// Lists one command for each square whose mark differs from the solution, after an S that flags
// the move as solved.
std::string move_to_solution(const State& current, const LightUp::Solver& solver) {
    std::string move = "S";
    for (int x = 0; x < current.squares.w(); ++x) {
        for (int y = 0; y < current.squares.h(); ++y) {
            const Mark have = current.squares[{x, y}].mark;
            const Mark want = solver.mark({x, y});
            if (have != want)
                move += fmt::format(";{}{},{}", have == Mark::light || want == Mark::light ? 'L' : 'I', x, y);
        }
    }
    return move;
}

char symbol_of(const Square& square) {
    if (square.black)
        return square.number ? nth_char('0', *square.number) : '#';
    if (square.mark != Mark::none)
        return square.has_light() ? 'L' : 'x';
    return square.is_dark() ? ' ' : '.';
}

}  // namespace

// constinit makes the compiler reject this unless it is initialised at compile time, so other
// static objects can refer to it during start-up.
constinit const GameDescriptor lightup = describe<LightUp>();

// Changes to a mark have to go through here, or the lit counts no longer match the lights.
void State::set_mark(Point cell, Mark mark) {
    Square& square = squares[cell];
    CORVINTA_ASSERT(!square.black);
    // Taken before the mark is overwritten: +1 for a new light, -1 for one that goes, and 0 when
    // no light comes or goes, as when an empty square is marked impossible.
    const int change = (mark == Mark::light) - square.has_light();
    square.mark = mark;
    square.lit += change;
    // The light's own square was counted above, so each walk starts one step away. It ends at the
    // edge or at the first black square.
    for (const Point step : ORTHOGONAL_STEPS)
        for (Point p = cell + step; squares.contains(p) && !squares[p].black; p += step)
            squares[p].lit += change;
}

int State::count_surrounds(Point cell, bool (Square::*test)() const) const {
    int count = 0;
    // The bounds test comes first, so that a neighbour outside the grid is never looked up.
    for (const Point step : ORTHOGONAL_STEPS)
        count += squares.contains(cell + step) && (squares[cell + step].*test)();
    return count;
}

bool State::grid_overlap() const {
    return std::ranges::any_of(squares, &Square::overlaps);
}

bool State::grid_correct() const {
    const auto is_wrong = [this](Point p) {
        // The first test asks whether there is a number, not whether it is nonzero, so a 0 with a
        // light beside it counts as wrong.
        return squares[p].number && squares[p].number != count_surrounds(p, &Square::has_light);
    };
    return std::ranges::none_of(squares, &Square::is_dark) && !grid_overlap() &&
           std::ranges::none_of(squares.points(), is_wrong);
}

std::vector<Preset<LightUp::Params>> LightUp::presets() {
    // Indexed by difficulty, so the order has to follow the enum.
    constexpr std::array NAMES{"easy", "tricky", "hard"};
    std::vector<Preset<Params>> list;
    for (const int side : {7, 10, 14}) {
        const Symmetry symmetry = side == 7 ? Symmetry::rotation4 : Symmetry::rotation2;
        for (const Difficulty difficulty : {Difficulty::easy, Difficulty::tricky, Difficulty::hard})
            list.push_back({fmt::format("{}x{} {}", side, side, NAMES[to_index(difficulty)]),
                            {.w = side, .h = side, .symmetry = symmetry, .difficulty = difficulty}});
    }
    return list;
}

// The fields are read in the order in which encode_params writes them. Apart from the difficulty,
// a part left out keeps the value that the caller passed in.
void LightUp::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    params.w = in.number();
    if (in.accept('x'))
        params.h = in.number();
    if (in.accept('b'))
        params.black_percent = in.number();
    if (in.accept('s'))
        params.symmetry = from_index<Symmetry>(in.number());
    // The difficulty is reset even when the text names none. A d after it overrides the r, so
    // "7x7" gives easy, "7x7r" hard and "7x7d1" the level with index 1.
    params.difficulty = in.accept('r') ? Difficulty::hard : Difficulty::easy;
    if (in.accept('d'))
        params.difficulty = from_index<Difficulty>(in.number());
}

std::string LightUp::encode_params(const Params& params, bool full) {
    std::string text = fmt::format("{}x{}", params.w, params.h);
    if (full)
        text += fmt::format("b{}s{}d{}", params.black_percent, to_index(params.symmetry),
                            to_index(params.difficulty));
    return text;
}

Error LightUp::validate_params(const Params& params, bool full) {
    if (params.w < 2 || params.h < 2)
        return Error("Width and height must be at least 2");
    // A short check ends here, with an empty error if the size is fine: the settings below are
    // looked at only for a full one.
    if (const Error too_large = check_board_limits(params.w, params.h); too_large || !full)
        return too_large;
    if (params.black_percent < 5 || params.black_percent > 100)
        return Error("Percentage of black squares must be between 5% and 100%");
    // A quarter turn swaps width and height, so it maps a grid onto itself only if they are equal.
    if (params.symmetry == Symmetry::rotation4 && params.w != params.h)
        return Error("4-fold symmetry is only available with square grids");
    // decode_params turns any number into an enum value, so the range has to be checked here and
    // for the difficulty below.
    if (params.symmetry < Symmetry::none || params.symmetry > Symmetry::rotation4)
        return Error("Unknown symmetry type");
    if (params.difficulty < Difficulty::easy || params.difficulty > Difficulty::hard)
        return Error("Unknown difficulty level");
    return check_can_generate(params);
}

Config LightUp::game_configure(const Params& params) {
    return {
        config_int("Width", params.w),
        config_int("Height", params.h),
        config_int("%age of black squares", params.black_percent),
        config_choices("Symmetry", ":None:2-way mirror:2-way rotational:4-way mirror:4-way rotational",
                       to_index(params.symmetry)),
        config_choices("Difficulty", ":Easy:Tricky:Hard", to_index(params.difficulty)),
    };
}

// Reads the fields by position, so the order must be the one in game_configure.
LightUp::Params LightUp::custom_params(const Config& config) {
    return {.w = config[0].as_int(),
            .h = config[1].as_int(),
            .black_percent = config[2].as_int(),
            .symmetry = from_index<Symmetry>(config[3].int_value),
            .difficulty = from_index<Difficulty>(config[4].int_value)};
}

Result<State> LightUp::parse_desc(const Params& params, std::string_view desc) {
    State state{.squares = Grid<Square>({params.w, params.h})};
    Scanner in(desc);
    int filled = 0;
    // A run skips squares and leaves them as they were created, while B and a digit each fill one.
    // No digit above 4 is accepted, as a square has four neighbours at most.
    while (filled < state.squares.area()) {
        if (in.at_end())
            return Error("Game description shorter than expected");
        const char symbol = in.next();
        if (const std::optional<int> run = run_length(symbol))
            filled += *run;
        else if (symbol == 'B')
            state.squares[filled++] = {.black = true};
        else if (symbol >= '0' && symbol <= '4')
            state.squares[filled++] = {.black = true, .number = symbol - '0'};
        else
            return Error("Game description contained unexpected character");
    }
    // The last run may overshoot the area, and text may also remain after the board is full. Both
    // are errors.
    if (filled > state.squares.area() || !in.at_end())
        return Error("Game description longer than expected");
    // A board without a square to light, say, is over before it begins.
    state.completed = state.grid_correct();
    return state;
}

std::optional<State> LightUp::execute_move(const State& state, std::string_view move) {
    std::optional<State> next = apply_commands(state, move, apply_command);
    // The flag is set here but not cleared, so a finished game stays finished if a light is taken
    // away later.
    if (next && next->grid_correct())
        next->completed = true;
    // Solve only ever leaves a solution; a solve move that does not can only come from a crafted file.
    if (next && !next->grid_correct() && has_command(move, "S"))
        return std::nullopt;
    return next;
}

void LightUp::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& newstate) {
    if (newstate.completed) {
        ui.cursor_visible = false;
        endGame();
    }
}

Result<std::string> LightUp::solve_game(const State& first, const State& current, const Aux& /*aux*/) {
    // The player's own lights and marks are kept if they lead anywhere. Whether there is no solution at all
    // is for the puzzle alone to say, and only where the guessing did not stop at its depth.
    bool gave_up = false;
    // A solver is good for one search, so each start gets its own.
    for (const State* start : {&current, &first}) {
        // The Solver requires that no two of its starting lights see each other.
        if (start->grid_overlap())
            continue;
        Solver solver(*start);
        // The difference is taken from the current state even if the search began at the first
        // one, because that is where the move will be applied.
        if (solver.find_solution())
            return move_to_solution(current, solver);
        gave_up = solver.gave_up();
    }
    return Error(gave_up ? "Unable to find a solution for this puzzle" : "Puzzle is not self-consistent.");
}

std::string LightUp::game_text_format(const State& state) {
    std::string rule;
    for (int x = 0; x < state.squares.w(); ++x)
        rule += "+-";
    rule += "+\n";

    std::string text = rule;
    for (int y = 0; y < state.squares.h(); ++y) {
        // Each square adds two characters, its left wall and its symbol, to match the "+-" of the
        // rule; the last wall follows the loop.
        for (const Square& square : state.squares.row(y))
            text += {'|', symbol_of(square)};
        text += "|\n" + rule;
    }
    return text;
}

}  // namespace corvinta
