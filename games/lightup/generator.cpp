/*
 * Makes a puzzle by trial: it scatters black squares with the wanted symmetry, numbers them from a
 * random lighting, and has the Solver judge the result. From a puzzle that passes, it then takes
 * away numbers that are not needed, and it rejects one that an easier difficulty could also solve.
 * Failures first raise the share of black squares and in the end lower the difficulty. The random
 * state is passed through the steps, so their order decides which puzzle comes out.
 */
#include "games/lightup/lightup.h"

#include "games/common/clues.h"
#include "games/common/runs.h"
#include "games/lightup/solver.h"

namespace corvinta {
namespace {

using Difficulty = LightUp::Difficulty;
using Params = LightUp::Params;
using Solver = LightUp::Solver;
using Square = LightUp::Square;
using State = LightUp::State;
using Symmetry = LightUp::Symmetry;

/// More black squares make for more clues, so each round of failures adds some.
constexpr int ATTEMPTS_PER_ROUND = 20;
// The limit is tested before the step is added: 20 percent climbs to 90 in 14 rounds, while 88
// would still go on to 93.
constexpr int BLACK_PERCENT_STEP = 5;
constexpr int CROWDED_PERCENT = 90;

/// After these, the board is taken to have no puzzle of the difficulty.
constexpr int ROUNDS_PER_DIFFICULTY = 1000;

/// The top left part of the board, from which the symmetry gives the rest.
Size generating_region(Size size, Symmetry symmetry) {
    // Halves are rounded up to take in the middle row or column. A quarter for rotation4 rounds
    // just its height up: on 7x7 it is 3 by 4, and its four turns cover 48 squares without
    // overlap.
    if (symmetry == Symmetry::none)
        return size;
    const int half_height = (size.h + 1) / 2;
    if (symmetry == Symmetry::mirror4)
        return {(size.w + 1) / 2, half_height};
    return {symmetry == Symmetry::rotation4 ? size.w / 2 : size.w, half_height};
}

void copy_to_images(Grid<Square>& squares, Point p, Symmetry symmetry) {
    const Point opposite{squares.w() - 1 - p.x, squares.h() - 1 - p.y};
    const auto copy_to = [&](std::initializer_list<Point> images) {
        for (const Point image : images)
            squares[image] = squares[p];
    };
    switch (symmetry) {
    case Symmetry::none:
        return;
    case Symmetry::mirror2:
        return copy_to({{p.x, opposite.y}});
    case Symmetry::rotation2:
        return copy_to({opposite});
    case Symmetry::mirror4:
        return copy_to({{opposite.x, p.y}, {p.x, opposite.y}, opposite});
    // Quarter turns swap x and y, so this fits square boards only. On 7x7, (1, 0) goes to (6, 1),
    // (5, 6) and (0, 5).
    case Symmetry::rotation4:
        return copy_to({{opposite.y, p.x}, opposite, {p.y, opposite.x}});
    }
}

State scatter_blacks(const Params& params, RandomState& rs) {
    Grid<Square> squares({params.w, params.h});
    const Size region = generating_region(squares.extent(), params.symmetry);
    // The share is of the region and rounds down: 20 percent of 3 by 4 squares gives 2, which
    // rotation4 makes 8 on the board. Hitting a square that is already black does not count, so
    // the loop draws again.
    for (int missing = params.black_percent * region.area() / 100; missing > 0;) {
        const int x = random_upto(rs, region.w);
        const int y = random_upto(rs, region.h);
        if (!std::exchange(squares[{x, y}].black, true))
            --missing;
    }
    for (const Point p : region.bounds())
        copy_to_images(squares, p, params.symmetry);

    // On an odd board the four quarters surround a centre square that belongs to none of them, so
    // it gets a draw of its own.
    const bool centre_left_out = params.symmetry == Symmetry::rotation4 && params.w % 2 == 1;
    if (centre_left_out && random_upto(rs, 100) <= params.black_percent)
        squares[squares.points().centre()].black = true;
    return {.squares = std::move(squares)};
}

/// Lights the board at random and numbers every black square. The lights themselves are not kept.
void place_numbers(State& puzzle, RandomState& rs) {
    State solution = puzzle;
    // A light goes only where no earlier one shines, so no two see each other, and after the last
    // point no white square is dark. The numbers therefore have at least one solution; whether the
    // puzzle is good is left to the Solver.
    for (const Point p : shuffled_points(puzzle.squares.extent(), rs))
        if (solution.squares[p].is_dark())
            solution.set_mark(p, LightUp::Mark::light);
    for (const Point p : puzzle.squares.points())
        if (puzzle.squares[p].black)
            puzzle.squares[p].number = solution.count_surrounds(p, &Square::has_light);
}

bool puzzle_is_good(const State& puzzle, Difficulty difficulty) {
    return Solver(puzzle).puzzle_is_good(difficulty);
}

State without_unused_numbers(State puzzle, const Solver& solved) {
    for (const Point p : puzzle.squares.points())
        if (!solved.number_used(p))
            puzzle.squares[p].number.reset();
    return puzzle;
}

void remove_numbers(State& puzzle, std::span<const Point> order, Difficulty difficulty) {
    for (const Point p : order) {
        // The number is taken out on trial and put back if the puzzle fails without it. Squares
        // that had none skip the costly solver run.
        const std::optional<int> number = std::exchange(puzzle.squares[p].number, std::nullopt);
        if (number && !puzzle_is_good(puzzle, difficulty))
            puzzle.squares[p].number = number;
    }
}

// Must not be called with the easiest difficulty, which has no index below it; both callers test
// for that.
Difficulty easier_than(Difficulty difficulty) {
    return from_index<Difficulty>(to_index(difficulty) - 1);
}

std::optional<State> attempt(const Params& params, std::span<const Point> removal_order, RandomState& rs) {
    State puzzle = scatter_blacks(params, rs);
    place_numbers(puzzle, rs);
    Solver solver(puzzle);
    if (!solver.puzzle_is_good(params.difficulty))
        return std::nullopt;

    // Dropping all the unused numbers at once saves many single trials later. If the stripped copy
    // fails, the fully numbered puzzle goes on instead.
    if (State stripped = without_unused_numbers(puzzle, solver); puzzle_is_good(stripped, params.difficulty))
        puzzle = std::move(stripped);
    remove_numbers(puzzle, removal_order, params.difficulty);

    // This waits until the numbers are thinned out, because a puzzle that is too easy with more of
    // them may no longer be so with fewer.
    if (params.difficulty != Difficulty::easy && puzzle_is_good(puzzle, easier_than(params.difficulty)))
        return std::nullopt;
    return puzzle;
}

// `params` is a copy, so the added black squares last for this call alone, and the next difficulty
// starts again from the percentage asked for.
std::optional<State> generate(Params params, std::span<const Point> removal_order, RandomState& rs) {
    for (int round = 0; round < ROUNDS_PER_DIFFICULTY; ++round) {
        for (int i = 0; i < ATTEMPTS_PER_ROUND; ++i)
            if (std::optional<State> puzzle = attempt(params, removal_order, rs))
                return puzzle;
        if (params.black_percent < CROWDED_PERCENT)
            params.black_percent += BLACK_PERCENT_STEP;
    }
    return std::nullopt;
}

std::string encode_puzzle(const State& puzzle) {
    RunWriter writer;
    for (const Square& square : puzzle.squares) {
        if (square.black)
            writer.clue(square.number ? nth_char('0', *square.number) : 'B');
        else
            writer.blank();
    }
    return writer.finish();
}

}  // namespace

Generated LightUp::new_game_desc(const Params& params, RandomState& rs) {
    // One removal order serves all attempts, so the squares are tried in the same sequence on each
    // board.
    const std::vector<Point> removal_order = shuffled_points({params.w, params.h}, rs);
    for (Params aim = params;;) {  // Validation has seen to it that there is an easy puzzle.
        if (const std::optional<State> puzzle = generate(aim, removal_order, rs))
            return {encode_puzzle(*puzzle)};
        // At the easiest difficulty `aim` stays as it is, and the loop goes on until a puzzle
        // turns up.
        if (aim.difficulty != Difficulty::easy)
            aim.difficulty = easier_than(aim.difficulty);
    }
}

}  // namespace corvinta
