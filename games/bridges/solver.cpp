#include "games/bridges/solver.h"

namespace corvinta {
namespace {

int sum_over(const std::vector<int>& spans, const auto& measure) {
    int sum = 0;
    for (const int span : spans)
        sum += measure(span);
    return sum;
}

}  // namespace

bool Bridges::Solver::solve_from_scratch(Network& network, int difficulty) {
    network.map_clear();
    return Solver(network).solve_sub(difficulty);
}

bool Bridges::Solver::solve_sub(int difficulty) {
    for (;;) {
        const bool counted = apply(&Solver::settle_by_counting);
        if (contradiction_)
            return false;
        if (counted)
            continue;
        if (difficulty >= MEDIUM && apply(&Solver::weigh_spans))
            continue;
        if (difficulty >= HARD && apply(&Solver::try_bridges))
            continue;
        return network_.map_check().complete;
    }
}

bool Bridges::Solver::solve_thoroughly() {
    while (!solve_sub(HARD))
        if (!std::exchange(lowered_a_maximum_, false))
            return false;
    return true;
}

bool Bridges::Solver::apply(Rule rule) {
    bool changed = false;
    for (int island = 0; island < isize(chart_.islands) && !contradiction_; ++island)
        changed |= (this->*rule)(island);
    return changed;
}

/// The most bridges that the span can end up with.
int Bridges::Solver::island_isadj(int span) const {
    return network_.is_locked(span) ? network_.bridges_on(span) : network_.possibles(span);
}

/// The most bridges that can still be added to it.
int Bridges::Solver::island_adjspace(int span, int wanted) const {
    return network_.is_locked(span) ? 0 : network_.room_on(span, wanted);
}

void Bridges::Solver::solve_join(int span, int count) {
    network_.island_join(span, count);
    dsf_merge(groups_, chart_.spans[span].first, chart_.spans[span].second);
}

// Easy: what an island's own number says.

bool Bridges::Solver::settle_by_counting(int island) {
    const int wanted = network_.missing(island);
    if (wanted < 0 || network_.is_done(island)) {
        contradiction_ = wanted != 0;
        return false;
    }
    if (wanted == 0) {
        network_.island_togglemark(island);
        return true;
    }
    return fill_every_span(island) || bridge_every_span(island);
}

/// The island has room for just the bridges that it lacks.
bool Bridges::Solver::fill_every_span(int island) {
    const std::vector<int>& spans = chart_.islands[island].spans;
    const int wanted = network_.missing(island);
    if (sum_over(spans, [&](int span) { return island_adjspace(span, wanted); }) != wanted)
        return false;
    for (const int span : spans)
        if (const int room = island_adjspace(span, wanted); room > 0)
            solve_join(span, network_.bridges_on(span) + room);
    return true;
}

/// With any one span left out, the others could not carry the number even if they were all full.
bool Bridges::Solver::bridge_every_span(int island) {
    const std::vector<int>& spans = chart_.islands[island].spans;
    const int usable = sum_over(spans, [&](int span) { return sign(island_isadj(span)); });
    if (chart_.maxb * (usable - 1) >= chart_.islands[island].number)
        return false;

    bool changed = false;
    for (const int span : spans)
        if (network_.bridges_on(span) == 0 && island_isadj(span) > 0) {
            solve_join(span, 1);
            changed = true;
        }
    return changed;
}

// Medium: what each span can really carry.

bool Bridges::Solver::weigh_spans(int island) {
    const bool marked = !chart_.allowloops && forbid_loops(island);
    return bridge_vital_spans(island) || marked;
}

bool Bridges::Solver::forbid_loops(int island) {
    bool changed = false;
    for (const int span : chart_.islands[island].spans)
        if (network_.bridges_on(span) == 0 && island_isadj(span) > 0 &&
            dsf_canonify(groups_, island) == dsf_canonify(groups_, chart_.spans[span].other_end(island))) {
            network_.toggle_no_bridge(span);
            changed = true;
        }
    return changed;
}

/// A span is vital if the others together cannot carry the number.
bool Bridges::Solver::bridge_vital_spans(int island) {
    const std::vector<int>& spans = chart_.islands[island].spans;
    const int spare =
        sum_over(spans, [&](int span) { return island_isadj(span); }) - chart_.islands[island].number;

    bool changed = false;
    for (const int span : spans)
        if (network_.bridges_on(span) == 0 && island_isadj(span) > std::max(spare, 0)) {
            solve_join(span, 1);
            changed = true;
        }
    return changed;
}

// Hard: what goes wrong at once when a bridge is tried.

/// Each span is tried from its first island. A lowered maximum is kept, but does not count as a change.
bool Bridges::Solver::try_bridges(int island) {
    bool changed = false;
    for (const int span : chart_.islands[island].spans) {
        const std::optional<int> too_many =
            chart_.spans[span].first == island ? fewest_that_fail(span) : std::nullopt;
        if (too_many == 1) {
            network_.toggle_no_bridge(span);
            changed = true;
        } else if (too_many) {
            network_.set_maximum(span, *too_many - 1);
            lowered_a_maximum_ = true;
        }
    }
    return changed;
}

/// Leaves the network as it was.
std::optional<int> Bridges::Solver::fewest_that_fail(int span) {
    const int built = network_.bridges_on(span);
    const int most = built + island_adjspace(span, network_.missing(chart_.spans[span].first));
    for (int count = built + 1; count <= most; ++count) {
        network_.island_join(span, count);
        const bool fails = closes_off_a_group(span) || some_island_impossible();
        network_.island_join(span, built);
        if (fails)
            return count;
    }
    return std::nullopt;
}

/// Whether the bridges on trial are all that the span's first island gets, and finish a group too soon.
bool Bridges::Solver::closes_off_a_group(int span) {
    const Span& water = chart_.spans[span];
    if (network_.bridges_on(span) < chart_.islands[water.first].number || network_.missing(water.second) > 0)
        return false;

    // The forest knows nothing of the trial, so the group may still be two classes.
    const std::array roots{dsf_canonify(groups_, water.first), dsf_canonify(groups_, water.second)};
    bool leaves_one_out = false;
    for (int island = 0; island < isize(chart_.islands); ++island) {
        if (std::ranges::count(roots, dsf_canonify(groups_, island)) == 0)
            leaves_one_out = true;
        else if (network_.missing(island) != 0)
            return false;
    }
    return leaves_one_out;
}

bool Bridges::Solver::some_island_impossible() const {
    for (int island = 0; island < isize(chart_.islands); ++island)
        if (network_.island_impossible(island))
            return true;
    return false;
}

}  // namespace corvinta
