// Boards of numbered tiles that are to be put in order.
#pragma once

#include "core/drawing.h"
#include "core/grid.h"
#include "core/random.h"
#include "core/result.h"
#include "core/scanner.h"
#include "games/common/bevel.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvinta {

/// The tiles 1, 2, 3 ... row by row.
Grid<int> tiles_in_order(Size size);

/// The numbers 1 to `count` at random, except that the last `undrawn` are left in rising order.
std::vector<int> deal_tiles(int count, int undrawn, RandomState& rs);

/// 1 if an odd number of swaps would sort these consecutive numbers, else 0.
int perm_parity(std::span<const int> tiles);

/// The description of a board: "3,1,4,2".
std::string encode_tiles(const Grid<int>& tiles);

/// Reads one tile of a description, with the comma that follows all but the `last`.
Result<int> read_tile(Scanner& in, bool last);

/// For a description whose tiles no move can put in order.
inline constexpr Error UNSOLVABLE_ORDER("This arrangement of tiles cannot be solved");

/// Reads a description that holds each number from `lowest` upwards once.
Result<Grid<int>> parse_tiles(Size size, std::string_view desc, int lowest);

/// The text form of a board: every label to the right of a column as wide as the longest.
std::string tabulate_tiles(const Grid<std::string>& labels);

constexpr Bevel tile_bevel(int tilesize, int highlight, int lowlight) {
    return {tilesize / 20, highlight, lowlight};
}

void draw_tile_number(Drawing& dr, Point centre, int tilesize, int colour, int number);

/// The colour of the tiles' faces: the background, or in a flash the bevel's two colours in turn, each for
/// `frame` seconds.
int tile_face_colour(float flash_time, float frame, Bevel bevel);

}  // namespace corvinta
