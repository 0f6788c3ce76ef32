#include "games/tents/solver.h"

#include <algorithm>

namespace corvinta {

Tents::Solver::Solver(Grid<Square> grid, const Numbers& numbers)
    : grid_(std::move(grid)), numbers_(numbers), paired_(grid_.extent()) {}

Tents::Solver::Verdict Tents::Solver::solve(Difficulty difficulty) {
    difficulty_ = difficulty;
    for (bool progress = true; progress;) {
        progress = everywhere(&Solver::pair_tent) || everywhere(&Solver::clear_treeless) ||
                   everywhere(&Solver::clear_around_tent) || everywhere(&Solver::place_tent_of_tree) ||
                   lay_out_lines();
        if (impossible_)
            return Verdict::impossible;
    }
    const auto is_settled = [this](Point p) { return grid_[p] == Square::non_tent || paired_[p]; };
    return std::ranges::all_of(grid_.points(), is_settled) ? Verdict::solved : Verdict::stuck;
}

Tents::Solver::Neighbours Tents::Solver::neighbours(Point p, const auto& wanted) const {
    Neighbours found;
    for (const Point step : ORTHOGONAL_STEPS)
        if (grid_.contains(p + step) && wanted(p + step))
            found.squares[found.count++] = p + step;
    return found;
}

Tents::Solver::Neighbours Tents::Solver::unpaired_trees(Point p) const {
    return neighbours(p, [this](Point next) { return is_unpaired(next, Square::tree); });
}

void Tents::Solver::pair(Point tree, Point tent) {
    grid_[tent] = Square::tent;
    paired_[tree] = paired_[tent] = true;
}

/// Whether there was a blank square to decide.
bool Tents::Solver::decide(Point p, Square kind) {
    if (!grid_.contains(p) || grid_[p] != Square::blank)
        return false;
    grid_[p] = kind;
    return true;
}

bool Tents::Solver::everywhere(bool (Solver::*rule)(Point)) {
    bool progress = false;
    for (const Point p : grid_.points())
        progress |= (this->*rule)(p);
    return progress;
}

/// A tent with only one free tree beside it belongs to that tree.
bool Tents::Solver::pair_tent(Point p) {
    if (!is_unpaired(p, Square::tent))
        return false;
    const Neighbours trees = unpaired_trees(p);
    impossible_ |= trees.count == 0;
    if (trees.count == 1)
        pair(trees.squares[0], p);
    return trees.count == 1;
}

bool Tents::Solver::clear_treeless(Point p) {
    return grid_[p] == Square::blank && unpaired_trees(p).count == 0 && decide(p, Square::non_tent);
}

bool Tents::Solver::clear_around_tent(Point p) {
    bool progress = false;
    if (grid_[p] == Square::tent)
        for (const Point near : Rect::around(p, 1))
            progress |= decide(near, Square::non_tent);
    return progress;
}

/// A tree with one place left has its tent there. With two round a corner, either would touch the square
/// between them.
bool Tents::Solver::place_tent_of_tree(Point p) {
    if (!is_unpaired(p, Square::tree))
        return false;
    const auto [places, count] = neighbours(
        p, [this](Point next) { return grid_[next] == Square::blank || is_unpaired(next, Square::tent); });
    impossible_ |= count == 0;
    if (count == 1) {
        pair(p, places[0]);
        return true;
    }
    // Between two opposite places there is only the tree itself.
    return count == 2 && difficulty_ == Difficulty::tricky &&
           decide(places[0] + places[1] - p, Square::non_tent);
}

bool Tents::Solver::lay_out_lines() {
    bool progress = false;
    for (int x = 0; x < grid_.w(); ++x)
        progress |= lay_out({{x, 0}, STEP_DOWN, grid_.h(), numbers_.columns[x]});
    for (int y = 0; y < grid_.h(); ++y)
        progress |= lay_out({{0, y}, STEP_RIGHT, grid_.w(), numbers_.rows[y]});
    return progress;
}

/// Decides what all the layouts of a line's missing tents agree on. None need be listed: some layout avoids
/// a stretch exactly when there is room enough outside it.
bool Tents::Solver::lay_out(const Line& line) {
    int missing = line.number;
    for (int i = 0; i < line.length; ++i)
        missing -= grid_[line.at(i)] == Square::tent;
    measure_room(line);
    if (missing < 0 || missing > room_from_[0]) {
        impossible_ = true;
        return false;
    }

    const Point across{line.step.y, line.step.x};
    bool progress = false;
    for (int i = 0; i < line.length; ++i) {
        const int room_apart = room_outside(i - 1, i + 1);
        if (room_outside(i, i) < missing)
            progress |= decide(line.at(i), Square::tent);
        else if (missing == 0 || room_apart < missing - 1)
            progress |= decide(line.at(i), Square::non_tent);

        if (difficulty_ == Difficulty::tricky && room_apart < missing)
            for (const Point beside : {line.at(i) - across, line.at(i) + across})
                progress |= decide(beside, Square::non_tent);
    }
    return progress;
}

void Tents::Solver::measure_room(const Line& line) {
    const int n = line.length;
    const auto is_blank = [&](int i) { return grid_[line.at(i)] == Square::blank; };
    room_before_.assign(n + 1, 0);
    room_from_.assign(n + 1, 0);
    for (int i = 0; i < n; ++i)
        room_before_[i + 1] = is_blank(i) ? room_before_[std::max(i - 1, 0)] + 1 : room_before_[i];
    for (int i = n - 1; i >= 0; --i)
        room_from_[i] = is_blank(i) ? room_from_[std::min(i + 2, n)] + 1 : room_from_[i + 1];
}

int Tents::Solver::room_outside(int first, int last) const {
    return room_before_[std::max(first, 0)] + room_from_[std::min(last + 1, isize(room_from_) - 1)];
}

}  // namespace corvinta
