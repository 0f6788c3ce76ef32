/*
 * Turns text into pattern states and back, and decides when a picture is finished. parse_desc
 * builds a blank picture with its clues, and execute_move returns a changed copy, or nothing if
 * the move is refused. Clues are held columns first and then rows, both in parsing and in
 * compute_rowdata, so a picture is checked by working out its own clues and comparing the two
 * lists. That check judges painted squares, solve moves and the solution that comes with a puzzle.
 */
#include "games/pattern/pattern.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/pattern/solver.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using State = Pattern::State;
using Square = Pattern::Square;
using Clue = Pattern::Clue;

// A line without full squares has nothing written for its clue, so a missing digit gives an empty
// clue. The character that stopped the reading is left for parse_desc to judge.
Result<Clue> read_clue(Scanner& in, int length, Error overfull) {
    Clue clue;
    if (!is_digit(in.peek()))
        return clue;

    int room = length + 1;  // Each run takes a gap with it, and the last one's may lie past the end.
    do {
        // No value counts as 0 and is refused along with a written 0.
        const int run = in.digits().value_or(0);
        if (run == 0)
            return Error("a run must be at least one square long");
        // With length 5, "3.1" takes room from 6 to 2 and then to 0, an exact fit, while "3.2"
        // fails here because 2 is not below the 2 left. Testing before subtracting keeps room from
        // going negative and run + 1 from overflowing.
        if (run >= room)
            return overfull;
        room -= run + 1;
        clue.push_back(run);
    } while (in.accept('.'));
    return clue;
}

bool is_complete(const State& state) {
    // compute_rowdata takes undecided squares for gaps, so without this count a picture would pass
    // before its blanks were marked.
    return state.squares.count(Square::undecided) == 0 &&
           Pattern::compute_rowdata(state.squares) == *state.clues;
}

/// The picture that a solve move shows, if it answers to the clues.
std::optional<State> solved(State state, std::string_view move) {
    Scanner in(move);
    // The length must match before the copy below, which writes one square per character and
    // checks no bounds.
    if (!in.accept('S') || isize(in.rest()) != state.squares.area())
        return std::nullopt;
    std::ranges::transform(in.rest(), state.squares.begin(),
                           [](char digit) { return digit == '1' ? Square::full : Square::empty; });
    if (!is_complete(state))
        return std::nullopt;
    state.completed = state.cheated = true;
    return state;
}

std::optional<State> painted(State state, Scanner in) {
    const auto letter = std::ranges::find(Pattern::MOVE_LETTERS, in.next());
    const std::optional<Rect> area = read_area(in, state.squares.extent());
    if (letter == Pattern::MOVE_LETTERS.end() || !area)
        return std::nullopt;
    // A letter's place in MOVE_LETTERS is the value of its Square, so the two orders must agree.
    // move_for in view.cpp writes with the same table.
    for (const Point p : *area)
        state.squares[p] = from_index<Square>(letter - Pattern::MOVE_LETTERS.begin());
    // Once set, completed survives later painting that spoils the picture.
    state.completed = state.completed || is_complete(state);
    return state;
}

}  // namespace

constinit const GameDescriptor pattern = describe<Pattern>();

std::vector<Preset<Pattern::Params>> Pattern::presets() {
    std::vector<Preset<Params>> presets;
    for (const int side : {8, 10, 13, 25, 30})
        presets.push_back({fmt::format("{0}x{0}", side), {side, side}});
    return presets;
}

void Pattern::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
}

std::string Pattern::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("{}x{}", params.w, params.h);
}

Error Pattern::validate_params(const Params& params, bool /*full*/) {
    if (params.w <= 0 || params.h <= 0)
        return Error("Width and height must both be greater than zero");
    return check_board_limits(params.w, params.h);
}

Config Pattern::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h)};
}

Pattern::Params Pattern::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int()};
}

Result<State> Pattern::parse_desc(const Params& params, std::string_view desc) {
    constexpr Error COLUMN_OVERFULL("at least one column contains more numbers than will fit");
    constexpr Error ROW_OVERFULL("at least one row contains more numbers than will fit");

    Clues clues;
    Scanner in(desc);
    // The first w clues are columns, h squares long, and the next h are rows, w squares long. A 5
    // by 4 board needs 9 clues parted by 8 slashes, and a tenth is refused before it is read.
    do {
        if (isize(clues) == params.w + params.h)
            return Error("too many row/column specifications");
        Result<Clue> clue = isize(clues) < params.w ? read_clue(in, params.h, COLUMN_OVERFULL)
                                                    : read_clue(in, params.w, ROW_OVERFULL);
        if (!clue)
            return clue.error();
        clues.push_back(std::move(*clue));
    } while (in.accept('/'));

    if (!in.at_end())
        return Error("unrecognised character in game specification");
    if (isize(clues) < params.w + params.h)
        return Error("too few row/column specifications");
    return State{.clues = std::make_shared<const Clues>(std::move(clues)),
                 .squares = Grid<Square>({params.w, params.h}, Square::undecided)};
}

std::optional<State> Pattern::execute_move(const State& state, std::string_view move) {
    std::optional<State> next = move.starts_with('S') ? solved(state, move) : painted(state, Scanner(move));
    if (next && next->completed)
        endGame();
    return next;
}

Result<std::string> Pattern::solve_game(const State& first, const State& /*current*/, const Aux& aux) {
    // The solution that came with the puzzle may come from a save file, so it is believed only if it is one.
    if (aux && solved(first, *aux))
        return *aux;
    // Works from the clues alone on a blank picture, so the player's own squares have no effect.
    Solver solver(first.squares.extent());
    if (!solver.solve(*first.clues))
        return Error("Solving algorithm cannot complete this puzzle");
    return solve_move(solver.squares());
}

Pattern::Clues Pattern::compute_rowdata(const Grid<Square>& picture) {
    Clues clues(picture.w() + picture.h());
    for (int i = 0; i < isize(clues); ++i) {
        bool in_run = false;
        // Full, full, empty, full gives 2 and 1. A line with no full square keeps an empty clue,
        // which is also what read_clue returns for it.
        for (const Point p : line(picture.extent(), i)) {
            const bool full = picture[p] == Square::full;
            if (full && in_run)
                ++clues[i].back();
            else if (full)
                clues[i].push_back(1);
            in_run = full;
        }
    }
    return clues;
}

// Writes what solved() reads back. An undecided square would come out as 0, but solve_game gets
// here only when none is left.
std::string Pattern::solve_move(const Grid<Square>& picture) {
    std::string move = "S";
    for (const Square square : picture)
        move += square == Square::full ? '1' : '0';
    return move;
}

}  // namespace corvinta
