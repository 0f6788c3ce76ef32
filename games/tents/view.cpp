/*
 * Turns presses, drags and releases into moves and draws the board on screen or on paper. A press
 * on the board stores a drag in the Ui, further events move its end, and the release turns it into
 * commands. drag_xform decides what a square becomes, both for the preview in game_redraw and for
 * the move itself, so the player sees what the release will do. game_redraw draws the lines and
 * numbers once, then just the squares that differ from DrawState::shown.
 */
#include "games/tents/tents.h"

#include "core/host.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <fmt/format.h>

#include <cstdlib>

namespace corvinta {
namespace {

using Drag = Tents::Drag;
using Square = Tents::Square;
using State = Tents::State;

enum Colour { COL_BACKGROUND, COL_GRID, COL_GRASS, COL_TREETRUNK, COL_TREELEAF, COL_TENT, NCOLOURS };

/// On paper, shapes are only outlined.
enum class Medium { screen, paper };

constexpr float FLASH_TIME = 0.3F;
constexpr int PRINT_TILESIZE = 600;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

/// With one more column and row, for the numbers.
constexpr Size picture_size(Size board, int tilesize) {
    return tiling_for(tilesize).pixels({board.w + 1, board.h + 1});
}

/// The square in the row or column of `start`, whichever is nearer, that comes closest to `cell`.
Point in_line_with(Point start, Point cell) {
    const Point way = cell - start;
    // A tie keeps the row: from (2,3), the cell (4,5) gives (4,3), while (3,6) gives (2,6). Either
    // way the result shares a line with `start`, as Drag requires.
    return std::abs(way.x) < std::abs(way.y) ? Point{start.x, cell.y} : Point{cell.x, start.y};
}

/// What a square would become if the drag ended now. Only the second button sweeps along a line.
Square drag_xform(const Drag& drag, Point p, Square square) {
    const Point end = drag.button == BUTTON_LEFT_PRESS ? drag.start : drag.end;
    // The end may lie before the start, so the corner takes the smaller coordinates. Both ends
    // count: from x = 5 back to x = 3 the width is 3.
    const Rect swept{std::min(drag.start.x, end.x), std::min(drag.start.y, end.y),
                     std::abs(end.x - drag.start.x) + 1, std::abs(end.y - drag.start.y) + 1};
    if (!swept.contains(p) || square == Square::tree)
        return square;
    if (square == Square::blank)
        return drag.button == BUTTON_LEFT_PRESS ? Square::tent : Square::non_tent;
    // A single square that is already marked is cleared. A longer sweep leaves it, so dragging
    // non-tents along a row keeps the tents in it.
    return end == drag.start ? Square::blank : square;
}

// move_for asks this for changed squares, and drag_xform neither changes a tree nor makes one, so
// 'N' means a non-tent.
char command_for(Square square) {
    if (square == Square::blank)
        return 'B';
    return square == Square::tent ? 'T' : 'N';
}

/// Empty if the drag changes nothing.
std::string move_for(const Drag& drag, const Grid<Square>& grid) {
    std::vector<std::string> commands;
    for (const Point p : grid.points())
        if (const Square square = drag_xform(drag, p, grid[p]); square != grid[p])
            commands.push_back(fmt::format("{}{},{}", command_for(square), p.x, p.y));
    return fmt::format("{}", fmt::join(commands, ";"));
}

void draw_grid_and_numbers(Drawing& dr, Tiling tiling, const State& state) {
    const Size size = state.grid.extent();
    for (int y = 0; y <= size.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({size.w, y}), COL_GRID);
    for (int x = 0; x <= size.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, size.h}), COL_GRID);

    const int half = tiling.tilesize / 2;
    const auto draw_number = [&](Point at, int align, int number) {
        draw_text(dr, at, FONT_PROPORTIONAL, half, align, COL_GRID, std::to_string(number));
    };
    for (int y = 0; y < size.h; ++y)
        draw_number({tiling.coord(size.w + 1), tiling.coord(y) + half}, ALIGN_H_RIGHT | ALIGN_V_CENTRE,
                    state.numbers->rows[y]);
    for (int x = 0; x < size.w; ++x)
        draw_number({tiling.coord(x) + half, tiling.coord(size.h + 1)}, ALIGN_H_CENTRE | ALIGN_V_BASELINE,
                    state.numbers->columns[x]);
}

// `shrink` reduces the radii but leaves the centres, so a shrunken crown fits inside a full one.
// At t = 32 the full radii are 8 and 4.
void draw_crown(Drawing& dr, Rect area, int shrink, int colour) {
    const int t = area.w;
    const Point top{area.centre().x, area.y};
    draw_circle(dr, top + Point{0, 4 * t / 10}, t / 4 - shrink, colour, colour);
    for (const Point tuft : {Point{t / 5, t / 4}, Point{t / 4, 6 * t / 13}})
        for (const int side : {+1, -1})
            draw_circle(dr, top + Point{side * tuft.x, tuft.y}, t / 8 - shrink, colour, colour);
}

