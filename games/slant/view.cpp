/*
 * Turns a board into pictures and mouse presses into moves. On screen, a redraw sums up each
 * square and its surroundings in a tile record, compares it with the record painted there last,
 * and repaints where the two differ. Painting is clipped to the tile, so a line or clue that
 * spills over an edge is finished by the tiles next to it, which therefore record their
 * neighbours' lines too. A ring of tiles just outside the board catches what spills over its edge.
 * Printing keeps no records and draws the whole board at once, sharing the clue drawing.
 */
#include "games/slant/slant.h"

#include "core/host.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

namespace corvinta {
namespace {

using Slash = Slant::Slash;
using State = Slant::State;
using Stroke = Slant::Stroke;
using Tile = Slant::Tile;

enum Colour { COL_BACKGROUND, COL_GRID, COL_INK, COL_SLANT1, COL_SLANT2, COL_ERROR, NCOLOURS };

constexpr float FLASH_TIME = 0.3F;
constexpr int PRINT_TILESIZE = 600;

// The order ties the entries of a tile's broken flags to its vertices, as tile_at fills them and
// draw_tile reads them by the same index.
constexpr std::array<Point, 4> CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize};
}

/// The last grid line of the margin takes a pixel of its own.
constexpr Size picture_size(Size board, int tilesize) {
    const Size pixels = tiling_for(tilesize).pixels(board);
    return {pixels.w + 1, pixels.h + 1};
}

/// Lines only ever join vertices of one colour of the chequerboard.
constexpr Colour vertex_colour(Point vertex) {
    return (vertex.x + vertex.y) % 2 == 0 ? COL_SLANT2 : COL_SLANT1;
}

// The top end can stand for the whole line: in square (2, 1) a back line joins (2, 1) and (3, 2),
// both odd, and a forward line joins (3, 1) and (2, 2), both even.
constexpr Colour line_colour(Point square, Slash slash, bool in_loop) {
    return in_loop ? COL_ERROR : vertex_colour(Slant::ends_of(square, slash).top);
}

// Whatever draw_tile shows must be recorded here or stay fixed while the draw state lives, as the
// clue numbers and the board size must, or a change would not trigger a repaint. Places off the
// board count as empty, so this works for the outer ring as well.
Tile tile_at(const State& state, Point square, bool flashing) {
    const auto stroke = [&](Point p) {
        return Stroke{state.soln.value_or(p, Slash::none), state.in_loop.value_or(p, false)};
    };
    Tile tile{.own = stroke(square),
              .left = stroke(square + STEP_LEFT),
              .above = stroke(square + STEP_UP),
              .above_left = stroke(square + STEP_UP + STEP_LEFT),
              .flashing = flashing && state.soln.contains(square)};
    // The contains test must come first, since ring tiles have corners that are no vertices of the
    // board.
    std::ranges::transform(CORNERS, tile.broken.begin(), [&](Point corner) {
        return state.clues->contains(square + corner) && state.is_broken(square + corner);
    });
    return tile;
}

// Plain ints, because they hold palette entries on screen but the results of print_mono_colour on
// paper.
struct ClueColours {
    int fill, ring, digit;
};

void draw_clue(Drawing& dr, Tiling tiling, const Slant::Clues& clues, Point vertex, ClueColours colours) {
    const std::optional<int> clue = clues.value_or(vertex, std::nullopt);
    if (!clue)
        return;
    // The circle is centred on a vertex and so reaches into all four tiles that meet there.
    const Point centre = tiling.corner(vertex);
    draw_circle(dr, centre, tiling.tilesize / 3, colours.fill, colours.ring);
    draw_text(dr, centre, FONT_PROPORTIONAL, tiling.tilesize / 2, ALIGN_CENTRE, colours.digit,
              std::to_string(*clue));
}

/// A tile holds the grid lines that start at its top left vertex.
void draw_grid_lines(Drawing& dr, Rect area, Point square, Size board) {
    if (square.x < 0 || square.y < 0)
        return;
    // On a board 5 wide, the tile at x = 5 starts at the right edge: its horizontal line shrinks
    // to one pixel while the vertical one runs on. The bottom row does the reverse.
    draw_rect(dr, {area.x, area.y, square.x < board.w ? area.w : 1, 1}, COL_GRID);
    draw_rect(dr, {area.x, area.y, 1, square.y < board.h ? area.h : 1}, COL_GRID);
}

