// Deduces, without guessing, which way each tile lies in a network that is one tree.
#include "games/net/net.h"

#include "core/named_classes.h"
#include "core/worklist.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace corvinta {
namespace {

using namespace wires;

/// At most so many values, kept without allocating.
template <class T, int CAPACITY>
class SmallList {
public:
    void push_back(T value) {
        CORVINTA_ASSERT(size_ < CAPACITY);
        values_[size_++] = value;
    }
    /// Drops the values that are `unwanted`, asking once about each, in order.
    void erase_if(const auto& unwanted) {
        int kept = 0;
        for (int i = 0; i < size_; ++i)
            if (!unwanted(values_[i]))
                values_[kept++] = values_[i];
        size_ = kept;
    }

    [[nodiscard]] bool contains(T value) const { return std::find(begin(), end(), value) != end(); }
    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] const T* begin() const { return values_.data(); }
    [[nodiscard]] const T* end() const { return begin() + size_; }

private:
    std::array<T, CAPACITY> values_{};
    int size_ = 0;
};

/// Visits the sides of a set in their order, one step for each side in it.
void for_each_side(Sides sides, const auto& visit) {
    for (unsigned bits = sides.bits; bits != 0; bits &= bits - 1)
        visit(from_index<Side>(std::countr_zero(bits)));
}

/// Whether the set holds exactly one side: taking away its lowest side leaves nothing.
bool is_one_side(Sides sides) {
    return !sides.empty() && (sides.bits & (sides.bits - 1)) == 0;
}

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
        SmallList<Sides, SIDES.size()> ways;   ///< The orientations that are still possible.
        Sides open, closed;                    ///< Known to be joined, and known not to be.
        SideCounts dead_end;                   ///< At most so many tiles can be reached through a side.
        Sides bounded;                         ///< The sides whose dead end has a bound.
        std::array<int, SIDES.size()> next{};  ///< The neighbour on each side, round the border too.
        /// Its deductions might find something new: what they read has changed since they were last made,
        /// or they ruled out ways then. They read the tile, its neighbours' dead ends towards it, and which
        /// of it and its neighbours are joined.
        bool stale = true;

        [[nodiscard]] Sides undecided() const { return Sides::all() - open - closed; }
        [[nodiscard]] int neighbour(Side side) const { return next[to_index(side)]; }
    };

    /// What a tile that lies one way leads to.
    struct Reach {
        int bounded_tiles = 0;  ///< At most so many in all its dead ends.
        Sides unbounded;        ///< Its other wires.
    };

    /// For some sides, the most tiles that a wire coming in there can reach, over some of a tile's ways.
    /// A side is bounded when some way leaves its wire there as the only one without a bound, and no way
    /// leaves it there beside another such wire, which could lead anywhere.
    struct Bounds {
        SideCounts most;  ///< Over the ways of the first kind.
        Sides limited, unlimited;

        void count(const Reach& reach) {
            if (is_one_side(reach.unbounded)) {
                const Side side =
                    from_index<Side>(std::countr_zero(static_cast<unsigned>(reach.unbounded.bits)));
                most[side] = std::max(most[side], reach.bounded_tiles + 1);
                limited.add(side);
            } else {
                unlimited = unlimited | reach.unbounded;
            }
        }
        [[nodiscard]] Sides bounded() const { return limited - unlimited; }
    };

    /// The sets of new wires out of a tile that would close a loop, because two of them, or one of them and
    /// the tile, are in one part of the network already. Bit k stands for the set of sides whose bits make k.
    struct Loops {
        std::uint16_t closing = 0;

        [[nodiscard]] bool closed_by(Sides new_wires) const { return ((closing >> new_wires.bits) & 1) != 0; }
    };

    bool examine(int i);
    [[nodiscard]] static bool breaks_known_edge(const Cell& cell, Sides way);
    [[nodiscard]] bool strands_tiles(const Reach& reach) const;
    void decide_edges(int i, Sides agreed, Sides open);
    bool bound_dead_ends(int i, const Bounds& bounds);
    [[nodiscard]] bool lowers_dead_ends(int i, const Bounds& bounds) const;
    void join(int a, int b);

    [[nodiscard]] Loops loops_around(int i) const;
    [[nodiscard]] static Reach reach_of(const Cell& cell, Sides way) {
        Reach reach{.unbounded = way - cell.bounded};
        for_each_side(way & cell.bounded, [&](Side side) { reach.bounded_tiles += cell.dead_end[side]; });
        return reach;
    }
    [[nodiscard]] int no_bound() const { return area_ + 1; }
    void enqueue(int i);
    void touch(int i);

    Size size_;
    int area_;  ///< The number of tiles that have wires.
    /// By index. Every index that reaches it comes from the board's range or from a neighbour table made
    /// from it, so it is used without checks in these tight loops.
    std::vector<Cell> cells_;
    NamedClasses parts_;  ///< Of the network: the tiles known to be joined.
    /// First in, first out, since the order of deductions shapes the puzzles.
    WorkQueue todo_;
    bool progress_ = true;
};