void draw_tree(Drawing& dr, Rect area, Medium medium) {
    const int t = area.w;
    // The height is the difference of two rounded offsets, so the trunk ends exactly 9 * t / 10
    // down: at t = 33 it is 29 - 9 = 20, where 6 * t / 10 would give 19.
    const Rect trunk{area.centre().x - t / 15, area.y + 3 * t / 10, 2 * (t / 15) + 1,
                     9 * t / 10 - 3 * t / 10};
    if (medium == Medium::screen)
        draw_rect(dr, trunk, COL_TREETRUNK);
    else
        draw_rect_outline(dr, trunk, COL_TREETRUNK);
    draw_crown(dr, area, 0, COL_TREELEAF);
    // A smaller crown in the paper's colour over the inked one leaves a single outline, without
    // the arcs where circles overlap. It has to come last.
    if (medium == Medium::paper)
        draw_crown(dr, area, t / 32, COL_BACKGROUND);
}

void draw_tent(Drawing& dr, Rect area, Medium medium) {
    const Point centre = area.centre();
    const int reach = area.w / 3;
    draw_polygon(dr, {centre + Point{-reach, reach}, centre + Point{reach, reach}, centre + Point{0, -reach}},
                 medium == Medium::screen ? COL_TENT : COLOUR_NONE, COL_TENT);
}

void draw_tile(Drawing& dr, Rect area, Square square, Medium medium) {
    // Leaves out the tile's top and left pixels, where the grid lines run. game_redraw draws those
    // lines once, so no fill or shape may cover them.
    const Rect inside_lines = Rect::square(area.corner() + Point{1, 1}, area.w - 1);
    clip(dr, inside_lines);
    if (medium == Medium::screen)
        draw_rect(dr, inside_lines, square == Square::blank ? COL_BACKGROUND : COL_GRASS);
    if (square == Square::tree)
        draw_tree(dr, area, medium);
    else if (square == Square::tent)
        draw_tent(dr, area, medium);
    unclip(dr);
    draw_update(dr, inside_lines);
}

}  // namespace

Move Tents::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const Point cell = tiling_for(ds.tilesize).cell_at(at);
    const bool on_board = state.grid.contains(cell);
    if ((button == BUTTON_LEFT_PRESS || button == BUTTON_RIGHT_PRESS) && on_board) {
        ui.drag = {.button = button, .start = cell, .end = cell};
        return UI_ONLY;
    }
    if (!ui.drag || !(is_drag(button) || is_release(button)))
        return NO_MOVE;

    if (on_board)
        ui.drag->end = in_line_with(ui.drag->start, cell);
    if (is_drag(button))
        return UI_ONLY;
    // Taking the drag out of the Ui ends the preview, wherever the release happens. Off the board,
    // the drag is dropped without a move.
    const Drag drag = *std::exchange(ui.drag, std::nullopt);
    return on_board ? move_for(drag, state.grid) : UI_ONLY;
}

Size Tents::game_compute_size(const Params& params, int tilesize) {
    return picture_size({params.w, params.h}, tilesize);
}

Palette Tents::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    colours[COL_GRID] = RGB_BLACK;
    colours[COL_GRASS] = {0.7F, 1, 0.5F};
    colours[COL_TREETRUNK] = {0.6F, 0.4F, 0};
    colours[COL_TREELEAF] = {0, 0.7F, 0};
    colours[COL_TENT] = {0.8F, 0.7F, 0};
    return colours;
}

// Each entry starts empty, which equals no Square, so the first redraw draws the whole board.
Tents::DrawState Tents::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    return {.shown = Grid<std::optional<Square>>(state.grid.extent())};
}

void Tents::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                        const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    if (!std::exchange(ds.started, true)) {
        draw_update(dr, picture_size(state.grid.extent(), ds.tilesize).bounds());
        draw_grid_and_numbers(dr, tiling, state);
    }

    const bool flash = in_outer_thirds(animation.flash_time, FLASH_TIME);
    for (const Point p : state.grid.points()) {
        Square square = ui.drag ? drag_xform(*ui.drag, p, state.grid[p]) : state.grid[p];
        // Trees and tents become bare grass while `flash` holds; blank squares keep their
        // background.
        if (flash && square != Square::blank)
            square = Square::non_tent;
        if (std::exchange(ds.shown[p], square) != square)
            draw_tile(dr, tiling.tile(p), square, Medium::screen);
    }
}

float Tents::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Tents::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Tents::game_print(Drawing& dr, const State& state, int tilesize) {
    // One entry for each Colour, in the order of the enum. draw_tree needs COL_TREELEAF as ink and
    // COL_BACKGROUND as paper to outline a crown.
    print_mono_palette(dr, {PAPER, INK, PAPER, INK, INK, INK});
    print_line_width(dr, tilesize / 64);
    const Tiling tiling = tiling_for(tilesize);
    draw_grid_and_numbers(dr, tiling, state);
    for (const Point p : state.grid.points())
        draw_tile(dr, tiling.tile(p), state.grid[p], Medium::paper);
}

}  // namespace corvinta
