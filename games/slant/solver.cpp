#include "games/slant/solver.h"

#include <span>

namespace corvinta {

Slant::Solver::Solver(Size size)
    : size_(size), row_(size.w + 1), soln_(size), lines_(size.area()), clue_(row_ * (size.h + 1)),
      surroundings_(clue_.size()), tallies_(clue_.size()), vertex_trees_(isize(clue_)), trees_(clue_.size()),
      square_classes_(size.area()), slashval_(size.area()), vees_(size.area()), pairs_(size.area()),
      inner_clue_(size.area(), -1), places_(size.area()), corners_(size.area()),
      inner_squares_(clue_.size(), -1), first_trees_(clue_.size()), first_tallies_(clue_.size()),
      clued_(isize(clue_)), vees_first_due_(size.area()), clues_due_(isize(clue_)), squares_due_(size.area()),
      vees_due_(size.area()) {
    for (const Point square : size_.bounds()) {
        places_[size_.index(square)] = square;
        corners_[size_.index(square)] = square.x + square.y * row_;
        if (square.x > 0 && square.y > 0)
            inner_squares_[corners_[size_.index(square)]] = size_.index(square);
    }
    const Size vertices{row_, size.h + 1};
    for (const Point vertex : vertices.bounds()) {
        Surroundings& round = surroundings_[vertices.index(vertex)];
        round.border = !vertices.bounds().inset(1).contains(vertex);
        for (const auto& [offset, touching] : QUADRANTS) {
            if (size_.contains(vertex + offset)) {
                round.squares[round.places] = size_.index(vertex + offset);
                round.touching[round.places++] = touching;
            }
        }
    }
    for (int vertex = 0; vertex < isize(clue_); ++vertex)
        set_clue(vertex, -1);
}

Slant::Solver::Verdict Slant::Solver::slant_solve(const Clues& clues, Difficulty difficulty) {
    hard_ = difficulty == Difficulty::hard;
    start(clues);
    for (bool progress = true; progress && !contradiction_ && empty_ > 0;)
        progress = clue_pass() || square_pass() || (hard_ && vee_pass());

    // On a full board only a clue that was not looked at since its last square filled can still be broken.
    if (empty_ == 0)
        clue_pass();
    if (contradiction_)
        return Verdict::contradiction;
    std::ranges::copy(lines_, soln_.begin());
    return empty_ == 0 ? Verdict::solved : Verdict::unfinished;
}

void Slant::Solver::start(const Clues& clues) {
    contradiction_ = false;
    std::ranges::fill(lines_, Slash::none);
    empty_ = size_.area();
    vertex_trees_.reset();
    square_classes_.reset();
    std::ranges::fill(slashval_, Slash::none);
    std::ranges::fill(vees_, ALL_VEES);
    std::ranges::fill(pairs_, Pairs{});

    // Successive runs mostly differ in a clue or two, so only what depends on a changed clue is worked out
    // again.
    const std::span<const std::optional<int>> given(clues.begin(), clues.end());
    for (int vertex = 0; vertex < isize(clue_); ++vertex)
        if (const int clue = given[vertex].value_or(-1); clue != clue_[vertex])
            set_clue(vertex, clue);

    // Every square and every clue is looked at once.
    trees_ = first_trees_;
    tallies_ = first_tallies_;
    clues_due_ = clued_;
    squares_due_.insert_all();
    vees_due_ = vees_first_due_;
}

/// Records a clue, or -1 for none, in the state that each run starts from.
void Slant::Solver::set_clue(int vertex, int clue) {
    clue_[vertex] = clue;
    const Surroundings& round = surroundings_[vertex];
    first_trees_[vertex] = {.exits = clue >= 0 ? clue : 4, .border = round.border};
    first_tallies_[vertex] = {.open = round.places, .needed = std::max(clue, 0), .may_pair = false};
    clued_.assign(vertex, clue >= 0);
    if (const int square = inner_squares_[vertex]; square >= 0) {
        inner_clue_[square] = clue;
        vees_first_due_.assign(square, clue > 0 && clue < 4);
    }
}

bool Slant::Solver::clue_pass() {
    bool placed = false;
    clues_due_.sweep([&](int vertex) {
        placed |= meet_clue(vertex);
        return !contradiction_;
    });
    return placed;
}

/// If all of a clue's empty squares must touch it, or none may, fills them.
inline bool Slant::Solver::meet_clue(int vertex) {
    const Tally tally = tallies_[vertex];
    const bool pairs_matter = hard_ && tally.open >= 2 && tally.may_pair;
    if (!pairs_matter) {
        // Then the ring is needed only to fill its squares, or to equate the last two.
        if (tally.needed < 0 || tally.open < tally.needed) {
            contradiction_ = true;
            return false;
        }
        if (!(tally.open > 0 && (tally.needed == 0 || tally.needed == tally.open)) &&
            !(hard_ && tally.open == 2))
            return false;
    }

    Ring ring = ring_around(vertex);
    if (pairs_matter)
        discount_equal_pair(vertex, ring);

    if (ring.needed < 0 || ring.count < ring.needed) {
        contradiction_ = true;
    } else if (ring.count > 0 && (ring.needed == 0 || ring.needed == ring.count)) {
        const Surroundings& round = surroundings_[vertex];
        for (int i = 0; i < round.places; ++i)
            if (ring.open[i] != Ring::NONE)
                fill_square(ring.open[i], ring.needed > 0 ? round.touching[i] : opposite(round.touching[i]));
        return true;
    } else if (hard_ && ring.count == 2) {
        equate_last_two(ring);
    }
    return false;
}

inline Slant::Solver::Ring Slant::Solver::ring_around(int vertex) const {
    Ring ring{.count = tallies_[vertex].open, .needed = tallies_[vertex].needed};
    const Surroundings& round = surroundings_[vertex];
    for (int i = 0; i < round.places; ++i)
        if (lines_[round.squares[i]] == Slash::none)
            ring.open[i] = round.squares[i];
    return ring;
}

/// Of two neighbouring squares that hold the same line, exactly one touches the vertex.
void Slant::Solver::discount_equal_pair(int vertex, Ring& ring) {
    const int places = surroundings_[vertex].places;
    // A square alone in its class, or a filled one, is given a class of its own that matches none.
    std::array<int, 4> classes{};
    for (int i = 0; i < places; ++i) {
        const int square = ring.open[i];
        classes[i] =
            square != Ring::NONE && !square_classes_.is_alone(square) ? class_of(square) : Ring::NONE - i;
    }
    for (int before = places - 1, i = 0; i < places; before = i++) {
        if (ring.open[before] != Ring::NONE && classes[before] == classes[i]) {
            ring.open[before] = ring.open[i] = Ring::NONE;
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
        if (ring.open[first] == Ring::NONE || ring.open[second] == Ring::NONE)
            continue;
        const int a = class_of(ring.open[first]);
        const int b = class_of(ring.open[second]);
        const Slash known = slashval_[a] != Slash::none ? slashval_[a] : slashval_[b];
        contradiction_ |= slashval_[b] != Slash::none && slashval_[b] != known;
        equate(a, b, known);
    }
}

bool Slant::Solver::square_pass() {
    bool placed = false;
    squares_due_.sweep([&](int square) {
        placed |= settle_square(square);
        return !contradiction_;
    });
    return placed;
}

/// Fills an empty square if one of its lines is ruled out.
inline bool Slant::Solver::settle_square(int square) {
    if (lines_[square] != Slash::none)
        return false;
    const bool not_back = is_ruled_out(square, Slash::back);
    const bool not_forward = is_ruled_out(square, Slash::forward);
    contradiction_ |= not_back && not_forward;
    if (not_back == not_forward)
        return false;
    fill_square(square, not_back ? Slash::forward : Slash::back);
    return true;
}

inline bool Slant::Solver::is_ruled_out(int square, Slash slash) {
    const int corner = corners_[square];
    const int top = root_of(slash == Slash::back ? corner : corner + 1);
    const int bottom = root_of(slash == Slash::back ? corner + row_ + 1 : corner + row_);
    if (top == bottom)
        return true;

    // A tree that is shut off from the border would have a loop around it.
    return hard_ && ((trees_[top].is_dead_end() && trees_[bottom].is_dead_end()) ||
                     slashval_[class_of(square)] == opposite(slash));
}

bool Slant::Solver::vee_pass() {
    bool changed = false;
    vees_due_.sweep([&](int square) {
        changed |= look_at_vees(square);
        return !contradiction_;
    });
    return changed;
}

inline bool Slant::Solver::look_at_vees(int square) {
    bool changed = false;
    if (lines_[square] != Slash::none && !pairs_[square].lines_followed) {
        pairs_[square].lines_followed = true;
        changed |= vees_follow_line(square);
    }
    changed |= equate_if_no_vee(square);
    // A clue 1 or 3 rules out the same Vs whatever else is known, so once is enough.
    const int clue = inner_clue_[square];
    if (clue == 2 || ((clue == 1 || clue == 3) && !std::exchange(pairs_[square].clue_followed, true)))
        changed |= vees_follow_clue(square);
    return changed;
}

/// A filled square leaves one V for each pair that it ends, and one for each pair that it begins.
bool Slant::Solver::vees_follow_line(int square) {
    const Slash slash = lines_[square];
    const Point at = places_[square];
    const int w = size_.w;
    bool changed = false;
    if (at.x > 0)
        changed |= narrow(square - 1, ALL_VEES & ~right_vee(slash));
    if (at.x + 1 < w)
        changed |= narrow(square, ALL_VEES & ~right_vee(opposite(slash)));
    if (at.y > 0)
        changed |= narrow(square - w, ALL_VEES & ~down_vee(slash));
    if (at.y + 1 < size_.h)
        changed |= narrow(square, ALL_VEES & ~down_vee(opposite(slash)));
    return changed;
}

/// Once equated, a pair stays so.
inline bool Slant::Solver::equate_if_no_vee(int square) {
    const Point at = places_[square];
    bool changed = false;
    if (at.x + 1 < size_.w && (vees_[square] & RIGHT_VEES) == 0 &&
        !std::exchange(pairs_[square].equated_right, true))
        changed |= equate(square, square + 1, Slash::none);
    if (at.y + 1 < size_.h && (vees_[square] & DOWN_VEES) == 0 &&
        !std::exchange(pairs_[square].equated_down, true))
        changed |= equate(square, square + size_.w, Slash::none);
    return changed;
}

/// The pairs that meet at an inner vertex face each other across it, the upper left square's pair to the
/// right with the lower left's, and its pair below with the upper right's. A V touches the vertex with both
/// its lines or with neither. `vertex` is given as the square below right of it.
bool Slant::Solver::vees_follow_clue(int vertex) {
    const int top_left = vertex - size_.w - 1;
    const int top_right = vertex - size_.w;
    const int bottom_left = vertex - 1;
    const auto narrow_both = [&](int far, int near_allowed, int far_allowed) {
        const bool changed = narrow(top_left, near_allowed);
        return narrow(far, far_allowed) || changed;
    };
    bool changed = false;
    switch (inner_clue_[vertex]) {
    case 1:
        changed |= narrow_both(bottom_left, ALL_VEES & ~RIGHT_BACK, ALL_VEES & ~RIGHT_FORWARD);
        changed |= narrow_both(top_right, ALL_VEES & ~DOWN_BACK, ALL_VEES & ~DOWN_FORWARD);
        break;
    case 2: {
        const int across = vees_[top_left] & vees_[bottom_left] & RIGHT_VEES;
        changed |= narrow_both(bottom_left, across | DOWN_VEES, across | DOWN_VEES);
        const int down = vees_[top_left] & vees_[top_right] & DOWN_VEES;
        changed |= narrow_both(top_right, down | RIGHT_VEES, down | RIGHT_VEES);
        break;
    }
    case 3:
        changed |= narrow_both(bottom_left, ALL_VEES & ~RIGHT_FORWARD, ALL_VEES & ~RIGHT_BACK);
        changed |= narrow_both(top_right, ALL_VEES & ~DOWN_FORWARD, ALL_VEES & ~DOWN_BACK);
        break;
    default:
        break;
    }
    return changed;
}

/// A pair that has lost a V matters to itself once it has none `left`, and to a clue 2 whose vertex it
/// faces another pair across, once the two differ.
void Slant::Solver::recheck_lost_vees(int square, int lost, int left) {
    const int w = size_.w;
    const bool has_right = places_[square].x + 1 < w;
    const bool has_below = places_[square].y + 1 < size_.h;
    // A vertex as the square below right of it, and the pair that faces this one across it.
    const auto recheck_clue = [&](int vertex, int facing, int vees) {
        if (inner_clue_[vertex] == 2 && (vees_[facing] & vees) != (left & vees))
            vees_due_.insert(vertex);
    };
    if ((lost & RIGHT_VEES) != 0) {
        if (has_below)
            recheck_clue(square + w + 1, square + w, RIGHT_VEES);
        recheck_clue(square + 1, square - w, RIGHT_VEES);
    }
    if ((lost & DOWN_VEES) != 0) {
        if (has_right)
            recheck_clue(square + w + 1, square + 1, DOWN_VEES);
        recheck_clue(square + w, square - 1, DOWN_VEES);
    }
    if (((lost & RIGHT_VEES) != 0 && (left & RIGHT_VEES) == 0) ||
        ((lost & DOWN_VEES) != 0 && (left & DOWN_VEES) == 0))
        vees_due_.insert(square);
}

void Slant::Solver::fill_square(int square, Slash slash) {
    lines_[square] = slash;
    --empty_;
    vees_due_.insert(square);
    record_line(square_classes_.is_alone(square) ? square : class_of(square), slash);

    const int corner = corners_[square];
    const bool back = slash == Slash::back;
    const auto leave = [&](int vertex, bool touched) {
        Tally& tally = tallies_[vertex];
        --tally.open;
        tally.needed -= touched;
        if (clue_[vertex] >= 0)
            clues_due_.insert(vertex);
    };
    leave(corner, back);
    leave(corner + 1, !back);
    leave(corner + row_, !back);
    leave(corner + row_ + 1, back);

    merge_vertices(back ? corner : corner + 1, back ? corner + row_ + 1 : corner + row_);
    decr_exits(back ? corner + 1 : corner);
    decr_exits(back ? corner + row_ : corner + row_ + 1);
}

void Slant::Solver::merge_vertices(int a, int b) {
    a = root_of(a);
    b = root_of(b);
    if (a == b) {
        contradiction_ = true;  // The clues have forced a loop.
        return;
    }

    const Tree joined{.exits = trees_[a].exits + trees_[b].exits - 2,
                      .border = trees_[a].border || trees_[b].border};
    const bool newly_dead = joined.is_dead_end() && !(trees_[a].is_dead_end() && trees_[b].is_dead_end());
    const NamedClasses::Join join = vertex_trees_.join_of(a, b);
    const int root = join.kept;
    trees_[root] = joined;

    // A square whose corners lie one in each tree can no longer take the line that would join them. Each
    // such square touches the smaller tree, which is the one whose root gives way. Relabelling on the way
    // can only add a square whose corners were joined before, which is filled or on the agenda already.
    vertex_trees_.join(join, [&](int member) {
        recheck_squares_round(member, [&](int across) { return root_of(across) == root; });
    });
    if (hard_ && newly_dead)
        recheck_squares_facing_dead_ends(root);
}

/// A clue's exits were counted exactly from the start. Those of a tree that reaches the border, and so never
/// shuts off, and all of them at Easy, are never asked for.
inline void Slant::Solver::decr_exits(int vertex) {
    if (clue_[vertex] >= 0 || surroundings_[vertex].border || !hard_)
        return;
    const int root = root_of(vertex);
    Tree& tree = trees_[root];
    const bool was_dead = tree.is_dead_end();
    --tree.exits;
    if (!was_dead && tree.is_dead_end())
        recheck_squares_facing_dead_ends(root);
}

/// Joins the classes of two squares, and records `known` as their line unless it is none. False if they were
/// one class already.
bool Slant::Solver::equate(int a, int b, Slash known) {
    const int root_a = class_of(a);
    const int root_b = class_of(b);
    if (root_a == root_b)
        return false;

    const Slash before_a = slashval_[root_a];
    const Slash before_b = slashval_[root_b];
    const NamedClasses::Join join = square_classes_.join_of(root_a, root_b);
    const int root = join.kept;
    if (known != Slash::none)
        slashval_[root] = known;

    // A clue with a square of each class round it may now find an equal pair there. Each such clue is
    // round the smaller class, which is the one whose root gives way.
    recheck_clues_round_class(join.renamed, root);
    // What is put on the agenda is a set, so the squares of each class can as well be put there before the
    // join as after it.
    const Slash now = slashval_[root];
    if (now != Slash::none && now != before_a)
        recheck_squares_of_class(root_a);
    if (now != Slash::none && now != before_b)
        recheck_squares_of_class(root_b);
    square_classes_.join(join);
    return true;
}

inline void Slant::Solver::record_line(int root, Slash slash) {
    if (std::exchange(slashval_[root], slash) != slash && !square_classes_.is_alone(root))
        recheck_squares_of_class(root);
}

/// Puts on the agenda the empty squares with a corner in the tree of `vertex` whose corner across from it
/// passes `bool test(corner)`.
void Slant::Solver::recheck_squares_round_tree(int vertex, const auto& test) {
    vertex_trees_.for_each_member(vertex, [&](int member) { recheck_squares_round(member, test); });
}

/// The same for the squares round one vertex.
void Slant::Solver::recheck_squares_round(int vertex, const auto& test) {
    const Surroundings& round = surroundings_[vertex];
    for (int i = 0; i < round.places; ++i) {
        const int square = round.squares[i];
        // The four corners add up to twice the top left one, plus a row and one.
        if (lines_[square] == Slash::none && test(2 * corners_[square] + row_ + 1 - vertex))
            squares_due_.insert(square);
    }
}

/// A tree that has just been shut off must not be joined to another such.
void Slant::Solver::recheck_squares_facing_dead_ends(int vertex) {
    recheck_squares_round_tree(vertex, [&](int across) { return trees_[root_of(across)].is_dead_end(); });
}

void Slant::Solver::recheck_squares_of_class(int square) {
    square_classes_.for_each_member(square, [&](int member) {
        if (lines_[member] == Slash::none)
            squares_due_.insert(member);
    });
}

/// A clue can find a new equal pair only where an empty square of the class of `square` meets one of the
/// class `root` along a side: the pair lies round both ends of that side.
void Slant::Solver::recheck_clues_round_class(int square, int root) {
    const int w = size_.w;
    square_classes_.for_each_member(square, [&](int member) {
        if (lines_[member] != Slash::none)
            return;
        const auto pair_with = [&](int neighbour, int end, int other_end) {
            if (lines_[neighbour] != Slash::none || class_of(neighbour) != root)
                return;
            for (const int vertex : {end, other_end}) {
                tallies_[vertex].may_pair = true;
                if (clue_[vertex] >= 0)
                    clues_due_.insert(vertex);
            }
        };
        const Point at = places_[member];
        const int corner = corners_[member];
        if (at.x > 0)
            pair_with(member - 1, corner, corner + row_);
        if (at.x + 1 < w)
            pair_with(member + 1, corner + 1, corner + row_ + 1);
        if (at.y > 0)
            pair_with(member - w, corner, corner + 1);
        if (at.y + 1 < size_.h)
            pair_with(member + w, corner + row_, corner + row_ + 1);
    });
}

}  // namespace corvinta
