#include "games/common/wires.h"

#include "core/bytes.h"
#include "core/scanner.h"
#include "core/tree234.h"

#include <algorithm>
#include <vector>

namespace corvinta::wires {
namespace {

Edge take_random(Tree234<Edge>& edges, RandomState& rs) {
    return *delpos234(edges, random_upto(rs, count234(edges)));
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
    Tree234<Edge> possibilities;
    const Point centre = board.bounds().centre();
    for (const Side side : SIDES)
        if (board.contains(centre + step_to(side)))
            add234(possibilities, {centre, side});

    while (count234(possibilities) > 0) {
        const Edge grown = take_random(possibilities, rs);
        add_edge(tiles, grown);
        if (tiles[grown.cell].count() == MAX_WIRES)
            for (const Side side : SIDES)
                del234(possibilities, {grown.cell, side});

        const Point reached = grown.across(board).cell;
        for (const Side side : SIDES) {
            const Edge outwards{reached, side};
            const Edge inwards = outwards.across(board);
            del234(possibilities, inwards);
            if (tiles[inwards.cell].empty() && !has_edge(border, outwards))
                add234(possibilities, outwards);
        }
    }
    return tiles;
}

Grid<Sides> random_barriers(const Grid<Sides>& solution, const Grid<Sides>& border, float share,
                            RandomState& rs) {
    Tree234<Edge> candidates;
    for (const Point p : solution.points())
        for (const Side side : {Side::right, Side::down})
            if (!(solution[p] | border[p]).has(side))
                add234(candidates, {p, side});

    Grid<Sides> barriers(solution.extent());
    for (int left = truncate(share * to_float(count234(candidates))); left > 0; --left)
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
