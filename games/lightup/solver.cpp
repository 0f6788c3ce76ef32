#include "games/lightup/solver.h"

#include "solvers/combi.h"

#include <algorithm>

namespace corvinta {
namespace {

constexpr int MAX_GUESSES = 5;

/// A light outside a run rules out at most this much of it: one square in sight, and two round numbers.
constexpr int MOST_RULED_OUT_OF_RUN = 3;

}  // namespace

LightUp::Solver::Solver(const State& state)
    : stride_(state.squares.w() + 2), crossings_(stride_ * (state.squares.h() + 2)) {
    now_.cells.resize(crossings_.size());
    now_.runs.reserve(state.squares.area());
    now_.unsettled.reserve(state.squares.area());
    for (int x = 0; x < state.squares.w(); ++x) {
        for (int y = 0; y < state.squares.h(); ++y) {
            const Square& source = state.squares[{x, y}];
            const int square = index({x, y});
            if (source.number)
                now_.cells[square] = {.numbered = true,
                                      .wanted =
                                          *source.number - state.count_surrounds({x, y}, &Square::has_light)};
            else if (!source.black)
                add_white(square, source);
            if (source.number || source.is_dark())
                now_.unsettled.push_back(square);
        }
    }
}

/// The squares to the left and above have been added already.
void LightUp::Solver::add_white(int square, const Square& source) {
    const auto join_run = [&](int before, int Crossing::*direction) {
        if (!now_.cells[before].white)
            now_.runs.emplace_back();
        const int run = now_.cells[before].white ? crossings_[before].*direction : isize(now_.runs) - 1;
        now_.runs[run].spaces += source.could_place_light();
        now_.runs[run].dark += source.is_dark();
        crossings_[square].*direction = run;
    };
    now_.cells[square] = {.white = true, .dark = source.is_dark(), .mark = source.mark};
    join_run(square - 1, &Crossing::row);
    join_run(square - stride_, &Crossing::column);
}

bool LightUp::Solver::puzzle_is_good(Difficulty difficulty) {
    difficulty_ = difficulty;
    force_unique_ = true;
    solve_sub(0);
    return solutions_ == 1 && !gave_up_;
}

bool LightUp::Solver::find_solution() {
    solve_sub(0);
    return solutions_ > 0;
}

/// Visits the other squares of both runs.
void LightUp::Solver::for_each_in_sight(int square, const auto& visit) const {
    for (const int step : steps())
        for (int seen = square + step; now_.cells[seen].white; seen += step)
            visit(seen);
}

int LightUp::Solver::count_spaces_around(int clue) const {
    int count = 0;
    for (const int step : steps())
        count += now_.cells[clue + step].is_space();
    return count;
}

void LightUp::Solver::set_light(int square) {
    illuminate(square);
    for_each_in_sight(square, [this](int seen) { illuminate(seen); });
    now_.cells[square].mark = Mark::light;
    for (const int step : steps())
        --now_.cells[square + step].wanted;
}

void LightUp::Solver::illuminate(int square) {
    Cell& cell = now_.cells[square];
    for (const int run : {crossings_[square].row, crossings_[square].column}) {
        now_.runs[run].spaces -= cell.is_space();
        now_.runs[run].dark -= cell.dark;
    }
    cell.dark = false;
}

void LightUp::Solver::set_impossible(int square) {
    now_.cells[square].mark = Mark::impossible;
    --now_.runs[crossings_[square].row].spaces;
    --now_.runs[crossings_[square].column].spaces;
}

/// A contradiction is not looked for: it shows when the last space is gone and the grid is not correct.
void LightUp::Solver::solve_sub(int depth) {
    while (simple_deductions() || (difficulty_ >= Difficulty::tricky && discount_sets())) {
    }

    const std::optional<int> guess = brightest_space();
    if (!guess) {
        if (grid_correct() && ++solutions_ == 1)
            solution_ = now_.cells;
        return;
    }
    if (difficulty_ < Difficulty::hard || depth == MAX_GUESSES) {
        gave_up_ = true;
        return;
    }

    Position before = now_;
    set_impossible(*guess);
    solve_sub(depth + 1);
    if (has_answer())
        return;
    now_ = std::move(before);
    set_light(*guess);
    solve_sub(depth + 1);
}

/// Whether the rest of the search can make no difference.
bool LightUp::Solver::has_answer() const {
    return force_unique_ ? solutions_ > 1 || gave_up_ : solutions_ > 0;
}

bool LightUp::Solver::grid_correct() const {
    return std::ranges::none_of(
        now_.cells, [](const Cell& cell) { return cell.dark || (cell.numbered && cell.wanted != 0); });
}

/// The first of the spaces from which a light would reach the most dark squares.
std::optional<int> LightUp::Solver::brightest_space() const {
    std::optional<int> best;
    int best_reach = 0;
    for (const int square : now_.unsettled) {
        if (!now_.cells[square].is_space())
            continue;
        const int reach = now_.runs[crossings_[square].row].dark + now_.runs[crossings_[square].column].dark;
        if (reach > best_reach) {
            best = square;
            best_reach = reach;
        }
    }
    return best;
}

/// One sweep, which also drops the squares that it finds settled.
bool LightUp::Solver::simple_deductions() {
    bool progress = false;
    int kept = 0;
    for (const int square : now_.unsettled) {
        if (now_.cells[square].dark)
            progress |= force_light(square);
        else if (now_.cells[square].numbered && count_spaces_around(square) > 0)
            progress |= fill_or_empty_surrounds(square);
        else
            continue;
        now_.unsettled[kept++] = square;
    }
    now_.unsettled.resize(kept);
    return progress;
}

/// A dark square that only one space can light.
bool LightUp::Solver::force_light(int square) {
    const auto [row, column] = crossings_[square];
    if (now_.runs[row].spaces + now_.runs[column].spaces - now_.cells[square].is_space() != 1)
        return false;
    int space = square;
    for_each_in_sight(square, [&](int seen) {
        if (now_.cells[seen].is_space())
            space = seen;
    });
    set_light(space);
    return true;
}

/// A number that wants all of its spaces, or none.
bool LightUp::Solver::fill_or_empty_surrounds(int clue) {
    const int wanted = now_.cells[clue].wanted;
    if (wanted != 0 && wanted != count_spaces_around(clue))
        return false;
    for (const int step : steps()) {
        if (!now_.cells[clue + step].is_space())
            continue;
        if (wanted == 0)
            set_impossible(clue + step);
        else
            set_light(clue + step);
    }
    now_.cells[clue].used = true;
    return true;
}

/// Stops at the first square that yields something, since the simple deductions are cheaper.
bool LightUp::Solver::discount_sets() {
    return std::ranges::any_of(now_.unsettled, [this](int square) {
        return now_.cells[square].dark ? discount_unlit(square) : discount_clue(square);
    });
}

/// One of the spaces in sight of a dark square holds a light.
bool LightUp::Solver::discount_unlit(int square) {
    const auto [row, column] = crossings_[square];
    if (std::max(now_.runs[row].spaces, now_.runs[column].spaces) > MOST_RULED_OUT_OF_RUN)
        return false;

    spaces_.clear();
    const auto add_if_space = [this](int seen) {
        if (now_.cells[seen].is_space())
            spaces_.push_back(seen);
    };
    add_if_space(square);
    for_each_in_sight(square, add_if_space);
    return !spaces_.empty() && discount_set(spaces_);
}

/// If a number wants k of its n spaces, any n - k + 1 of them hold a light.
bool LightUp::Solver::discount_clue(int clue) {
    spaces_.clear();
    for (const int step : steps())
        if (now_.cells[clue + step].is_space())
            spaces_.push_back(clue + step);
    const int wanted = now_.cells[clue].wanted;
    if (wanted <= 0 || wanted > isize(spaces_))
        return false;

    bool progress = false;
    for (Combi combi = new_combi(isize(spaces_) - wanted + 1, isize(spaces_)); next_combi(combi);) {
        subset_.clear();
        for (const int chosen : combi.a)
            subset_.push_back(spaces_[chosen]);
        progress |= discount_set(subset_);
    }
    return progress;
}

/// One square of the set holds a light, so none can stand where it would rule out them all. Ruling out is
/// mutual, so only the squares that the first of them rules out need be tried.
bool LightUp::Solver::discount_set(std::span<const int> set) {
    bool progress = false;
    const auto try_rule_out = [&](int square) {
        const auto is_ruled_out = [&](int member) { return rules_out(square, member); };
        if (now_.cells[square].is_space() && std::ranges::all_of(set, is_ruled_out)) {
            set_impossible(square);
            progress = true;
        }
    };
    for_each_in_sight(set.front(), try_rule_out);
    for (const int to_clue : steps())
        if (now_.cells[set.front() + to_clue].wants_one())
            for (const int step : steps())
                try_rule_out(set.front() + to_clue + step);
    return progress;
}

/// Whether a light would take away another space: by shining on it, or by completing a number beside both.
bool LightUp::Solver::rules_out(int light, int other) const {
    if (light == other || !now_.cells[other].is_space())
        return false;
    if (crossings_[light].row == crossings_[other].row ||
        crossings_[light].column == crossings_[other].column)
        return true;
    return std::ranges::any_of(steps(), [&](int to_clue) {
        const int distance = std::abs(light + to_clue - other);
        return (distance == 1 || distance == stride_) && now_.cells[light + to_clue].wants_one();
    });
}

}  // namespace corvinta
