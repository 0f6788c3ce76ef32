// Boards of wire tiles that are to be joined into one network.
//
// Every board wraps round here. One that does not for the player has barriers all along its border.
#pragma once

#include "core/grid.h"
#include "core/numeric.h"
#include "core/random.h"
#include "core/result.h"

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace corvinta::wires {

enum class Side { right, up, left, down };

inline constexpr std::array SIDES{Side::right, Side::up, Side::left, Side::down};

/// Its value is the number of quarter turns anticlockwise.
enum class Turn { none, anticlockwise, half, clockwise };

constexpr Side turned(Side side, Turn turn) {
    return from_index<Side>((to_index(side) + to_index(turn)) % isize(SIDES));
}

constexpr Side opposite(Side side) {
    return turned(side, Turn::half);
}

constexpr Point step_to(Side side) {
    constexpr std::array STEPS{STEP_RIGHT, STEP_UP, STEP_LEFT, STEP_DOWN};
    return STEPS[to_index(side)];
}

/// Some of a tile's sides: those with a wire, or those with a barrier.
struct Sides {
    int bits = 0;  ///< One for each side, in their order. Descriptions write this as a hexadecimal digit.

    static constexpr Sides all() { return {0xF}; }
    static constexpr Sides only(Side side) { return {1 << to_index(side)}; }

    [[nodiscard]] constexpr bool empty() const { return bits == 0; }
    [[nodiscard]] constexpr bool has(Side side) const { return !(*this & only(side)).empty(); }
    [[nodiscard]] constexpr int count() const {
        return has(Side::right) + has(Side::up) + has(Side::left) + has(Side::down);
    }

    constexpr void add(Side side) { *this = *this | only(side); }
    constexpr void remove(Side side) { *this = *this - only(side); }

    friend constexpr Sides operator&(Sides a, Sides b) { return {a.bits & b.bits}; }
    friend constexpr Sides operator|(Sides a, Sides b) { return {a.bits | b.bits}; }
    friend constexpr Sides operator-(Sides a, Sides b) { return {a.bits & ~b.bits}; }
    friend constexpr bool operator==(Sides, Sides) = default;
};

constexpr Sides turned(Sides sides, Turn turn) {
    const int shifted = sides.bits << to_index(turn);
    return Sides{shifted | shifted >> isize(SIDES)} & Sides::all();
}

/// No generated tile is a crossing.
inline constexpr int MAX_WIRES = 3;

constexpr Point wrapped(Point p, Size board) {
    return board.contains(p) ? p : Point{floor_mod(p.x, board.w), floor_mod(p.y, board.h)};
}

/// The line between two tiles, seen from one of them.
struct Edge {
    Point cell;
    Side side;

    /// The same line, seen from the other tile.
    [[nodiscard]] constexpr Edge across(Size board) const {
        return {wrapped(cell + step_to(side), board), opposite(side)};
    }

    /// Column by column. Generators draw edges by their place in this order.
    friend constexpr std::strong_ordering operator<=>(const Edge& a, const Edge& b) {
        return std::tie(a.cell.x, a.cell.y, a.side) <=> std::tie(b.cell.x, b.cell.y, b.side);
    }
    friend constexpr bool operator==(const Edge&, const Edge&) = default;
};

inline bool has_edge(const Grid<Sides>& grid, Edge edge) {
    return grid[edge.cell].has(edge.side);
}

/// Each changes the tiles on both sides of the edge.
void add_edge(Grid<Sides>& grid, Edge edge);
void remove_edge(Grid<Sides>& grid, Edge edge);

/// The barriers that a board has before any is placed: its whole border, unless it wraps.
Grid<Sides> border_barriers(Size board, bool wrapping);

Error check_barrier_probability(float probability);

/// A random tree of wires that reaches every tile from the centre, and does not cross `border`.
Grid<Sides> grow_tree(const Grid<Sides>& border, RandomState& rs);

/// Barriers on that share of the edges which neither the solution nor the border takes up.
Grid<Sides> random_barriers(const Grid<Sides>& solution, const Grid<Sides>& border, float share,
                            RandomState& rs);

/// The tiles that wires join to `source`.
Grid<bool> compute_active(const Grid<Sides>& tiles, const Grid<Sides>& barriers, Point source);

/// One digit a tile, row by row.
std::string encode_wires(const Grid<Sides>& tiles);
std::optional<Grid<Sides>> parse_wires(Size board, std::string_view text);

struct Network {
    Grid<Sides> tiles, barriers;
};

/// A description: each tile's digit, then 'v' for a barrier on its right and 'h' for one below it. The border
/// of a board that does not wrap is left out of the text, and put back by the reader.
std::string encode_network(const Network& network);
Result<Network> parse_network(Size board, bool wrapping, std::string_view desc);

}  // namespace corvinta::wires
