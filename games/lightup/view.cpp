/*
 * Turns clicks and keys into moves and paints the board on screen and on paper. interpret_move
 * either returns command text for execute_move or changes nothing but the cursor in the Ui. For
 * the screen, game_redraw reduces each square to a Tile, compares it with the one last shown in
 * the DrawState and repaints where they differ. Printing keeps no such record and draws straight
 * from the State.
 */
#include "games/lightup/lightup.h"

#include "core/host.h"
#include "games/common/cursor.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Mark = LightUp::Mark;
using Square = LightUp::Square;
using State = LightUp::State;
using Tile = LightUp::Tile;

// These index the palette that game_colours fills. NCOLOURS has to stay last, as it gives the
// palette its size.
enum Colour { COL_BACKGROUND, COL_GRID, COL_BLACK, COL_LIGHT, COL_LIT, COL_ERROR, COL_CURSOR, NCOLOURS };

// Used for both the length of the flash and its phases, which must agree.
constexpr float FLASH_TIME = 0.3F;
constexpr int PRINT_TILESIZE = 600;

// Input, drawing, printing and size all take their layout from here, so a click lands on the
// square that is drawn under it.
constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

/// A light and a mark each have to be lifted before the other can take the square.
Move toggle(const State& state, Point cell, Mark mark) {
    // A click may fall outside the board, so this has to come before the square is looked up.
    if (!state.squares.contains(cell))
        return NO_MOVE;
    const Square& square = state.squares[cell];
    if (square.black || (square.mark != Mark::none && square.mark != mark))
        return NO_MOVE;
    // The same text sets and lifts a mark, since applying the command toggles it.
    return fmt::format("{}{},{}", mark == Mark::light ? 'L' : 'I', cell.x, cell.y);
}

std::optional<Mark> mark_for_key(int key) {
    if (key == 'i' || key == 'I')
        return Mark::impossible;
    if (is_select_key(key))
        return Mark::light;
    return std::nullopt;
}

// The square must have a number. It is wrong with too many lights beside it, or with too few
// places left: a 3 with one light still wants 2, which is wrong if only one neighbour can take a
// light.
bool number_wrong(const State& state, Point cell) {
    const int wanted = *state.squares[cell].number - state.count_surrounds(cell, &Square::has_light);
    return wanted < 0 || wanted > state.count_surrounds(cell, &Square::could_place_light);
}

// Whatever alters the look of a square during play has to be part of the Tile, or game_redraw
// would not notice the change.
Tile tile_at(const State& state, const LightUp::Ui& ui, Point cell, bool flash) {
    const Square& square = state.squares[cell];
    return {.mark = square.mark,
            .lit = square.lit > 0,
            .wrong = square.number ? number_wrong(state, cell) : square.overlaps(),
            .cursor = ui.cursor_visible && ui.cursor == cell,
            .flash = flash};
}

void draw_black(Drawing& dr, Rect area, std::optional<int> number, int colour, int number_colour) {
    draw_rect(dr, area, colour);
    if (number)
        draw_text(dr, area.centre(), FONT_PROPORTIONAL, area.w * 3 / 5, ALIGN_CENTRE, number_colour,
                  std::to_string(*number));
}

void draw_light(Drawing& dr, Rect area, int fill, int outline) {
    // Slightly under three eighths of the tile: a width of 32 gives a radius of 93 / 8 = 11.
    draw_circle(dr, area.centre(), (3 * area.w - 3) / 8, fill, outline);
}

void draw_white(Drawing& dr, Rect area, const Tile& tile) {
    // The flash shows on lit squares alone; unlit ones keep the background colour.
    const int lit_colour = tile.flash ? COL_GRID : COL_LIT;
    draw_rect(dr, area, tile.lit ? lit_colour : COL_BACKGROUND);
    draw_rect_outline(dr, area, COL_GRID);
    if (tile.mark == Mark::light) {
        draw_light(dr, area, tile.wrong ? COL_ERROR : COL_LIGHT, COL_BLACK);
    } else if (tile.mark == Mark::impossible) {
        const int side = area.w / 4;
        // Half a side is taken off the centre to get the corner: with a 32 pixel tile the side is
        // 8 and the corner lies 4 up and left.
        draw_rect(dr, Rect::square(area.centre() - Point{side, side} / 2, side), COL_BLACK);
    }
}

