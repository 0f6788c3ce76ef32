#include "games/unequal/unequal.h"

#include "core/describe.h"
#include "core/scanner.h"
#include "games/common/board.h"
#include "games/common/levels.h"
#include "games/common/runs.h"
#include "games/unequal/solver.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Difficulty = Unequal::Difficulty;
using State = Unequal::State;

constexpr Levels<Difficulty, 5> LEVELS{
    {{{'t', "Trivial"}, {'e', "Easy"}, {'k', "Tricky"}, {'x', "Extreme"}, {'r', "Recursive"}}}};

constexpr int MIN_ORDER = 3, MAX_ORDER = 32;
constexpr std::string_view CHARACTERS = " 1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Recursive puzzles are made by a guessing search for each clue that might go, and by fifty attempts when
/// they come out easier, so the time grows steeply with the order and varies widely from seed to seed. Up to
/// an order of 8 it is a second and a half at most. At 9 most puzzles take half a second, but one in fifty
/// takes ten seconds or more; at 10 half take more than ten seconds and some more than a minute.
constexpr int MAX_RECURSIVE_ORDER = 8;

/// Solve gives up after this many guesses divided by the board's area: a few seconds at most.
constexpr int SOLVE_EFFORT = 2'000'000;

std::optional<int> side_named(char letter) {
    for (int side = 0; side < Unequal::SIDES; ++side)
        if (Unequal::gtthan[side].letter == letter)
            return side;
    return std::nullopt;
}

BitSet read_signs(Scanner& in) {
    BitSet sides;
    for (; const std::optional<int> side = side_named(in.peek()); in.next())
        sides |= BitSet::of(*side);
    return sides;
}

Error check_signs(const Unequal::Signs& signs) {
    for (const Point p : signs.points()) {
        for (const int side : signs[p]) {
            const Unequal::Direction& direction = Unequal::gtthan[side];
            if (!signs.contains(p + direction.step))
                return Error("Flags go off grid");
            if (signs[p + direction.step].contains(direction.opposite))
                return Error("Flags contradicting each other");
        }
    }
    return {};
}

/// Marks the errors, and answers whether the board is full and has none.
bool check_complete(State& state) {
    const Grid<int>& numbers = state.board.digits;
    const Grid<bool> repeats = latin_repeats(LatinLayout(numbers.w()), numbers);
    for (const Point p : numbers.points()) {
        state.errors[p] = {.repeated = repeats[p]};
        for (const int side : state.signs[p])
            if (numbers[p] != DigitBoard::EMPTY && numbers[p + Unequal::gtthan[side].step] >= numbers[p])
                state.errors[p].broken_signs |= BitSet::of(side);
    }
    return numbers.count(DigitBoard::EMPTY) == 0 && state.errors.count({}) == numbers.area();
}

/// The position that a solve move leaves, if it is complete and keeps the puzzle's given numbers.
std::optional<State> solution_of(State state, std::string_view move) {
    Grid<int>& numbers = state.board.digits;
    if (!move.starts_with('S') || isize(move) != numbers.area() + 1)
        return std::nullopt;
    for (int i = 0; i < numbers.area(); ++i) {
        const int number = Unequal::c2n(move[i + 1]).value_or(DigitBoard::EMPTY);
        if (number > numbers.w() || (state.board.immutable[i] && number != numbers[i]))
            return std::nullopt;
        numbers[i] = number;
    }
    if (!check_complete(state))
        return std::nullopt;
    return state;
}

std::optional<State> solved(const State& state, std::string_view move) {
    std::optional<State> next = solution_of(state, move);
    if (!next)
        return std::nullopt;
    next->completed = next->cheated = true;
    endGame();
    return next;
}

State hinted(State state) {
    DigitBoard& board = state.board;
    const LatinLayout layout(board.digits.w());
    Unequal::Solver solver(layout, state.signs, board.digits);
    solver.solve(Difficulty::easy);
    for (int square = 0; square < board.digits.area(); ++square)
        board.pencil_marks[square] = solver.candidates(square);
    return state;
}

/// The character for the gap on one side of a square.
char sign_between(const Unequal::Signs& signs, Point square, Unequal::Side side) {
    const Unequal::Direction& direction = Unequal::gtthan[side];
    if (signs[square].contains(side))
        return direction.arrow;
    if (signs[square + direction.step].contains(direction.opposite))
        return Unequal::gtthan[direction.opposite].arrow;
    return ' ';
}

}  // namespace

constinit const GameDescriptor unequal = describe<Unequal>();

std::vector<Preset<Unequal::Params>> Unequal::presets() {
    std::vector<Preset<Params>> presets;
    for (const int order : {4, 5, 6})
        for (const Difficulty diff : {Difficulty::easy, Difficulty::tricky, Difficulty::extreme})
            presets.push_back({fmt::format("{0}x{0} {1}", order, LEVELS.name(diff)), {order, diff}});
    return presets;
}

