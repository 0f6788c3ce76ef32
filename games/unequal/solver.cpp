/*
 * Solves a grid by deduction, and guesses only at the recursive level once deduction stalls. The
 * inherited latin rules know nothing of signs; bound_by_signs brings them in through links_, a
 * list of greater and smaller squares built once. Each guess gets its own solver on a branch of
 * the grid, and all share one count.
 */
#include "games/unequal/solver.h"

namespace corvinta {

using Difficulty = Unequal::Difficulty;

Unequal::Solver::Solver(const LatinLayout& layout, const Signs& signs, Grid<int>& numbers)
    : LatinSolver(layout, numbers), signs_(signs) {
    // A sign pointing off the grid would make the index land in another row, so signs must be
    // checked beforehand.
    links_.reserve(signs.area());
    for (const Unit& column : layout.units(UNIT_COLUMN))
        for (const int square : column.squares)
            for (const int side : signs[square])
                links_.push_back({square, square + signs.index(gtthan[side].step)});
}

Rating<Difficulty> Unequal::Solver::solve(Difficulty maxdiff) {
    std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();
    return solve(maxdiff, unlimited);
}

Rating<Difficulty> Unequal::Solver::solve(Difficulty maxdiff, std::int64_t& guesses) {
    static constexpr std::array<Rule<Solver, Difficulty>, 5> RULES{{
        {Difficulty::trivial, &Solver::diff_simple},
        {Difficulty::easy, &Solver::bound_by_signs},
        {Difficulty::tricky, &Solver::diff_set},
        {Difficulty::extreme, &Solver::diff_symbol_set},
        {Difficulty::extreme, &Solver::forcing},
    }};
    const Rating rating = deduce(*this, RULES, maxdiff);
    // The latin rules can fill a square against a sign, so a full grid is checked before it counts
    // as solved.
    if (rating.verdict == Verdict::solved && breaks_a_sign())
        return {Verdict::impossible, rating.hardest};
    // The count drops only for a position about to be guessed at; from 0, no guess is made.
    if (rating.verdict != Verdict::unfinished || maxdiff < Difficulty::recursive || --guesses < 0)
        return rating;

    const auto solve_branch = [&](Grid<int>& branch) {
        return Solver(layout(), signs_, branch).solve(maxdiff, guesses).verdict;
    };
    return {recurse(solve_branch), Difficulty::recursive};
}

/// A filled square loses its own number if that breaks a sign, which the set rule then finds.
Deduction Unequal::Solver::bound_by_signs() {
    bool changed = false;
    for (const Link link : links_) {
        const BitSet greater = range_of(link.greater), smaller = range_of(link.smaller);
        if (greater.empty() || smaller.empty())
            continue;
        // With {1,2,4} greater than {2,3,5}, the greater loses 1 and 2, and the smaller loses 5.
        changed |= rule_out(link.greater, BitSet::below(smaller.lowest() + 1));
        changed |= rule_out(link.smaller, smaller - BitSet::below(greater.highest()));
    }
    return progress_if(changed);
}

BitSet Unequal::Solver::range_of(int square) const {
    return is_empty(square) ? candidates(square) : BitSet::of(symbol_at(square));
}

bool Unequal::Solver::breaks_a_sign() const {
    return std::ranges::any_of(links_,
                               [&](Link link) { return symbol_at(link.greater) <= symbol_at(link.smaller); });
}

}  // namespace corvinta
