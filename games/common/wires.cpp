#include "games/common/wires.h"

#include "core/bytes.h"
#include "core/scanner.h"
#include "core/slot_counts.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace corvinta::wires {
namespace {

/// Some of a board's edges, each seen from one side, in the order of `Edge`, and reached by their place in
/// that order. The edges held at each tile are counted by slot, the tiles column by column as that order
/// takes them.
class EdgeSet {
public:
    explicit EdgeSet(Size board) : held_(board), counts_(board.area()) {}

    [[nodiscard]] int size() const { return counts_.total(); }

    /// Each of these changes one tile's edges, on any of its sides at once.
    void insert(Point cell, Sides sides) {
        const Sides added = sides - held_[cell];
        held_[cell] = held_[cell] | added;
        if (!added.empty())
            counts_.change(slot(cell), added.count());
    }
    void erase(Point cell, Sides sides) {
        const Sides removed = sides & held_[cell];
        held_[cell] = held_[cell] - removed;
        if (!removed.empty())
            counts_.change(slot(cell), -removed.count());
    }

    /// Takes out the edge that has `place` edges before it.
    Edge take(int place) {
        const int tile = counts_.slot_of(place);
        // Within the tile, dropping its lowest side `place` times leaves the one wanted lowest.
        const Point cell{tile / held_.h(), tile % held_.h()};
        auto sides = static_cast<unsigned>(held_[cell].bits);
        for (; place > 0; --place)
            sides &= sides - 1;
        CORVINTA_ASSERT(sides != 0);
        const Edge edge{cell, from_index<Side>(std::countr_zero(sides))};
        erase(cell, Sides::only(edge.side));
        return edge;
    }

private:
    [[nodiscard]] int slot(Point cell) const { return cell.x * held_.h() + cell.y; }

    Grid<Sides> held_;
    SlotCounts counts_;
};

Edge take_random(EdgeSet& edges, RandomState& rs) {
    return edges.take(random_upto(rs, edges.size()));
}

Sides sides_of_digit(char digit) {
    return {hex_value(digit)};
}

}  // namespace

void add_edge(Grid<Sides>& grid, Edge edge) {
    for (const Edge half : {edge, edge.across(grid.extent())})
        grid[half.cell].add(half.side);
}

void remove_edge(Grid<Sides>& grid, Edge edge) {
    for (const Edge half : {edge, edge.across(grid.extent())})
        grid[half.cell].remove(half.side);
}

Grid<Sides> border_barriers(Size board, bool wrapping) {
    Grid<Sides> barriers(board);
    if (wrapping)
        return barriers;
    for (int x = 0; x < board.w; ++x)
        add_edge(barriers, {{x, 0}, Side::up});
    for (int y = 0; y < board.h; ++y)
        add_edge(barriers, {{0, y}, Side::left});
    return barriers;
}

Error check_barrier_probability(float probability) {
    if (probability < 0)
        return Error("Barrier probability may not be negative");
    if (probability > 1)
        return Error("Barrier probability may not be greater than 1");
    return {};
}

Grid<Sides> grow_tree(const Grid<Sides>& border, RandomState& rs) {
    const Size board = border.extent();
    Grid<Sides> tiles(board);

    // The edges that lead from the tree to an empty tile. The first never wrap round.
    EdgeSet possibilities(board);
    const Point centre = board.bounds().centre();
    Sides first;
    for (const Side side : SIDES)
        if (board.contains(centre + step_to(side)))
            first.add(side);
    possibilities.insert(centre, first);

    while (possibilities.size() > 0) {
        const Edge grown = take_random(possibilities, rs);
        add_edge(tiles, grown);
        if (tiles[grown.cell].count() == MAX_WIRES)
            possibilities.erase(grown.cell, Sides::all());

        // Every edge into the tile reached goes, and those out of it to empty tiles come. An edge could be
        // both only if the tile were its own neighbour, and then it is not empty.
        const Point reached = grown.across(board).cell;
        Sides outwards;
        for (const Side side : SIDES) {
            const Edge inwards = Edge{reached, side}.across(board);
            possibilities.erase(inwards.cell, Sides::only(inwards.side));
            if (tiles[inwards.cell].empty() && !border[reached].has(side))
                outwards.add(side);
        }
        possibilities.insert(reached, outwards);
    }
    return tiles;
}

Grid<Sides> random_barriers(const Grid<Sides>& solution, const Grid<Sides>& border, float share,
                            RandomState& rs) {
    Grid<Sides> barriers(solution.extent());
    if (share == 0)
        return barriers;  // None is drawn, whatever the candidates.

    EdgeSet candidates(solution.extent());
    for (const Point p : solution.points())
        candidates.insert(p, (Sides::only(Side::right) | Sides::only(Side::down)) - solution[p] - border[p]);

    for (int left = truncate(share * to_float(candidates.size())); left > 0; --left)
        add_edge(barriers, take_random(candidates, rs));
    return barriers;
}

Grid<bool> compute_active(const Grid<Sides>& tiles, const Grid<Sides>& barriers, Point source) {
    Grid<bool> active(tiles.extent());
    active[source] = true;
    for (std::vector<Point> todo{source}; !todo.empty();) {
        const Point cell = todo.back();
        todo.pop_back();
        for (const Side side : SIDES) {
            const Edge back = Edge{cell, side}.across(tiles.extent());
            const bool joined = (tiles[cell] - barriers[cell]).has(side) && has_edge(tiles, back);
            if (joined && !std::exchange(active[back.cell], true))
                todo.push_back(back.cell);
        }
    }
    return active;
}

std::string encode_wires(const Grid<Sides>& tiles) {
    std::string text;
    for (const Sides tile : tiles)
        text += hex_digit(tile.bits);
    return text;
}

std::optional<Grid<Sides>> parse_wires(Size board, std::string_view text) {
    if (isize(text) != board.area() || !std::ranges::all_of(text, is_hex_digit))
        return std::nullopt;
    Grid<Sides> tiles(board);
    std::ranges::transform(text, tiles.begin(), sides_of_digit);
    return tiles;
}

std::string encode_network(const Network& network) {
    std::string desc;
    for (const Point p : network.tiles.points()) {
        desc += hex_digit(network.tiles[p].bits);
        if (network.barriers[p].has(Side::right))
            desc += 'v';
        if (network.barriers[p].has(Side::down))
            desc += 'h';
    }
    return desc;
}

Result<Network> parse_network(Size board, bool wrapping, std::string_view desc) {
    Network network{Grid<Sides>(board), border_barriers(board, wrapping)};
    Scanner in(desc);
    for (const Point p : board.bounds()) {
        if (in.at_end())
            return Error("Game description shorter than expected");
        if (!is_hex_digit(in.peek()))
            return Error("Game description contained unexpected character");
        network.tiles[p] = sides_of_digit(in.next());
        while (in.peek() == 'v' || in.peek() == 'h')
            add_edge(network.barriers, {p, in.next() == 'v' ? Side::right : Side::down});
    }
    if (!in.at_end())
        return Error("Game description longer than expected");
    return network;
}

}  // namespace corvinta::wires
