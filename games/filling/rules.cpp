#include "games/filling/filling.h"

#include "core/describe.h"
#include "core/dsf.h"
#include "games/common/board.h"
#include "games/filling/solver.h"

#include <fmt/format.h>

#include <charconv>

namespace corvinta {
namespace {

using Board = Filling::Board;
using State = Filling::State;

Dsf make_dsf(const Board& board) {
    Dsf regions = snew_dsf(board.area());
    for (const Point p : board.points())
        for (const Point next : {p + STEP_RIGHT, p + STEP_DOWN})
            if (board.contains(next) && board[next] == board[p])
                dsf_merge(regions, board.index(p), board.index(next));
    return regions;
}

/// A layout starts again whenever a region outgrows the largest digit, so the layouts that a board takes grow
/// exponentially with its area, and the faster the wider it is, up to about eight squares across. A 20x20
/// board may take a million, most of a minute, and a 25x25 board thousands of times as many. A single row
/// never has to start again.
Error check_generation(const Filling::Params& params) {
    constexpr int MAX_WEIGHTED_AREA = 3200;
    constexpr int WIDEST_WEIGHT = 8;
    const int narrowest = std::min(params.w, params.h);
    if (narrowest > 1 && std::min(narrowest, WIDEST_WEIGHT) * params.w * params.h > MAX_WEIGHTED_AREA)
        return TOO_LARGE_TO_GENERATE;
    return {};
}

bool is_solved(const Board& board) {
    return Filling::region_sizes(board) == board;
}

/// The whole of `text` as a number from 0 to `max`, written as in C: "0x" for hexadecimal, "0" for octal.
std::optional<int> read_number(std::string_view text, int max) {
    Scanner in(text);
    in.take_while(is_space);
    const bool negative = !in.accept('+') && in.accept('-');
    const int base = in.accept("0x") || in.accept("0X") ? 16 : (in.peek() == '0' ? 8 : 10);

    const std::string_view digits = in.take_while(is_hex_digit);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    const bool well_formed = error == std::errc() && end == digits.data() + digits.size() && in.at_end();
    return well_formed && value <= (negative ? 0 : max) ? std::optional(value) : std::nullopt;
}

bool is_given(const State& state, int square) {
    return (*state.clues)[square] != Filling::EMPTY;
}

/// A solution keeps every clue and fills the board as the rules ask.
bool apply_solution(State& state, std::string_view digits) {
    if (isize(digits) != state.board.area() || !std::ranges::all_of(digits, is_digit))
        return false;
    Board solution(state.board.extent());
    std::ranges::transform(digits, solution.begin(), [](char c) { return c - '0'; });
    for (int square = 0; square < solution.area(); ++square)
        if (is_given(state, square) && solution[square] != (*state.clues)[square])
            return false;
    if (!is_solved(solution))
        return false;
    state.board = std::move(solution);
    state.cheated = true;
    return true;
}

bool apply_entry(State& state, std::string_view move) {
    Scanner in(move);
    const std::optional<int> index = read_number(in.take_field('_'), state.board.area() - 1);
    const std::optional<int> value = read_number(in.rest(), Filling::MAX_DIGIT);
    if (!index || !value || is_given(state, *index))
        return false;
    state.board[*index] = *value;
    return true;
}

}  // namespace

constinit const GameDescriptor filling = describe<Filling>();

int Filling::largest_clue(Size size) {
    return std::clamp(std::max(size.w, size.h), 3, MAX_DIGIT);
}

Grid<int> Filling::region_sizes(const Board& board) {
    Dsf regions = make_dsf(board);
    Grid<int> sizes(board.extent());
    for (int i = 0; i < board.area(); ++i)
        sizes[i] = dsf_size(regions, i);
    return sizes;
}

std::string Filling::encode_board(const Board& board) {
    return fmt::format("{}", fmt::join(board, ""));
}

std::vector<Preset<Filling::Params>> Filling::presets() {
    std::vector<Preset<Params>> list;
    for (const int side : {7, 9, 11})
        list.push_back({fmt::format("{0}x{0}", side), {side, side}});
    return list;
}

void Filling::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
}

std::string Filling::encode_params(const Params& params, bool /*full*/) {
    return fmt::format("{}x{}", params.w, params.h);
}

Error Filling::validate_params(const Params& params, bool full) {
    if (params.w < 1)
        return Error("Width must be at least one");
    if (params.h < 1)
        return Error("Height must be at least one");
    if (const Error error = check_board_limits(params.w, params.h))
        return error;
    return full ? check_generation(params) : Error();
}

Config Filling::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h)};
}

Filling::Params Filling::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int()};
}

Result<State> Filling::parse_desc(const Params& params, std::string_view desc) {
    Board clues({params.w, params.h});
    Scanner in(desc);
    for (int& clue : clues) {
        if (in.at_end())
            return Error("string too short");
        if (!is_digit(in.peek()))
            return Error("non-digit in string");
        clue = in.next() - '0';
        if (clue > largest_clue(clues.extent()))
            return Error("too large digit in string");
    }
    if (!in.at_end())
        return Error("string too long");
    // A board given whole may be solved already.
    return State{
        .board = clues, .clues = std::make_shared<const Board>(clues), .completed = is_solved(clues)};
}

std::optional<State> Filling::execute_move(const State& state, std::string_view move) {
    State next = state;
    if (!(move.starts_with('s') ? apply_solution(next, move.substr(1)) : apply_entry(next, move)))
        return std::nullopt;
    if (!next.completed && is_solved(next.board)) {
        next.completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Filling::solve_game(const State& first, const State& /*current*/, const Aux& /*aux*/) {
    Solver solver(first.board.extent());
    // Clues that contradict each other can lead the rules to a full board that is wrong.
    if (!solver.solve(first.board) || !is_solved(solver.board()))
        return Error("Sorry, I couldn't find a solution");
    return 's' + encode_board(solver.board());
}

std::string Filling::game_text_format(const State& state) {
    std::string rule;
    for (int x = 0; x < state.board.w(); ++x)
        rule += "+---";
    rule += "+\n";

    std::string text = rule;
    for (int y = 0; y < state.board.h(); ++y) {
        for (const int value : state.board.row(y))
            text += fmt::format("| {} ", value == EMPTY ? ' ' : nth_char('0', value));
        text += "|\n" + rule;
    }
    return text;
}

}  // namespace corvinta
