/*
 * Draws the Samegame board and turns keys and mouse presses into moves. Input first changes the
 * selection held in Ui, and a second touch on the selected region produces the "M" text that
 * execute_move reads. For drawing, look_of reduces each place to a Look, and game_redraw repaints
 * just the places whose Look differs from the one kept in DrawState. Anything new that affects how
 * a tile appears therefore has to be part of Look, or cause the stored looks to be dropped.
 */
#include "games/samegame/samegame.h"

#include "core/host.h"
#include "games/common/bevel.h"
#include "games/common/cursor.h"
#include "games/common/numbered.h"
#include "games/common/tiling.h"

#include <fmt/format.h>

namespace corvinta {
namespace {

using State = Samegame::State;
using Ui = Samegame::Ui;
using Look = Samegame::Look;

/// A tile's colour is its own entry, from 1 up.
enum Colour {
    COL_BACKGROUND,
    // Entries 1 to 9 belong to the tiles, so the remaining colours start at 10.
    COL_IMPOSSIBLE = Samegame::MAX_COLOURS + 1,
    COL_SELECTED,
    COL_HIGHLIGHT,
    COL_LOWLIGHT,
    NCOLOURS
};

constexpr std::array<Rgb, Samegame::MAX_COLOURS> TILE_COLOURS{{{0, 0, 1},
                                                               {0, 0.5F, 0},
                                                               {1, 0, 0},
                                                               {1, 1, 0},
                                                               {1, 0, 1},
                                                               {0, 1, 1},
                                                               {0.5F, 0.5F, 1},
                                                               {0.5F, 1, 0.5F},
                                                               {1, 0.5F, 0.5F}}};

/// The pixels at the right and the bottom of each tile that part it from the next.
constexpr int GAP = 2;
constexpr Bevel FRAME{2, COL_HIGHLIGHT, COL_LOWLIGHT};
constexpr float FLASH_FRAME = 0.13F;

// Sizing, drawing and mouse lookup all take their tiling from here, which keeps a press on the
// tile that was drawn under it.
constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

// Binary search needs `ui.selected` in rising order, as State::region returns it.
bool is_selected(const State& state, const Ui& ui, Point p) {
    return std::ranges::binary_search(ui.selected, state.tiles.index(p));
}

/// The first touch selects a region and the second removes it.
Move touch(const State& state, Ui& ui, Point p, int button) {
    if (!is_selected(state, ui, p)) {
        ui.selected = state.region(p);
        // A single tile cannot be removed, so touching one just drops any earlier selection.
        if (ui.selected.size() < 2)
            ui.selected.clear();
        return UI_ONLY;
    }
    // The selection is emptied whichever button was used. The right button stops at that, while
    // the left button or a select key sends the region as a move, listing all its indices as
    // read_region demands.
    const std::vector<int> region = std::exchange(ui.selected, {});
    return button == BUTTON_RIGHT_PRESS ? UI_ONLY : fmt::format("M{}", fmt::join(region, ","));
}

Look look_of(const State& state, const Ui& ui, Point p) {
    Look look{
        .colour = state.tiles[p],
        .selected = is_selected(state, ui, p),
        .impossible = state.impossible,
        .cursor = ui.cursor_shown && ui.cursor == p,
        .joins_right = state.matches(p, STEP_RIGHT),
        .joins_down = state.matches(p, STEP_DOWN),
    };
    // All three neighbours must match before the small square between four tiles is filled;
    // otherwise a region bent round that corner would seem to cover it.
    look.joins_corner = look.joins_right && look.joins_down && state.matches(p, STEP_RIGHT + STEP_DOWN);
    return look;
}

void draw_tile(Drawing& dr, Tiling tiling, Size size, Point p, Look look, int background) {
    const bool empty = look.colour == Samegame::EMPTY;
    const int plain = empty ? background : look.colour;
    // Once no move is left, the middle of each remaining tile changes colour and its rim keeps the
    // tile's own.
    const int inner = !empty && look.impossible ? COL_IMPOSSIBLE : plain;
    const int outer = look.selected ? COL_SELECTED : plain;

    // At a tile size of 32 the painted square is 30 pixels wide and the inner one 15.
    const int side = tiling.tilesize - GAP;
    const Point corner = tiling.corner(p);
    draw_rect(dr, Rect::square(corner, side), outer);
    draw_rect(dr, Rect::square(corner + Point{side, side} / 4, side / 2), inner);

    // Each tile paints the gaps to its right and below, except at the board's edge. Joined tiles
    // belong to one region and are selected together, so `outer` suits both sides of the gap.
    if (size.contains(p + STEP_RIGHT))
        draw_rect(dr, {corner.x + side, corner.y, GAP, side}, look.joins_right ? outer : background);
    if (size.contains(p + STEP_DOWN))
        draw_rect(dr, {corner.x, corner.y + side, side, GAP}, look.joins_down ? outer : background);
    if (size.contains(p + STEP_RIGHT + STEP_DOWN))
        draw_rect(dr, Rect::square(corner + Point{side, side}, GAP), look.joins_corner ? outer : background);

    // COL_SELECTED and COL_HIGHLIGHT are both white, so on a selected tile the outline needs the
    // darker colour to show.
    if (look.cursor)
        draw_rect_outline(dr, Rect::square(corner, side).inset(2),
                          look.selected ? COL_LOWLIGHT : COL_HIGHLIGHT);
    draw_update(dr, tiling.tile(p));
}

std::string status_text(const State& state, const Ui& ui) {
    std::string score = fmt::format("Score: {}", state.score);
    // A cleared board has `impossible` set as well, so this branch serves both endings.
    if (state.impossible)
        return (state.complete ? "COMPLETE! " : "Cannot move! ") + score;
    if (ui.selected.empty())
        return score;
    return fmt::format("{}  Selected: {} ({})", score, ui.selected.size(), state.npoints(isize(ui.selected)));
}

}  // namespace

void Samegame::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& newstate) {
    // The selected indices describe the old layout and could point at other tiles after a move or
    // an undo.
    ui.selected.clear();
    if (newstate.impossible)
        ui.cursor_shown = false;
}

