/*
 * Maps presses and keys to turns, and draws the board at rest and in motion. interpret_move finds
 * a Turn and writes it as the text that parse_turn in rules.cpp reads. game_redraw first draws the
 * resting tiles that differ from DrawState::shown, then the turning block afresh on each call.
 * Both go through draw_tile, whose Rotation moves the corners and picks the bevel colours; a
 * default Rotation changes nothing.
 */
#include "games/twiddle/twiddle.h"

#include "games/common/bevel.h"
#include "games/common/flash.h"
#include "games/common/numbered.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace corvinta {
namespace {

using std::numbers::pi;
using State = Twiddle::State;
using Tile = Twiddle::Tile;
using Turn = Twiddle::Turn;

enum Colour {
    COL_BACKGROUND,
    COL_TEXT,
    COL_HIGHLIGHT,
    COL_GENTLE_HIGHLIGHT,
    COL_LOWLIGHT,
    COL_GENTLE_LOWLIGHT,
    NCOLOURS
};

constexpr float FLASH_FRAME = 1000;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

constexpr Bevel bevel_for(int tilesize) {
    return tile_bevel(tilesize, COL_HIGHLIGHT, COL_LOWLIGHT);
}

// Grows with the square root: 10 for n = 2 and 20 for n = 5. draw_turning_block divides by it, so
// n must be at least 2, as validate_params demands.
float turn_time(const State& state) {
    return to_float(10 * std::sqrt(state.n - 1));
}

/// The block at the start (0), in the middle (1) or at the end (2) of a row of `count` places.
std::optional<int> place_among(int count, int third) {
    // An even count has no middle, so a key that asks for it does nothing. With 3 places the
    // thirds give 0, 1 and 2; with 4, the two ends give 0 and 3.
    if (third == 1 && count % 2 == 0)
        return std::nullopt;
    return (count - 1) * third / 2;
}

/// The keypad's digits lie as the blocks do on the board. The letters a to d are the four corners.
std::optional<Turn> turn_for_key(int key, Size corners) {
    Point thirds;
    int quarters = 1;
    if (key >= (KEYMOD_KEYPAD | '1') && key <= (KEYMOD_KEYPAD | '9')) {
        const int digit = without_modifiers(key) - '1';
        // The keypad's rows count upwards and the board's downwards, so the row is reversed: '9'
        // is digit 8 and gives (2,0), the top right.
        thirds = {digit % 3, 2 - digit / 3};
    } else if (key >= 'a' && key <= 'd') {
        thirds = Size{2, 2}.point(key - 'a') * 2;
    } else if (key >= 'A' && key <= 'D') {
        thirds = Size{2, 2}.point(key - 'A') * 2;
        quarters = -1;
    } else {
        return std::nullopt;
    }
    const std::optional<int> x = place_among(corners.w, thirds.x);
    const std::optional<int> y = place_among(corners.h, thirds.y);
    return x && y ? std::optional(Turn{{*x, *y}, quarters}) : std::nullopt;
}

/// A press aims at the centre of a block.
std::optional<Turn> turn_for_press(const State& state, int tilesize, Point at, int button) {
    // The distance along each axis from the centre of a block's top left tile to the centre of the
    // block: 24 pixels for n = 2 and tiles of 48. Moving the press back by it lands in the top
    // left tile of the block meant.
    const int to_centre = tilesize * (state.n - 1) / 2;
    const Point corner = tiling_for(tilesize).cell_at(at - Point{to_centre, to_centre});
    if (!state.corners().contains(corner))
        return std::nullopt;
    return Turn{corner, button == BUTTON_LEFT_PRESS ? 1 : -1};
}

/// The colour of a bevel that faces this way, in radians anticlockwise from the right.
int highlight_colour(double facing) {
    struct Arc {
        int end;  ///< In thirty-seconds of a turn.
        Colour colour;
    };
    constexpr std::array<Arc, 6> ARCS{{{1, COL_LOWLIGHT},
                                       {4, COL_GENTLE_LOWLIGHT},
                                       {7, COL_GENTLE_HIGHLIGHT},
                                       {16, COL_HIGHLIGHT},
                                       {19, COL_GENTLE_HIGHLIGHT},
                                       {22, COL_GENTLE_LOWLIGHT}}};
    // The added full turn keeps small negative facings above zero before truncation. Downwards,
    // -pi / 2 gives sector 24, past the last arc and so COL_LOWLIGHT; upwards, pi / 2 gives 40,
    // which wraps to 8, COL_HIGHLIGHT.
    const int sector = floor_mod(truncate((to_float(facing) + 2 * pi) / (pi / 16)), 32);
    for (const Arc arc : ARCS)
        if (sector < arc.end)
            return arc.colour;
    return COL_LOWLIGHT;
}

/// How tiles are turned and lit. As it starts out, it leaves them at rest.
struct Rotation {
    Point centre;
    float cosine = 1, sine = 0;
    int left = COL_HIGHLIGHT, right = COL_LOWLIGHT, top = COL_HIGHLIGHT, bottom = COL_LOWLIGHT;

