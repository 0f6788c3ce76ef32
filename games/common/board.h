// A rectangular board in a game's parameters.
#pragma once

#include "core/geometry.h"
#include "core/result.h"
#include "core/scanner.h"

#include <algorithm>

namespace corvinta {

/// Within these limits a board's cells, and its pixels at any tile size, are safely counted in an int.
inline constexpr int MAX_BOARD_SIDE = 1 << 14;
inline constexpr int MAX_BOARD_AREA = 1 << 20;

inline constexpr Error BOARD_TOO_LARGE("The board is too large");

/// For parameters that a puzzle can be given for, but that its generator would never finish.
inline constexpr Error TOO_LARGE_TO_GENERATE("The board is too large to generate a puzzle for");

/// Reads "WxH", or one number for both.
void decode_size(Scanner& in, int& w, int& h);

/// Refuses a board beyond the limits. A game whose needs grow faster than its area gives a lower one.
Error check_board_limits(int w, int h, int max_area = MAX_BOARD_AREA);

/// Whether each of a board's four outermost rows and columns has a cell for which `used` holds.
bool reaches_every_edge(Size board, const auto& used) {
    const std::array edges{Rect{0, 0, board.w, 1}, Rect{0, board.h - 1, board.w, 1}, Rect{0, 0, 1, board.h},
                           Rect{board.w - 1, 0, 1, board.h}};
    return std::ranges::all_of(edges, [&](Rect edge) { return std::ranges::any_of(edge, used); });
}

}  // namespace corvinta
