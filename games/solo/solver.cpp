#include "games/solo/solver.h"

#include "solvers/distinct.h"

namespace corvinta {

using Difficulty = Solo::Difficulty;

/// The candidates of squares that lie together in one line and one block.
class Solo::Solver::Group {
public:
    void add(BitSet candidates) { sets_[count_++] = candidates; }

    [[nodiscard]] bool empty() const { return count_ == 0; }
    [[nodiscard]] bool can_do_without(BitSet digits) const {
        return can_pick_distinct(std::span(sets_).first(count_), digits);
    }

private:
    std::array<BitSet, LatinLayout::MAX_ORDER / 2> sets_;
    int count_ = 0;
};

Rating<Difficulty> Solo::Solver::solve(Difficulty maxdiff) {
    static constexpr std::array<Rule<Solver, Difficulty>, 7> RULES{{
        {Difficulty::trivial, &Solver::elim_in_blocks},
        {Difficulty::basic, &Solver::elim_in_lines_and_squares},
        {Difficulty::intermediate, &Solver::intersections},
        {Difficulty::advanced, &Solver::diff_set},
        {Difficulty::extreme, &Solver::diff_symbol_set},
        {Difficulty::extreme, &Solver::mutual_neighbours},
        {Difficulty::extreme, &Solver::forcing},
    }};
    return deduce(*this, RULES, maxdiff);
}

Verdict Solo::Solver::search(Difficulty effort, std::int64_t& guesses) {
    const Verdict verdict = solve(effort).verdict;
    if (verdict != Verdict::unfinished || --guesses < 0)
        return verdict;
    return recurse([&](Grid<int>& branch) { return Solver(layout(), branch).search(effort, guesses); });
}

/// A digit with one square left in a block goes there.
Deduction Solo::Solver::elim_in_blocks() {
    return elim_in(UNIT_BLOCK);
}

/// So does one with one square left in a row or a column, and a square's last candidate.
Deduction Solo::Solver::elim_in_lines_and_squares() {
    Deduction found = Deduction::none;
    for (int square = 0; square < layout().size().area(); ++square)
        found = std::max(found, elim_symbol(square));
    for (const UnitKind kind : {UNIT_ROW, UNIT_COLUMN})
        if (found == Deduction::none)
            found = elim_in(kind);
    return found;
}

Deduction Solo::Solver::elim_in(UnitKind kind) {
    Deduction found = Deduction::none;
    for (const Unit& unit : layout().units(kind))
        found = std::max(found, elim_position(unit));
    return found;
}

/// A digit that a line has in one block only leaves the rest of that block, and the other way round.
Deduction Solo::Solver::intersections() {
    bool changed = false;
    for (const Unit& unit : layout().units()) {
        if (unit.kind == UNIT_BLOCK) {
            changed |= intersect(unit, UNIT_ROW);
            changed |= intersect(unit, UNIT_COLUMN);
        } else {
            changed |= intersect(unit, UNIT_BLOCK);
        }
    }
    return progress_if(changed);
}

bool Solo::Solver::intersect(const Unit& unit, UnitKind crossing) {
    std::array<BitSet, LatinLayout::MAX_ORDER> shared_with;
    BitSet crossed;
    for (const int square : unit.squares) {
        const int number = layout().unit_of(square, crossing).number;
        shared_with[number] |= candidates(square);
        crossed |= BitSet::of(number);
    }
    Occurrences seen;
    for (const int number : crossed)
        seen.add(shared_with[number]);

    bool changed = false;
    for (const int number : crossed) {
        const BitSet confined = shared_with[number] & seen.unique() & missing_from(unit);
        if (confined.empty())
            continue;
        for (const int square : layout().units(crossing)[number].squares)
            if (layout().unit_ids(square)[unit.kind] != unit.id)
                changed |= rule_out(square, confined);
    }
    return changed;
}

/// A square loses a digit that, through their common neighbours, would leave another square with none.
Deduction Solo::Solver::mutual_neighbours() {
    std::vector<int> open;
    for (int square = 0; square < layout().size().area(); ++square)
        if (is_empty(square))
            open.push_back(square);
    for (const int square : open)
        for (const int other : open)
            if (!layout().share_a_unit(square, other) && mne(square, other))
                return Deduction::progress;
    return Deduction::none;
}

bool Solo::Solver::mne(int square, int other) {
    const BitSet suspects = candidates(square) - candidates(other);
    if (suspects.empty())
        return false;
    const std::array groups{common_neighbours(square, other), common_neighbours(other, square)};
    for (const int digit : suspects) {
        BitSet left = candidates(other);
        for (const int needed : candidates(other)) {
            const BitSet both = BitSet::of(digit) | BitSet::of(needed);
            if (groups[0].can_do_without(both) && groups[1].can_do_without(both))
                break;
            left -= BitSet::of(needed);
        }
        if (left.empty())
            return rule_out(square, BitSet::of(digit));
    }
    return false;
}

/// The squares in line with `far` that `near` sees too: those of its own block if the line passes through
/// that, or else the one where its row meets the column of `far`.
Solo::Solver::Group Solo::Solver::common_neighbours(int near, int far) const {
    Group group;
    for (const int square : layout().unit_of(near, UNIT_BLOCK).squares)
        if (layout().share_a_unit(square, far))
            group.add(candidates(square));
    if (group.empty()) {
        const Size size = layout().size();
        group.add(candidates(size.index({size.point(far).x, size.point(near).y})));
    }
    return group;
}

}  // namespace corvinta