    static Rotation about(Point centre, float angle) {
        // The light stays put while the tile turns, so each edge gets its colour from the way it
        // now faces. The values must follow the order of the fields.
        return {centre,
                to_float(std::cos(to_double(angle))),
                to_float(std::sin(to_double(angle))),
                highlight_colour(angle + pi),
                highlight_colour(angle),
                highlight_colour(angle + pi / 2),
                highlight_colour(angle - pi / 2)};
    }

    [[nodiscard]] Point rotate(Point p) const {
        const float dx = to_float(p.x - centre.x);
        const float dy = to_float(p.y - centre.y);
        // As y grows downwards, these signs turn a positive angle anticlockwise: at pi / 2 a point
        // right of the centre goes above it. Adding 0.5 before truncating rounds to the nearest
        // pixel.
        return {truncate(cosine * dx + sine * dy + to_float(centre.x) + 0.5),
                truncate(-sine * dx + cosine * dy + to_float(centre.y) + 0.5)};
    }
};

void draw_shape(Drawing& dr, const Rotation& rotation, std::vector<Point> corners, int colour) {
    for (Point& corner : corners)
        corner = rotation.rotate(corner);
    draw_polygon(dr, corners, colour, colour);
}

/// The corners clockwise from the top left.
std::vector<Point> corners_of(Rect r) {
    return {r.corner(), {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

void draw_pointer(Drawing& dr, const Rotation& rotation, Rect square, int orientation) {
    // Indexed by Tile::orientation, so the steps must run anticlockwise from up.
    constexpr std::array POINTING{STEP_UP, STEP_LEFT, STEP_DOWN, STEP_RIGHT};
    const Point ahead = POINTING[orientation];
    const Point across{-ahead.y, ahead.x};
    const int bevel = bevel_for(square.w).width;
    const int reach = square.w / 2 - bevel - 2;
    const Point base = square.centre() - ahead * (square.w / 3 - bevel);
    draw_shape(dr, rotation, {base - across * reach, base + across * reach, square.centre() + ahead * reach},
               COL_GENTLE_LOWLIGHT);
}

void draw_tile(Drawing& dr, const Rotation& rotation, Rect square, Tile tile, bool orientable, int face) {
    const Point centre = square.centre();
    const std::vector<Point> corner = corners_of(square);
    // Four triangles that meet at the centre give each edge its own colour. The inset face then
    // covers all but their rims, so it has to be drawn after them.
    draw_shape(dr, rotation, {centre, corner[2], corner[1]}, rotation.right);
    draw_shape(dr, rotation, {centre, corner[2], corner[3]}, rotation.bottom);
    draw_shape(dr, rotation, {centre, corner[0], corner[3]}, rotation.left);
    draw_shape(dr, rotation, {centre, corner[0], corner[1]}, rotation.top);
    draw_shape(dr, rotation, corners_of(square.inset(bevel_for(square.w).width)), face);
    if (orientable)
        draw_pointer(dr, rotation, square, tile.orientation);
    // Just the number's position is turned; no angle is passed for the text.
    draw_tile_number(dr, rotation.rotate(centre), square.w, COL_TEXT, tile.number);
    // This is the tile's resting square even in motion. A turning block is clipped to its own
    // area, which the squares of its tiles cover together.
    draw_update(dr, square);
}

/// The turn that is being animated, if one is. An undo shows it the other way round.
std::optional<Turn> turn_under_way(const State& state, const Animation<State>& animation) {
    if (!animation.oldstate)
        return std::nullopt;
    // The state that a turn produced records it: the new state when going forward, the one being
    // left on an undo.
    return (animation.dir > 0 ? state : *animation.oldstate).last_turn;
}

/// The tiles have their new places already, and are drawn turned back by what is left of the turn. A move
/// from a save file may turn by any int, so the turn is reversed only once it is a double.
void draw_turning_block(Drawing& dr, Tiling tiling, const State& state, Turn turn, int dir, float anim_time,
                        int background) {
    const Rect area = Rect::square(tiling.corner(turn.corner), tiling.tilesize * state.n);
    // For one anticlockwise quarter the angle starts at -pi / 2, is -pi / 4 half way and ends at
    // 0. An undo of it starts at pi / 2.
    const float angle = to_float(-pi / 2 * turn.quarters * dir * (1.0 - anim_time / turn_time(state)));
    const Rotation rotation = Rotation::about(area.centre(), angle);

    draw_rect(dr, area, background);
    // The block's corners swing outside its square, and the clip keeps them off the neighbouring
    // tiles, which are already drawn.
    clip(dr, area);
    for (const Point p : Rect::square(turn.corner, state.n))
        draw_tile(dr, rotation, tiling.tile(p), state.tiles[p], state.orientable, background);
    unclip(dr);
}

}  // namespace

Move Twiddle::interpret_move(const State& state, Ui& /*ui*/, const DrawState& ds, Point at, int button) {
    // The keypad bit is left in place, because turn_for_key accepts a digit only with it.
    button &= ~(KEYMOD_BIT12 | KEYMOD_BIT13);
    const bool pressed = button == BUTTON_LEFT_PRESS || button == BUTTON_RIGHT_PRESS;
    const std::optional<Turn> turn =
        pressed ? turn_for_press(state, ds.tilesize, at, button) : turn_for_key(button, state.corners());
    if (!turn)
        return NO_MOVE;
    return fmt::format("M{},{},{}", turn->corner.x, turn->corner.y, turn->quarters);
}

Size Twiddle::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Twiddle::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT);
    colours[COL_TEXT] = RGB_BLACK;
    // The gentle shades are scaled from the background, so they must come after the call that sets
    // it.
    colours[COL_GENTLE_HIGHLIGHT] = colours[COL_BACKGROUND] * 1.1F;
    colours[COL_GENTLE_LOWLIGHT] = colours[COL_BACKGROUND] * 0.9F;
    return colours;
}

Twiddle::DrawState Twiddle::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    return {.shown = Grid<std::optional<Tile>>(state.tiles.extent())};
}