Move Samegame::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    if (is_cursor_key(button)) {
        const Point to = ui.cursor + cursor_step(button);
        // The cursor wraps round: moving left from column 0 on a board 5 wide leads to column 4.
        ui.cursor = {floor_mod(to.x, state.tiles.w()), floor_mod(to.y, state.tiles.h())};
        ui.cursor_shown = true;
        return UI_ONLY;
    }
    const bool by_key = is_select_key(button);
    if (!by_key && button != BUTTON_LEFT_PRESS && button != BUTTON_RIGHT_PRESS)
        return NO_MOVE;

    // A select key shows the cursor and a mouse press hides it. The change is remembered because
    // it needs a redraw even when the press lands on nothing.
    const bool cursor_changed = std::exchange(ui.cursor_shown, by_key) != by_key;
    const Point p = by_key ? ui.cursor : tiling_for(ds.tilesize).cell_at(at);
    // A point outside the grid reads as EMPTY, so a press beside the board is treated like one on
    // an empty place.
    if (state.tiles.value_or(p, EMPTY) == EMPTY)
        return cursor_changed ? Move(UI_ONLY) : NO_MOVE;
    return touch(state, ui, p, button);
}

Size Samegame::game_compute_size(const Params& params, int tilesize) {
    // The last column and row paint no gap, so the window leaves it out.
    const Size with_last_gap = tiling_for(tilesize).pixels({params.w, params.h});
    return {with_last_gap.w - GAP, with_last_gap.h - GAP};
}

Palette Samegame::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    // TILE_COLOURS counts from 0 but tile colours from 1, so the copy starts one entry in, after
    // the background.
    std::ranges::copy(TILE_COLOURS, colours.begin() + 1);
    colours[COL_IMPOSSIBLE] = RGB_BLACK;
    colours[COL_SELECTED] = colours[COL_HIGHLIGHT] = RGB_WHITE;
    colours[COL_LOWLIGHT] = colours[COL_BACKGROUND] * 2 / 3;
    return colours;
}

Samegame::DrawState Samegame::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // Every look starts as nullopt, which differs from any Look, so the first redraw paints all
    // the tiles.
    return {.shown = Grid<std::optional<Look>>(state.tiles.extent())};
}

void Samegame::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                           const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.tiles.extent();
    if (!std::exchange(ds.started, true)) {
        const Rect tiles = tiling.tiles(size);
        draw_update(dr, game_compute_size({size.w, size.h}, ds.tilesize).bounds());
        draw_bevelled_frame(dr, {tiles.x, tiles.y, tiles.w - GAP, tiles.h - GAP}, FRAME, ds.tilesize);
    }

    const int background = tile_face_colour(animation.flash_time, FLASH_FRAME, FRAME);
    // Empty places and unjoined gaps are painted in the background colour, which is not part of
    // Look. When a flash changes it, all stored looks are dropped to force a full repaint.
    if (std::exchange(ds.background, background) != background)
        ds.shown.fill(std::nullopt);
    for (const Point p : size.bounds())
        if (const Look look = look_of(state, ui, p); std::exchange(ds.shown[p], look) != look)
            draw_tile(dr, tiling, size, p, look, background);

    status_bar(dr, status_text(state, ui));
    report_outcome(game_outcome(state));
}

// Flashes only on entering an ending, won or lost, so undoing out of one gives 0. The length is
// two frames, 2 * 0.13 = 0.26.
float Samegame::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    const bool ended =
        (newstate.complete && !oldstate.complete) || (newstate.impossible && !oldstate.impossible);
    return ended ? 2 * FLASH_FRAME : 0;
}

}  // namespace corvinta
