/*
 * Turns presses into row and column shifts, and paints the board frame by frame. The draw state
 * remembers the number last painted in each cell, so a redraw touches just the cells that differ.
 * Cells of a sliding line are forgotten on each frame while the line is painted over them, so they
 * are painted afresh once it comes to rest. A change of tile colour forgets the whole board in the
 * same way, which is how a flash reaches tiles that have not moved.
 */
#include "games/sixteen/sixteen.h"

#include "games/common/flash.h"
#include "games/common/numbered.h"
#include "games/common/tiling.h"

#include <algorithm>

namespace corvinta {
namespace {

using State = Sixteen::State;

enum Colour { COL_BACKGROUND, COL_TEXT, COL_HIGHLIGHT, COL_LOWLIGHT, NCOLOURS };

// Serves both as the length of the animation and as the divisor for its progress, so a line
// arrives just as its time runs out.
constexpr float SLIDE_TIME = 0.13F;
constexpr float FLASH_FRAME = 0.13F;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize};
}

constexpr Bevel bevel_for(int tilesize) {
    return tile_bevel(tilesize, COL_HIGHLIGHT, COL_LOWLIGHT);
}

void draw_surround(Drawing& dr, Tiling tiling, Size size) {
    draw_rect(dr, tiling.pixels(size).bounds(), COL_BACKGROUND);
    draw_bevelled_frame(dr, tiling.tiles(size), bevel_for(tiling.tilesize), tiling.tilesize);
    for (const LineShift shift : all_shifts(size))
        draw_shift_arrow(dr, tiling, size, shift, COL_LOWLIGHT, COL_TEXT);
    draw_update(dr, tiling.pixels(size).bounds());
}

void draw_tile(Drawing& dr, Rect square, int tile, int background) {
    draw_bevelled_tile(dr, square, bevel_for(square.w), background);
    draw_tile_number(dr, square.centre(), square.w, COL_TEXT, tile);
    draw_update(dr, square);
}

std::optional<LineShift> shift_in_motion(const State& state, const Animation<State>& animation) {
    if (!animation.oldstate)
        return std::nullopt;
    if (animation.dir > 0)
        return state.last_shift;
    // On an undo the shift to run backwards belongs to the state just left, not to the one now
    // shown: after undoing a shift to the right, the row slides left.
    const std::optional<LineShift>& undone = animation.oldstate->last_shift;
    return undone ? std::optional(undone->reversed()) : std::nullopt;
}

/// Draws a line on its way to where `tiles` has it. The tile that wraps round shows at both ends.
void draw_moving_line(Drawing& dr, Tiling tiling, const Grid<int>& tiles, LineShift shift, float anim_time,
                      int background) {
    const float progress = std::clamp(anim_time / SLIDE_TIME, 0.0F, 1.0F);
    // Cut to whole pixels: with 48-pixel tiles, 0.065 of the 0.13 seconds gives 24.
    const Point gone = shift.step * truncate(progress * to_float(tiling.tilesize));
    // `tiles` is already the arrangement after the shift, so each tile starts one step back from
    // its cell and `gone` carries it forward.
    const auto draw_bound_for = [&](Point cell, int tile) {
        draw_tile(dr, Rect::square(tiling.corner(cell - shift.step) + gone, tiling.tilesize), tile,
                  background);
    };
    const Size size = tiles.extent();
    for (const Point p : shift.cells(size))
        draw_bound_for(p, tiles[p]);
    draw_bound_for(shift.exit(size), tiles[shift.entry(size)]);
}

}  // namespace

Move Sixteen::interpret_move(const State& state, Ui& /*ui*/, const DrawState& ds, Point at, int button) {
    const std::optional<LineShift> shift =
        pressed_shift(state.tiles.extent(), tiling_for(ds.tilesize).cell_at(at), button);
    if (!shift)
        return NO_MOVE;
    return encode_shift(*shift, SENSE);
}

Size Sixteen::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Sixteen::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT);
    colours[COL_TEXT] = RGB_BLACK;
    return colours;
}

// Every cell starts as not drawn, so the first redraw paints each tile that is not in motion.
Sixteen::DrawState Sixteen::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    return {.shown = Grid<std::optional<int>>(state.tiles.extent())};
}

void Sixteen::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                          const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.tiles.extent();
    if (!std::exchange(ds.started, true))
        draw_surround(dr, tiling, size);

    const int background = tile_face_colour(animation.flash_time, FLASH_FRAME, bevel_for(ds.tilesize));
    if (std::exchange(ds.background, background) != background)
        ds.shown.fill(std::nullopt);

    // The wrapping tile lies partly beyond the board at both ends. Unclipped, it would spoil the
    // frame and arrows, which are painted just once.
    clip(dr, tiling.tiles(size));
    const std::optional<LineShift> moving = shift_in_motion(state, animation);
    for (const Point p : size.bounds()) {
        if (moving && moving->moves(p))
            ds.shown[p].reset();
        else if (std::exchange(ds.shown[p], state.tiles[p]) != state.tiles[p])
            draw_tile(dr, tiling.tile(p), state.tiles[p], background);
    }
    if (moving)
        draw_moving_line(dr, tiling, state.tiles, *moving, animation.anim_time, background);
    unclip(dr);

    // While a line slides, the tally is still that of the state being left.
    status_bar(dr, tally_text(animation.oldstate ? *animation.oldstate : state));
}

float Sixteen::game_anim_length(const State& /*oldstate*/, const State& /*newstate*/, int /*dir*/,
                                Ui& /*ui*/) {
    return SLIDE_TIME;
}

float Sixteen::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, 2 * FLASH_FRAME);
}

}  // namespace corvinta
