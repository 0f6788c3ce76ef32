#pragma once

#include "games/lightup/lightup.h"

namespace corvinta {

/// Solves one position, once. No two of the lights that it starts from may see each other.
///
/// A *space* is a square where a light could still go, and a *run* a row or column of white squares from
/// wall to wall. The rules visit the squares column by column. That order decides which numbers count as
/// used and how a wrong guess comes to its end, so every seed's puzzle depends on it.
class LightUp::Solver {
public:
    explicit Solver(const State& state);

    /// Whether the rules of this difficulty show that there is exactly one solution.
    bool puzzle_is_good(Difficulty difficulty);

    /// Looks for any solution, with all the rules.
    bool find_solution();

    /// Whether some line of guesses went deeper than is allowed, so that a search without an answer proves
    /// nothing.
    [[nodiscard]] bool gave_up() const { return gave_up_; }

    /// Of the solution, once either of the above has succeeded.
    [[nodiscard]] Mark mark(Point cell) const { return solution_[index(cell)].mark; }
    [[nodiscard]] bool number_used(Point cell) const { return solution_[index(cell)].used; }

private:
    struct Cell {
        bool white = false;
        bool dark = false;  ///< White, and not yet lit.
        bool numbered = false;
        bool used = false;  ///< Its number has filled or emptied the spaces around it.
        Mark mark = Mark::none;
        int wanted = 0;  ///< Its number, less the lights beside it.

        [[nodiscard]] bool is_space() const { return dark && mark == Mark::none; }
        [[nodiscard]] bool wants_one() const { return numbered && wanted == 1; }
    };

    struct Run {
        int spaces = 0, dark = 0;
    };

    /// The two runs that cross at a white square.
    struct Crossing {
        int row = 0, column = 0;
    };

    /// All that has to be taken back after a guess.
    struct Position {
        std::vector<Cell> cells;
        std::vector<Run> runs;
        std::vector<int> unsettled;  ///< The dark squares, and the numbers that still have a space.
    };

    /// Squares are counted row by row inside a frame of black ones, which ends every run.
    [[nodiscard]] int index(Point cell) const { return (cell.y + 1) * stride_ + cell.x + 1; }
    [[nodiscard]] std::array<int, 4> steps() const { return {-1, +1, -stride_, +stride_}; }
    void add_white(int square, const Square& source);
    void for_each_in_sight(int square, const auto& visit) const;
    [[nodiscard]] int count_spaces_around(int clue) const;

    void set_light(int square);
    void illuminate(int square);
    void set_impossible(int square);

    void solve_sub(int depth);
    [[nodiscard]] bool has_answer() const;
    [[nodiscard]] bool grid_correct() const;
    [[nodiscard]] std::optional<int> brightest_space() const;

    bool simple_deductions();
    bool force_light(int square);
    bool fill_or_empty_surrounds(int clue);

    bool discount_sets();
    bool discount_unlit(int square);
    bool discount_clue(int clue);
    bool discount_set(std::span<const int> set);
    [[nodiscard]] bool rules_out(int light, int other) const;

    int stride_;
    std::vector<Crossing> crossings_;
    Position now_;

    Difficulty difficulty_ = Difficulty::hard;
    bool force_unique_ = false;

    int solutions_ = 0;
    bool gave_up_ = false;  ///< Some line of guesses went deeper than is allowed.
    std::vector<Cell> solution_;

    std::vector<int> spaces_, subset_;  ///< Scratch.
};

}  // namespace corvinta
