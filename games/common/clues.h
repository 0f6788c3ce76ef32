// Boards of one-digit clues that start out full and are thinned at random.
#pragma once

#include "core/grid.h"
#include "core/random.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvinta {

using DigitClues = Grid<std::optional<int>>;

/// Every cell of a board, in the order that shuffling their indices gives.
std::vector<Point> shuffled_points(Size board, RandomState& rs);

/// Takes each clue away in turn, and puts it back unless `bool is_solvable(clues)` still holds.
void remove_spare_clues(DigitClues& clues, std::span<const Point> order, const auto& is_solvable) {
    for (const Point p : order) {
        const std::optional<int> clue = std::exchange(clues[p], std::nullopt);
        if (!is_solvable(std::as_const(clues)))
            clues[p] = clue;
    }
}

/// The digits row by row, with a letter for each run of cells that have none.
std::string encode_digit_clues(const DigitClues& clues);

}  // namespace corvinta
