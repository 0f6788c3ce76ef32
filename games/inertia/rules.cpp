/*
 * Moves the ball over the board, collecting gems, and converts settings, descriptions and moves
 * from and to text. The first state comes from parse_desc; execute_move then changes a copy,
 * either by one slide or by attaching a solution as hints. A proposed solution is played through
 * with the same slide function as a real move, so the hints obey the rules of play. The outcome is
 * not stored but worked out from the ball's fate and the gems left.
 */
#include "games/inertia/inertia.h"

#include "core/describe.h"
#include "games/common/board.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Square = Inertia::Square;
using State = Inertia::State;

// A letter's position in SQUARE_LETTERS is the value of its square, so the string and the
// enumeration must keep the same order. Case matters: "s" is a stop and "S" the start.
std::optional<Square> read_square(char letter) {
    for (int i = 0; i < isize(Inertia::SQUARE_LETTERS); ++i)
        if (Inertia::SQUARE_LETTERS[i] == letter)
            return from_index<Square>(i);
    return std::nullopt;
}

Result<Inertia::Board> read_board(Size size, std::string_view desc) {
    Inertia::Board grid(size);
    Scanner in(desc);
    for (Square& square : grid) {
        // Checked before each read, so a short description is refused instead of being read past
        // its end.
        if (in.at_end())
            return Error("Not enough data to fill grid");
        const std::optional<Square> read = read_square(in.next());
        if (!read)
            return Error("Unrecognised character in game description");
        square = *read;
    }
    if (!in.at_end())
        return Error("Too much data to fill grid");
    return grid;
}

// "076" gives 0, 7 and 6, while an 8 or 9 fails the whole text. Empty text gives an empty list,
// which callers must deal with.
std::optional<std::vector<int>> read_directions(std::string_view digits) {
    std::vector<int> directions;
    for (const char digit : digits) {
        if (!is_digit(digit) || digit - '0' >= Inertia::DIRECTIONS)
            return std::nullopt;
        directions.push_back(digit - '0');
    }
    return directions;
}

// The caller must have checked can_slide, because the first step is taken unconditionally and
// would otherwise enter a wall or leave the board.
void slide(State& state, int direction) {
    state.distance_moved = 0;
    // The test comes after the step so that a ball resting on a stop can leave it. With a gem, a
    // blank and then a wall ahead, the ball moves two squares and takes the gem in passing.
    do {
        state.ball += Inertia::STEPS[direction];
        ++state.distance_moved;
        Square& square = state.grid[state.ball];
        if (square == Square::gem) {
            square = Square::blank;
            --state.gems;
        }
        // Death also ends the slide, since can_slide refuses a dead ball.
        state.dead = square == Square::mine;
    } while (state.grid[state.ball] != Square::stop && state.can_slide(direction));
}

/// Whether the slides, from where the ball lies, are all allowed, and collect every gem without a death.
bool collects_every_gem(State state, const std::vector<int>& slides) {
    for (const int direction : slides) {
        // This also catches a death on an earlier slide; one on the last slide is left to the
        // final test.
        if (!state.can_slide(direction))
            return false;
        slide(state, direction);
    }
    return !state.dead && state.gems == 0;
}

void update_hints(State& state, int direction) {
    // Without a hint the comparison is false for every direction. With hints 2 and 4, sliding 2
    // moves on to the 4, while sliding 6 drops the whole solution.
    if (state.hint() == direction) {
        ++state.solnpos;
    } else {
        state.soln.reset();
        state.solnpos = 0;
    }
}

}  // namespace

constinit const GameDescriptor inertia = describe<Inertia>();

std::optional<int> Inertia::direction_of(Point step) {
    for (int direction = 0; direction < DIRECTIONS; ++direction)
        if (STEPS[direction] == step)
            return direction;
    return std::nullopt;
}

std::vector<Preset<Inertia::Params>> Inertia::presets() {
    std::vector<Preset<Params>> list;
    for (const int side : {8, 10, 12})
        list.push_back({fmt::format("{}x{}", side, side), {side, side}});
    return list;
}

void Inertia::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
}

std::string Inertia::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("{}x{}", params.w, params.h);
}

Error Inertia::validate_params(const Params& params, bool /*full*/) {
    if (params.w < 2 || params.h < 2)
        return Error("Width and height must both be at least two");
    // Widened before multiplying, as the board limits are checked only afterwards and a huge size
    // could overflow. A board of 2 by 3 is the smallest allowed.
    if (widen(params.w) * params.h < 6)
        return Error("Grid area must be at least six squares");
    return check_board_limits(params.w, params.h);
}

Config Inertia::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h)};
}

Inertia::Params Inertia::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int()};
}

// Accepts only a board with exactly one start and at least one gem, so no game begins already
// solved.
Result<State> Inertia::parse_desc(const Params& params, std::string_view desc) {
    const Result<Board> grid = read_board({params.w, params.h}, desc);
    if (!grid)
        return grid.error();
    if (grid->count(Square::start) == 0)
        return Error("No starting square specified");
    if (grid->count(Square::start) > 1)
        return Error("More than one starting square specified");
    if (grid->count(Square::gem) == 0)
        return Error("No gems specified");

    State state{.grid = *grid, .gems = grid->count(Square::gem)};
    for (const Point p : grid->points())
        if (state.grid[p] == Square::start)
            state.ball = p;
    // From here on the grid holds no start square, and slide halts the ball here as on any other
    // stop.
    state.grid[state.ball] = Square::stop;
    return state;
}

// Slides and solutions share one format after the optional "S", so both are parsed before the copy
// is made.
std::optional<State> Inertia::execute_move(const State& state, std::string_view move) {
    Scanner in(move);
    const bool is_solution = in.accept('S');
    const std::optional<std::vector<int>> directions = read_directions(in.rest());
    if (!directions)
        return std::nullopt;

    State next = state;
    if (is_solution) {
        // The ball comes back to life where it lies, so that it can follow the solution.
        next.dead = false;
        // Tried out on a copy that starts from the ball's present place, not from the start of the
        // game.
        if (state.gems == 0 || !collects_every_gem(next, *directions))
            return std::nullopt;
        // States copied from this one share the list and differ only in their position in it.
        next.soln = std::make_shared<std::vector<int>>(*directions);
        next.solnpos = 0;
        next.cheated = true;
        return next;
    }
    // The count is tested first, since an empty list has no front to read.
    if (isize(*directions) != 1 || !state.can_slide(directions->front()))
        return std::nullopt;
    slide(next, directions->front());
    update_hints(next, directions->front());
    return next;
}

Outcome Inertia::game_outcome(const State& state) {
    // Death is tested first, so taking the last gem and then hitting a mine in the same slide is a
    // loss.
    if (state.dead)
        return Outcome::lost;
    return state.gems == 0 ? Outcome::solved : Outcome::playing;
}

}  // namespace corvinta
