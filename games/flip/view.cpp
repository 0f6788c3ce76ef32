/*
 * Turns input into move texts and paints the board. interpret_move changes nothing but the Ui; a
 * press leaves it as text for execute_move. game_redraw works out a Look for each square, compares
 * it with the one kept in the draw state, and paints only squares that differ or are turning.
 * Clicks and drawing both take their geometry from tiling_for with the same tile size, so they
 * agree on where a square lies.
 */
#include "games/flip/flip.h"

#include "core/host.h"
#include "games/common/cursor.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using State = Flip::State;
using Look = Flip::Look;

// These index the palette, and NCOLOURS sizes it, so it has to stay last.
enum Colour { COL_BACKGROUND, COL_DARK, COL_LIGHT, COL_GRID, COL_MAP, COL_HINT, COL_CURSOR, NCOLOURS };

constexpr float TURN_TIME = 0.25F;
constexpr float FLASH_FRAME = 0.07F;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

constexpr int face_colour(bool dark) {
    return dark ? COL_DARK : COL_LIGHT;
}

/// 0 for the squares in the middle, growing outwards.
int ring_of(Point p, Size size) {
    // For a length of 5 the places give 2, 1, 0, 1, 2; for 4 they give 1, 0, 0, 1, as an even
    // length has two in the middle.
    const auto from_middle = [](int at, int length) {
        return (length + 1) / 2 - std::min(at + 1, length - at);
    };
    return std::max(from_middle(p.x, size.w), from_middle(p.y, size.h));
}

Look look_of(const State& state, const Flip::Ui& ui, Point p, float flash_time) {
    Look look{.dark = state.dark[p],
              .hint = state.hints_shown && state.hinted[p],
              .cursor = ui.cursor_shown && ui.cursor == p};
    // On a 5 x 5 board a corner is in ring 2. At a flash time of 0.15, truncate(0.15 / 0.07) = 2,
    // so the corner is dark; one frame later it is light. In other frames a square keeps its own
    // colour.
    if (flash_time > 0) {
        // A dark ring runs outwards, and leaves light behind it.
        const int frames_since = truncate(flash_time / FLASH_FRAME) - ring_of(p, state.dark.extent());
        if (frames_since == 0 || frames_since == 1)
            look.dark = frames_since == 0;
    }
    return look;
}

void draw_grid(Drawing& dr, Tiling tiling, Size size) {
    for (int x = 0; x <= size.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, size.h}), COL_GRID);
    for (int y = 0; y <= size.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({size.w, y}), COL_GRID);
    draw_update(dr, tiling.pixels(size).bounds());
}

/// The square turns over about its rising diagonal, and shows its new side from halfway.
void draw_turning_face(Drawing& dr, Rect tile, bool ends_dark, float progress) {
    // The top right and bottom left corners stay put while the other two change places. With a
    // tile 48 wide, near and far are 0 and 48 at the start, which is the full square, both 24
    // halfway, where it shrinks to the diagonal, and 48 and 0 at the end.
    const Point top_left = tile.corner();
    const int near = truncate(progress * to_float(tile.w));
    const int far = tile.w - near;
    draw_rect(dr, tile, COL_BACKGROUND);
    // Only squares whose colour has changed are turned, so the old side is the opposite of the new
    // one.
    draw_polygon(dr,
                 {top_left + Point{tile.w, 0}, top_left + Point{near, near}, top_left + Point{0, tile.w},
                  top_left + Point{far, far}},
                 face_colour(progress >= 0.5F ? ends_dark : !ends_dark), COL_GRID);
}

/// A miniature of the squares that this one turns.
void draw_map(Drawing& dr, Rect tile, const Flip::Matrix& matrix, Point p, int colour) {
    // A tile 48 wide gives a reach of 3: boxes 7 pixels wide, set 6 apart, so that neighbours
    // share an edge. The solid box stands for the square itself.
    const int reach = tile.w / 16;
    for (const int turned : matrix[p]) {
        const Point offset = matrix.point(turned) - p;
        const Rect box = Rect::around(tile.centre() + offset * (2 * reach), reach);
        if (offset == Point{})
            draw_rect(dr, box, colour);
        else
            draw_rect_outline(dr, box, colour);
    }
}

