/*
 * Turns clicks and keys into moves and paints the board on the screen and on paper. The Ui keeps
 * the origin, the source and the cursor, all as cells of the board, while drawing goes by place on
 * the screen: the cell at a place is `wrapped(place + origin)`, and going back subtracts the
 * origin. Input either returns an encoded move for the game state or changes the Ui and returns
 * `UI_ONLY`. Redrawing compares each place's look with the one kept in the DrawState and paints
 * those that differ. Printing uses the state alone, so it is not scrolled.
 */
#include "games/net/net.h"

#include "core/host.h"
#include "core/scanner.h"
#include "games/common/cursor.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using namespace wires;
using State = Net::State;
using Ui = Net::Ui;

constexpr int MARGIN = 16;
constexpr int WALLS_FOR_POST = 1;

constexpr int KEYMOD_MOVE_SOURCE = KEYMOD_BIT12;
constexpr int KEYMOD_MOVE_ORIGIN = KEYMOD_BIT13;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, MARGIN};
}

/// The tile under a pixel, unless that is on a grid line.
std::optional<Point> tile_at(const Ui& ui, Tiling tiling, Point at) {
    const Point place = tiling.cell_at(at);
    if (!ui.board.contains(place) || !tile_square(tiling, place).inset(1).contains(at))
        return std::nullopt;
    // Up to here the point was a place on the screen. With a board 5 wide and an origin at x = 2,
    // place 4 becomes 6 and wraps to cell 1.
    return wrapped(place + ui.origin, ui.board);
}

// Clicks and turning keys both come through here, so this is where a locked tile refuses them. The
// jumble makes its own check.
Move turn_move(const State& state, Point cell, Turn turn) {
    if (state.locked[cell])
        return NO_MOVE;
    return Net::encode_turn(cell, turn);
}

/// `move`, or at least a redraw if the cursor has to come or go.
Move with_cursor(Ui& ui, bool visible, const Move& move) {
    // The exchange stores the new visibility and compares it with the old. A click on a locked
    // tile yields no move, but if it hides a visible cursor the screen must still be redrawn.
    const bool changed = std::exchange(ui.cursor_visible, visible) != visible;
    return !move && changed ? UI_ONLY : move;
}

Move press(const State& state, const Ui& ui, Tiling tiling, Point at, int button) {
    const std::optional<Point> cell = tile_at(ui, tiling, at);
    if (!cell)
        return NO_MOVE;
    if (button == BUTTON_MIDDLE_PRESS)
        return Net::encode_lock(*cell);
    return turn_move(state, *cell, button == BUTTON_LEFT_PRESS ? Turn::anticlockwise : Turn::clockwise);
}

Move cursor_key(const State& state, Ui& ui, int code) {
    // The step wraps round the border even on a board whose network does not, so the result is on
    // the board.
    const auto move = [&](Point& p) { p = wrapped(p + cursor_step(without_modifiers(code)), ui.board); };
    const bool moves_origin = (code & KEYMOD_MOVE_ORIGIN) != 0;
    const bool moves_source = (code & KEYMOD_MOVE_SOURCE) != 0;
    // Scrolling is refused on a board that does not wrap. This comes before any change, so with
    // both modifiers held the source stays put too.
    if (moves_origin && !state.wrapping)
        return NO_MOVE;
    if (moves_origin)
        move(ui.origin);
    if (moves_source)
        move(ui.source);
    // With both modifiers, origin and source take the same step, and the source keeps its place on
    // the screen. The keyboard cursor moves only when neither is held.
    if (!moves_origin && !moves_source) {
        move(ui.cursor);
        ui.cursor_visible = true;
    }
    return UI_ONLY;
}

// Writes "J", then one turn for each unlocked tile that is to change, each after a semicolon.
// Tiles that draw no turn are left out, so the move can be "J" alone. No random number is drawn
// for a locked tile.
std::string jumble_move(const State& state, RandomState& rs) {
    std::string move = "J";
    for (const Point p : state.tiles.points())
        if (const Turn turn = state.locked[p] ? Turn::none : Net::random_turn(rs); turn != Turn::none)
            move += ';' + Net::encode_turn(p, turn);
    return move;
}

// The tile keys act on the cursor's cell even while the cursor is hidden: the first such key both
// acts and shows it. Jumbling leaves its visibility alone.
Move other_key(const State& state, Ui& ui, int key) {
    switch (key) {
    case 'a':
    case 'A':
    case KEY_SELECT:
        return with_cursor(ui, true, turn_move(state, ui.cursor, Turn::anticlockwise));
    case 'd':
    case 'D':
        return with_cursor(ui, true, turn_move(state, ui.cursor, Turn::clockwise));
    case 'f':
    case 'F':
        return with_cursor(ui, true, turn_move(state, ui.cursor, Turn::half));
    case 's':
    case 'S':
        return with_cursor(ui, true, Net::encode_lock(ui.cursor));
    case 'j':
    case 'J':
        return jumble_move(state, ui.rs);
    default:
        return NO_MOVE;
    }
}

