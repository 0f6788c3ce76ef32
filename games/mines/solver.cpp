#include "games/mines/solver.h"

#include "core/bit_count.h"

#include <algorithm>

namespace corvinta {
namespace {

/// The mine total is tried against every union of sets, so only while they are few.
constexpr int MAX_SETS_TO_UNITE = 10;

}  // namespace

void Mines::Solver::start_at(Point start) {
    known_.fill(false);
    known_around_.fill(0);
    newly_known_.clear();
    sets_.clear();
    mark(start, false);
}

bool Mines::Solver::solve() {
    do
        absorb_known_squares();
    while (examine_next_set() || use_mine_total());
    return known_.count(false) == 0;
}

void Mines::Solver::note_change(Point square) {
    if (known_[square] && !field_[square])
        newly_known_.push_back(square);
    for (const MineSet& set : sets_.overlapping(Patch::of(square)))
        sets_.adjust(set.squares, field_[square] ? +1 : -1);
}

/// A safe square's number makes a new set, and a known square leaves the sets that it was in.
void Mines::Solver::absorb_known_squares() {
    for (const Point square : newly_known_) {
        const bool mine = field_[square];
        if (!mine)
            sets_.add(set_around(square));
        for (const MineSet& set : sets_.overlapping(Patch::of(square))) {
            sets_.add({set.squares.without(Patch::of(square)), set.mines - (mine ? 1 : 0)});
            sets_.remove(set.squares);
        }
    }
    newly_known_.clear();
}

/// The unknown neighbours, with the mines that the square's number leaves for them.
Mines::MineSet Mines::Solver::set_around(Point safe) const {
    MineSet set{{.corner = safe - Point{1, 1}}};
    for (const Point p : block(field_.extent(), safe)) {
        if (!known_[p]) {
            set.squares.insert(p);
            set.mines += field_[p] ? 1 : 0;
        }
    }
    return set;
}

/// A set is all safe or all mines, or else may tell something together with one that it meets.
CORVINTA_COUNTS_BITS bool Mines::Solver::examine_next_set() {
    const std::optional<MineSet> set = sets_.next_pending();
    if (!set)
        return false;
    if (set->mines == 0 || set->mines == set->squares.size())
        mark(set->squares, set->mines > 0);
    else
        for (const MineSet& other : sets_.overlapping(set->squares))
            compare(*set, other);
    return true;
}

/// A set's wing is its part outside the other. If the one set has so many more mines that they fill its wing,
/// the other's wing is safe. Failing that, a set that lies within the other leaves a count for the rest.
CORVINTA_COUNTS_BITS void Mines::Solver::compare(MineSet a, MineSet b) {
    const Patch a_wing = a.squares.without(b.squares);
    const Patch b_wing = b.squares.without(a.squares);
    const bool a_wing_full = a_wing.size() == a.mines - b.mines;
    const bool b_wing_full = b_wing.size() == b.mines - a.mines;
    if (a_wing_full || b_wing_full) {
        mark(a_wing, a_wing_full);
        mark(b_wing, b_wing_full);
    } else if (a_wing.empty()) {
        sets_.add({b_wing, b.mines - a.mines});
    } else if (b_wing.empty()) {
        sets_.add({a_wing, a.mines - b.mines});
    }
}

/// The mines that are missing, less those in some sets, may be none at all or fill every other square.
bool Mines::Solver::use_mine_total() {
    Remainder rest{};
    for (int i = 0; i < known_.area(); ++i) {
        rest.squares += known_[i] ? 0 : 1;
        rest.mines += !known_[i] && field_[i] ? 1 : 0;
    }
    const bool try_unions = !rest.is_settled() && sets_.size() <= MAX_SETS_TO_UNITE;
    chosen_.clear();
    return settle_remainder(rest, try_unions ? sets_.all() : std::span<const MineSet>(), chosen_);
}

/// Tries the first candidate among the chosen sets and then without it, until what they leave is settled.
CORVINTA_COUNTS_BITS bool Mines::Solver::settle_remainder(Remainder rest, std::span<const MineSet> candidates,
                                                          std::vector<Patch>& chosen) {
    const auto is_free = [&](Patch squares) {
        return std::ranges::none_of(chosen, [&](Patch other) { return squares.meets(other); });
    };
    if (candidates.empty()) {
        if (!rest.is_settled())
            return false;
        for (const Point p : known_.points())
            if (is_free(Patch::of(p)))
                mark(p, rest.mines > 0);
        return true;
    }

    if (const MineSet& set = candidates.front(); is_free(set.squares)) {
        chosen.push_back(set.squares);
        const Remainder smaller{rest.squares - set.squares.size(), rest.mines - set.mines};
        if (settle_remainder(smaller, candidates.subspan(1), chosen))
            return true;
        chosen.pop_back();
    }
    return settle_remainder(rest, candidates.subspan(1), chosen);
}

void Mines::Solver::mark(Point square, bool mine) {
    if (std::exchange(known_[square], true))
        return;
    CORVINTA_ASSERT(field_[square] == mine);
    newly_known_.push_back(square);
    for (const Point p : block(field_.extent(), square))
        ++known_around_[p];
}

void Mines::Solver::mark(Patch squares, bool mine) {
    squares.for_each([&](Point p) { mark(p, mine); });
}

}  // namespace corvinta
