/*
 * Draws the board and turns mouse drags into jumps. A press on a peg stores its square in the Ui,
 * dragging moves the stylus, and the release yields a move or just a redraw. A redraw paints the
 * rim and faces once, then the squares that differ from what the DrawState records, and last the
 * dragged peg.
 */
#include "games/pegs/pegs.h"

#include "games/common/tiling.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Cell = Pegs::Cell;

enum Colour { COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT, COL_PEG, NCOLOURS };

constexpr float FLASH_FRAME = 0.13F;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

int background_at(float flash_time) {
    // With frames of 0.13, a time of 0.05 truncates to 0 and gives the highlight; 0.2 truncates to
    // 1 and gives the lowlight.
    if (flash_time <= 0)
        return COL_BACKGROUND;
    return truncate(flash_time / FLASH_FRAME) % 2 == 0 ? COL_HIGHLIGHT : COL_LOWLIGHT;
}

// The board's raised rim is made of four layers, each drawn for every tile before the next begins, so that
// whatever the shape only its outline is left showing, mitred at outer and inner corners alike.

void draw_outer_mitres(Drawing& dr, Rect tile, int rim) {
    const Rect outer = tile.inset(-rim);
    const Point top_right{outer.right(), outer.y};
    const Point bottom_left{outer.x, outer.bottom()};
    // The two triangles meet on the diagonal, which mitres the rim at the top right and bottom
    // left.
    draw_polygon(dr, {top_right, bottom_left, outer.corner()}, COL_HIGHLIGHT, COL_HIGHLIGHT);
    draw_polygon(dr, {top_right, bottom_left, {outer.right(), outer.bottom()}}, COL_LOWLIGHT, COL_LOWLIGHT);
}

void draw_plain_corners(Drawing& dr, Rect tile, int rim) {
    // Each square overhangs the tile on two sides only, so the top-left corner turns all highlight
    // and the bottom-right all lowlight, while the two mitres stay.
    draw_rect(dr, Rect::square(tile.corner() - Point{rim, rim}, tile.w + rim), COL_HIGHLIGHT);
    draw_rect(dr, Rect::square(tile.corner(), tile.w + rim), COL_LOWLIGHT);
}

void draw_sides(Drawing& dr, Rect tile, int rim) {
    const int last = tile.w - 1;
    for (const Point across : {STEP_DOWN, STEP_RIGHT}) {
        const Point along{across.y, across.x};
        const auto draw_side = [&](Point start, Point outwards, int colour) {
            const Point end = start + along * last;
            // The outer edge is shorter by the rim at each end, so two sides that meet in an inner
            // corner leave each other half of it.
            draw_polygon(dr, {start, end, end + (outwards - along) * rim, start + (outwards + along) * rim},
                         colour, colour);
        };
        draw_side(tile.corner(), -across, COL_HIGHLIGHT);
        draw_side(tile.corner() + across * last, across, COL_LOWLIGHT);
    }
}

void draw_face(Drawing& dr, Rect tile, int /*rim*/) {
    draw_rect(dr, tile, COL_BACKGROUND);
}

void draw_board(Drawing& dr, Tiling tiling, const Grid<Cell>& grid) {
    for (const auto draw_layer : {draw_outer_mitres, draw_plain_corners, draw_sides, draw_face})
        for (const Point p : grid.points())
            if (grid[p] != Cell::obstacle)
                draw_layer(dr, tiling.tile(p), tiling.tilesize / 16);
    draw_update(dr, tiling.pixels(grid.extent()).bounds());
}

void draw_tile(Drawing& dr, Rect tile, Cell cell, int background) {
    if (background != COLOUR_NONE)
        draw_rect(dr, tile, background);
    if (cell == Cell::hole)
        draw_circle(dr, tile.centre(), tile.w / 4, COL_LOWLIGHT, COL_LOWLIGHT);
    else
        draw_circle(dr, tile.centre(), tile.w / 3, COL_PEG, COL_PEG);
    draw_update(dr, tile);
}

}  // namespace

void Pegs::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& /*newstate*/) {
    ui.source.reset();
}

Move Pegs::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const Point cell = tiling_for(ds.tilesize).cell_at(at);
    if (button == BUTTON_LEFT_PRESS && state.holds(cell, Cell::peg)) {
        ui = {.source = cell, .stylus = at};
        return UI_ONLY;
    }
    if (button == BUTTON_LEFT_DRAG && ui.source) {
        ui.stylus = at;
        return UI_ONLY;
    }
    if (button == BUTTON_LEFT_RELEASE && ui.source) {
        // The source is cleared before the jump is tested, so a refused drop ends the drag too and
        // the peg reappears on its square.
        const Point from = *std::exchange(ui.source, std::nullopt);
        if (!state.can_jump(from, cell))
            return UI_ONLY;
        return fmt::format("{},{}-{},{}", from.x, from.y, cell.x, cell.y);
    }
    return NO_MOVE;
}

Size Pegs::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Pegs::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT);
    colours[COL_PEG] = {0, 0, 1};
    return colours;
}

Pegs::DrawState Pegs::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    return {.shown = Grid<std::optional<Cell>>(state.grid.extent())};
}

void Pegs::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                       const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    // This has to come before any drawing: restored later, the old pixels would cover fresh tiles.
    ds.drag_background.restore(dr);
    if (!std::exchange(ds.started, true))
        draw_board(dr, tiling, state.grid);

    const int background = background_at(animation.flash_time);
    // An empty entry equals no cell, so a changed background makes the loop below repaint every
    // square that is not an obstacle.
    if (std::exchange(ds.background, background) != background)
        ds.shown.fill(std::nullopt);

    for (const Point p : state.grid.points()) {
        const Cell cell = p == ui.source ? Cell::hole : state.grid[p];
        // Obstacles are ruled out first, since a tile drawn there would paint over the rim.
        if (cell != Cell::obstacle && std::exchange(ds.shown[p], cell) != cell)
            draw_tile(dr, tiling.tile(p), cell, background);
    }

    if (ui.source) {
        const Rect sprite = Rect::square(ui.stylus - Point{ds.tilesize, ds.tilesize} / 2, ds.tilesize);
        // Saved after the tiles are up to date and before the peg is drawn, so that the next
        // restore removes the peg and nothing else.
        ds.drag_background.save(dr, sprite);
        draw_tile(dr, sprite, Cell::peg, COLOUR_NONE);
    }
}

float Pegs::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    // Two frames, one highlight and one lowlight in background_at, and only on the step that
    // completes the game.
    return !oldstate.completed && newstate.completed ? 2 * FLASH_FRAME : 0;
}

}  // namespace corvinta
