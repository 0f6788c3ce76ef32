// Grows a tree, rewires it wherever the solver cannot settle it, and turns its tiles at random.
#include "games/net/net.h"

#include <algorithm>

namespace corvinta {
namespace {

using namespace wires;

/// Follows the wires from an edge, always turning to one hand, and forgets the dead ends that it comes out
/// of.
class LoopTrace {
public:
    LoopTrace(const Grid<Sides>& tiles, Edge start, Turn hand) : tiles_(tiles), at_(start), hand_(hand) {}

    /// True once the path is a loop.
    bool step() {
        const Edge back = at_.across(tiles_.extent());
        if (!path_.empty() && path_.back() == back)
            path_.pop_back();
        else
            path_.push_back(at_);

        at_ = back;
        do
            at_.side = turned(at_.side, hand_);
        while (!has_edge(tiles_, at_));
        CORVINTA_ASSERT(!path_.empty());
        return at_ == path_.front();
    }

    [[nodiscard]] const std::vector<Edge>& path() const { return path_; }

private:
    const Grid<Sides>& tiles_;
    Edge at_;
    Turn hand_;
    std::vector<Edge> path_;
};

/// The one loop of the network, starting with `link`. One hand may find it much sooner than the other.
std::vector<Edge> find_loop(const Grid<Sides>& tiles, Edge link) {
    std::array traces{LoopTrace(tiles, link, Turn::anticlockwise), LoopTrace(tiles, link, Turn::clockwise)};
    for (;;)
        for (LoopTrace& trace : traces)
            if (trace.step())
                return trace.path();
}

/// Changes a tree round each region that the solver left unlocked, in the hope of settling it.
class Rewirer {
public:
    Rewirer(Net::Board& board, const Grid<Sides>& border, RandomState& rs)
        : tiles_(board.tiles), locked_(board.locked), border_(border), rs_(rs) {}

    /// Gives the number of regions that it went to.
    int perturb_all();

private:
    void perturb(Edge start);
    [[nodiscard]] bool leaves_region(Edge edge) const;
    [[nodiscard]] std::vector<Edge> trace_perimeter(Edge start) const;
    [[nodiscard]] bool can_link(Edge edge) const;
    void lock_region(std::vector<Edge> perimeter);

    [[nodiscard]] Point beyond(Edge edge) const { return edge.across(tiles_.extent()).cell; }

    Grid<Sides>& tiles_;
    Grid<bool>& locked_;
    const Grid<Sides>& border_;
    RandomState& rs_;
};

int Rewirer::perturb_all() {
    int regions = 0;
    for (const Point p : tiles_.points()) {
        for (const Side side : {Side::right, Side::down}) {
            const Point next = p + step_to(side);
            if (!tiles_.contains(next) || locked_[p] == locked_[next])
                continue;
            ++regions;
            perturb(locked_[p] ? Edge{next, opposite(side)} : Edge{p, side});
        }
    }
    return regions;
}

/// Adds a link out of the region that `start` leaves, and cuts the loop that this closes somewhere else.
void Rewirer::perturb(Edge start) {
    std::vector<Edge> perimeter = trace_perimeter(start);
    shuffle(perimeter, rs_);
    const auto link = std::ranges::find_if(perimeter, [this](Edge edge) { return can_link(edge); });
    if (link == perimeter.end())
        return;

    add_edge(tiles_, *link);
    const std::vector<Edge> loop = find_loop(tiles_, *link);
    remove_edge(tiles_, loop[1 + random_upto(rs_, isize(loop) - 1)]);
    lock_region(std::move(perimeter));
}

bool Rewirer::leaves_region(Edge edge) const {
    return has_edge(border_, edge) || locked_[beyond(edge)];
}

/// Walks round the region with the locked tiles on the right hand.
std::vector<Edge> Rewirer::trace_perimeter(Edge start) const {
    std::vector<Edge> perimeter;
    Edge at = start;
    do {
        perimeter.push_back(at);
        const Edge ahead{at.cell, turned(at.side, Turn::anticlockwise)};
        if (leaves_region(ahead)) {
            at = ahead;
        } else {
            at.cell = beyond(ahead);
            if (!leaves_region(at))
                at = {beyond(at), turned(at.side, Turn::clockwise)};
        }
    } while (at != start);
    return perimeter;
}

bool Rewirer::can_link(Edge edge) const {
    return !has_edge(border_, edge) && !has_edge(tiles_, edge) && tiles_[edge.cell].count() < MAX_WIRES &&
           tiles_[beyond(edge)].count() < MAX_WIRES;
}

/// Fills the perimeter column by column, so that this pass leaves the region alone. A run of tiles that
/// lacks its upper or its lower edge wraps round, and reaches to that end of the column.
void Rewirer::lock_region(std::vector<Edge> perimeter) {
    std::ranges::sort(perimeter);
    int top = 0;
    for (int i = 0; i < isize(perimeter); ++i) {
        const auto [cell, side] = perimeter[i];
        if (side == Side::up)
            top = cell.y;
        const bool column_ends = i + 1 == isize(perimeter) || perimeter[i + 1].cell.x != cell.x;
        if (side != Side::down && !column_ends)
            continue;
        const int bottom = side == Side::down ? cell.y : tiles_.h() - 1;
        for (int y = std::exchange(top, 0); y <= bottom; ++y)
            locked_[{cell.x, y}] = true;
    }
}

/// Rewires the tree until the solver settles all of it. False as soon as a pass is no better than the last.
bool rewire_until_unique(Grid<Sides>& tree, const Grid<Sides>& border, RandomState& rs) {
    for (int previous = std::numeric_limits<int>::max();;) {
        std::optional<Net::Board> board = Net::net_solver(tree, border);
        CORVINTA_ASSERT(board);
        if (board->locked.count(false) == 0)
            return true;
        const int regions = Rewirer(*board, border, rs).perturb_all();
        if (regions >= std::exchange(previous, regions))
            return false;
        tree = std::move(board->tiles);
    }
}

/// Whether some wire ends at a neighbour that has none to meet it. Edges that wrap round are not counted.
bool has_loose_end(const Grid<Sides>& tiles) {
    for (const Point p : tiles.points())
        for (const Side side : SIDES)
            if (tiles[p].has(side) && !tiles.value_or(p + step_to(side), Sides::all()).has(opposite(side)))
                return true;
    return false;
}

Grid<Sides> jumbled(Grid<Sides> tiles, RandomState& rs) {
    do {
        for (Sides& tile : tiles)
            tile = turned(tile, Net::random_turn(rs));
    } while (!has_loose_end(tiles));
    return tiles;
}

}  // namespace

Turn Net::random_turn(RandomState& rs) {
    return from_index<Turn>(random_upto(rs, isize(SIDES)));
}

Generated Net::new_game_desc(const Params& params, RandomState& rs) {
    const Grid<Sides> border = border_barriers({params.width, params.height}, params.wrapping);
    Grid<Sides> solution;
    do
        solution = grow_tree(border, rs);
    while (params.unique && !rewire_until_unique(solution, border, rs));

    Network puzzle;
    puzzle.tiles = jumbled(solution, rs);
    puzzle.barriers = random_barriers(solution, border, params.barrier_probability, rs);
    return {encode_network(puzzle), encode_wires(solution)};
}

}  // namespace corvinta