void Unequal::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    params.order = in.number();
    if (in.accept('d'))
        params.diff = LEVELS.from_letter(in.peek()).value_or(Difficulty::unknown);
}

std::string Unequal::encode_params(const Params& params, bool full) {
    return full ? fmt::format("{}d{}", params.order, LEVELS.letter(params.diff))
                : std::to_string(params.order);
}

Error Unequal::validate_params(const Params& params, bool full) {
    if (params.order < MIN_ORDER || params.order > MAX_ORDER)
        return Error("Order must be between 3 and 32");
    if (params.diff == Difficulty::unknown)
        return Error("Unknown difficulty rating.");
    if (full && params.diff == Difficulty::recursive && params.order > MAX_RECURSIVE_ORDER)
        return TOO_LARGE_TO_GENERATE;
    return {};
}

Config Unequal::game_configure(const Params& params) {
    return {config_int("Size (s*s)", params.order), LEVELS.to_config("Difficulty", params.diff)};
}

Unequal::Params Unequal::custom_params(const Config& config) {
    return {.order = config[0].as_int(), .diff = LEVELS.from_config(config[1])};
}

Result<State> Unequal::parse_desc(const Params& params, std::string_view desc) {
    Grid<int> numbers({params.order, params.order});
    Signs signs(numbers.extent());

    int square = 0;
    for (Scanner in(desc); !in.at_end();) {
        while (square < numbers.area() && run_length(in.peek()))
            square += *run_length(in.next());
        if (square >= numbers.area())
            return Error("Too much data to fill grid");

        numbers[square] = in.number();
        if (numbers[square] < 0 || numbers[square] > params.order)
            return Error("Out-of-range number in game description");
        signs[square++] = read_signs(in);
        if (!in.accept(',') && square < numbers.area())
            return Error("Missing separator");
    }
    if (square < numbers.area())
        return Error("Not enough data to fill grid");
    if (const Error error = check_signs(signs))
        return error;
    State state{.board = DigitBoard(numbers), .signs = signs, .errors = Grid<Errors>(numbers.extent())};
    // A grid given full is over before it starts, if it is right. A wrong one shows no errors, as it did.
    State checked = state;
    state.completed = check_complete(checked);
    return state;
}

std::optional<State> Unequal::execute_move(const State& state, std::string_view move) {
    if (move.starts_with('S'))
        return solved(state, move);
    if (move == "H")
        return hinted(state);

    const std::optional<DigitMove> entry = state.board.parse_move(move);
    if (!entry)
        return std::nullopt;
    State next = state;
    next.board.apply(*entry);
    if (!entry->pencil && !next.completed && check_complete(next)) {
        next.completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Unequal::solve_game(const State& first, const State& /*current*/, const Aux& aux) {
    // The solution that came with the puzzle may come from a save file, so it is believed only if it is one.
    if (aux && solution_of(first, *aux))
        return *aux;
    Grid<int> numbers = first.board.digits;
    const LatinLayout layout(numbers.w());
    std::int64_t guesses = SOLVE_EFFORT / numbers.area();
    const Verdict verdict =
        Solver(layout, first.signs, numbers).solve(Difficulty::recursive, guesses).verdict;
    // A search that gave up looking for a second solution has still found the first.
    if (verdict == Verdict::impossible || numbers.count(DigitBoard::EMPTY) > 0)
        return Error();
    return latin_desc(numbers);
}

std::string Unequal::game_text_format(const State& state) {
    const Grid<int>& numbers = state.board.digits;
    const int side = 2 * numbers.w() - 1;
    std::string text;
    for (const Point p : Size{side, side}.bounds()) {
        const Point square = p / 2;
        const bool beside = p.x % 2 == 1, below = p.y % 2 == 1;
        if (beside && below)
            text += ' ';
        else if (beside || below)
            text += sign_between(state.signs, square, beside ? RIGHT : DOWN);
        else
            text += numbers[square] == DigitBoard::EMPTY ? '.' : n2c(numbers[square]);
        if (p.x == side - 1)
            text += '\n';
    }
    return text;
}

char Unequal::n2c(int number) {
    return CHARACTERS.at(number);
}

std::optional<int> Unequal::c2n(int key) {
    if (is_erase_key(key))
        return DigitBoard::EMPTY;
    const int capital = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    for (int number = 1; number < isize(CHARACTERS); ++number)
        if (n2c(number) == capital)
            return number;
    return std::nullopt;
}

std::string Unequal::latin_desc(const Grid<int>& numbers) {
    std::string move = "S";
    for (const int number : numbers)
        move += n2c(number);
    return move;
}

}  // namespace corvinta
