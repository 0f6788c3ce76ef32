/*
 * Turns pointer input into moves, and draws the board on screen and on paper. Input and drawing
 * share a doubled grid of places: (2x, 2y) is a grid point, (2x + 1, 2y + 1) the middle of a
 * square, and a place with one odd coordinate an edge. Pointer events build up a drag in the Ui,
 * which becomes the text of a move on release, and until then each redraw previews its rectangle.
 * A redraw condenses what a square shows into a Look, and repaints the square only if that differs
 * from the Look kept in the DrawState. Printing works straight from the state.
 */
#include "games/rect/rect.h"

#include "core/host.h"
#include "games/common/area.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

#include <cmath>

namespace corvinta {
namespace {

using State = Rectangles::State;
using Edges = Rectangles::Edges;
using Drag = Rectangles::Drag;
using Ink = Rectangles::Ink;
using Look = Rectangles::Look;

// These index the palette that `game_colours` fills, so a new colour goes before NCOLOURS and
// needs an entry there.
enum Colour { COL_BACKGROUND, COL_CORRECT, COL_LINE, COL_TEXT, COL_GRID, COL_DRAG, NCOLOURS };

constexpr float FLASH_TIME = 0.13F;
constexpr int PRINT_TILESIZE = 500;

/// From the middle of a square to the places around it, in the order of a Look and of drawing.
constexpr std::array SIDES{STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT};
constexpr std::array<Point, 4> CORNERS{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, 3 * tilesize / 4};
}

/// The grid point or the middle of a square if one is close, and otherwise the nearest edge.
Point place_at(Tiling tiling, Point pixel) {
    constexpr float CLOSE = 0.15F;
    const float x = to_float(pixel.x - tiling.border) / to_float(tiling.tilesize);
    const float y = to_float(pixel.y - tiling.border) / to_float(tiling.tilesize);

    // Adding a half before rounding down gives the nearest grid point, where `square` below is
    // rounded down alone. The final choice of an edge uses both.
    const Point vertex{truncate(std::floor(x + 0.5F)), truncate(std::floor(y + 0.5F))};
    if (std::max(std::abs(x - to_float(vertex.x)), std::abs(y - to_float(vertex.y))) < CLOSE)
        return vertex * 2;

    const Point square{truncate(std::floor(x)), truncate(std::floor(y))};
    const float middle_x = to_float(square.x) + 0.5F;
    const float middle_y = to_float(square.y) + 0.5F;
    const float dx = std::abs(x - middle_x);
    const float dy = std::abs(y - middle_y);
    if (std::max(dx, dy) < CLOSE)
        return Edges::middle({truncate(middle_x), truncate(middle_y)});
    // Further from the middle sideways than up or down means a vertical edge. At x = 2.3, y = 1.45
    // the square is (2, 1), dx is 0.2 and dy 0.05, so the place is (4, 3), the left edge of that
    // square.
    return dx > dy ? Point{2 * vertex.x, 2 * square.y + 1} : Point{2 * square.x + 1, 2 * vertex.y};
}

/// The squares that a drag marks out: those it starts and ends in count, and grid lines bound it.
std::optional<Rect> dragged_area(const std::optional<Drag>& drag, const Edges& edges) {
    // The end follows the pointer off the board, so it is checked here. The start was checked when
    // the button went down.
    if (!drag || !drag->moved || !edges.places().contains(drag->end))
        return std::nullopt;
    // Halving rounds a middle outwards to take in its square, but leaves a grid line where it is.
    // From (3, 3) to (7, 5), two middles, gives 3x2 squares at (1, 1); from (2, 2) to (6, 4), two
    // grid points, gives 2x1 at (1, 1).
    const Rect places = spanning(drag->start, drag->end);
    const Point from = places.corner() / 2;
    return Rect{from.x, from.y, (places.right() + 1) / 2 - from.x, (places.bottom() + 1) / 2 - from.y};
}

// A click on an inner edge names that edge by its halved place, so (4, 3) becomes "V2,1". A drag
// gives "R" with its area. Whatever makes no move still returns UI_ONLY, since the drag has ended
// and its preview must go.
Move move_for(Drag drag, const Edges& edges) {
    if (!drag.moved && edges.is_inner(drag.end))
        return fmt::format("{}{},{}", Edges::is_vertical(drag.end) ? 'V' : 'H', drag.end.x / 2,
                           drag.end.y / 2);
    const std::optional<Rect> area = dragged_area(drag, edges);
    if (!area || edges.enclose(*area))
        return UI_ONLY;
    return fmt::format("R{},{},{},{}", area->x, area->y, area->w, area->h);
}

/// The ink of every inner edge, and of the grid points at its ends short of the far sides of the board.
Grid<Ink> inks_of(const Edges& edges, std::optional<Rect> dragged) {
    const Rect places = edges.places();
    Grid<Ink> inks({places.w, places.h}, Ink::none);
    for (const Point place : places) {
        if (!edges.is_inner(place))
            continue;
        if (dragged && Edges::on_outline(place, *dragged))
            inks[place] = Ink::dragged;
        else if (edges.is_drawn(place))
            inks[place] = Ink::drawn;

        // Edges that meet at a grid point may differ in ink. Taking the greatest makes the result
        // independent of the order of the visits, and relies on the order of the values of Ink.
        const Point along = Edges::is_vertical(place) ? STEP_DOWN : STEP_RIGHT;
        for (const Point end : {place - along, place + along})
            if (end.x < places.right() && end.y < places.bottom())
                inks[end] = std::max(inks[end], inks[place]);
    }
    return inks;
}

Look look_of(const Edges& edges, const Grid<Ink>& inks, Point square, bool shaded) {
    const Point middle = Edges::middle(square);
    Look look{.shaded = shaded};
    // A side that is no inner edge lies on the border of the board, which always shows as drawn.
    std::ranges::transform(SIDES, look.sides.begin(), [&](Point side) {
        return edges.is_inner(middle + side) ? inks[middle + side] : Ink::drawn;
    });
    // A line between two other squares may end at this one's corner. Without the corners in the
    // Look, repainting this square would wipe out the tip of that line.
    std::ranges::transform(CORNERS, look.corners.begin(),
                           [&](Point corner) { return inks[middle + corner]; });
    return look;
}

/// Inks the side or the corner of `frame` that lies `towards` from its middle.
void draw_band(Drawing& dr, Rect frame, Point towards, Ink ink) {
    constexpr int THICKNESS = 2;
    if (ink == Ink::none)
        return;
    // A zero in `towards` stretches the band along the whole frame. For a frame of 41x41 at (10,
    // 10), {1, 0} gives a band of 2x41 at (49, 10), and {1, -1} a 2x2 corner there.
    const Rect band{towards.x > 0 ? frame.x + frame.w - THICKNESS : frame.x,
                    towards.y > 0 ? frame.y + frame.h - THICKNESS : frame.y,
                    towards.x == 0 ? frame.w : THICKNESS, towards.y == 0 ? frame.h : THICKNESS};
    draw_rect(dr, band, ink == Ink::dragged ? COL_DRAG : COL_LINE);
}

void draw_number(Drawing& dr, Rect tile, int number, int colour) {
    if (number != Rectangles::BLANK)
        draw_text(dr, tile.centre(), FONT_PROPORTIONAL, tile.w / 2, ALIGN_CENTRE, colour,
                  std::to_string(number));
}

void draw_square(Drawing& dr, Rect tile, int number, const Look& look) {
    // Neighbours share the line between them.
    const Rect frame = Rect::square(tile.corner(), tile.w + 1);
    draw_rect(dr, frame, COL_GRID);
    draw_rect(dr, frame.inset(1), look.shaded ? COL_CORRECT : COL_BACKGROUND);

    clip(dr, frame.inset(1));
    draw_number(dr, tile, number, COL_TEXT);
    unclip(dr);

    // Each band covers the shared line and one pixel inside it, so an edge inked from both squares
    // is three pixels thick. Corners come after the sides, so that a dragged corner shows over a
    // drawn side.
    for (int i = 0; i < isize(SIDES); ++i)
        draw_band(dr, frame, SIDES[i], look.sides[i]);
    for (int i = 0; i < isize(CORNERS); ++i)
        draw_band(dr, frame, CORNERS[i], look.corners[i]);
    draw_update(dr, frame);
}

std::string status_text(const State& state, std::optional<Rect> dragged) {
    const std::string size = dragged ? fmt::format("{}x{} ", dragged->w, dragged->h) : "";
    if (state.cheated)
        return size + "Auto-solved.";
    return state.completed ? size + "COMPLETED!" : size;
}

}  // namespace

