#include "games/tents/tents.h"

#include "core/describe.h"
#include "games/common/board.h"
#include "games/common/levels.h"
#include "games/common/moves.h"
#include "games/common/runs.h"
#include "games/tents/solver.h"
#include "solvers/maxflow.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using Difficulty = Tents::Difficulty;
using Numbers = Tents::Numbers;
using Square = Tents::Square;
using State = Tents::State;

constexpr Levels<Difficulty, 2> LEVELS{{{{'e', "Easy"}, {'t', "Tricky"}}}};

bool is_grid_symbol(char c) {
    return is_lower(c) || c == '_' || c == '!' || c == '-';
}

/// The text holds nothing but grid symbols. Its last tree lies just past the end of the grid.
Result<Grid<Square>> read_grid(std::string_view text, Size size) {
    constexpr Error TOO_LONG("Too much data in grid specification");
    Grid<Square> grid(size);
    int filled = 0;
    for (const char symbol : text) {
        if (filled > size.area())
            return TOO_LONG;
        if (symbol == '!' || symbol == '-') {
            if (filled == 0)
                return Error("Tent or non-tent before the first square of grid specification");
            grid[filled - 1] = symbol == '!' ? Square::tent : Square::non_tent;
            continue;
        }
        filled += std::min(run_length(symbol).value_or(0), Tents::LONGEST_RUN);
        if (filled > size.area())
            return TOO_LONG;
        if (symbol != 'z' && filled++ < size.area())
            grid[filled - 1] = Square::tree;
    }
    if (filled <= size.area())
        return Error("Not enough data in grid specification");
    return grid;
}

Result<Numbers> read_numbers(Scanner& in, Size size) {
    Numbers numbers;
    for (int i = 0; i < size.w + size.h; ++i) {
        if (in.at_end())
            return Error("Not enough numbers given after grid specification");
        if (!in.accept(','))
            return Error("Invalid character in number list");
        (i < size.w ? numbers.columns : numbers.rows).push_back(in.number());
    }
    if (!in.at_end())
        return Error("Unexpected additional data at end of game description");
    return numbers;
}

/// The most tents that can each have a tree of their own beside them.
int count_pairs(const Grid<Square>& grid) {
    const int source = grid.area();
    const int sink = source + 1;
    std::vector<FlowEdge> edges;
    for (const Point p : grid.points()) {
        if (grid[p] == Square::tent)
            edges.push_back({grid.index(p), sink});
        for (const Point step : ORTHOGONAL_STEPS)
            if (grid[p] == Square::tree && grid.value_or(p + step, Square::blank) == Square::tent)
                edges.push_back({grid.index(p), grid.index(p + step)});
    }
    for (int i = 0; i < grid.area(); ++i)
        if (grid[i] == Square::tree)
            edges.push_back({source, i});
    return maxflow(grid.area() + 2, source, sink, edges);
}

bool is_solution(const Grid<Square>& grid, const Numbers& numbers) {
    const auto is_crowded = [&](Point p) {
        return grid[p] == Square::tent && Tents::count_around(grid, p, Square::tent) > 1;
    };
    const int trees = grid.count(Square::tree);
    return grid.count(Square::tent) == trees && Tents::count_lines(grid, Square::tent) == numbers &&
           std::ranges::none_of(grid.points(), is_crowded) && count_pairs(grid) == trees;
}

/// The share of layouts that the solver can finish shrinks exponentially with the area, faster at Easy,
/// which needs more of the board to give way to its simpler rules. A 24x24 Easy board may take a few seconds
/// and a 26x26 one more than a minute; a 30x30 Tricky board some seconds and a 32x32 one more than a minute.
Error check_generation(const Tents::Params& params) {
    constexpr int MAX_EASY_AREA = 25 * 25, MAX_TRICKY_AREA = 30 * 30;
    if (widen(params.w) * params.h >
        (params.difficulty == Difficulty::easy ? MAX_EASY_AREA : MAX_TRICKY_AREA))
        return TOO_LARGE_TO_GENERATE;
    return {};
}

std::optional<Square> square_for(char command) {
    switch (command) {
    case 'B':
        return Square::blank;
    case 'T':
        return Square::tent;
    case 'N':
        return Square::non_tent;
    default:
        return std::nullopt;
    }
}

bool apply_command(State& state, Scanner& in) {
    if (in.accept('S')) {
        std::ranges::replace_if(
            state.grid, [](Square square) { return square != Square::tree; }, Square::non_tent);
        state.used_solve = true;
        return true;
    }
    const std::optional<Square> square = square_for(in.next());
    const std::optional<Point> cell = in.cell(state.grid.extent());
    if (!square || !cell || state.grid[*cell] == Square::tree)
        return false;
    state.grid[*cell] = *square;
    return true;
}

}  // namespace

