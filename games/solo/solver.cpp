#include "games/solo/solver.h"

#include "solvers/distinct.h"

namespace corvinta {

using Difficulty = Solo::Difficulty;

/// For one state of the candidates: the digits that the common neighbours of two squares must hold between
/// them when a given digit is kept out of them. Many pairs have the same neighbours where a line crosses a
/// block, so each of those answers is worked out once, when it is first asked for.
class Solo::Solver::CommonNeighbours {
public:
    /// A crossing, or else a single square.
    struct Group {
        std::optional<int> crossing;
        int square;
    };

    explicit CommonNeighbours(const Solver& solver)
        : solver_(solver), needs_(solver.layout().crossings().size() * (solver.layout().order() + 1)) {}

    /// The squares in line with `far` that `near` sees too: those of its own block if the line passes
    /// through that, or else the one where its row meets the column of `far`.
    [[nodiscard]] Group of(const Place& near, const Place& far) const {
        const Unit& own = *near.block;
        const Rect block = own.bounds;
        if (far.at.x >= block.x && far.at.x <= block.right())
            return {own.crossings[UNIT_COLUMN][far.at.x - block.x], 0};
        if (far.at.y >= block.y && far.at.y <= block.bottom())
            return {own.crossings[UNIT_ROW][far.at.y - block.y], 0};
        return {std::nullopt, solver_.layout().size().index({far.at.x, near.at.y})};
    }

    BitSet needs_without(const Group& group, int digit) {
        if (!group.crossing) {
            const BitSet left = solver_.candidates(group.square) - BitSet::of(digit);
            return left.empty() ? BitSet::below(BitSet::CAPACITY) : left.has_several() ? BitSet() : left;
        }
        std::optional<BitSet>& needs = needs_[*group.crossing * (solver_.layout().order() + 1) + digit];
        if (!needs)
            needs = work_out(*group.crossing, digit);
        return *needs;
    }

private:
    BitSet work_out(int crossing, int digit);

    const Solver& solver_;
    std::vector<std::optional<BitSet>> needs_;             ///< By crossing, then digit.
    std::array<BitSet, LatinLayout::MAX_ORDER / 2> sets_;  ///< Room for a crossing's candidates.
};

Rating<Difficulty> Solo::Solver::solve(Difficulty maxdiff, const std::function<bool()>& enough) {
    static constexpr std::array<Rule<Solver, Difficulty>, 7> RULES{{
        {Difficulty::trivial, &Solver::elim_in_blocks},
        {Difficulty::basic, &Solver::elim_in_lines_and_squares},
        {Difficulty::intermediate, &Solver::intersections},
        {Difficulty::advanced, &Solver::diff_set},
        {Difficulty::extreme, &Solver::diff_symbol_set},
        {Difficulty::extreme, &Solver::mutual_neighbours},
        {Difficulty::extreme, &Solver::forcing},
    }};
    return deduce(*this, RULES, maxdiff, enough);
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
    std::vector<BitSet> shared(layout().crossings().size());
    for (int meeting = 0; meeting < isize(shared); ++meeting)
        shared[meeting] = shared_by(meeting);
    bool changed = false;
    for (const Unit& unit : layout().units()) {
        if (unit.kind == UNIT_BLOCK) {
            changed |= intersect(unit, UNIT_ROW, shared);
            changed |= intersect(unit, UNIT_COLUMN, shared);
        } else {
            changed |= intersect(unit, UNIT_BLOCK, shared);
        }
    }
    return progress_if(changed);
}

/// `shared` holds the candidates of each crossing's squares, and is kept up to date.
bool Solo::Solver::intersect(const Unit& unit, UnitKind crossing, std::span<BitSet> shared) {
    Occurrences seen;
    for (const int meeting : unit.crossings[crossing])
        seen.add(shared[meeting]);
    const BitSet unique = seen.unique() & missing_from(unit);
    if (unique.empty())
        return false;

    bool changed = false;
    for (const int meeting : unit.crossings[crossing]) {
        const BitSet confined = shared[meeting] & unique;
        if (confined.empty())
            continue;
        // The rest of the unit crossed here is where it meets the others of this unit's kind.
        const Crossing& where = layout().crossings()[meeting];
        const Unit& other = layout().units()[unit.kind == UNIT_BLOCK ? where.line : where.block];
        BitSet elsewhere;
        for (const int beside : other.crossings[unit.kind])
            if (beside != meeting)
                elsewhere |= shared[beside];
        if ((elsewhere & confined).empty())
            continue;

        for (const int square : other.squares)
            if (layout().unit_ids(square)[unit.kind] != unit.id)
                rule_out(square, confined);
        for (const std::vector<int>& meetings : other.crossings)
            for (const int changed_meeting : meetings)
                shared[changed_meeting] = shared_by(changed_meeting);
        changed = true;
    }
    return changed;
}

BitSet Solo::Solver::shared_by(int crossing) const {
    BitSet digits;
    for (const int square : layout().crossings()[crossing].squares)
        digits |= candidates(square);
    return digits;
}

/// A square loses a digit that, through their common neighbours, would leave another square with none.
Deduction Solo::Solver::mutual_neighbours() {
    std::vector<Place> open;
    for (const Point p : layout().size().bounds())
        if (const int square = layout().size().index(p); is_empty(square))
            open.push_back({square, p, &layout().unit_of(square, UNIT_BLOCK)});
    CommonNeighbours neighbours(*this);
    for (const Place& square : open)
        for (const Place& other : open)
            if (!square.sees(other) && mne(square, other, neighbours))
                return Deduction::progress;
    return Deduction::none;
}

bool Solo::Solver::mne(const Place& square, const Place& other, CommonNeighbours& neighbours) {
    const BitSet suspects = candidates(square.square) - candidates(other.square);
    if (suspects.empty())
        return false;
    const std::array groups{neighbours.of(square, other), neighbours.of(other, square)};
    for (const int digit : suspects) {
        const BitSet needed =
            neighbours.needs_without(groups[0], digit) | neighbours.needs_without(groups[1], digit);
        if ((candidates(other.square) - needed).empty())
            return rule_out(square.square, BitSet::of(digit));
    }
    return false;
}

BitSet Solo::Solver::CommonNeighbours::work_out(int crossing, int digit) {
    const std::vector<int>& squares = solver_.layout().crossings()[crossing].squares;
    std::ranges::transform(squares, sets_.begin(), [&](int square) { return solver_.candidates(square); });
    return always_picked(std::span(sets_).first(squares.size()), BitSet::of(digit));
}

}  // namespace corvinta