Move Rectangles::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    button = without_modifiers(button);
    if (button != BUTTON_LEFT_PRESS && button != BUTTON_LEFT_DRAG && button != BUTTON_LEFT_RELEASE)
        return NO_MOVE;

    const Point place = place_at(tiling_for(ds.tilesize), at);
    if (button == BUTTON_LEFT_PRESS && state.edges.places().contains(place)) {
        ui.drag = Drag{place, place};
        return UI_ONLY;
    }
    if (!ui.drag)
        return NO_MOVE;

    // Once set, `moved` stays set, so a drag that returns to its starting place is not taken for a
    // click.
    const bool moved = std::exchange(ui.drag->end, place) != place;
    ui.drag->moved |= moved;
    // The exchange empties `ui.drag` as it hands the drag over, so later drag events do nothing
    // until another press.
    if (button == BUTTON_LEFT_RELEASE)
        return move_for(*std::exchange(ui.drag, std::nullopt), state.edges);
    return moved ? Move(UI_ONLY) : NO_MOVE;
}

Size Rectangles::game_compute_size(const Params& params, int tilesize) {
    const Size pixels = tiling_for(tilesize).pixels({params.w, params.h});
    // One pixel more each way, for the line that closes the last column and row.
    return {pixels.w + 1, pixels.h + 1};
}