/// The board as it lies on the screen.
Network scrolled(const State& state, Point origin) {
    const Size size = state.tiles.extent();
    // Tiles and barriers are shifted together, because the drawing calls look both up by place.
    Network view{Grid<Sides>(size), Grid<Sides>(size)};
    for (const Point place : size.bounds()) {
        const Point cell = wrapped(place + origin, size);
        view.tiles[place] = state.tiles[cell];
        view.barriers[place] = (*state.barriers)[cell];
    }
    return view;
}

void draw_cell(Drawing& dr, Tiling tiling, const Network& view, Point place, const Net::CellLook& look) {
    const Rect square = tile_square(tiling, place);
    // Clipping keeps the drawing inside this square, since the cells around it may not be
    // repainted in the same pass. The face comes first because it covers what was there; wires and
    // barriers go on top.
    clip(dr, square);
    draw_tile_face(dr, square, look.tile);
    if (look.cursor)
        draw_rect_outline(dr, square.inset(tiling.tilesize / 8),
                          look.tile.shaded ? COL_BACKGROUND : COL_SHADED);
    draw_wires(dr, square, look.tile);
    draw_wire_ends(dr, square, look.tile, view.tiles, place);
    draw_barriers(dr, tiling, view.barriers, Rect::square(place, 1), WALLS_FOR_POST);
    unclip(dr);
    draw_update(dr, square);
}

std::string status_text(const State& state, const Grid<bool>& active) {
    // A solved game says so even when it is also completed.
    const std::string_view prefix =
        state.used_solve ? "Auto-solved. " : (state.completed ? "COMPLETED! " : "");
    // Tiles without wires are left out of the total: 25 tiles of which one is empty give "/24".
    return fmt::format("{}Active: {}/{}", prefix, active.count(true),
                       state.tiles.area() - state.tiles.count({}));
}

void print_grid(Drawing& dr, Tiling tiling, const State& state, int ink) {
    const Size size = state.tiles.extent();
    const int thin = tiling.tilesize / 128;
    print_line_width(dr, state.wrapping ? thin : tiling.tilesize / 12);
    draw_rect_outline(dr, tiling.tiles(size), ink);

    print_line_width(dr, thin);
    for (int x = 1; x < size.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, size.h}), ink);
    for (int y = 1; y < size.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({size.w, y}), ink);
}

void print_barriers(Drawing& dr, Tiling tiling, const Grid<Sides>& barriers, int ink) {
    const Size size = barriers.extent();
    const int half_width = tiling.tilesize / 24;
    // Goes one past the board each way, since only upper and left barriers are drawn. On a 5 by 5
    // board, p = (5, 2) wraps to cell (0, 2), whose left barrier is then drawn on the right border
    // as well.
    for (const Point p : Size{size.w + 1, size.h + 1}.bounds()) {
        const Sides sides = barriers[wrapped(p, size)];
        const Point corner = tiling.corner(p);
        // A line without height is grown on all sides by half the width, so barriers that meet at
        // a corner overlap there.
        if (p.x < size.w && sides.has(Side::up))
            draw_rect(dr, Rect{corner.x, corner.y, tiling.tilesize, 0}.inset(-half_width), ink);
        if (p.y < size.h && sides.has(Side::left))
            draw_rect(dr, Rect{corner.x, corner.y, 0, tiling.tilesize}.inset(-half_width), ink);
    }
}

/// The one way in which each shape of tile is pictured, whichever way it lies.
Sides unturned(Sides tile) {
    const Sides end = Sides::only(Side::right);
    const Sides straight = end | Sides::only(Side::left);
    const Sides down = Sides::only(Side::down);
    // These six cover every set of sides up to turning, and the loop below ends only because of
    // that. A lone wire up takes three turns, through left and down, to reach right.
    const std::array pictures{Sides{}, end, straight, end | down, straight | down, Sides::all()};
    while (std::ranges::find(pictures, tile) == pictures.end())
        tile = turned(tile, Turn::anticlockwise);
    return tile;
}

void print_endpoint(Drawing& dr, Point centre, int reach, Sides tile, int ink) {
    if (tile.count() == 1)
        draw_rect(dr, Rect::square(centre, 0).inset(-reach), ink);
}

void print_wires(Drawing& dr, Point centre, int reach, Sides tile, int ink) {
    const int half_width = reach / 20;
    for (const Side side : SIDES) {
        if (!tile.has(side))
            continue;
        // The line stops short by half its width because growing it below adds that back. With a
        // reach of 400 the half width is 20: 380 plus 20 ends at 400, and the 20 behind the centre
        // fills the joint.
        const Point way = step_to(side) * (reach - half_width);
        // Steps left and up are negative, so the corner moves to the far end and the lengths are
        // made positive.
        const Rect line{centre.x + std::min(way.x, 0), centre.y + std::min(way.y, 0), std::abs(way.x),
                        std::abs(way.y)};
        draw_rect(dr, line.inset(-half_width), ink);
    }
}