TreeSolver::TreeSolver(const Grid<Sides>& tiles, const Grid<Sides>& barriers)
    : size_(tiles.extent()), area_(tiles.area() - tiles.count({})), cells_(size_.area()),
      parts_(size_.area()), todo_(size_.area()) {
    for (const Point p : size_.bounds()) {
        Cell& cell = cells_[size_.index(p)];
        for (Sides way = tiles[p]; !cell.ways.contains(way); way = turned(way, Turn::anticlockwise))
            cell.ways.push_back(way);
        cell.closed = barriers[p];
        cell.dead_end = SideCounts(no_bound());
        // Right, up, left and down, round the border where a step would leave the board.
        const int i = size_.index(p);
        const int w = size_.w;
        const int area = size_.area();
        cell.next = {p.x + 1 < w ? i + 1 : i + 1 - w, p.y > 0 ? i - w : i - w + area,
                     p.x > 0 ? i - 1 : i - 1 + w, p.y + 1 < size_.h ? i + w : i + w - area};
    }
}

bool TreeSolver::run() {
    // News is passed to neighbours only, but a join can rule out a loop far away: hence the sweeps.
    const int area = size_.area();
    while (std::exchange(progress_, false)) {
        for (int i = 0; i < area; ++i)
            enqueue(i);
        while (!todo_.empty()) {
            const int i = todo_.take();
            // Deductions that found nothing would find nothing again.
            if (cells_[i].stale && !examine(i))
                return false;
        }
    }
    return true;
}

Net::Board TreeSolver::settled(const Grid<Sides>& tiles) const {
    Net::Board board{tiles, Grid<bool>(size_)};
    for (const Point p : size_.bounds()) {
        const Cell& cell = cells_[size_.index(p)];
        board.locked[p] = cell.ways.size() == 1;
        if (board.locked[p])
            board.tiles[p] = *cell.ways.begin();
    }
    return board;
}

bool TreeSolver::examine(int i) {
    Cell& cell = cells_[i];
    cell.stale = false;
    const Sides undecided = cell.undecided();
    // A tile whose edges are all decided can close no loop, and needs no parts.
    const Loops loops = undecided.empty() ? Loops{} : loops_around(i);

    Bounds bounds;
    const int ways_before = cell.ways.size();
    Sides always = Sides::all();  // The wires of every way that is left,
    Sides ever;                   // and of any.
    cell.ways.erase_if([&](Sides way) {
        const Reach reach = reach_of(cell, way);
        bounds.count(reach);  // The ways that are ruled out count towards the bounds too.
        if (breaks_known_edge(cell, way) || loops.closed_by(way & undecided) || strands_tiles(reach))
            return true;
        always = always & way;
        ever = ever | way;
        return false;
    });
    if (cell.ways.size() == 0)
        return false;

    const bool ruled_out = cell.ways.size() < ways_before;
    // An edge is decided once all the ways that are left agree on it.
    const Sides agreed = undecided - (ever - always);
    decide_edges(i, agreed, always);
    const bool decided = !agreed.empty();
    const bool bounded = bound_dead_ends(i, bounds);
    progress_ |= ruled_out || decided || bounded;

    // The same deductions again would agree with what is now known, but for bounds that only the ways
    // ruled out kept high.
    if (ruled_out) {
        Bounds tighter;
        for (const Sides way : cell.ways)
            tighter.count(reach_of(cell, way));
        cell.stale |= lowers_dead_ends(i, tighter);
    }
    return true;
}

