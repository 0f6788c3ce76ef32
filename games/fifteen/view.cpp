/*
 * Turns clicks and cursor keys into slide moves, and draws the board cell by cell. The draw state
 * records the tile that each cell shows, and an empty entry means that the cell must be painted
 * whatever it holds. A redraw paints only the cells that differ from this record. While a slide
 * runs, the changed cells are blanked and their entries emptied, and the tiles on their way are
 * drawn over them.
 */
#include "games/fifteen/fifteen.h"

#include "games/common/cursor.h"
#include "games/common/flash.h"
#include "games/common/numbered.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using State = Fifteen::State;

enum Colour { COL_BACKGROUND, COL_TEXT, COL_HIGHLIGHT, COL_LOWLIGHT, NCOLOURS };

constexpr float SLIDE_TIME = 0.13F;
constexpr float FLASH_FRAME = 0.13F;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

constexpr Bevel bevel_for(int tilesize) {
    return tile_bevel(tilesize, COL_HIGHLIGHT, COL_LOWLIGHT);
}

void draw_tile(Drawing& dr, Rect square, int tile, int background) {
    if (tile == Fifteen::GAP) {
        draw_rect(dr, square, background);
    } else {
        draw_bevelled_tile(dr, square, bevel_for(square.w), background);
        draw_tile_number(dr, square.centre(), square.w, COL_TEXT, tile);
    }
    draw_update(dr, square);
}

/// Draws each tile that the step moves, part of the way from its old cell to its new one.
void draw_moving_tiles(Drawing& dr, Tiling tiling, const State& state, const Animation<State>& animation,
                       int background) {
    const Grid<int>& before = animation.oldstate->tiles;
    // Indexed by tile number and not by cell, so the numbers, with the gap's, must run from 0 to
    // one less than the area.
    std::vector<Point> old_cell(before.area());
    for (const Point p : before.points())
        old_cell[before[p]] = p;

    const float progress = std::clamp(animation.anim_time / SLIDE_TIME, 0.0F, 1.0F);
    for (const Point p : state.tiles.points()) {
        const int tile = state.tiles[p];
        if (tile == before[p] || tile == Fifteen::GAP)
            continue;
        const Point from = tiling.corner(old_cell[tile]);
        const Point way = tiling.corner(p) - from;
        // At 48 pixels a cell, a tile going one cell left has way.x = -48, so at half time it is
        // drawn 24 pixels left of its old corner.
        const Point gone{truncate(progress * to_float(way.x)), truncate(progress * to_float(way.y))};
        draw_tile(dr, Rect::square(from + gone, tiling.tilesize), tile, background);
    }
}

}  // namespace

// A click names the tile to slide, and a cursor key is turned into such a cell. With the gap at
// (2,1), a step of (-1,0) gives (3,1), so the tile to the right of the gap moves left.
Move Fifteen::interpret_move(const State& state, Ui& /*ui*/, const DrawState& ds, Point at, int button) {
    button = without_modifiers(button);
    // A cursor key pushes a tile its own way, so that tile lies on the other side of the gap.
    const Point target = button == BUTTON_LEFT_PRESS ? tiling_for(ds.tilesize).cell_at(at)
                                                     : state.gap_pos - cursor_step(button);
    if (!state.can_slide(target))
        return NO_MOVE;
    return fmt::format("M{},{}", target.x, target.y);
}

Size Fifteen::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Fifteen::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT);
    colours[COL_TEXT] = RGB_BLACK;
    return colours;
}

Fifteen::DrawState Fifteen::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    return {.shown = Grid<std::optional<int>>(state.tiles.extent())};
}

void Fifteen::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                          const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.tiles.extent();
    if (!std::exchange(ds.started, true)) {
        draw_update(dr, tiling.pixels(size).bounds());
        draw_bevelled_frame(dr, tiling.tiles(size), bevel_for(ds.tilesize), ds.tilesize);
    }

    const int background = tile_face_colour(animation.flash_time, FLASH_FRAME, bevel_for(ds.tilesize));
    // Every cell is painted in this colour, so a change of it during a flash makes the whole
    // record stale.
    if (std::exchange(ds.background, background) != background)
        ds.shown.fill(std::nullopt);

    // With no animation both names mean one position, so no cell counts as moving.
    const State& before = animation.oldstate ? *animation.oldstate : state;
    for (const Point p : size.bounds()) {
        if (state.tiles[p] != before.tiles[p]) {
            draw_tile(dr, tiling.tile(p), GAP, background);
            // The cell may now show part of a passing tile, so the first redraw after the slide
            // has to paint it again.
            ds.shown[p].reset();
        } else if (ds.shown[p] != state.tiles[p]) {
            draw_tile(dr, tiling.tile(p), state.tiles[p], background);
            ds.shown[p] = state.tiles[p];
        }
    }
    // This must follow the loop, whose blanked cells would otherwise cover the moving tiles.
    if (animation.oldstate)
        draw_moving_tiles(dr, tiling, state, animation, background);

    // During a slide the tally is still that of the old position.
    status_bar(dr, tally_text(before));
}

float Fifteen::game_anim_length(const State& /*oldstate*/, const State& /*newstate*/, int /*dir*/,
                                Ui& /*ui*/) {
    return SLIDE_TIME;
}

float Fifteen::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, 2 * FLASH_FRAME);
}

}  // namespace corvinta
