/*
 * Reads and writes parameters, descriptions and moves, and judges when a board is solved. States
 * share one constant set of clues, while the lines and loop marks belong to each state. The marks
 * are derived from the lines, so they must be worked out again after the lines change and before
 * the board is judged. Solving prefers the generator's stored solution and falls back on the
 * solver; either way the result is an ordinary move that execute_move checks like one typed in.
 */
#include "games/slant/slant.h"

#include "core/describe.h"
#include "core/dsf.h"
#include "games/common/board.h"
#include "games/common/levels.h"
#include "games/common/moves.h"
#include "games/common/runs.h"
#include "games/slant/solver.h"

#include <fmt/format.h>

namespace corvinta {
namespace {

using Difficulty = Slant::Difficulty;
using Slash = Slant::Slash;
using State = Slant::State;

constexpr Levels<Difficulty, 2> LEVELS{{{{'e', "Easy"}, {'h', "Hard"}}}};

// The caller picks the sign for an empty square, since moves write 'C' where solutions and text
// write a space.
constexpr char symbol_of(Slash slash, char if_none) {
    if (slash == Slash::none)
        return if_none;
    return slash == Slash::back ? '\\' : '/';
}

// Anything but the two slashes gives none, so a caller that must tell 'C' from a wrong letter has
// to check that itself.
constexpr Slash slash_of(char symbol) {
    if (symbol == '\\')
        return Slash::back;
    return symbol == '/' ? Slash::forward : Slash::none;
}

/// A line lies on a loop exactly when there is no way round it from one of its sides to the other. The
/// areas between the lines are traced as classes of the squares' edges, with one more element for outside.
Grid<bool> find_loops(const Grid<Slash>& soln) {
    // Square i owns its top edge as 2i and its left edge as 2i + 1, and all edges on the rim share
    // the last element. On a 2x2 board, square (1,1) has edges 6 and 7, and outside is 8.
    const int outside = 2 * soln.area();
    const auto top_edge = [&](Point p) { return p.y > 0 && p.y < soln.h() ? 2 * soln.index(p) : outside; };
    const auto left_edge = [&](Point p) {
        return p.x > 0 && p.x < soln.w() ? 2 * soln.index(p) + 1 : outside;
    };

    Dsf areas = snew_dsf(outside + 1);
    for (const Point p : soln.points()) {
        // A '\' leaves its top side open to the right and its left side open to the bottom; a '/'
        // pairs them the other way. An empty square passes both tests, so all four of its edges
        // become one area.
        if (soln[p] != Slash::forward) {
            dsf_merge(areas, top_edge(p), left_edge(p + STEP_RIGHT));
            dsf_merge(areas, left_edge(p), top_edge(p + STEP_DOWN));
        }
        if (soln[p] != Slash::back) {
            dsf_merge(areas, top_edge(p), left_edge(p));
            dsf_merge(areas, left_edge(p + STEP_RIGHT), top_edge(p + STEP_DOWN));
        }
    }

    Grid<bool> in_loop(soln.extent());
    // The top and bottom edges lie on opposite sides of either line. In an empty square they are
    // already joined, so it is never marked.
    for (const Point p : soln.points())
        in_loop[p] = dsf_canonify(areas, top_edge(p)) != dsf_canonify(areas, top_edge(p + STEP_DOWN));
    return in_loop;
}

// Relies on `in_loop` being up to date with `soln`.
bool is_solved(const State& state) {
    return state.soln.count(Slash::none) == 0 && state.in_loop.count(true) == 0 &&
           std::ranges::none_of(state.clues->points(), [&](Point vertex) { return state.is_broken(vertex); });
}

bool apply_record(State& state, Scanner& in) {
    const char letter = in.next();
    if (letter == 'S') {
        state.cheated = true;
        return true;
    }
    const Slash slash = slash_of(letter);
    // The square is read and checked against the board before anything is written. A line that
    // breaks a clue or closes a loop is still accepted.
    const std::optional<Point> square = in.cell(state.soln.extent());
    if (!square || (slash == Slash::none && letter != 'C'))
        return false;
    state.soln[*square] = slash;
    return true;
}

/// The solution that the generator left, if `aux` really is one.
std::optional<Grid<Slash>> stored_solution(State state, const Aux& aux) {
    if (!aux || isize(*aux) != state.soln.area())
        return std::nullopt;
    std::ranges::transform(*aux, state.soln.begin(), slash_of);
    state.in_loop = find_loops(state.soln);
    return is_solved(state) ? std::optional(state.soln) : std::nullopt;
}

// Names every square, so the move gives the same board whatever lines the player has drawn.
std::string solve_move(const Grid<Slash>& soln) {
    std::string move = "S";
    for (const Point p : soln.points())
        move += ';' + Slant::encode_record(p, soln[p]);
    return move;
}

}  // namespace

constinit const GameDescriptor slant = describe<Slant>();

int Slant::vertex_degree(const Grid<Slash>& soln, Point vertex) {
    int degree = 0;
    // Squares off the board read as empty, which equals neither line, so they add nothing.
    for (const auto& [offset, touching] : QUADRANTS)
        degree += soln.value_or(vertex + offset, Slash::none) == touching;
    return degree;
}

bool Slant::State::is_broken(Point vertex) const {
    const std::optional<int> clue = (*clues)[vertex];
    if (!clue)
        return false;
    int empty = 0;
    // Here a square off the board reads as the touching line, so that it does not count as empty.
    // With one line touching and one square empty, a clue 3 is broken, as 3 > 1 + 1, while a clue
    // 2 can still be met.
    for (const auto& [offset, touching] : QUADRANTS)
        empty += soln.value_or(vertex + offset, touching) == Slash::none;
    const int degree = vertex_degree(soln, vertex);
    return *clue < degree || *clue > degree + empty;
}

std::vector<Preset<Slant::Params>> Slant::presets() {
    std::vector<Preset<Params>> list;
    for (const int side : {5, 8, 10})
        for (const Difficulty diff : {Difficulty::easy, Difficulty::hard})
            list.push_back({fmt::format("{0}x{0} {1}", side, LEVELS.name(diff)), {side, side, diff}});
    return list;
}

void Slant::decode_params(Params& params, std::string_view text) {
    Scanner in(text);
    decode_size(in, params.w, params.h);
    // Without a 'd', or with an unknown letter after it, the difficulty stays as it was.
    if (in.accept('d'))
        params.diff = LEVELS.from_letter(in.next()).value_or(params.diff);
}

std::string Slant::encode_params(const Params& params, bool full) {
    const std::string size = fmt::format("{}x{}", params.w, params.h);
    return full ? fmt::format("{}d{}", size, LEVELS.letter(params.diff)) : size;
}

Error Slant::validate_params(const Params& params, bool /*full*/) {
    if (params.w < 2 || params.h < 2)
        return Error("Width and height must both be at least two");
    return check_board_limits(params.w, params.h);
}

Config Slant::game_configure(const Params& params) {
    return {config_int("Width", params.w), config_int("Height", params.h),
            LEVELS.to_config("Difficulty", params.diff)};
}

// The indices follow the order in which game_configure lists its items.
Slant::Params Slant::custom_params(const Config& config) {
    return {.w = config[0].as_int(), .h = config[1].as_int(), .diff = LEVELS.from_config(config[2])};
}

Result<State> Slant::parse_desc(const Params& params, std::string_view desc) {
    Clues clues({params.w + 1, params.h + 1});
    int described = 0;
    for (const char c : desc) {
        const std::optional<int> run = run_length(c);
        if (!run && (c < '0' || c > '4'))
            return Error("Invalid character in game description");
        if (!run && described < clues.area())
            clues[described] = c - '0';
        // The count stops one past the end, which is enough to report too much data and cannot
        // overflow however long the text is. A 2x2 board has 9 vertices, so it stops at 10.
        described = std::min(described + run.value_or(1), clues.area() + 1);
    }
    if (described < clues.area())
        return Error("Not enough data to fill grid");
    if (described > clues.area())
        return Error("Too much data to fit in grid");

    const Size size{params.w, params.h};
    return State{std::make_shared<const Clues>(std::move(clues)), Grid<Slash>(size), Grid<bool>(size)};
}

std::string Slant::encode_record(Point square, Slash slash) {
    return fmt::format("{}{},{}", symbol_of(slash, 'C'), square.x, square.y);
}

std::string Slant::encode_solution(const Grid<Slash>& soln) {
    std::string text;
    for (const Slash slash : soln)
        text += symbol_of(slash, ' ');
    return text;
}

std::optional<State> Slant::execute_move(const State& state, std::string_view move) {
    bool solving = false;
    std::optional<State> next = apply_commands(state, move, [&](State& changing, Scanner& in) {
        // Peeks, because apply_record has yet to consume the letter.
        solving |= in.peek() == 'S';
        return apply_record(changing, in);
    });
    if (!next)
        return std::nullopt;
    // Done once after all the records, as a single line can open or close a loop that runs through
    // many squares.
    next->in_loop = find_loops(next->soln);
    // A Solve move may come from a save file, so it has to show a solution to be taken for one.
    const bool solved = is_solved(*next);
    if (solving && !solved)
        return std::nullopt;
    if (solved) {
        next->completed = true;
        endGame();
    }
    return next;
}

Result<std::string> Slant::solve_game(const State& first, const State& /*current*/, const Aux& aux) {
    if (const auto soln = stored_solution(first, aux))
        return solve_move(*soln);

    // The hard rules are used whatever the puzzle's own difficulty, as they include the easy ones.
    Solver solver(first.soln.extent());
    const Solver::Verdict verdict = solver.slant_solve(*first.clues, Difficulty::hard);
    if (verdict == Solver::Verdict::contradiction)
        return Error("This puzzle is not self-consistent");
    if (verdict == Solver::Verdict::unfinished)
        return Error("Unable to find a unique solution for this puzzle");
    return solve_move(solver.soln());
}

std::string Slant::game_text_format(const State& state) {
    const Clues& clues = *state.clues;
    std::string text;
    for (int y = 0; y < clues.h(); ++y) {
        for (const std::optional<int> clue : clues.row(y))
            text += {clue ? nth_char('0', *clue) : '+', '-'};
        // Each vertex adds two characters, so the last '-' in the row gives way to the line break.
        // There is one more row of vertices than of squares, hence the exit below.
        text.back() = '\n';
        if (y == state.soln.h())
            break;
        for (const Slash slash : state.soln.row(y))
            text += {'|', symbol_of(slash, ' ')};
        text += "|\n";
    }
    return text;
}

}  // namespace corvinta
