#pragma once

#include "core/geometry.h"
#include "core/numeric.h"

namespace corvinta {

/// Where the cells of a board lie in pixels: square tiles inside an even border.
struct Tiling {
    int tilesize;
    int border;

    [[nodiscard]] constexpr int coord(int line) const { return border + line * tilesize; }
    [[nodiscard]] constexpr Point corner(Point cell) const { return {coord(cell.x), coord(cell.y)}; }
    [[nodiscard]] constexpr Rect tile(Point cell) const { return Rect::square(corner(cell), tilesize); }
    [[nodiscard]] constexpr Point centre(Point cell) const { return tile(cell).centre(); }

    /// The cell under a pixel, which may be off the board on any side.
    [[nodiscard]] constexpr Point cell_at(Point pixel) const {
        return {floor_div(pixel.x - border, tilesize), floor_div(pixel.y - border, tilesize)};
    }

    /// The pixels of all the tiles, without the border.
    [[nodiscard]] constexpr Rect tiles(Size board) const {
        return {border, border, board.w * tilesize, board.h * tilesize};
    }

    /// The size of the whole picture.
    [[nodiscard]] constexpr Size pixels(Size board) const {
        return {coord(board.w) + border, coord(board.h) + border};
    }
};

}  // namespace corvinta