/// A small picture of the tile's shape in its corner leaves the rest of it for the reader to draw in.
void print_tile(Drawing& dr, Rect square, Sides tile, bool locked, int ink) {
    const int tilesize = square.w;
    const Sides shape = unturned(tile);
    // A side with a wire needs more room. At a tilesize of 800 the small wires reach 100, so a
    // centre 200 from the edge leaves 100 free; without a wire, 133 is enough.
    const auto room_for = [&](Side side) { return shape.has(side) ? tilesize / 4 : tilesize / 6; };
    const Point small_centre = square.corner() + Point{room_for(Side::left), room_for(Side::up)};
    print_endpoint(dr, small_centre, tilesize / 32, shape, ink);
    print_wires(dr, small_centre, tilesize / 8, shape, ink);

    // The endpoint looks the same whichever way the tile lies, so it is printed at full size for
    // unlocked tiles too. The full wires would show the direction, and appear only once it is
    // locked.
    print_endpoint(dr, square.centre(), tilesize / 8, tile, ink);
    if (locked)
        print_wires(dr, square.centre(), tilesize / 2, tile, ink);
}

}  // namespace

Ui Net::new_ui(const State& state) {
    const Point centre = state.tiles.points().centre();
    return {.board = state.tiles.extent(),
            .source = centre,
            .cursor = centre,
            .rs = random_new(host::get_random_seed())};
}

// Gives text such as "O0,0;C3,2", the origin and then the source. The cursor is not saved.
std::optional<std::string> Net::encode_ui(const Ui& ui) {
    return fmt::format("O{},{};C{},{}", ui.origin.x, ui.origin.y, ui.source.x, ui.source.y);
}

void Net::decode_ui(Ui& ui, std::string_view text) {
    Scanner in(text);
    const auto read = [&](std::string_view label, Point& field) {
        // Each point is taken only if it can be read and lies on the board; otherwise the field
        // keeps its value. The labels must be read in the order in which they were written.
        const std::optional<Point> saved = in.accept(label) ? in.point() : std::nullopt;
        if (saved && ui.board.contains(*saved))
            field = *saved;
    };
    read("O", ui.origin);
    read(";C", ui.source);
}

Move Net::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const int plain = without_modifiers(button);
    if (is_press(plain))
        return with_cursor(ui, false, press(state, ui, tiling_for(ds.tilesize), at, plain));
    // The choice is made on the key without modifiers, but `cursor_key` gets the full code, as it
    // needs them to tell what to move.
    return is_cursor_key(plain) ? cursor_key(state, ui, button) : other_key(state, ui, plain);
}

Size Net::game_compute_size(const Params& params, int tilesize) {
    return lined_pixels(tiling_for(tilesize), {params.width, params.height});
}

Palette Net::game_colours(Frontend* fe) {
    return wire_colours(fe);
}

Net::DrawState Net::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // No place has a look yet, so the first redraw paints them all.
    return {.shown = Grid<std::optional<CellLook>>(state.tiles.extent())};
}

void Net::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                      const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.tiles.extent();
    const Network view = scrolled(state, ui.origin);
    if (std::exchange(ds.origin, ui.origin) != ui.origin) {
        // The barriers on the border reach into the margin, which no cell redraws.
        const Rect everything = lined_pixels(tiling, size).bounds();
        draw_rect(dr, everything, COL_BACKGROUND);
        draw_barriers(dr, tiling, view.barriers, size.bounds(), WALLS_FOR_POST);
        draw_update(dr, everything);
        // After a scroll, forgetting the looks forces every cell to be painted again over the
        // cleared background.
        ds.shown.fill(std::nullopt);
    }

    // Worked out on the unscrolled board, so it is read by cell, not by place.
    const Grid<bool> active = compute_active(state.tiles, *state.barriers, ui.source);
    const Point source_place = wrapped(ui.source - ui.origin, size);
    for (const Point place : size.bounds()) {
        const Point cell = wrapped(place + ui.origin, size);
        // While the flash gives a shade for this place, it overrides the shading of locked tiles.
        // The ripple is measured on the screen, from where the source appears.
        const bool shaded =
            ripple_shade(animation.flash_time, place - source_place).value_or(state.locked[cell]);
        const CellLook look{.tile = {.wires = state.tiles[cell],
                                     .powered = active[cell],
                                     .source = cell == ui.source,
                                     .shaded = shaded},
                            .cursor = ui.cursor_visible && cell == ui.cursor};
        if (std::exchange(ds.shown[place], look) != look)
            draw_cell(dr, tiling, view, place, look);
    }

    status_bar(dr, status_text(state, active));
}

float Net::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, ripple_length(std::max(newstate.tiles.w(), newstate.tiles.h())));
}

PrintSize Net::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, 800));
}

void Net::game_print(Drawing& dr, const State& state, int tilesize) {
    const Tiling tiling = tiling_for(tilesize);
    const int ink = print_mono_colour(dr, INK);
    print_grid(dr, tiling, state, ink);
    print_barriers(dr, tiling, *state.barriers, ink);
    for (const Point p : state.tiles.points())
        print_tile(dr, tiling.tile(p), state.tiles[p], state.locked[p], ink);
}

}  // namespace corvinta
