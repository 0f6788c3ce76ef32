// Deduces, without guessing, which way each tile lies in a network that is one tree.
#include "games/net/net.h"

#include "core/dsf.h"

#include <algorithm>
#include <deque>

namespace corvinta {
namespace {

using namespace wires;

/// At most so many values, kept without allocating.
template <class T, int CAPACITY>
class SmallList {
public:
    void push_back(T value) { values_.at(size_++) = value; }
    void erase_if(const auto& unwanted) {
        size_ = isize(
            std::span(values_.data(), std::remove_if(values_.data(), values_.data() + size_, unwanted)));
    }

    [[nodiscard]] bool contains(T value) const { return std::find(begin(), end(), value) != end(); }
    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] const T* begin() const { return values_.data(); }
    [[nodiscard]] const T* end() const { return begin() + size_; }

private:
    std::array<T, CAPACITY> values_{};
    int size_ = 0;
};

/// A number of tiles for each side.
class SideCounts {
public:
    SideCounts() = default;
    explicit SideCounts(int count) { counts_.fill(count); }

    int& operator[](Side side) { return counts_[to_index(side)]; }
    int operator[](Side side) const { return counts_[to_index(side)]; }

private:
    std::array<int, SIDES.size()> counts_{};
};

class TreeSolver {
public:
    TreeSolver(const Grid<Sides>& tiles, const Grid<Sides>& barriers);

    /// False if the deductions leave some tile no way to lie.
    bool run();

    /// `tiles` with those that are settled turned and locked.
    [[nodiscard]] Net::Board settled(const Grid<Sides>& tiles) const;

private:
    struct Cell {
        SmallList<Sides, SIDES.size()> ways;  ///< The orientations that are still possible.
        Sides open, closed;                   ///< Known to be joined, and known not to be.
        SideCounts dead_end;                  ///< At most so many tiles can be reached through a side.
        bool queued = false;

        [[nodiscard]] Sides undecided() const { return Sides::all() - open - closed; }
    };

    /// What a tile that lies one way leads to.
    struct Reach {
        int bounded_tiles = 0;  ///< At most so many in all its dead ends.
        Sides unbounded;        ///< Its other wires.
    };

    bool examine(Point p);
    [[nodiscard]] bool breaks_known_edge(Point p, Sides way) const;
    [[nodiscard]] bool closes_loop(Point p, Sides way);
    [[nodiscard]] bool strands_tiles(Point p, Sides way) const;
    void decide_edges(Point p);
    void bound_dead_ends(Point p, const SideCounts& bounds);

    [[nodiscard]] Reach reach_of(Point p, Sides way) const;
    [[nodiscard]] SideCounts dead_ends_behind(Point p) const;
    [[nodiscard]] int no_bound() const { return area_ + 1; }
    void enqueue(Point p);