bool TreeSolver::breaks_known_edge(const Cell& cell, Sides way) {
    return !(cell.open - way).empty() || !(cell.closed & way).empty();
}

TreeSolver::Loops TreeSolver::loops_around(int i) const {
    // By side: the sets that hold it, as in `Loops`. Bit k of the first is set when k is odd, and so on.
    constexpr std::array<std::uint16_t, SIDES.size()> HOLDING{0xAAAA, 0xCCCC, 0xF0F0, 0xFF00};

    const Cell& cell = cells_[i];
    SideCounts part;
    Loops loops;
    Sides seen;
    for_each_side(cell.undecided(), [&](Side side) {
        const std::uint16_t holding = HOLDING[to_index(side)];
        part[side] = parts_.name(cell.neighbour(side));
        if (part[side] == parts_.name(i))
            loops.closing |= holding;
        for_each_side(seen, [&](Side earlier) {
            if (part[earlier] == part[side])
                loops.closing |= holding & HOLDING[to_index(earlier)];
        });
        seen.add(side);
    });
    return loops;
}

/// Whether the tile would lead only to dead ends, which together are less than the whole network.
bool TreeSolver::strands_tiles(const Reach& reach) const {
    return reach.unbounded.empty() && reach.bounded_tiles > 0 && reach.bounded_tiles + 1 < area_;
}

/// Opens the agreed edges that are in `open`, and closes the others.
void TreeSolver::decide_edges(int i, Sides agreed, Sides open) {
    Cell& cell = cells_[i];
    for_each_side(agreed, [&](Side side) {
        const int back = cell.neighbour(side);
        if (open.has(side)) {
            cell.open.add(side);
            cells_[back].open.add(opposite(side));
            join(i, back);
        } else {
            cell.closed.add(side);
            cells_[back].closed.add(opposite(side));
        }
        touch(back);
    });
}

bool TreeSolver::bound_dead_ends(int i, const Bounds& bounds) {
    bool lowered = false;
    for_each_side(bounds.bounded(), [&](Side side) {
        const int next = cells_[i].neighbour(side);
        Cell& back = cells_[next];
        int& known = back.dead_end[opposite(side)];
        if (bounds.most[side] < known) {
            known = bounds.most[side];
            back.bounded.add(opposite(side));
            lowered = true;
            touch(next);
        }
    });
    return lowered;
}

bool TreeSolver::lowers_dead_ends(int i, const Bounds& bounds) const {
    bool lowers = false;
    for_each_side(bounds.bounded(), [&](Side side) {
        lowers |= bounds.most[side] < cells_[cells_[i].neighbour(side)].dead_end[opposite(side)];
    });
    return lowers;
}

/// Joining two parts can only change what is known about loops at the renamed one's tiles, and at the tiles
/// across their undecided edges: no other tile sees both parts.
void TreeSolver::join(int a, int b) {
    if (parts_.name(a) == parts_.name(b))
        return;
    parts_.join(parts_.join_of(parts_.name(a), parts_.name(b)), [&](int renamed) {
        Cell& cell = cells_[renamed];
        for_each_side(cell.undecided(), [&](Side side) {
            cell.stale = true;
            cells_[cell.neighbour(side)].stale = true;
        });
    });
}

void TreeSolver::enqueue(int i) {
    todo_.insert(i);
}

/// Something about the tile has changed.
void TreeSolver::touch(int i) {
    cells_[i].stale = true;
    enqueue(i);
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