void Twiddle::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                          const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Bevel bevel = bevel_for(ds.tilesize);
    const Size size = state.tiles.extent();
    if (!std::exchange(ds.started, true)) {
        draw_rect(dr, tiling.pixels(size).bounds(), COL_BACKGROUND);
        draw_update(dr, tiling.pixels(size).bounds());
        draw_bevelled_frame(dr, tiling.tiles(size), bevel, ds.tilesize);
    }

    const int background = tile_face_colour(animation.flash_time, FLASH_FRAME, bevel);
    // `shown` records tiles but not their face colour, so a new colour must empty it to have the
    // resting tiles redrawn.
    if (std::exchange(ds.background, background) != background)
        ds.shown.fill(std::nullopt);

    const std::optional<Turn> turn = turn_under_way(state, animation);
    for (const Point p : size.bounds()) {
        if (turn && Rect::square(turn->corner, state.n).contains(p))
            ds.shown[p].reset();
        else if (std::exchange(ds.shown[p], state.tiles[p]) != state.tiles[p])
            draw_tile(dr, {}, tiling.tile(p), state.tiles[p], state.orientable, background);
    }
    if (turn)
        draw_turning_block(dr, tiling, state, *turn, animation.dir, animation.anim_time, background);

    // While a turn is animated the old state's tally stays up, so the text changes once the turn
    // has ended.
    status_bar(dr, tally_text(animation.oldstate ? *animation.oldstate : state));
}

float Twiddle::game_anim_length(const State& /*oldstate*/, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    // A move leaves n unchanged, so the old state would give the same time.
    return turn_time(newstate);
}

float Twiddle::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, 2 * FLASH_FRAME);
}

}  // namespace corvinta
