#include "games/tents/solver.h"

#include <algorithm>

namespace corvinta {
namespace {

/// Row by row.
bool is_before(Point a, Point b) {
    return std::pair(a.y, a.x) < std::pair(b.y, b.x);
}

}  // namespace

Tents::Solver::Solver(Grid<Square> grid, const Numbers& numbers)
    : grid_(std::move(grid)), numbers_(numbers), paired_(grid_.extent()), free_trees_(grid_.extent()),
      line_changes_(grid_.w() + grid_.h()), line_changes_laid_out_(grid_.w() + grid_.h(), -1) {
    for (const Point p : grid_.points()) {
        if (grid_[p] == Square::tree)
            trees_.push_back(p);
        else if (grid_[p] == Square::tent)
            tents_.push_back(p);
    }
    unseen_tents_ = tents_;
    for (const Point tree : trees_)
        for (const Point step : ORTHOGONAL_STEPS)
            if (grid_.contains(tree + step))
                ++free_trees_[tree + step];
}

Tents::Solver::Verdict Tents::Solver::solve(Difficulty difficulty) {
    // The rules that heed the difficulty may find more at another.
    if (std::exchange(difficulty_, difficulty) != difficulty) {
        tents_paired_when_idle_ = trees_placed_when_idle_ = -1;
        std::ranges::fill(line_changes_laid_out_, -1);
    }
    for (bool progress = true; progress;) {
        progress = pair_tents() || clear_treeless() || clear_around_tents() || place_tents_of_trees() ||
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

/// The tree is unpaired.
void Tents::Solver::pair(Point tree, Point tent) {
    set(tent, Square::tent);
    paired_[tree] = paired_[tent] = true;
    for (const Point step : ORTHOGONAL_STEPS)
        if (grid_.contains(tree + step))
            --free_trees_[tree + step];
    unseen_paired_trees_.push_back(tree);
    ++counts_.pairings;
    ++counts_.changes;
}

/// Whether there was a blank square to decide.
bool Tents::Solver::decide(Point p, Square kind) {
    if (!grid_.contains(p) || grid_[p] != Square::blank)
        return false;
    set(p, kind);
    return true;
}

void Tents::Solver::set(Point p, Square kind) {
    if (grid_[p] == kind)
        return;
    grid_[p] = kind;
    if (kind == Square::tent) {
        tents_.insert(std::ranges::upper_bound(tents_, p, is_before), p);
        unseen_tents_.push_back(p);
        ++counts_.tents;
    }
    ++counts_.changes;
    ++line_changes_[p.x];
    ++line_changes_[grid_.w() + p.y];
}

/// A tent with only one free tree beside it belongs to that tree. Once no tent has, none has until a tent
/// is placed or a tree paired.
bool Tents::Solver::pair_tents() {
    const int seen = counts_.pairings + counts_.tents;
    if (seen == tents_paired_when_idle_)
        return false;
    bool progress = false;
    for (const Point tent : tents_)  // Pairing a tent places none.
        progress |= pair_tent(tent);
    if (!progress)
        tents_paired_when_idle_ = seen;
    return progress;
}

bool Tents::Solver::pair_tent(Point p) {
    if (paired_[p])
        return false;
    const int trees = free_trees_[p];
    impossible_ |= trees == 0;
    if (trees == 1)
        pair(unpaired_trees(p).squares[0], p);
    return trees == 1;
}

/// A blank square with no free tree beside it holds no tent. Once every blank has one, it keeps it until one
/// of its trees is paired, so only the squares beside those need looking at again.
bool Tents::Solver::clear_treeless() {
    bool progress = false;
    const auto clear = [&](Point p) {
        if (grid_.contains(p) && free_trees_[p] == 0)
            progress |= decide(p, Square::non_tent);
    };
    if (!std::exchange(treeless_seen_, true)) {
        for (const Point p : grid_.points())
            clear(p);
    }
    for (const Point tree : std::exchange(unseen_paired_trees_, {}))
        for (const Point step : ORTHOGONAL_STEPS)
            clear(tree + step);
    return progress;
}

/// Nothing touches a tent. The tents seen before have no blank squares left around them.
bool Tents::Solver::clear_around_tents() {
    bool progress = false;
    for (const Point tent : std::exchange(unseen_tents_, {}))
        for (const Point near : Rect::around(tent, 1))
            progress |= decide(near, Square::non_tent);
    return progress;
}

/// Once no tree finds anything, none does until something changes.
bool Tents::Solver::place_tents_of_trees() {
    if (counts_.changes == trees_placed_when_idle_)
        return false;
    bool progress = false;
    for (const Point tree : trees_)
        progress |= place_tent_of_tree(tree);
    if (!progress)
        trees_placed_when_idle_ = counts_.changes;
    return progress;
}

/// A tree with one place left has its tent there. With two round a corner, either would touch the square
/// between them.
bool Tents::Solver::place_tent_of_tree(Point p) {
    if (paired_[p])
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

/// A line decides only from its own squares, and everything that it decides is decided once it has been
/// laid out, so it need not be laid out again until it changes.
bool Tents::Solver::lay_out_lines() {
    bool progress = false;
    const auto lay_out_if_changed = [&](int index, const Line& line) {
        if (std::exchange(line_changes_laid_out_[index], line_changes_[index]) != line_changes_[index])
            progress |= lay_out(line);
    };
    for (int x = 0; x < grid_.w(); ++x)
        lay_out_if_changed(x, {{x, 0}, STEP_DOWN, grid_.h(), numbers_.columns[x]});
    for (int y = 0; y < grid_.h(); ++y)
        lay_out_if_changed(grid_.w() + y, {{0, y}, STEP_RIGHT, grid_.w(), numbers_.rows[y]});
    return progress;
}

/// Decides what all the layouts of a line's missing tents agree on. None need be listed: some layout avoids
/// a stretch exactly when there is room enough outside it.
bool Tents::Solver::lay_out(const Line& line) {
    line_.resize(line.length);
    int missing = line.number;
    for (int i = 0; i < line.length; ++i) {
        line_[i] = grid_[line.at(i)];
        missing -= line_[i] == Square::tent;
    }
    measure_room();
    if (missing < 0 || missing > room_from_[0]) {
        impossible_ = true;
        return false;
    }
    if (room_from_[0] == 0)  // Nothing is left blank.
        return false;

    // Deciding a square of the line changes none that comes after it.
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

void Tents::Solver::measure_room() {
    const int n = isize(line_);
    const auto is_blank = [&](int i) { return line_[i] == Square::blank; };
    room_before_.assign(n + 1, 0);
    room_from_.assign(n + 1, 0);
    for (int i = 0; i < n; ++i)
        room_before_[i + 1] = is_blank(i) ? room_before_[std::max(i - 1, 0)] + 1 : room_before_[i];
    for (int i = n - 1; i >= 0; --i)
        room_from_[i] = is_blank(i) ? room_from_[std::min(i + 2, n)] + 1 : room_from_[i + 1];
}

}  // namespace corvinta