Palette Rectangles::game_colours(Frontend* fe) {
    const Rgb background = host::frontend_default_colour(fe);
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = background;
    colours[COL_CORRECT] = background * 0.75F;
    colours[COL_LINE] = RGB_BLACK;
    colours[COL_TEXT] = RGB_BLACK;
    colours[COL_GRID] = background * 0.5F;
    colours[COL_DRAG] = {1, 0, 0};
    return colours;
}

Rectangles::DrawState Rectangles::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // The entries start out empty, which equals no Look, so the first redraw paints every square.
    return {.shown = Grid<std::optional<Look>>(state.numbers->extent())};
}

void Rectangles::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                             const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size board = state.numbers->extent();
    if (!std::exchange(ds.started, true)) {
        const Rect tiles = tiling.tiles(board);
        // Reaches one pixel beyond the outermost lines on every side, which makes the border as
        // thick as an inked inner edge. The squares are then painted over the rest of it.
        draw_rect(dr, {tiles.x - 1, tiles.y - 1, tiles.w + 3, tiles.h + 3}, COL_LINE);
        draw_update(dr, game_compute_size({board.w, board.h}, ds.tilesize).bounds());
    }

    const std::optional<Rect> dragged = dragged_area(ui.drag, state.edges);
    const Grid<Ink> inks = inks_of(state.edges, dragged);
    for (const Point p : board.bounds()) {
        // Correct squares lose their shading while a flash runs, and the change of Look alone gets
        // them repainted, both then and when it ends.
        const Look look = look_of(state.edges, inks, p, state.correct[p] && animation.flash_time == 0);
        if (std::exchange(ds.shown[p], look) != look)
            draw_square(dr, tiling.tile(p), (*state.numbers)[p], look);
    }

    report_outcome(game_outcome(state));
    status_bar(dr, status_text(state, dragged));
}

float Rectangles::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Rectangles::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Rectangles::game_print(Drawing& dr, const State& state, int tilesize) {
    const Tiling tiling = tiling_for(tilesize);
    const Size board = state.numbers->extent();
    const int ink = print_mono_colour(dr, INK);

    print_line_width(dr, tilesize / 10);
    draw_rect_outline(dr, tiling.tiles(board), ink);

    print_line_width(dr, tilesize / 256);
    for (int x = 1; x < board.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, board.h}), ink);
    for (int y = 1; y < board.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({board.w, y}), ink);

    print_line_width(dr, tilesize / 10);
    // Halving rounds down, so the two ends come out as the grid points that the edge joins: (4, 3)
    // runs from (2, 1) to (2, 2), and (3, 2) from (1, 1) to (2, 1).
    for (const Point edge : state.edges.inner_edges())
        if (state.edges.is_drawn(edge))
            draw_line(dr, tiling.corner(edge / 2), tiling.corner((edge + Point{1, 1}) / 2), ink);
    for (const Point p : board.bounds())
        draw_number(dr, tiling.tile(p), (*state.numbers)[p], ink);
}

}  // namespace corvinta
