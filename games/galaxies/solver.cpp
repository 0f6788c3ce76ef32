#include "games/galaxies/solver.h"

namespace corvinta {

using Grade = Galaxies::Solver::Grade;

Galaxies::Solver::Solver(const Dots& dots, Sketch start)
    : dots_(dots), start_(std::move(start)), w_(start_.board().w),
      h_(start_.board().h), steps_{-1, 1, -w_, w_}, now_{.owner = std::vector<int>(start_.owner.begin(),
                                                                                   start_.owner.end()),
                                                         .walls = std::vector<int>(start_.owner.area())},
      unwalled_(start_.owner.area()), may_follow_(start_.owner.area(), true),
      reached_by_(start_.owner.area()), seen_by_(start_.owner.area()) {
    places_.reserve(start_.owner.area());
    for (int y = 0; y < h_; ++y) {
        // The edges above, beside and below the row's tiles.
        const std::span<const bool> above = start_.edge_on.row(2 * y);
        const std::span<const bool> beside = start_.edge_on.row(2 * y + 1);
        const std::span<const bool> below = start_.edge_on.row(2 * y + 2);
        for (int x = 0; x < w_; ++x) {
            const int index = isize(places_);
            places_.push_back({x, y});
            const std::array is_edge_on{x == 0 || beside[2 * x], x == w_ - 1 || beside[2 * x + 2],
                                        y == 0 || above[2 * x + 1], y == h_ - 1 || below[2 * x + 1]};
            for (int side = 0; side < isize(ORTHOGONAL_STEPS); ++side)
                if (is_edge_on[side])
                    now_.walls[index] |= bit(side);
            if (now_.owner[index] != NO_DOT)
                recheck_walls(index);
        }
    }
    for (const Dot& dot : dots_)
        turns_.push_back(dot.at - Point{1, 1});
}

Grade Galaxies::Solver::solver_state(Difficulty maxdiff) {
    return solver_obvious() ? search(maxdiff == Difficulty::normal ? 0 : MAX_GUESSES) : Grade::impossible;
}

bool Galaxies::Solver::solver_obvious() {
    for (int dot = 0; dot < isize(dots_); ++dot)
        for (const Point tile : tiles_touching(dots_[dot].at))
            if (solver_add_assoc(tile.y * w_ + tile.x, dot) == Step::impossible)
                return false;
    return true;
}

Galaxies::Sketch Galaxies::Solver::sketch() const {
    Sketch sketch = start_;
    for (int tile = 0; tile < isize(places_); ++tile) {
        sketch.owner[tile] = now_.owner[tile];
        for (int side = 0; side < isize(ORTHOGONAL_STEPS); ++side)
            if (is_walled(tile, side))
                sketch.edge_on[space_of(places_[tile]) + ORTHOGONAL_STEPS[side]] = true;
    }
    return sketch;
}

Grade Galaxies::Solver::search(int guesses_left) {
    if (!deduce())
        return Grade::impossible;
    if (is_complete())
        return Grade::normal;
    return guesses_left > 0 ? guess(guesses_left - 1) : Grade::unfinished;
}

/// What check_complete says of the sketch, right after deduce. The walls are closed then, so an edge
/// parts any two tiles of different dots, and deduce's last step found the reaches of this very
/// position. So the galaxies are the dots' tiles if each dot's tiles are symmetric, have no edge between
/// them, and were all reached by the dot's expansion: with no tile free, each dot reaches just the
/// tiles of its own that hang together with it.
bool Galaxies::Solver::is_complete() const {
    if (std::ranges::find(now_.owner, NO_DOT) != now_.owner.end())
        return false;
    for (int tile = 0; tile < isize(places_); ++tile) {
        const int dot = now_.owner[tile];
        if (reached_by_[tile] != dot)
            return false;
        const int mirror = opposite(tile, dot);
        if (mirror == OFF_BOARD || now_.owner[mirror] != dot)
            return false;
        for (const int side : FORWARD_SIDES)
            if (is_walled(tile, side) && is_on_board(tile, side) && now_.owner[across(tile, side)] == dot)
                return false;
    }
    return true;
}

template <Galaxies::Solver::Step (Galaxies::Solver::*rule)(int)>
Galaxies::Solver::Step Galaxies::Solver::foreach_tile() {
    Step result = Step::nothing;
    for (int tile = 0; tile < isize(places_); ++tile) {
        result = std::max(result, (this->*rule)(tile));
        if (result == Step::impossible)
            break;
    }
    return result;
}

bool Galaxies::Solver::deduce() {
    Step step = Step::progress;
    while (step == Step::progress) {
        if (!close_walls())
            return false;
        step = follow_only_ways_out();
        if (step == Step::nothing) {
            find_reaches();
            step = foreach_tile<&Solver::join_only_dot_in_reach>();
        }
    }
    return step != Step::impossible;
}

bool Galaxies::Solver::close_walls() {
    while (!unwalled_.empty()) {
        if (!wall_in(unwalled_.pop()))
            return false;
    }
    return true;
}

/// Every position that the solver goes back to is one where deduce had stopped, or a solution: its walls
/// are closed, and no free tile has only one way out.
void Galaxies::Solver::restore(const Position& position) {
    now_ = position;
    std::ranges::fill(may_follow_, false);
    unwalled_.clear();
}

/// A tile always takes its opposite with it.
Galaxies::Solver::Step Galaxies::Solver::solver_add_assoc(int tile, int dot) {
    if (now_.owner[tile] != NO_DOT)
        return now_.owner[tile] == dot ? Step::nothing : Step::impossible;
    if (!dotfortile(tile, dot))
        return Step::impossible;
    const int mirror = opposite(tile, dot);
    now_.owner[tile] = dot;
    now_.owner[mirror] = dot;
    for (const int joined : {tile, mirror}) {
        may_follow_[joined] = true;
        for (int side = 0; side < isize(ORTHOGONAL_STEPS); ++side)
            if (!is_walled(joined, side))
                may_follow_[across(joined, side)] = true;
    }
    // A tile beside them that needs an edge now is rechecked when wall_in draws that edge.
    recheck_walls(tile);
    recheck_walls(mirror);
    return Step::progress;
}

/// An edge parts the tiles of two dots, and whatever edge a tile has, its opposite has too.
/// False when a tile that needs an edge has no opposite.
bool Galaxies::Solver::wall_in(int tile) {
    const int dot = now_.owner[tile];
    if (dot == NO_DOT)
        return true;

    const int mirror = opposite(tile, dot);
    for (int side = 0; side < isize(ORTHOGONAL_STEPS); ++side) {
        if (!is_walled(tile, side) && may_join(across(tile, side), dot))
            continue;
        if (mirror == OFF_BOARD)
            return false;
        // Each of the two edges is the other's opposite, unless the opposite tile is another dot's.
        draw_edge(tile, side);
        if (draw_edge(mirror, side ^ 1) && now_.owner[mirror] != dot)
            recheck_walls(mirror);
    }
    return true;
}

/// Whether the edge is new. The tile across it needs another look, if it has a dot: it is walled on
/// one more side.
bool Galaxies::Solver::draw_edge(int tile, int side) {
    if (is_walled(tile, side))
        return false;
    const int other = across(tile, side);
    now_.walls[tile] |= bit(side);
    now_.walls[other] |= bit(side ^ 1);
    may_follow_[tile] = true;
    may_follow_[other] = true;
    if (now_.owner[other] != NO_DOT)
        recheck_walls(other);
    return true;
}

/// follow_only_way_out over the board in order, at the tiles where it might find more than it did the
/// last time that it looked. Only a tile's dot, its sides and the dots across them count.
Galaxies::Solver::Step Galaxies::Solver::follow_only_ways_out() {
    Step result = Step::nothing;
    for (int tile = 0; tile < isize(places_); ++tile) {
        if (!may_follow_[tile])
            continue;
        may_follow_[tile] = false;
        result = std::max(result, follow_only_way_out(tile));
        if (result == Step::impossible)
            break;
    }
    return result;
}

/// A free tile whose open sides all lead to one dot's tiles is that dot's.
Galaxies::Solver::Step Galaxies::Solver::follow_only_way_out(int tile) {
    if (now_.owner[tile] != NO_DOT)
        return Step::nothing;

    int dot = NO_DOT;
    for (int side = 0; side < isize(ORTHOGONAL_STEPS); ++side) {
        if (is_walled(tile, side))
            continue;
        const int beside = now_.owner[across(tile, side)];
        if (beside == NO_DOT || (dot != NO_DOT && beside != dot))
            return Step::nothing;
        dot = beside;
    }
    return dot == NO_DOT ? Step::impossible : solver_add_assoc(tile, dot);
}

Galaxies::Solver::Step Galaxies::Solver::join_only_dot_in_reach(int tile) {
    if (now_.owner[tile] != NO_DOT || reached_by_[tile] == MANY_DOTS)
        return Step::nothing;
    return reached_by_[tile] == NO_DOT ? Step::impossible : solver_add_assoc(tile, reached_by_[tile]);
}

void Galaxies::Solver::find_reaches() {
    std::ranges::fill(reached_by_, NO_DOT);
    std::ranges::fill(seen_by_, NO_DOT);
    for (int dot = 0; dot < isize(dots_); ++dot)
        expand(dot);
}

/// Grows the largest symmetric region that the dot could have. Only one tile of each pair is explored.
void Galaxies::Solver::expand(int dot) {
    frontier_.clear();
    const Point first = tiles_touching(dots_[dot].at).corner();
    take_pair(first.y * w_ + first.x, dot);
    for (int i = 0; i < isize(frontier_); ++i) {
        const int from = frontier_[i];
        for (int side = 0; side < isize(ORTHOGONAL_STEPS); ++side) {
            if (is_walled(from, side))
                continue;
            const int tile = across(from, side);
            if (seen_by_[tile] != dot && may_join(tile, dot) && dotfortile(tile, dot))
                take_pair(tile, dot);
        }
    }
}

/// The first of the free tiles that the most dots could have.
std::optional<int> Galaxies::Solver::most_open_tile() const {
    std::optional<int> best;
    int most = 0;
    for (int tile = 0; tile < isize(places_); ++tile) {
        if (now_.owner[tile] != NO_DOT)
            continue;
        int count = 0;
        for (int dot = 0; dot < isize(dots_); ++dot)
            count += dotfortile(tile, dot) ? 1 : 0;
        if (count > most) {
            best = tile;
            most = count;
        }
    }
    return best;
}

Grade Galaxies::Solver::guess(int guesses_left) {
    const std::optional<int> tile = most_open_tile();
    if (!tile)
        return Grade::impossible;

    const Position before = now_;
    std::optional<Position> answer;
    Grade result = Grade::impossible;
    for (int dot = 0; dot < isize(dots_) && result != Grade::ambiguous; ++dot) {
        if (solver_add_assoc(*tile, dot) == Step::impossible)
            continue;
        const Grade grade = search(guesses_left);
        if (grade == Grade::unfinished)
            return grade;
        if (grade != Grade::impossible) {
            result = answer || grade == Grade::ambiguous ? Grade::ambiguous : Grade::unreasonable;
            if (!answer)
                answer = now_;
        }
        restore(before);
    }
    if (answer)
        restore(*answer);
    return result;
}

}  // namespace corvinta