// Draws three parallel lines for thickness, the outer two shortened to stay between the end
// points. The stroke must hold a line.
void draw_slash(Drawing& dr, Tiling tiling, Point square, Stroke stroke) {
    const Slant::Ends ends = Slant::ends_of(square, stroke.slash);
    const Point top = tiling.corner(ends.top);
    const Point bottom = tiling.corner(ends.bottom);
    const Point inwards = stroke.slash == Slash::back ? STEP_RIGHT : STEP_LEFT;
    const Colour colour = line_colour(square, stroke.slash, stroke.in_loop);
    draw_line(dr, top, bottom, colour);
    draw_line(dr, top + inwards, bottom + STEP_UP, colour);
    draw_line(dr, top + STEP_DOWN, bottom - inwards, colour);
}

/// The pixels at a tile's corners that round off the lines which end there.
void draw_line_ends(Drawing& dr, Rect area, Point square, const Tile& tile) {
    const auto holding = [](Stroke stroke, Slash slash) { return stroke.slash == slash ? stroke : Stroke{}; };
    // Paints one pixel if this square's own line or a neighbour's reaches it. The neighbours'
    // lines end at the same vertex as `own` would, so `own` gives the right colour even when the
    // square is empty. One line in a loop is enough to turn the pixel to the error colour.
    const auto draw_end = [&](Point pixel, Slash own, std::initializer_list<Stroke> neighbours) {
        bool reached = tile.own.slash == own;
        bool in_loop = reached && tile.own.in_loop;
        for (const Stroke neighbour : neighbours) {
            reached |= neighbour.slash != Slash::none;
            in_loop |= neighbour.in_loop;
        }
        if (reached)
            draw_rect(dr, Rect::square(pixel, 1), line_colour(square, own, in_loop));
    };

    const Stroke from_left = holding(tile.left, Slash::forward);
    const Stroke from_above = holding(tile.above, Slash::forward);
    draw_end(area.corner() + STEP_DOWN, Slash::back, {from_left});
    draw_end({area.x, area.bottom()}, Slash::forward, {holding(tile.left, Slash::back)});
    draw_end(area.corner() + STEP_RIGHT, Slash::back, {from_above});
    draw_end({area.right(), area.y}, Slash::forward, {holding(tile.above, Slash::back)});
    // Up to four lines meet at the top left pixel, hence three neighbours here and one for the
    // other pixels.
    draw_end(area.corner(), Slash::back, {from_left, from_above, holding(tile.above_left, Slash::back)});
}

void draw_tile(Drawing& dr, Tiling tiling, const State& state, Point square, const Tile& tile) {
    const Rect area = tiling.tile(square);
    clip(dr, area);
    draw_rect(dr, area, tile.flashing ? COL_GRID : COL_BACKGROUND);
    draw_grid_lines(dr, area, square, state.soln.extent());
    if (tile.own.slash != Slash::none)
        draw_slash(dr, tiling, square, tile.own);
    draw_line_ends(dr, area, square, tile);
    // Clues come last so that their discs cover the line ends and grid lines beneath.
    for (int i = 0; i < isize(CORNERS); ++i) {
        const Point vertex = square + CORNERS[i];
        draw_clue(dr, tiling, *state.clues, vertex,
                  {COL_BACKGROUND, vertex_colour(vertex), tile.broken[i] ? COL_ERROR : COL_INK});
    }
    unclip(dr);
    draw_update(dr, area);
}

/// Drawn too long and clipped, so that the line ends square with its tile.
void print_slash(Drawing& dr, Tiling tiling, Point square, Slash slash, int ink) {
    const Slant::Ends ends = Slant::ends_of(square, slash);
    // A back line in square (2, 1) runs from (2, 1) to (3, 2), so it is drawn from (1, 0) to (4,
    // 3) and cut at the tile.
    const Point along = ends.bottom - ends.top;
    clip(dr, tiling.tile(square));
    draw_line(dr, tiling.corner(ends.top - along), tiling.corner(ends.bottom + along), ink);
    unclip(dr);
}

}  // namespace

