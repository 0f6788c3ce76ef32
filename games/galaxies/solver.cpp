#include "games/galaxies/solver.h"

namespace corvinta {

using Grade = Galaxies::Solver::Grade;

Galaxies::Solver::Solver(const Dots& dots, Sketch start)
    : dots_(dots), sketch_(std::move(start)), reached_by_(sketch_.board()), seen_by_(sketch_.board()) {}

Grade Galaxies::Solver::solver_state(Difficulty maxdiff) {
    return solver_obvious() ? search(maxdiff == Difficulty::normal ? 0 : MAX_GUESSES) : Grade::impossible;
}

bool Galaxies::Solver::solver_obvious() {
    for (int dot = 0; dot < isize(dots_); ++dot)
        for (const Point tile : tiles_touching(dots_[dot].at))
            if (solver_add_assoc(tile, dot) == Step::impossible)
                return false;
    return true;
}

Grade Galaxies::Solver::search(int guesses_left) {
    if (!deduce())
        return Grade::impossible;
    if (sketch_.owner.count(NO_DOT) == 0 && check_complete(dots_, sketch_))
        return Grade::normal;
    return guesses_left > 0 ? guess(guesses_left - 1) : Grade::unfinished;
}

bool Galaxies::Solver::deduce() {
    Step step = Step::progress;
    while (step == Step::progress) {
        step = foreach_tile(&Solver::wall_in);
        if (step == Step::nothing)
            step = foreach_tile(&Solver::follow_only_way_out);
        if (step == Step::nothing) {
            find_reaches();
            step = foreach_tile(&Solver::join_only_dot_in_reach);
        }
    }
    return step != Step::impossible;
}

Galaxies::Solver::Step Galaxies::Solver::foreach_tile(Step (Solver::*rule)(Point)) {
    Step result = Step::nothing;
    for (const Point tile : sketch_.board().bounds()) {
        result = std::max(result, (this->*rule)(tile));
        if (result == Step::impossible)
            break;
    }
    return result;
}

bool Galaxies::Solver::may_join(Point tile, int dot) const {
    return sketch_.owner.contains(tile) && (sketch_.owner[tile] == NO_DOT || sketch_.owner[tile] == dot);
}

bool Galaxies::Solver::dotfortile(Point tile, int dot) const {
    return may_join(tile_opposite(tile, dots_[dot].at), dot);
}

/// A tile always takes its opposite with it.
Galaxies::Solver::Step Galaxies::Solver::solver_add_assoc(Point tile, int dot) {
    if (sketch_.owner[tile] != NO_DOT)
        return sketch_.owner[tile] == dot ? Step::nothing : Step::impossible;
    if (!dotfortile(tile, dot))
        return Step::impossible;
    sketch_.owner[tile] = dot;
    sketch_.owner[tile_opposite(tile, dots_[dot].at)] = dot;
    return Step::progress;
}

/// An edge parts the tiles of two dots, and whatever edge a tile has, its opposite has too.
Galaxies::Solver::Step Galaxies::Solver::wall_in(Point tile) {
    const int dot = sketch_.owner[tile];
    if (dot == NO_DOT)
        return Step::nothing;

    const Point opposite = tile_opposite(tile, dots_[dot].at);
    Step result = Step::nothing;
    for (const Point side : ORTHOGONAL_STEPS) {
        if (!sketch_.is_walled(tile, side) && may_join(tile + side, dot))
            continue;
        if (!sketch_.owner.contains(opposite))
            return Step::impossible;
        for (const Point edge : {space_of(tile) + side, space_of(opposite) - side})
            if (!std::exchange(sketch_.edge_on[edge], true))
                result = Step::progress;
    }
    return result;
}

/// A free tile whose open sides all lead to one dot's tiles is that dot's.
Galaxies::Solver::Step Galaxies::Solver::follow_only_way_out(Point tile) {
    if (sketch_.owner[tile] != NO_DOT)
        return Step::nothing;

    int dot = NO_DOT;
    for (const Point side : ORTHOGONAL_STEPS) {
        if (sketch_.is_walled(tile, side))
            continue;
        const int across = sketch_.owner[tile + side];
        if (across == NO_DOT || (dot != NO_DOT && across != dot))
            return Step::nothing;
        dot = across;
    }
    return dot == NO_DOT ? Step::impossible : solver_add_assoc(tile, dot);
}

Galaxies::Solver::Step Galaxies::Solver::join_only_dot_in_reach(Point tile) {
    if (sketch_.owner[tile] != NO_DOT || reached_by_[tile] == MANY_DOTS)
        return Step::nothing;
    return reached_by_[tile] == NO_DOT ? Step::impossible : solver_add_assoc(tile, reached_by_[tile]);
}

void Galaxies::Solver::find_reaches() {
    reached_by_.fill(NO_DOT);
    seen_by_.fill(NO_DOT);
    for (int dot = 0; dot < isize(dots_); ++dot)
        expand(dot);
}

/// Grows the largest symmetric region that the dot could have. Only one tile of each pair is explored.
void Galaxies::Solver::expand(int dot) {
    const Point centre = dots_[dot].at;
    const auto take_pair = [&](Point tile) {
        for (const Point half : {tile, tile_opposite(tile, centre)})
            if (std::exchange(seen_by_[half], dot) != dot)
                reached_by_[half] = reached_by_[half] == NO_DOT ? dot : MANY_DOTS;
        frontier_.push_back(tile);
    };

    frontier_.clear();
    take_pair(tiles_touching(centre).corner());
    for (int i = 0; i < isize(frontier_); ++i) {
        const Point from = frontier_[i];
        for (const Point side : ORTHOGONAL_STEPS) {
            const Point tile = from + side;
            if (!sketch_.is_walled(from, side) && seen_by_[tile] != dot && may_join(tile, dot) &&
                dotfortile(tile, dot))
                take_pair(tile);
        }
    }
}

/// The first of the free tiles that the most dots could have.
std::optional<Point> Galaxies::Solver::most_open_tile() const {
    std::optional<Point> best;
    int most = 0;
    for (const Point tile : sketch_.board().bounds()) {
        if (sketch_.owner[tile] != NO_DOT)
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
    const std::optional<Point> tile = most_open_tile();
    if (!tile)
        return Grade::impossible;

    const Sketch before = sketch_;
    std::optional<Sketch> answer;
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
                answer = sketch_;
        }
        sketch_ = before;
    }
    if (answer)
        sketch_ = std::move(*answer);
    return result;
}

}  // namespace corvinta