void draw_tile(Drawing& dr, Rect area, const Square& square, const Tile& tile) {
    if (square.black)
        draw_black(dr, area, square.number, COL_BLACK, tile.wrong ? COL_ERROR : COL_LIGHT);
    else
        draw_white(dr, area, tile);
    // Drawn after the square's contents, which would otherwise cover it.
    if (tile.cursor)
        draw_rect_outline(dr, area.inset(area.w / 8), COL_CURSOR);
    draw_update(dr, area);
}

}  // namespace

Move LightUp::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    if (button == BUTTON_LEFT_PRESS || button == BUTTON_RIGHT_PRESS) {
        // Holds whether the cursor was visible until this click, as exchange returns the old
        // value.
        const bool cursor_hidden = std::exchange(ui.cursor_visible, false);
        const Move move = toggle(state, tiling_for(ds.tilesize).cell_at(at),
                                 button == BUTTON_LEFT_PRESS ? Mark::light : Mark::impossible);
        // Without a move, hiding the cursor is still a change to show, and UI_ONLY reports it.
        return !move && cursor_hidden ? UI_ONLY : move;
    }
    if (is_cursor_key(button)) {
        // The first cursor key moves the cursor as well as revealing it.
        ui = {.cursor = move_cursor(ui.cursor, button, state.squares.extent()), .cursor_visible = true};
        return UI_ONLY;
    }
    if (const std::optional<Mark> mark = mark_for_key(button)) {
        // True only if this key brought the cursor into view. The key acts on the cursor's square
        // even if it was hidden before.
        const bool cursor_shown = !std::exchange(ui.cursor_visible, true);
        const Move move = toggle(state, ui.cursor, *mark);
        return !move && cursor_shown ? UI_ONLY : move;
    }
    return NO_MOVE;
}

Size LightUp::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette LightUp::game_colours(Frontend* fe) {
    const Rgb background = host::frontend_default_colour(fe);
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = background;
    // The grid and cursor colours are derived from the host's background: a grey of 0.9 gives 0.6
    // for the grid and 0.45 for the cursor.
    colours[COL_GRID] = background / 1.5F;
    colours[COL_BLACK] = RGB_BLACK;
    colours[COL_LIGHT] = RGB_WHITE;
    colours[COL_LIT] = {1, 1, 0};
    colours[COL_ERROR] = {1, 0.25F, 0.25F};
    colours[COL_CURSOR] = background * 0.5F;
    return colours;
}

LightUp::DrawState LightUp::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // Every entry starts empty, which equals no tile, so the first redraw paints the whole board.
    return {.shown = Grid<std::optional<Tile>>(state.squares.extent())};
}

void LightUp::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                          const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.squares.extent();
    if (!std::exchange(ds.started, true)) {
        // The frame lies one pixel outside the tiles, so repainting them does not touch it and
        // drawing it once is enough.
        draw_rect_outline(dr, tiling.tiles(size).inset(-1), COL_GRID);
        draw_update(dr, tiling.pixels(size).bounds());
    }

    const bool flash = in_outer_thirds(animation.flash_time, FLASH_TIME);
    for (const Point p : size.bounds()) {
        const Tile tile = tile_at(state, ui, p, flash);
        // Stores the new tile and compares the old one in a single step, so the record is up to
        // date whether or not the square is painted.
        if (std::exchange(ds.shown[p], tile) != tile)
            draw_tile(dr, tiling.tile(p), state.squares[p], tile);
    }
}

float LightUp::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize LightUp::game_print_size(const Params& params) {
    // The size is computed as for the screen and read as hundredths, which makes a printed tile 6
    // units wide.
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void LightUp::game_print(Drawing& dr, const State& state, int tilesize) {
    const int ink = print_mono_colour(dr, INK);
    const int paper = print_mono_colour(dr, PAPER);
    const Tiling tiling = tiling_for(tilesize);
    const Size size = state.squares.extent();

    // The outer frame is thicker than the inner lines: a tile size of 600 gives 37 against 25.
    print_line_width(dr, tilesize / 16);
    draw_rect_outline(dr, tiling.tiles(size), ink);
    print_line_width(dr, tilesize / 24);
    // Starts at 1 and stops short of the width because the frame has already drawn both edges.
    for (int x = 1; x < size.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, size.h}), ink);
    for (int y = 1; y < size.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({size.w, y}), ink);

    // Comes after the lines so that black squares cover them. Lights are printed as outlines, and
    // impossible marks are left out.
    for (const Point p : size.bounds()) {
        const Square& square = state.squares[p];
        if (square.black)
            draw_black(dr, tiling.tile(p), square.number, ink, paper);
        else if (square.has_light())
            draw_light(dr, tiling.tile(p), COLOUR_NONE, ink);
    }
}

}  // namespace corvinta