Slant::Ui Slant::new_ui(const State& /*state*/) {
    const std::string swap = host::getenv("SLANT_SWAP_BUTTONS").value_or("");
    // Only the first letter counts; an unset variable leaves the buttons as they are.
    return {.swap_buttons = swap.starts_with('y') || swap.starts_with('Y')};
}

Move Slant::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const Point square = tiling_for(ds.tilesize).cell_at(at);
    if ((button != BUTTON_LEFT_PRESS && button != BUTTON_RIGHT_PRESS) || !state.soln.contains(square))
        return NO_MOVE;

    // The comparison acts as an exclusive or: swapping exchanges what the two buttons place first.
    const Slash first = (button == BUTTON_LEFT_PRESS) != ui.swap_buttons ? Slash::back : Slash::forward;
    if (state.soln[square] == Slash::none)
        return encode_record(square, first);
    // Repeated left presses, unswapped, go from empty to back to forward to empty; right presses
    // go round the other way. The move names the resulting content, not the button.
    return encode_record(square, state.soln[square] == first ? opposite(first) : Slash::none);
}

Size Slant::game_compute_size(const Params& params, int tilesize) {
    return picture_size({params.w, params.h}, tilesize);
}

Palette Slant::game_colours(Frontend* fe) {
    // Entries not set below stay black: the ink and both line colours.
    Palette colours(NCOLOURS, RGB_BLACK);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    colours[COL_GRID] = colours[COL_BACKGROUND] * 0.7F;
    colours[COL_ERROR] = {1, 0, 0};
    return colours;
}

Slant::DrawState Slant::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // Two more each way make room for the ring, so square (-1, -1) is kept at (0, 0). The entries
    // start empty and differ from any tile, which makes the first redraw paint them all.
    return {.shown = Grid<std::optional<Tile>>({state.soln.w() + 2, state.soln.h() + 2})};
}

void Slant::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                        const Animation<State>& animation) {
    if (!std::exchange(ds.started, true)) {
        const Rect picture = picture_size(state.soln.extent(), ds.tilesize).bounds();
        draw_rect(dr, picture, COL_BACKGROUND);
        draw_update(dr, picture);
    }

    const bool flashing = in_outer_thirds(animation.flash_time, FLASH_TIME);
    for (const Point square : state.soln.points().inset(-1)) {
        const Tile tile = tile_at(state, square, flashing);
        // Stores the new record and compares the old one in a single step.
        if (std::exchange(ds.shown[square + Point{1, 1}], tile) != tile)
            draw_tile(dr, tiling_for(ds.tilesize), state, square, tile);
    }
}

float Slant::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Slant::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Slant::game_print(Drawing& dr, const State& state, int tilesize) {
    const int ink = print_mono_colour(dr, INK);
    const int paper = print_mono_colour(dr, PAPER);
    const Tiling tiling = tiling_for(tilesize);
    const Size board = state.soln.extent();

    // Widths are whole numbers: at a tile size of 600 the outline gets 37, the inner grid 25 and
    // the slashes 50.
    print_line_width(dr, tilesize / 16);
    draw_rect_outline(dr, tiling.tiles(board), ink);

    print_line_width(dr, tilesize / 24);
    for (int x = 1; x < board.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, board.h}), ink);
    for (int y = 1; y < board.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({board.w, y}), ink);

    print_line_width(dr, tilesize / 12);
    for (const Point square : board.bounds())
        if (state.soln[square] != Slash::none)
            print_slash(dr, tiling, square, state.soln[square], ink);

    // Sets the width back for the rings. Filling the discs with paper hides the lines under the
    // digits, so the clues must follow the slashes.
    print_line_width(dr, tilesize / 24);
    for (const Point vertex : state.clues->points())
        draw_clue(dr, tiling, *state.clues, vertex, {paper, ink, ink});
}

}  // namespace corvinta
