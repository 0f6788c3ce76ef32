/*
 * Turns text into the game's parameters, boards and moves and back again, and decides when a board
 * is finished. Parameter strings and dialog values both end up in `Params`, whose limits are
 * tested separately in `validate_params`; a description then becomes the first `State`. A move
 * yields a new `State` and leaves the old one alone, or yields nothing when its text is bad.
 * `encode_solve_move` writes the solve move, `solve_game` returns it, and `read_solution` tests it
 * both there and when it is played.
 */
#include "games/solo/solo.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/levels.h"
#include "games/common/runs.h"
#include "games/solo/solver.h"

#include <fmt/format.h>

namespace corvinta {
namespace {

using Difficulty = Solo::Difficulty;
using State = Solo::State;
using Symmetry = Solo::Symmetry;

// Kept in the order of `Difficulty`, because `presets` casts a position here straight to the enum.
constexpr Levels<Difficulty, 6> LEVELS{{{{'t', "Trivial"},
                                         {'b', "Basic"},
                                         {'i', "Intermediate"},
                                         {'a', "Advanced"},
                                         {'e', "Extreme"},
                                         {'u', "Unreasonable"}}}};

// Indexed by `Symmetry` for both writing and reading, so the order must match the enum.
// `read_symmetry` never matches "a", as its strings start with 'r' or 'm'; `decode_params` handles
// that letter itself.
constexpr std::array<std::string_view, 8> SYMMETRY_SUFFIXES{"a", "r2", "r4", "m2", "md2", "m4", "md4", "m8"};
// The same order again: `custom_params` casts the chosen index to `Symmetry`.
constexpr std::string_view SYMMETRY_CHOICES = ":None:2-way rotation:4-way rotation:2-way mirror"
                                              ":2-way diagonal mirror:4-way mirror:4-way diagonal mirror"
                                              ":8-way mirror";

constexpr int MAX_DIMENSION = 255;

/// Unreasonable puzzles are made by a guessing search for each clue that might go. With 18 digits that takes
/// a few seconds, with 20 from a quarter of a minute to more than a minute, and more beyond.
constexpr int MAX_UNREASONABLE_ORDER = 18;

/// Solve gives up after this many guesses divided by the board's area: a few seconds at most.
constexpr int SOLVE_EFFORT = 10'000'000;

/// Reads what follows an 'r' or an 'm'. The 8-way mirror includes the diagonals, whether it says so or not.
std::optional<Symmetry> read_symmetry(char letter, Scanner& in) {
    const bool diagonal = letter == 'm' && in.accept('d');
    const int ways = in.number();
    // Rebuilds the suffix in its one listed spelling: "md4" stays as it is and gives index 6,
    // `diagonal4`, while "md8" loses its 'd' and matches "m8".
    const std::string suffix = fmt::format("{}{}{}", letter, diagonal && ways != 8 ? "d" : "", ways);
    for (int i = 0; i < isize(SYMMETRY_SUFFIXES); ++i)
        if (SYMMETRY_SUFFIXES[i] == suffix)
            return from_index<Symmetry>(i);
    // A count with no entry, as in "r3", makes `decode_params` keep the symmetry it had.
    return std::nullopt;
}

/// The grid that a solve move names, written as `encode_solve_move` writes it, if that grid is complete and
/// keeps the puzzle's clues.
std::optional<Grid<int>> read_solution(const State& state, std::string_view move) {
    Scanner in(move);
    if (!in.accept('S'))
        return std::nullopt;
    const DigitBoard& board = state.board;
    // Copied for its size; each square is overwritten before the grid is returned.
    Grid<int> grid = board.digits;
    for (int square = 0; square < grid.area(); ++square) {
        // Each digit but the first needs a comma before it, so a list that is too short fails at
        // the first missing one.
        const std::optional<int> digit = square == 0 || in.accept(',') ? in.digits() : std::nullopt;
        if (!digit || *digit < 1 || *digit > grid.w())
            return std::nullopt;
        if (board.immutable[square] && *digit != board.digits[square])
            return std::nullopt;
        grid[square] = *digit;
    }
    if (!in.at_end() || !latin_check(LatinLayout(state.block), grid))
        return std::nullopt;
    return grid;
}

std::optional<State> solved(State state, std::string_view move) {
    std::optional<Grid<int>> solution = read_solution(state, move);
    if (!solution)
        return std::nullopt;
    state.board.digits = *std::move(solution);
    state.completed = state.cheated = true;
    endGame();
    return state;
}

/// The squares of one line, with `boundary` between two blocks and `gap` between any others.
std::string text_line(std::string_view squares, int block_width, std::string_view gap,
                      std::string_view boundary) {
    std::string line;
    for (int x = 0; x < isize(squares); ++x) {
        // The separator goes before a square: with blocks 3 wide, squares 3 and 6 get `boundary`,
        // and the others after square 0 get `gap`.
        if (x > 0)
            line += x % block_width == 0 ? boundary : gap;
        line += squares[x];
    }
    return line + '\n';
}

}  // namespace

constinit const GameDescriptor solo = describe<Solo>();

std::vector<Preset<Solo::Params>> Solo::presets() {
    std::vector<Preset<Params>> presets;
    // Size and symmetry stay at the defaults of `Params`, 3x3 and 2-way rotation.
    for (int i = 0; i < isize(LEVELS.levels); ++i)
        presets.push_back({std::string(LEVELS.levels[i].name), {.diff = from_index<Difficulty>(i)}});
    return presets;
}

// Updates `params` in place, so a symmetry or level that the text leaves out keeps its earlier
// value. In "3x3md4de" the 'm' takes "d4" with it, and the second 'd' takes the 'e' for Extreme.
void Solo::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.c, params.r);
    while (!in.at_end()) {
        const char letter = in.next();
        if (letter == 'm' || letter == 'r') {
            params.symm = read_symmetry(letter, in).value_or(params.symm);
        } else if (letter == 'a') {
            params.symm = Symmetry::none;
        } else if (letter == 'd' && LEVELS.from_letter(in.peek())) {
            // The letter is taken only once it is known to be a level; any other is left for the
            // next turn of the loop.
            params.diff = *LEVELS.from_letter(in.next());
        }
    }
}

