// Rectangles of squares, as drags mark them out and moves name them.
#pragma once

#include "core/geometry.h"
#include "core/scanner.h"

#include <algorithm>
#include <cstdlib>

namespace corvinta {

/// The smallest rectangle that contains both points.
inline Rect spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1};
}

/// Reads "x,y,w,h": a rectangle within the board, which may have no width or no height.
inline std::optional<Rect> read_area(Scanner& in, Size board) {
    const std::optional<Point> corner = in.cell({board.w + 1, board.h + 1});
    if (!corner || !in.accept(','))
        return std::nullopt;
    const std::optional<Point> size = in.cell({board.w - corner->x + 1, board.h - corner->y + 1});
    if (!size)
        return std::nullopt;
    return Rect{corner->x, corner->y, size->x, size->y};
}

}  // namespace corvinta
