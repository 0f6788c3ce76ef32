// How wire tiles and their barriers look. A tile's square takes in the grid lines on all four sides.
#pragma once

#include "core/drawing.h"
#include "games/common/tiling.h"
#include "games/common/wires.h"

#include <optional>

namespace corvinta::wires {

/// A game's colour list starts with these.
enum WireColour {
    COL_BACKGROUND,
    COL_SHADED,
    COL_GRID,
    COL_WIRE,
    COL_ENDPOINT,
    COL_POWERED,
    COL_BARRIER,
    NWIRECOLOURS
};

Palette wire_colours(Frontend* fe);

struct TileLook {
    Sides wires;
    bool powered = false;
    bool source = false;
    bool shaded = false;

    friend bool operator==(const TileLook&, const TileLook&) = default;
};

constexpr Rect tile_square(Tiling tiling, Point cell) {
    return Rect::square(tiling.corner(cell), tiling.tilesize + 1);
}

/// The size of the whole picture, with the last grid lines.
constexpr Size lined_pixels(Tiling tiling, Size board) {
    const Size tiled = tiling.pixels(board);
    return {tiled.w + 1, tiled.h + 1};
}

void draw_tile_face(Drawing& dr, Rect square, const TileLook& look);
void draw_wires(Drawing& dr, Rect square, const TileLook& look);

/// Draws where the wires of the tiles next to `cell` touch its grid lines, and joins them to `look`'s own.
void draw_wire_ends(Drawing& dr, Rect square, const TileLook& look, const Grid<Sides>& tiles, Point cell);

/// Draws the barriers round some cells, with a post wherever at least `walls_for_post` of them end.
void draw_barriers(Drawing& dr, Tiling tiling, const Grid<Sides>& barriers, Rect cells, int walls_for_post);

/// A win sends a ripple out from the source. This is how long it takes to pass so many rings of tiles.
float ripple_length(int rings);

/// Whether the ripple shades the tile that lies `offset` from the source; nothing unless it is passing there.
std::optional<bool> ripple_shade(float flash_time, Point offset);

}  // namespace corvinta::wires
