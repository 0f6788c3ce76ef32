/*
 * Draws wire tiles, their barriers and the ripple of a win on squares that share their grid lines
 * with their neighbours. draw_tile_face fills the whole square, so it has to come before the
 * wires, wire ends and barriers that lie on it. Wires and barriers get their thickness from a dark
 * outline painted first and a coloured core on top. The two ripple functions only do arithmetic on
 * time and distance, and share the same frame constants.
 */
#include "games/common/wire_drawing.h"

#include "core/host.h"

#include <algorithm>
#include <cstdlib>

namespace corvinta::wires {
namespace {

constexpr float RIPPLE_FRAME = 0.07F;
constexpr int RIPPLE_FRAMES_PER_TILE = 4;

int core_colour(const TileLook& look) {
    return look.powered ? COL_POWERED : COL_WIRE;
}

// The pixel where a tile's wires meet. A square 33 pixels wide has it 16 pixels in from its
// corner, with 16 more on the far side.
Point hub_of(Rect square) {
    const int half = (square.w - 1) / 2;
    return square.corner() + Point{half, half};
}

/// The pixel at which a wire crosses the grid line on that side.
Point crossing(Rect square, Side side) {
    const Point step = step_to(side);
    const Point hub = hub_of(square);
    // A side steps along one axis only, so the other coordinate has a step of 0 and stays level
    // with the hub.
    const auto pick = [](int way, int low, int middle, int high) {
        return way == 0 ? middle : (way < 0 ? low : high);
    };
    return {pick(step.x, square.x, hub.x, square.right()), pick(step.y, square.y, hub.y, square.bottom())};
}

/// `rect` grown by a pixel on one side and on the side opposite.
Rect widened(Rect rect, Side side) {
    if (step_to(side).x != 0)
        return {rect.x - 1, rect.y, rect.w + 2, rect.h};
    return {rect.x, rect.y - 1, rect.w, rect.h + 2};
}

void draw_box(Drawing& dr, Rect square, int colour) {
    const float tilesize = to_float(square.w - 1);
    const float reach = tilesize * 0.24F;
    // In a square 33 pixels wide, tilesize is 32 and reach 7.68, so the box runs from 8 to 23.
    const int near = truncate(tilesize / 2 - reach);
    const int far = truncate(tilesize / 2 + reach);
    const auto at = [&](int x, int y) { return square.corner() + Point{x, y}; };
    draw_polygon(dr, {at(far, far), at(far, near), at(near, near), at(near, far)}, colour, COL_WIRE);
}

/// The grid line on one side of a tile, without its two ends.
Rect grid_line(Rect square, Side side) {
    const Point through = crossing(square, side);
    if (step_to(side).x != 0)
        return {through.x, square.y + 1, 1, square.h - 2};
    return {square.x + 1, through.y, square.w - 2, 1};
}

/// How many barriers end at the top left corner of `cell`, which may lie just past the board.
int barriers_at_corner(const Grid<Sides>& barriers, Point cell) {
    const auto at = [&](Point offset) { return barriers.value_or(cell + offset, {}); };
    const Sides above_left = at({-1, -1});
    const Sides above_right = at({0, -1});
    const Sides below_left = at({-1, 0});
    const Sides below_right = at({0, 0});
    // Each of the four lines that meet here counts once, even if the tiles on both sides of it
    // record the barrier. Either tile is enough, since at the border only one of the two is on the
    // board. The sum runs from 0 to 4.
    return (above_left.has(Side::right) || above_right.has(Side::left)) +
           (below_left.has(Side::right) || below_right.has(Side::left)) +
           (above_left.has(Side::down) || below_left.has(Side::up)) +
           (above_right.has(Side::down) || below_right.has(Side::up));
}

}  // namespace

Palette wire_colours(Frontend* fe) {
    Palette colours(NWIRECOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    // Both greys are scaled from the front end's own background, so they stay darker than it
    // whatever it is.
    colours[COL_SHADED] = colours[COL_BACKGROUND] * 0.75F;
    colours[COL_GRID] = colours[COL_BACKGROUND] * 0.5F;
    colours[COL_WIRE] = RGB_BLACK;
    colours[COL_ENDPOINT] = {0, 0, 1};
    colours[COL_POWERED] = {0, 1, 1};
    colours[COL_BARRIER] = {1, 0, 0};
    return colours;
}

void draw_tile_face(Drawing& dr, Rect square, const TileLook& look) {
    // The fill in the grid colour shows through as a frame one pixel wide once the inside is
    // painted over it.
    draw_rect(dr, square, COL_GRID);
    draw_rect(dr, square.inset(1), look.shaded ? COL_SHADED : COL_BACKGROUND);
}

void draw_wires(Drawing& dr, Rect square, const TileLook& look) {
    // Draws every wire of the tile from the hub to one pixel short of its crossing, all shifted by
    // `offset`.
    const auto draw_lines = [&](Point offset, int colour) {
        for (const Side side : SIDES)
            if (look.wires.has(side))
                draw_line(dr, hub_of(square) + offset, crossing(square, side) - step_to(side) + offset,
                          colour);
    };
    // Four copies, each shifted by one pixel, make the outline. All sides get theirs before any
    // core is drawn, or the outline of one wire would cut through the core of another near the
    // hub.
    for (const Point offset : ORTHOGONAL_STEPS)
        draw_lines(offset, COL_WIRE);
    draw_lines({}, core_colour(look));

    // The source is tested first, so a source with a single wire gets the dark box and not that of
    // an endpoint.
    if (look.source)
        draw_box(dr, square, COL_WIRE);
    else if (look.wires.count() == 1)
        draw_box(dr, square, look.powered ? COL_POWERED : COL_ENDPOINT);
}

void draw_wire_ends(Drawing& dr, Rect square, const TileLook& look, const Grid<Sides>& tiles, Point cell) {
    for (const Side side : SIDES) {
        // The neighbour's position is not wrapped round, and one off the grid counts as having no
        // wires.
        if (!tiles.value_or(cell + step_to(side), {}).has(opposite(side)))
            continue;
        const Rect end = Rect::square(crossing(square, side), 1);
        const bool joined = look.wires.has(side);
        // The widening runs along the grid line, across the wire: three dark pixels, whose middle
        // one then takes the core colour. If only the neighbour has a wire here, a single dark
        // pixel marks its end.
        if (joined)
            draw_rect(dr, widened(end, turned(side, Turn::clockwise)), COL_WIRE);
        draw_rect(dr, end, joined ? core_colour(look) : COL_WIRE);
    }
}

void draw_barriers(Drawing& dr, Tiling tiling, const Grid<Sides>& barriers, Rect cells, int walls_for_post) {
    const auto for_each_piece = [&](const auto& draw) {
        // One more column and row of corners than of cells, to take in the far edges. Facing both
        // right and down, a post is widened both ways and its outline becomes a small cross.
        for (const Point p : Rect{cells.x, cells.y, cells.w + 1, cells.h + 1})
            if (barriers_at_corner(barriers, p) >= walls_for_post)
                for (const Side facing : {Side::right, Side::down})
                    draw(Rect::square(tiling.corner(p), 1), facing);
        // These pieces stop short of the corners, which are left to the posts.
        for (const Point p : cells)
            for (const Side side : SIDES)
                if (barriers[p].has(side))
                    draw(grid_line(tile_square(tiling, p), side), side);
    };
    // All the outlines come first, or they would cut into the pieces that they touch.
    for_each_piece([&](Rect piece, Side facing) { draw_rect(dr, widened(piece, facing), COL_WIRE); });
    for_each_piece([&](Rect piece, Side /*facing*/) { draw_rect(dr, piece, COL_BARRIER); });
}

float ripple_length(int rings) {
    // Three rings take 7 frames, or 0.49: the outermost tiles start at frame 3 and shade for four
    // frames.
    return RIPPLE_FRAME * to_float(rings + RIPPLE_FRAMES_PER_TILE);
}

std::optional<bool> ripple_shade(float flash_time, Point offset) {
    // The larger of the two distances makes the rings square. At time 0.25 the ripple is in frame
    // 3, so a tile at offset (2, -1) is in its own frame 1 and is shaded.
    const int frame = truncate(flash_time / RIPPLE_FRAME) - std::max(std::abs(offset.x), std::abs(offset.y));
    // Without the test on the time itself, the source would count as being passed at time 0.
    if (flash_time <= 0 || frame < 0 || frame >= RIPPLE_FRAMES_PER_TILE)
        return std::nullopt;
    return frame % 2 == 1;
}

}  // namespace corvinta::wires