// Leaves out 2-way rotation and Trivial, the defaults that decoding into a fresh `Params`
// restores. No symmetry at Basic gives "3x3adb".
std::string Solo::encode_params(const Params& params, bool full) {
    std::string text = fmt::format("{}x{}", params.c, params.r);
    if (full && params.symm != Symmetry::rotation2)
        text += SYMMETRY_SUFFIXES.at(to_index(params.symm));
    if (full && params.diff != Difficulty::trivial)
        text += {'d', LEVELS.letter(params.diff)};
    return text;
}

Error Solo::validate_params(const Params& params, bool full) {
    if (params.c < 2 || params.r < 2)
        return Error("Both dimensions must be at least 2");
    if (params.c > MAX_DIMENSION || params.r > MAX_DIMENSION)
        return Error("Dimensions greater than 255 are not supported");
    // The limits above keep this product at 65,025 or less, so it cannot overflow.
    if (params.c * params.r > LatinLayout::MAX_ORDER)
        return Error("Unable to support more than 35 distinct symbols in a puzzle");
    // Only generating is this slow, so without `full` a 4x5 Unreasonable size passes.
    if (full && params.diff == Difficulty::unreasonable && params.c * params.r > MAX_UNREASONABLE_ORDER)
        return TOO_LARGE_TO_GENERATE;
    return {};
}

Config Solo::game_configure(const Params& params) {
    return {config_int("Columns of sub-blocks", params.c), config_int("Rows of sub-blocks", params.r),
            config_choices("Symmetry", SYMMETRY_CHOICES, to_index(params.symm)),
            LEVELS.to_config("Difficulty", params.diff)};
}

// Reads the items by position, in the order `game_configure` lists them.
Solo::Params Solo::custom_params(const Config& config) {
    return {.c = config[0].as_int(),
            .r = config[1].as_int(),
            .symm = from_index<Symmetry>(config[2].int_value),
            .diff = LEVELS.from_config(config[3])};
}

