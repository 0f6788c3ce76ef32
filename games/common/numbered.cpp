/*
 * Makes, shuffles, reads, writes and draws boards of numbered tiles. A description written by
 * encode_tiles is read back by parse_tiles, which leaves the syntax of each entry to read_tile and
 * checks range and repeats itself. perm_parity works on a copy, so callers keep their order.
 */
#include "games/common/numbered.h"

#include "core/numeric.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace corvinta {

Grid<int> tiles_in_order(Size size) {
    Grid<int> tiles(size);
    std::iota(tiles.begin(), tiles.end(), 1);
    return tiles;
}

std::vector<int> deal_tiles(int count, int undrawn, RandomState& rs) {
    std::vector<int> tiles(count);
    std::iota(tiles.begin(), tiles.end(), 1);
    for (int i = 0; i < count - undrawn; ++i) {
        const auto pick = tiles.begin() + i + random_upto(rs, count - i);
        // Rotating, unlike swapping, keeps the undrawn tiles in rising order: picking the third of
        // 1, 2, 3, 4 gives 3, 1, 2, 4.
        std::rotate(tiles.begin() + i, pick, pick + 1);
    }
    return tiles;
}

// Each swap sends the tile at `i` to its own place, until the right one arrives. The order 3, 1, 2
// becomes 2, 1, 3 and then 1, 2, 3: two swaps, so 0. The numbers must be consecutive and distinct,
// as a repeated one would keep the inner loop swapping for ever, and there must be at least one.
int perm_parity(std::span<const int> tiles) {
    const int lowest = std::ranges::min(tiles);
    std::vector<int> sorting(tiles.begin(), tiles.end());
    int swaps = 0;
    for (int i = 0; i < isize(sorting); ++i)
        for (; sorting[i] - lowest != i; ++swaps)
            std::swap(sorting[i], sorting[sorting[i] - lowest]);
    return swaps % 2;
}

std::string encode_tiles(const Grid<int>& tiles) {
    return fmt::format("{}", fmt::join(tiles, ","));
}

Result<int> read_tile(Scanner& in, bool last) {
    const std::optional<int> tile = in.digits();
    if (!tile)
        return Error("Not enough numbers in string");
    if (!last && !in.accept(','))
        return Error("Expected comma after number");
    if (last && !in.at_end())
        return Error("Excess junk at end of string");
    return *tile;
}

Result<Grid<int>> parse_tiles(Size size, std::string_view desc, int lowest) {
    Grid<int> tiles(size);
    const int n = tiles.area();
    std::vector<bool> used(n);

    Scanner in(desc);
    for (int i = 0; i < n; ++i) {
        const Result<int> tile = read_tile(in, i == n - 1);
        if (!tile)
            return tile.error();
        // With `n` tiles, `n` possible ranks and no rank used twice, no number can be missing, so
        // gaps need no check.
        const int rank = *tile - lowest;
        if (rank < 0 || rank >= n)
            return Error("Number out of range");
        if (used[rank])
            return Error("Number used twice");
        used[rank] = true;
        tiles[i] = *tile;
    }
    return tiles;
}

std::string tabulate_tiles(const Grid<std::string>& labels) {
    const int width = isize(*std::ranges::max_element(labels, {}, std::ranges::size));
    std::string text;
    for (const Point p : labels.points())
        text += fmt::format("{:>{}}{}", labels[p], width, p.x == labels.w() - 1 ? '\n' : ' ');
    return text;
}

void draw_tile_number(Drawing& dr, Point centre, int tilesize, int colour, int number) {
    draw_text(dr, centre, FONT_PROPORTIONAL, tilesize / 3, ALIGN_CENTRE, colour, std::to_string(number));
}

int tile_face_colour(float flash_time, float frame, Bevel bevel) {
    constexpr int BACKGROUND = 0;
    if (flash_time <= 0)
        return BACKGROUND;
    // With a frame of 0.1 seconds, time 0.05 shows the highlight and 0.15 the lowlight.
    return truncate(flash_time / frame) % 2 == 0 ? bevel.highlight : bevel.lowlight;
}

}  // namespace corvinta