void draw_hint(Drawing& dr, Rect tile) {
    constexpr int THICKNESS = 3;
    // At a tile size of 48 the insets are 2, 3 and 4, so the frame thickens inwards.
    for (int i = 0; i < THICKNESS; ++i)
        draw_rect_outline(dr, Rect::square(tile.corner(), tile.w + 1).inset(tile.w / 20 + i), COL_HINT);
}

void draw_square(Drawing& dr, Rect tile, const State& state, Point p, Look look,
                 std::optional<float> turning) {
    // Leaves out the grid lines, which are drawn only once. The clip is needed because a turning
    // face is painted over the whole tile.
    const Rect inside = Rect::square(tile.corner() + Point{1, 1}, tile.w - 1);
    clip(dr, inside);
    if (turning)
        draw_turning_face(dr, tile, state.dark[p], *turning);
    else
        draw_rect(dr, inside, face_colour(look.dark));
    draw_map(dr, tile, *state.matrix, p, look.cursor ? COL_CURSOR : COL_MAP);
    if (look.hint)
        draw_hint(dr, tile);
    unclip(dr);
    draw_update(dr, inside);
}

std::string_view status_prefix(const State& state) {
    // A press leaves cheated alone, so a board finished by hand after hints still counts as
    // auto-solved.
    if (state.completed)
        return state.cheated ? "Auto-solved. " : "COMPLETED! ";
    return state.cheated ? "Auto-solver used. " : "";
}

}  // namespace

Move Flip::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const Size size = state.dark.extent();
    if (is_cursor_key(button)) {
        ui = {move_cursor(ui.cursor, button, size), true};
        return UI_ONLY;
    }
    if (button != BUTTON_LEFT_PRESS && !is_select_key(button))
        return NO_MOVE;

    // A click hides the cursor. A select key shows it and presses its square at once, even if it
    // was hidden until then.
    ui.cursor_shown = button != BUTTON_LEFT_PRESS;
    const Point square = ui.cursor_shown ? ui.cursor : tiling_for(ds.tilesize).cell_at(at);
    // The bounds test has to come first, since it guards the lookup in the matrix. The answer is
    // UI_ONLY and not NO_MOVE because the cursor may just have appeared or vanished.
    if (!size.contains(square) || (*state.matrix)[square].empty())
        return UI_ONLY;
    return fmt::format("M{},{}", square.x, square.y);
}

Size Flip::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Flip::game_colours(Frontend* fe) {
    const Rgb background = host::frontend_default_colour(fe);
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = background;
    colours[COL_DARK] = background / 3;
    colours[COL_LIGHT] = RGB_WHITE;
    colours[COL_GRID] = colours[COL_MAP] = background / 1.5F;
    colours[COL_HINT] = {1, 0, 0};
    colours[COL_CURSOR] = {0.8F, 0, 0};
    return colours;
}

Flip::DrawState Flip::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // Every entry starts empty and so differs from any Look, which makes the first redraw paint
    // all squares.
    return {.shown = Grid<std::optional<Look>>(state.dark.extent())};
}

void Flip::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                       const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    if (!std::exchange(ds.started, true))
        draw_grid(dr, tiling, state.dark.extent());

    for (const Point p : state.dark.points()) {
        const Look look = look_of(state, ui, p, animation.flash_time);
        if (animation.oldstate && animation.oldstate->dark[p] != state.dark[p]) {
            draw_square(dr, tiling.tile(p), state, p, look, animation.anim_time / TURN_TIME);
            // Forgetting the look makes the first redraw after the turn paint the square flat,
            // even if it looks the same as before the turn.
            ds.shown[p].reset();
        } else if (std::exchange(ds.shown[p], look) != look) {
            draw_square(dr, tiling.tile(p), state, p, look, std::nullopt);
        }
    }
    status_bar(dr, fmt::format("{}Moves: {}", status_prefix(state), state.moves));
}

float Flip::game_anim_length(const State& /*oldstate*/, const State& /*newstate*/, int /*dir*/, Ui& /*ui*/) {
    return TURN_TIME;
}

float Flip::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    // The corner lies in the outermost ring. On a 5 x 5 board that makes 3 rings and a flash of 4
    // frames: one for each ring to go dark, and one more for the last to go light again.
    const int rings = ring_of({0, 0}, newstate.dark.extent()) + 1;
    // Only the step into completion flashes; going back from a completed state does not.
    return !oldstate.completed && newstate.completed ? FLASH_FRAME * to_float(rings + 1) : 0;
}

}  // namespace corvinta
