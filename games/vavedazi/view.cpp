/*
 * Turns clicks beside the board into shifts, and draws the board at rest, in the middle of a slide
 * or flashing after a win. Each redraw first settles on one moment: the later of the two states,
 * and how far its shift has got. Power, tiles and status text all follow from that moment. A tile
 * at rest is drawn again only when its look changes, so the draw state remembers what each cell
 * shows.
 */
#include "games/vavedazi/vavedazi.h"

#include "games/common/flash.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

using namespace wires;
using State = Vavedazi::State;

enum Colour { COL_ARROW = NWIRECOLOURS, COL_ARROW_OUTLINE, NCOLOURS };

constexpr float SLIDE_TIME = 0.13F;
constexpr int WALLS_FOR_POST = 2;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize};
}

/// A moment in the shift that makes a state. An undo goes through the same moments backwards.
struct Moment {
    const State& state;
    std::optional<LineShift> moving;
    float to_go = 0;  ///< The part of a cell that the moving line has still to cover.

    [[nodiscard]] bool moves(Point cell) const { return moving && moving->moves(cell); }
};

// The later state holds the shift whichever way time runs, so an undo takes the old state and
// counts the time down. At 0.0325 a new move has 0.75 of a cell to go, while an undo stands at
// 0.0975 and has 0.25 to go. A later state without a last shift is shown still.
Moment moment_of(const State& state, const Animation<State>& animation) {
    if (!animation.oldstate)
        return {state};
    const bool undoing = animation.dir < 0;
    const State& later = undoing ? *animation.oldstate : state;
    const float elapsed = undoing ? SLIDE_TIME - animation.anim_time : animation.anim_time;
    if (elapsed >= SLIDE_TIME)
        return {later};
    return {later, later.last_shift, 1 - elapsed / SLIDE_TIME};
}

/// No power passes into a line in motion.
Grid<bool> powered_at(const Moment& now) {
    Grid<Sides> tiles = now.state.tiles;
    // Blanking the wires on a copy cuts the moving line off from both sides. The source is spared
    // because power is traced from it.
    for (const Point p : tiles.points())
        if (now.moves(p) && p != now.state.source())
            tiles[p] = {};
    return compute_active(tiles, *now.state.barriers, now.state.source());
}

void draw_surround(Drawing& dr, Tiling tiling, const State& state) {
    const Size size = state.tiles.extent();
    draw_rect(dr, lined_pixels(tiling, size).bounds(), COL_BACKGROUND);
    // A line through the source gets no arrow, in step with interpret_move, which refuses to shift
    // one.
    for (const LineShift shift : all_shifts(size))
        if (!shift.moves(state.source()))
            draw_shift_arrow(dr, tiling, size, shift, COL_ARROW, COL_ARROW_OUTLINE);
    draw_update(dr, lined_pixels(tiling, size).bounds());
}

void draw_still_tile(Drawing& dr, Tiling tiling, const Grid<Sides>& tiles, Point cell, const TileLook& look) {
    const Rect square = tile_square(tiling, cell);
    draw_tile_face(dr, square, look);
    draw_wires(dr, square, look);
    draw_wire_ends(dr, square, look, tiles, cell);
}

/// Draws a tile on its way to `cell`. It is joined to nothing until it is there.
void draw_moving_tile(Drawing& dr, Tiling tiling, const Moment& now, Point cell, const TileLook& look) {
    // Goes back from the goal by the part of a step still to cover. With tiles of 48, a quarter to
    // go and a goal corner at x = 96, a shift to the left puts the tile at 96 + 12 = 108.
    const Point goal = tiling.corner(cell);
    const Point way = now.moving->step * tiling.tilesize;
    const auto short_of = [&](int end, int length) {
        return truncate(to_float(end) - now.to_go * to_float(length));
    };
    const Rect square = Rect::square({short_of(goal.x, way.x), short_of(goal.y, way.y)}, tiling.tilesize + 1);
    draw_tile_face(dr, square, look);
    draw_wires(dr, square, look);
    draw_wire_ends(dr, square, {}, now.state.tiles, cell);
}

std::string status_text(const State& state, const Grid<bool>& active) {
    return fmt::format("{}{} Active: {}/{}", moves_text(state), target_text(state), active.count(true),
                       active.area());
}

}  // namespace

Move Vavedazi::interpret_move(const State& state, Ui& /*ui*/, const DrawState& ds, Point at, int button) {
    // A grid line counts with the cell before it.
    const Point cell = tiling_for(ds.tilesize).cell_at(at - Point{1, 1});
    const std::optional<LineShift> shift = pressed_shift(state.tiles.extent(), cell, button);
    if (!shift || shift->moves(state.source()))
        return NO_MOVE;
    return encode_shift(*shift, SENSE);
}

Size Vavedazi::game_compute_size(const Params& params, int tilesize) {
    return lined_pixels(tiling_for(tilesize), {params.width, params.height});
}

Palette Vavedazi::game_colours(Frontend* fe) {
    Palette colours = wire_colours(fe);
    colours.resize(NCOLOURS);
    colours[COL_ARROW] = colours[COL_BACKGROUND] * 0.8F;
    colours[COL_ARROW_OUTLINE] = RGB_BLACK;
    return colours;
}

Vavedazi::DrawState Vavedazi::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    return {.shown = Grid<std::optional<TileLook>>(state.tiles.extent())};
}

void Vavedazi::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                           const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.tiles.extent();
    if (!std::exchange(ds.started, true))
        draw_surround(dr, tiling, state);

    const Moment now = moment_of(state, animation);
    const Grid<bool> active = powered_at(now);
    const Rect board = lined_pixels(tiling, size).bounds().inset(tiling.border);
    clip(dr, board);
    for (const Point p : size.bounds()) {
        const TileLook look{.wires = now.state.tiles[p],
                            .powered = active[p],
                            .source = p == state.source(),
                            .shaded = ripple_shade(animation.flash_time, p - state.source()).value_or(false)};
        // The tile that comes in at one end of the line is the one leaving at the other, so it is
        // drawn in both places, and the clip cuts off what lies outside the board. Forgetting what
        // the cell showed has it drawn afresh once the slide is over.
        if (now.moves(p)) {
            draw_moving_tile(dr, tiling, now, p, look);
            if (p == now.moving->entry(size))
                draw_moving_tile(dr, tiling, now, now.moving->exit(size), look);
            ds.shown[p].reset();
        } else if (std::exchange(ds.shown[p], look) != look) {
            draw_still_tile(dr, tiling, now.state.tiles, p, look);
        }
    }
    unclip(dr);
    // Barriers go on last and at every redraw, because tiles drawn since may have covered them.
    draw_barriers(dr, tiling, *state.barriers, size.bounds(), WALLS_FOR_POST);
    draw_update(dr, board);

    // During an undo this still tells of the state being undone, and cells in the moving line, bar
    // the source, count as inactive.
    status_bar(dr, status_text(now.state, active));
}

float Vavedazi::game_anim_length(const State& /*oldstate*/, const State& /*newstate*/, int /*dir*/,
                                 Ui& /*ui*/) {
    return SLIDE_TIME;
}

float Vavedazi::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    // No tile is further from the source than the top left one.
    const Point source = newstate.source();
    // A 5x3 board has its source at (2, 1), so the ripple is given a reach of 3.
    return win_flash(oldstate, newstate, ripple_length(std::max(source.x, source.y) + 1));
}

}  // namespace corvinta