Result<State> Solo::parse_desc(const Params& params, std::string_view desc) {
    Grid<int> clues(params.size());
    int squares = 0;
    for (Scanner in(desc); !in.at_end();) {
        if (run_length(in.peek())) {
            // Stops at one past the area, which is enough to report too much data and keeps long
            // runs from overflowing the count.
            squares = std::min(squares + *run_length(in.next()), clues.area() + 1);
        } else if (is_digit(in.peek()) && in.peek() != '0') {
            const int digit = in.number();
            if (digit > clues.w())
                return Error("Out-of-range number in game description");
            // A clue past the end is counted but not stored, so the length check below reports it.
            if (squares < clues.area())
                clues[squares] = digit;
            ++squares;
        } else if (!in.accept('_')) {
            return Error("Invalid character in game description");
        }
    }
    if (squares < clues.area())
        return Error("Not enough data to fill grid");
    if (squares > clues.area())
        return Error("Too much data to fit in grid");
    // A grid given full is over before it starts, if it is right.
    const bool completed = latin_check(LatinLayout(params.block()), clues);
    return State{.block = params.block(), .board = DigitBoard(clues), .completed = completed};
}

std::optional<State> Solo::execute_move(const State& state, std::string_view move) {
    if (move.starts_with('S'))
        return solved(state, move);

    const std::optional<DigitMove> entry = state.board.parse_move(move);
    if (!entry)
        return std::nullopt;
    State next = state;
    next.board.apply(*entry);
    // Pencil marks cannot finish a game, and `completed` is never cleared here, so later changes
    // to a finished board do not finish it again.
    if (!entry->pencil && !next.completed && latin_check(LatinLayout(next.block), next.board.digits)) {
        next.completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Solo::solve_game(const State& first, const State& /*current*/, const Aux& aux) {
    // The solution that came with the puzzle may come from a save file, so it is believed only if it is one.
    if (aux && read_solution(first, *aux))
        return *aux;
    // The solver fills this grid in place, starting from the first state so that the player's
    // mistakes play no part. Grid and layout are declared before the solver because they must
    // outlive it.
    Grid<int> grid = first.board.digits;
    const LatinLayout layout(first.block);
    Solver solver(layout, grid);
    // For a 9x9 board this is 10,000,000 / 81 = 123,456 guesses.
    std::int64_t guesses = SOLVE_EFFORT / grid.area();
    Verdict verdict = solver.solve(Difficulty::extreme).verdict;
    // Guessing starts from what reasoning has already filled in. If the guesses run out, the
    // verdict stays unfinished and becomes an error below.
    if (verdict == Verdict::unfinished)
        verdict = solver.search(Difficulty::advanced, guesses);

    if (verdict == Verdict::impossible)
        return Error("No solution exists for this puzzle");
    if (verdict == Verdict::ambiguous)
        return Error("Multiple solutions exist for this puzzle");
    if (verdict == Verdict::unfinished)
        return Error("Unable to find a solution to this puzzle");
    return encode_solve_move(grid);
}

std::string Solo::game_text_format(const State& state) {
    const Grid<int>& digits = state.board.digits;
    std::string text;
    for (int y = 0; y < digits.h(); ++y) {
        // A rule between rows of blocks uses separators as long as those of the digit rows, 1 and
        // 3 characters, so both come to 21 for 9x9 and the '+' falls under the '|'.
        if (y > 0 && y % state.block.h == 0)
            text += text_line(std::string(digits.w(), '-'), state.block.w, "-", "-+-");
        std::string squares;
        for (const int digit : digits.row(y))
            squares += digit == DigitBoard::EMPTY ? '.' : glyph(digit);
        text += text_line(squares, state.block.w, " ", " | ");
    }
    return text;
}

// The commas keep digits above 9 apart: 1,2 differs from 12.
std::string Solo::encode_solve_move(const Grid<int>& solution) {
    return fmt::format("S{}", fmt::join(solution, ","));
}

}  // namespace corvinta