constinit const GameDescriptor tents = describe<Tents>();

Numbers Tents::count_lines(const Grid<Square>& grid, Square kind) {
    Numbers counts{std::vector<int>(grid.w()), std::vector<int>(grid.h())};
    for (const Point p : grid.points()) {
        counts.columns[p.x] += grid[p] == kind;
        counts.rows[p.y] += grid[p] == kind;
    }
    return counts;
}

/// Among the nine squares of which `centre` is the middle one.
int Tents::count_around(const Grid<Square>& grid, Point centre, Square kind) {
    int count = 0;
    for (const Point p : grid.extent().crop(Rect::around(centre, 1)))
        count += grid[p] == kind;
    return count;
}

std::string Tents::encode_solution(const Grid<Square>& grid) {
    std::string move = "S";
    for (const Point p : grid.points())
        if (grid[p] == Square::tent)
            move += fmt::format(";T{},{}", p.x, p.y);
    return move;
}

std::vector<Preset<Tents::Params>> Tents::presets() {
    std::vector<Preset<Params>> list;
    for (const int side : {8, 10, 12})
        for (const Difficulty difficulty : {Difficulty::easy, Difficulty::tricky})
            list.push_back(
                {fmt::format("{}x{} {}", side, side, LEVELS.name(difficulty)), {side, side, difficulty}});
    return list;
}

void Tents::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    if (in.accept('d'))
        params.difficulty = LEVELS.from_letter(in.next()).value_or(params.difficulty);
}

std::string Tents::encode_params(const Params& params, bool full) {
    std::string text = fmt::format("{}x{}", params.w, params.h);
    if (full)
        text += {'d', LEVELS.letter(params.difficulty)};
    return text;
}

Error Tents::validate_params(const Params& params, bool full) {
    if (params.w < 4 || params.h < 4)
        return Error("Width and height must both be at least four");
    if (const Error error = check_board_limits(params.w, params.h))
        return error;
    return full ? check_generation(params) : Error();
}

Config Tents::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            LEVELS.to_config("Difficulty", params.difficulty)};
}

Tents::Params Tents::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int(), .difficulty = LEVELS.from_config(config[2])};
}

Result<State> Tents::parse_desc(const Params& params, std::string_view desc) {
    Scanner in(desc);
    const std::string_view grid_text = in.take_while(is_grid_symbol);
    if (!in.at_end() && in.peek() != ',')
        return Error("Invalid character in grid specification");
    const Result<Numbers> numbers = read_numbers(in, {params.w, params.h});
    if (!numbers)
        return numbers.error();
    Result<Grid<Square>> grid = read_grid(grid_text, {params.w, params.h});
    if (!grid)
        return grid.error();
    // Tents that the description gives may already finish the puzzle.
    const bool completed = is_solution(*grid, *numbers);
    return State{.grid = std::move(*grid),
                 .numbers = std::make_shared<const Numbers>(*numbers),
                 .completed = completed};
}

std::optional<State> Tents::execute_move(const State& state, std::string_view move) {
    std::optional<State> next = apply_commands(state, move, apply_command);
    if (!next)
        return next;
    const bool solved = is_solution(next->grid, *next->numbers);
    // Solve only ever leaves a solution; a solve move that does not can only come from a crafted file.
    if (!solved && has_command(move, "S"))
        return std::nullopt;
    if (solved) {
        next->completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Tents::solve_game(const State& first, const State& /*current*/, const Aux& aux) {
    // A stored solution may come from a save file. Its solve command clears all but the trees, so the first
    // position tells whether it solves the puzzle.
    if (aux && has_command(*aux, "S") && execute_move(first, *aux))
        return *aux;
    Solver solver(first.grid, *first.numbers);
    const Solver::Verdict verdict = solver.solve(Difficulty::tricky);
    if (verdict == Solver::Verdict::stuck)
        return Error("Unable to find a unique solution for this puzzle");

    // The rules take it that there is a solution, and may fill the grid even where there is none.
    if (verdict == Solver::Verdict::impossible || !is_solution(solver.grid(), *first.numbers))
        return Error("This puzzle is not self-consistent");
    return encode_solution(solver.grid());
}

std::string Tents::game_text_format(const State& state) {
    constexpr std::string_view SYMBOLS = ".T*-";
    std::string text;
    for (int y = 0; y < state.grid.h(); ++y) {
        for (const Square square : state.grid.row(y))
            text += SYMBOLS[to_index(square)];
        text += '\n';
    }
    return text;
}

}  // namespace corvinta
