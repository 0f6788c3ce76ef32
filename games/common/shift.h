// Rows and columns that shift round by one cell, and the arrows in the border that ask for it.
#pragma once

#include "core/drawing.h"
#include "core/grid.h"
#include "games/common/tiling.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvinta {

struct LineShift {
    int line = 0;  ///< The row or the column.
    Point step;    ///< The way its tiles go.

    [[nodiscard]] constexpr bool is_row() const { return step.x != 0; }
    [[nodiscard]] constexpr bool moves(Point cell) const { return (is_row() ? cell.y : cell.x) == line; }
    [[nodiscard]] constexpr int length(Size board) const { return is_row() ? board.w : board.h; }
    [[nodiscard]] constexpr LineShift reversed() const { return {line, -step}; }

    [[nodiscard]] constexpr Rect cells(Size board) const {
        return is_row() ? Rect{0, line, board.w, 1} : Rect{line, 0, 1, board.h};
    }

    /// The cell at which the tile that wraps round comes back in.
    [[nodiscard]] constexpr Point entry(Size board) const {
        const int along = step.x + step.y > 0 ? 0 : length(board) - 1;
        return is_row() ? Point{along, line} : Point{line, along};
    }

    /// The cell of the border into which that tile goes out. The shift's arrow lies there.
    [[nodiscard]] constexpr Point exit(Size board) const { return entry(board) + step * length(board); }

    friend constexpr bool operator==(LineShift, LineShift) = default;
};

template <class T>
void shift_line(Grid<T>& grid, LineShift shift) {
    const Point entry = shift.entry(grid.extent());
    for (Point p = entry + shift.step; grid.contains(p); p += shift.step)
        std::swap(grid[entry], grid[p]);
}

/// Whether shifts of rows and columns can put the tiles `from` in the order `to`. They can give the same
/// tiles any order, except on a board whose sides are both odd: there every shift is an even permutation, so
/// tiles that all differ keep the parity of their order.
bool can_shift_into(const Grid<int>& from, const Grid<int>& to);

/// Which way a positive number shifts in a game's moves.
enum class ShiftSense { right_and_down, left_and_up };

/// "Ry,d" for a row and "Cx,d" for a column, where d is 1 or -1.
std::string encode_shift(LineShift shift, ShiftSense sense);
std::optional<LineShift> parse_shift(std::string_view move, Size board, ShiftSense sense);

/// Both shifts of every row and every column.
std::vector<LineShift> all_shifts(Size board);

/// The shift that a press on a cell asks for: that of the arrow there, reversed by the right button.
std::optional<LineShift> pressed_shift(Size board, Point cell, int button);

void draw_shift_arrow(Drawing& dr, Tiling tiling, Size board, LineShift shift, int fill, int outline);

}  // namespace corvinta