    Size size_;
    int area_;  ///< The number of tiles that have wires.
    Grid<Cell> cells_;
    Dsf joined_;
    std::deque<Point> todo_;
    bool progress_ = true;
};

TreeSolver::TreeSolver(const Grid<Sides>& tiles, const Grid<Sides>& barriers)
    : size_(tiles.extent()), area_(tiles.area() - tiles.count({})), cells_(size_),
      joined_(snew_dsf(size_.area())) {
    for (const Point p : size_.bounds()) {
        Cell& cell = cells_[p];
        for (Sides way = tiles[p]; !cell.ways.contains(way); way = turned(way, Turn::anticlockwise))
            cell.ways.push_back(way);
        cell.closed = barriers[p];
        cell.dead_end = SideCounts(no_bound());
    }
}

bool TreeSolver::run() {
    // News is passed to neighbours only, but a join can rule out a loop far away: hence the sweeps.
    while (std::exchange(progress_, false)) {
        for (const Point p : size_.bounds())
            enqueue(p);
        for (; !todo_.empty(); todo_.pop_front()) {
            cells_[todo_.front()].queued = false;
            if (!examine(todo_.front()))
                return false;
        }
    }
    return true;
}

Net::Board TreeSolver::settled(const Grid<Sides>& tiles) const {
    Net::Board board{tiles, Grid<bool>(size_)};
    for (const Point p : size_.bounds()) {
        board.locked[p] = cells_[p].ways.size() == 1;
        if (board.locked[p])
            board.tiles[p] = *cells_[p].ways.begin();
    }
    return board;
}

bool TreeSolver::examine(Point p) {
    auto& ways = cells_[p].ways;
    const SideCounts bounds = dead_ends_behind(p);
    const int ways_before = ways.size();
    ways.erase_if(
        [&](Sides way) { return breaks_known_edge(p, way) || closes_loop(p, way) || strands_tiles(p, way); });
    if (ways.size() == 0)
        return false;
    progress_ |= ways.size() < ways_before;

    decide_edges(p);
    bound_dead_ends(p, bounds);
    return true;
}

bool TreeSolver::breaks_known_edge(Point p, Sides way) const {
    return !(cells_[p].open - way).empty() || !(cells_[p].closed & way).empty();
}

bool TreeSolver::closes_loop(Point p, Sides way) {
    const Sides new_wires = way & cells_[p].undecided();
    SmallList<int, SIDES.size() + 1> parts;
    parts.push_back(dsf_canonify(joined_, size_.index(p)));
    for (const Side side : SIDES) {
        if (!new_wires.has(side))
            continue;
        const int part = dsf_canonify(joined_, size_.index(Edge{p, side}.across(size_).cell));
        if (parts.contains(part))
            return true;
        parts.push_back(part);
    }
    return false;
}

/// Whether the tile would lead only to dead ends, which together are less than the whole network.
bool TreeSolver::strands_tiles(Point p, Sides way) const {
    const Reach reach = reach_of(p, way);
    return reach.unbounded.empty() && reach.bounded_tiles > 0 && reach.bounded_tiles + 1 < area_;
}

/// An edge is decided once all the ways that are left agree on it.
void TreeSolver::decide_edges(Point p) {
    Cell& cell = cells_[p];
    Sides always = Sides::all();
    Sides ever;
    for (const Sides way : cell.ways) {
        always = always & way;
        ever = ever | way;
    }

    for (const Side side : SIDES) {
        if (!cell.undecided().has(side) || (ever - always).has(side))
            continue;
        const Edge back = Edge{p, side}.across(size_);
        if (always.has(side)) {
            cell.open.add(side);
            cells_[back.cell].open.add(back.side);
            dsf_merge(joined_, size_.index(p), size_.index(back.cell));
        } else {
            cell.closed.add(side);
            cells_[back.cell].closed.add(back.side);
        }
        progress_ = true;
        enqueue(back.cell);
    }
}

void TreeSolver::bound_dead_ends(Point p, const SideCounts& bounds) {
    for (const Side side : SIDES) {
        const Edge back = Edge{p, side}.across(size_);
        int& known = cells_[back.cell].dead_end[back.side];
        if (bounds[side] > 0 && bounds[side] < known) {
            known = bounds[side];
            progress_ = true;
            enqueue(back.cell);
        }
    }
}

TreeSolver::Reach TreeSolver::reach_of(Point p, Sides way) const {
    const SideCounts& dead_end = cells_[p].dead_end;
    Reach reach;
    for (const Side side : SIDES) {
        if (!way.has(side))
            continue;
        if (dead_end[side] < no_bound())
            reach.bounded_tiles += dead_end[side];
        else
            reach.unbounded.add(side);
    }
    return reach;
}

/// For each side, the most tiles that a wire coming in there can reach; 0 where nothing is known.
SideCounts TreeSolver::dead_ends_behind(Point p) const {
    SideCounts most;
    for (const Sides way : cells_[p].ways) {
        const Reach reach = reach_of(p, way);
        const int tiles = reach.unbounded.count() == 1 ? reach.bounded_tiles + 1 : no_bound();
        for (const Side side : SIDES)
            if (reach.unbounded.has(side))
                most[side] = std::max(most[side], tiles);
    }
    return most;
}

void TreeSolver::enqueue(Point p) {
    if (!std::exchange(cells_[p].queued, true))
        todo_.push_back(p);
}

/// A tree has one join fewer than it has tiles, and every join takes two wires.
bool has_wires_for_a_tree(const Grid<Sides>& tiles) {
    int spare = 0;
    for (const Sides tile : tiles)
        spare += tile.empty() ? 0 : 2 - tile.count();
    return spare == 2 || tiles.count({}) == tiles.area();
}

}  // namespace

std::optional<Net::Board> Net::net_solver(const Grid<Sides>& tiles, const Grid<Sides>& barriers) {
    TreeSolver solver(tiles, barriers);
    if (!has_wires_for_a_tree(tiles) || !solver.run())
        return std::nullopt;
    return solver.settled(tiles);
}

}  // namespace corvinta
