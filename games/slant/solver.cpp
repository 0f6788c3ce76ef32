#include "games/slant/solver.h"

namespace corvinta {

Slant::Solver::Solver(Size size)
    : soln_(size), connected_(snew_dsf((size.w + 1) * (size.h + 1))), trees_({size.w + 1, size.h + 1}),
      equiv_(snew_dsf(size.area())), slashval_(size), vees_right_(size), vees_down_(size) {}

Slant::Solver::Verdict Slant::Solver::slant_solve(const Clues& clues, Difficulty difficulty) {
    hard_ = difficulty == Difficulty::hard;
    start(clues);
    for (bool progress = true; progress && !contradiction_;)
        progress = clue_pass() || square_pass() || (hard_ && vee_pass());

    if (contradiction_)
        return Verdict::contradiction;
    return soln_.count(Slash::none) == 0 ? Verdict::solved : Verdict::unfinished;
}

void Slant::Solver::start(const Clues& clues) {
    clues_ = &clues;
    contradiction_ = false;
    soln_.fill(Slash::none);
    dsf_init(connected_);
    dsf_init(equiv_);
    slashval_.fill(Slash::none);
    vees_right_.fill({});
    vees_down_.fill({});

    open_clues_.clear();
    const Rect inner = clues.points().inset(1);
    for (const Point vertex : clues.points()) {
        trees_[vertex] = {.exits = clues[vertex].value_or(4), .border = !inner.contains(vertex)};
        if (clues[vertex])
            open_clues_.push_back(vertex);
    }
}

bool Slant::Solver::clue_pass() {
    bool placed = false;
    int kept = 0;
    for (const Point vertex : open_clues_) {
        Ring ring = ring_around(vertex);
        if (ring.count > 0)
            open_clues_[kept++] = vertex;
        placed |= meet_clue(ring);
    }
    open_clues_.resize(kept);
    return placed;
}

/// If all of a clue's empty squares must touch it, or none may, fills them.
bool Slant::Solver::meet_clue(Ring& ring) {
    if (hard_ && ring.count >= 2)
        discount_equal_pair(ring);

    if (ring.needed < 0 || ring.count < ring.needed) {
        contradiction_ = true;
    } else if (ring.count > 0 && (ring.needed == 0 || ring.needed == ring.count)) {
        for (const std::optional<Neighbour>& open : ring.open)
            if (open)
                fill_square(open->square, ring.needed > 0 ? open->touching : opposite(open->touching));
        return true;
    } else if (hard_ && ring.count == 2) {
        equate_last_two(ring);
    }
    return false;
}

Slant::Solver::Ring Slant::Solver::ring_around(Point vertex) const {
    Ring ring{.needed = *(*clues_)[vertex]};
    for (const auto& [offset, touching] : QUADRANTS) {
        const Point square = vertex + offset;
        if (!soln_.contains(square))
            continue;
        if (soln_[square] == Slash::none) {
            ring.open[ring.places] = {square, touching};
            ++ring.count;
        } else if (soln_[square] == touching) {
            --ring.needed;
        }
        ++ring.places;
    }
    return ring;
}

/// Of two neighbouring squares that hold the same line, exactly one touches the vertex.
void Slant::Solver::discount_equal_pair(Ring& ring) {
    for (int before = ring.places - 1, i = 0; i < ring.places; before = i++) {
        std::optional<Neighbour>& a = ring.open[before];
        std::optional<Neighbour>& b = ring.open[i];
        if (a && b && class_of(a->square) == class_of(b->square)) {
            a = b = std::nullopt;
            ring.count -= 2;
            --ring.needed;
            return;
        }
    }
}

/// Conversely, if exactly one of two neighbouring squares touches the vertex, they hold the same line.
void Slant::Solver::equate_last_two(const Ring& ring) {
    constexpr std::array<std::pair<int, int>, 4> SIDE_BY_SIDE{{{0, 1}, {1, 2}, {2, 3}, {0, 3}}};
    for (const auto& [first, second] : SIDE_BY_SIDE) {
        if (!ring.open[first] || !ring.open[second])
            continue;
        const int a = class_of(ring.open[first]->square);
        const int b = class_of(ring.open[second]->square);
        const Slash known = slashval_[a] != Slash::none ? slashval_[a] : slashval_[b];
        contradiction_ |= slashval_[b] != Slash::none && slashval_[b] != known;
        dsf_merge(equiv_, a, b);
        slashval_[dsf_canonify(equiv_, a)] = known;
    }
}

bool Slant::Solver::square_pass() {
    bool placed = false;
    for (const Point square : soln_.points()) {
        if (soln_[square] != Slash::none)
            continue;
        const bool not_back = is_ruled_out(square, Slash::back);
        const bool not_forward = is_ruled_out(square, Slash::forward);
        contradiction_ |= not_back && not_forward;
        if (not_back != not_forward) {
            fill_square(square, not_back ? Slash::forward : Slash::back);
            placed = true;
        }
    }
    return placed;
}

bool Slant::Solver::is_ruled_out(Point square, Slash slash) {
    const Ends ends = ends_of(square, slash);
    const int top = root_of(ends.top);
    const int bottom = root_of(ends.bottom);
    if (top == bottom)
        return true;

    // A tree that is shut off from the border would have a loop around it.
    const auto is_dead_end = [this](int root) { return !trees_[root].border && trees_[root].exits < 2; };
    return hard_ &&
           ((is_dead_end(top) && is_dead_end(bottom)) || slashval_[class_of(square)] == opposite(slash));
}

bool Slant::Solver::vee_pass() {
    bool changed = false;
    for (const Point square : soln_.points()) {
        if (soln_[square] != Slash::none) {
            changed |= vees_follow_line(vees_right_, square, STEP_RIGHT);
            changed |= vees_follow_line(vees_down_, square, STEP_DOWN);
        }
        changed |= equate_if_no_vee(vees_right_, square, STEP_RIGHT);
        changed |= equate_if_no_vee(vees_down_, square, STEP_DOWN);
        if (square.x > 0 && square.y > 0 && (*clues_)[square]) {
            changed |= vees_follow_clue(vees_right_, square, STEP_DOWN);
            changed |= vees_follow_clue(vees_down_, square, STEP_RIGHT);
        }
    }
    return changed;
}

/// A filled square leaves one V for the pair that it ends, and one for the pair that it begins.
bool Slant::Solver::vees_follow_line(Grid<Vees>& vees, Point square, Point step) {
    const Slash slash = soln_[square];
    bool changed = false;
    if (vees.contains(square - step))
        changed |= narrow(vees[square - step], only(opposite(slash)));
    if (vees.contains(square + step))
        changed |= narrow(vees[square], only(slash));
    return changed;
}

bool Slant::Solver::equate_if_no_vee(const Grid<Vees>& vees, Point square, Point step) {
    return vees.contains(square + step) && !vees[square].back && !vees[square].forward &&
           dsf_merge(equiv_, soln_.index(square), soln_.index(square + step));
}

/// Two pairs face each other `across` an inner vertex. A V touches it with both its lines or with neither.
bool Slant::Solver::vees_follow_clue(Grid<Vees>& vees, Point vertex, Point across) {
    const Point top_left = vertex - Point{1, 1};
    Vees& near = vees[top_left];
    Vees& far = vees[top_left + across];
    const auto narrow_both = [&](Vees near_allowed, Vees far_allowed) {
        const bool changed = narrow(near, near_allowed);
        return narrow(far, far_allowed) || changed;
    };
    switch (*(*clues_)[vertex]) {
    case 1:
        return narrow_both(only(Slash::forward), only(Slash::back));
    case 2:
        return narrow_both(far, near);
    case 3:
        return narrow_both(only(Slash::back), only(Slash::forward));
    default:
        return false;
    }
}

bool Slant::Solver::narrow(Vees& vees, Vees allowed) {
    const Vees left{vees.back && allowed.back, vees.forward && allowed.forward};
    return std::exchange(vees, left) != left;
}

Slant::Solver::Vees Slant::Solver::only(Slash first) {
    return {.back = first == Slash::back, .forward = first == Slash::forward};
}

void Slant::Solver::fill_square(Point square, Slash slash) {
    soln_[square] = slash;
    slashval_[class_of(square)] = slash;
    merge_vertices(ends_of(square, slash));

    const Ends missed = ends_of(square, opposite(slash));
    decr_exits(missed.top);
    decr_exits(missed.bottom);
}

void Slant::Solver::merge_vertices(Ends ends) {
    const int a = root_of(ends.top);
    const int b = root_of(ends.bottom);
    if (!dsf_merge(connected_, a, b)) {
        contradiction_ = true;  // The clues have forced a loop.
        return;
    }
    trees_[dsf_canonify(connected_, a)] = {.exits = trees_[a].exits + trees_[b].exits - 2,
                                           .border = trees_[a].border || trees_[b].border};
}

/// A clue's exits were counted exactly from the start.
void Slant::Solver::decr_exits(Point vertex) {
    if (!(*clues_)[vertex])
        --trees_[root_of(vertex)].exits;
}

}  // namespace corvinta
