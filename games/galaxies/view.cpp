/*
 * Turns stylus and key input into moves, and draws the board on screen and on paper. Positions are
 * counted in spaces, two to a tile: a tile's centre has two odd coordinates, an edge one odd and
 * one even. Input yields command text or changes the drag in Ui, while State is only read. A
 * redraw works out a TileLook for each tile and paints those that differ from the looks kept in
 * DrawState, then lays a dragged arrow on top as a sprite. Printing draws straight from State.
 */
#include "games/galaxies/galaxies.h"

#include "games/common/paper.h"
#include "games/common/tiling.h"
#include "games/galaxies/solver.h"

#include <fmt/format.h>

#include <cmath>

namespace corvinta {
namespace {

using Drag = Galaxies::Drag;
using Shade = Galaxies::Shade;
using Sketch = Galaxies::Sketch;
using State = Galaxies::State;
using TileLook = Galaxies::TileLook;

enum Colour {
    COL_BACKGROUND,
    COL_WHITE_REGION,
    COL_BLACK_REGION,
    COL_WHITE_DOT,
    COL_BLACK_DOT,
    COL_GRID,
    COL_EDGE,
    COL_ARROW,
    NCOLOURS
};

constexpr int NO_DOT = Galaxies::NO_DOT;
constexpr float FLASH_FRAME = 0.15F;

/// The spaces that a tile shows, counted from its top left corner.
constexpr Size TILE_SPACES{3, 3};

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize};
}

// Multiplying before halving keeps odd tile sizes exact over whole tiles. At tile size 33, space
// (4, 1) lies 66 pixels right of the board's corner and 16 below it.
constexpr Point pixel_of_space(Tiling tiling, Point space) {
    return tiling.corner({0, 0}) + space * tiling.tilesize / 2;
}

/// An edge covers its grid line and one pixel less than this on either side.
constexpr int edge_thickness(int tilesize) {
    return std::max(2, tilesize / 16);
}

// Input

/// The side of the tile under the point that is nearest to it; on a tie, the top or the bottom.
Point nearest_edge(Tiling tiling, Point at) {
    const Point tile = tiling.cell_at(at);
    // Doubled, so that the centre needs no half pixels. At tile size 32, a point 4 right of and 10
    // below the tile's corner gives (-24, -12), so the left side is nearest.
    const Point off_centre = (at - tiling.corner(tile)) * 2 - Point{tiling.tilesize, tiling.tilesize};
    if (std::abs(off_centre.x) <= std::abs(off_centre.y))
        return Galaxies::space_of(tile) + (off_centre.y < 0 ? STEP_UP : STEP_DOWN);
    return Galaxies::space_of(tile) + (off_centre.x < 0 ? STEP_LEFT : STEP_RIGHT);
}

Move toggle_edge(const State& state, Point edge) {
    if (!Galaxies::inner_spaces(state.sketch.board()).contains(edge))
        return NO_MOVE;
    return fmt::format("E{},{}", edge.x, edge.y);
}

/// A new arrow from the dot within half a tile of the point, or else the arrow of the tile under it.
std::optional<Drag> pick_up(const State& state, Tiling tiling, Point at) {
    const Galaxies::Dots& dots = *state.dots;
    // The square is as large as a tile, with the dot at its centre: at tile size 32, a dot at
    // space (2, 1) has its square's corner at (16, 0). Dots are tried before arrows.
    for (int dot = 0; dot < isize(dots); ++dot)
        if (Rect::square(pixel_of_space(tiling, dots[dot].at - Point{1, 1}), tiling.tilesize).contains(at))
            return Drag{dot, dots[dot].at, at};

    const Point tile = tiling.cell_at(at);
    const int dot = state.sketch.owner.value_or(tile, NO_DOT);
    return dot == NO_DOT ? std::nullopt : std::optional(Drag{dot, Galaxies::space_of(tile), at});
}

std::string joined(const std::vector<std::string>& commands) {
    return fmt::format("{}", fmt::join(commands, ";"));
}

// The tile may lie off the board. Unless the arrow is back at its source, it is taken off there
// and a new one is added only where it fits, so dropping it outside removes it.
Move put_down(const State& state, Drag drag, Point tile) {
    const Grid<int>& owner = state.sketch.owner;
    const Point dot = (*state.dots)[drag.dot].at;
    const Point target = Galaxies::space_of(tile);
    if (target == drag.source)
        return UI_ONLY;

    std::vector<std::string> commands;
    // A drag that began at the dot has no old arrow to take off. Halving turns a space into its
    // tile: (5, 3) gives (2, 1).
    if (drag.source != dot && owner[drag.source / 2] != NO_DOT)
        commands.push_back(Galaxies::unpoint_command(drag.source));
    // The test for being on the board must come first, as it guards the lookup after it.
    if (owner.contains(tile) && owner[tile] == NO_DOT && state.dot_at(target) == NO_DOT &&
        !state.held[drag.dot])
        commands.push_back(Galaxies::point_command(target, dot));
    return joined(commands);
}

// Runs solver_obvious alone on a copy of the player's sketch, without the search of solver_state,
// and turns the difference into commands.
Move hint(const State& state) {
    Galaxies::Solver solver(*state.dots, state.sketch);
    solver.solver_obvious();
    return joined(Galaxies::diff_game(state, solver.sketch()));
}

// What each tile is to look like

Shade shade_of(const State& state, int dot) {
    if (dot == NO_DOT)
        return Shade::none;
    return (*state.dots)[dot].black ? Shade::black : Shade::white;
}

Grid<TileLook::Space> space_looks(const State& state) {
    const Grid<bool>& edge_on = state.sketch.edge_on;
    Grid<TileLook::Space> looks(edge_on.extent());
    for (const Point space : edge_on.points()) {
        if (!edge_on[space])
            continue;
        // An even x means a vertical edge. Both ends are marked as well as the middle: edge (2, 1)
        // marks (2, 0), (2, 1) and (2, 2). Tiles that touch the edge only at a corner need this to
        // paint their share of its thickness.
        const Point along = space.x % 2 == 0 ? STEP_DOWN : STEP_RIGHT;
        for (const Point covered : {space - along, space, space + along})
            looks[covered].edge = true;
    }
    for (int dot = 0; dot < isize(*state.dots); ++dot)
        looks[(*state.dots)[dot].at].dot = shade_of(state, dot);
    return looks;
}

Grid<TileLook> tile_looks(const State& state, const Galaxies::Ui& ui, bool shaded) {
    const Grid<TileLook::Space> spaces = space_looks(state);
    const Grid<int> finished = Galaxies::finished_regions(*state.dots, state.sketch);
    Grid<TileLook> looks(finished.extent());
    for (const Point tile : looks.points()) {
        TileLook& look = looks[tile];
        // Neighbours share a line of spaces: tile (0, 0) copies x from 0 to 2, tile (1, 0) from 2
        // to 4. A change on that line alters both looks, so both get repainted.
        for (const Point part : TILE_SPACES.bounds())
            look.spaces[TILE_SPACES.index(part)] = spaces[tile * 2 + part];
        if (shaded)
            look.region = shade_of(state, finished[tile]);

        const int dot = state.sketch.owner[tile];
        const Point space = Galaxies::space_of(tile);
        // Finished regions show no arrows, and the dragged one is left out because game_redraw
        // draws it at the pointer. The offset is in spaces: from tile (0, 0) to a dot at (4, 1) it
        // is (3, 0).
        if (dot != NO_DOT && finished[tile] == NO_DOT && !(ui.drag && ui.drag->source == space))
            look.arrow = (*state.dots)[dot].at - space;
    }
    return looks;
}

// Drawing

void draw_arrow(Drawing& dr, int tilesize, Point centre, Point way) {
    // A dot at the tile's own centre gives no direction, and its zero length would be divided by
    // below.
    if (way == Point{})
        return;
    const double length = std::hypot(way.x, way.y);
    const double ux = way.x / length;
    const double uy = way.y / length;
    const auto scaled = [&](double x, double y, int divisor) {
        return Point{truncate(tilesize * x / divisor), truncate(tilesize * y / divisor)};
    };

    // The shaft reaches a third of a tile either way. Pointing right at tile size 48, the tip is
    // 16 right of the centre, and the barbs end 6 back from it and 6 up or down.
    const Point tip = centre + scaled(ux, uy, 3);
    draw_line(dr, tip, centre - scaled(ux, uy, 3), COL_ARROW);
    draw_line(dr, tip, tip + scaled(-uy - ux, ux - uy, 8), COL_ARROW);
    draw_line(dr, tip, tip + scaled(uy - ux, -ux - uy, 8), COL_ARROW);
}

/// The pixels of a tile that an edge covers along one of its sides, or at one of its corners.
Rect edge_pixels(Rect tile, Point part) {
    // On each axis, part 0 is the near side, 1 the full length and 2 the far side. The grid line
    // is the tile's first pixel, so the far side misses it and is one pixel thinner. At tile size
    // 48 the thickness is 3: the near side covers pixels 0 to 2, the far side 46 and 47.
    const int thickness = edge_thickness(tile.w);
    const std::array start{0, 0, tile.w + 1 - thickness};
    const std::array extent{thickness, tile.w, thickness - 1};
    return {tile.x + start[part.x], tile.y + start[part.y], extent[part.x], extent[part.y]};
}

void draw_tile(Drawing& dr, Rect tile, const TileLook& look) {
    // Indexed by Shade, so the order must match that enum.
    constexpr std::array FILLS{COL_BACKGROUND, COL_WHITE_REGION, COL_BLACK_REGION};
    const int grid_colour = look.region == Shade::black ? COL_BLACK_DOT : COL_GRID;

    // Dots on a side or corner reach beyond the tile. With clipping, each tile paints its own
    // share and leaves its neighbours alone.
    clip(dr, tile);
    draw_rect(dr, tile, FILLS[to_index(look.region)]);
    draw_rect(dr, {tile.x, tile.y, 1, tile.h}, grid_colour);
    draw_rect(dr, {tile.x, tile.y, tile.w, 1}, grid_colour);
    draw_arrow(dr, tile.w, tile.centre(), look.arrow);

    for (const Point part : TILE_SPACES.bounds())
        if (look.spaces[TILE_SPACES.index(part)].edge)
            draw_rect(dr, edge_pixels(tile, part), COL_EDGE);
    // A second pass, or an edge could be painted over a dot.
    for (const Point part : TILE_SPACES.bounds())
        if (const Shade dot = look.spaces[TILE_SPACES.index(part)].dot; dot != Shade::none)
            draw_circle(dr, tile.corner() + part * tile.w / 2, tile.w / 4,
                        dot == Shade::black ? COL_BLACK_DOT : COL_WHITE_DOT, COL_BLACK_DOT);
    unclip(dr);
    draw_update(dr, tile);
}

void draw_frame(Drawing& dr, Tiling tiling, Size board) {
    const Rect tiles = tiling.tiles(board);
    const Rect grid_lines{tiles.x, tiles.y, tiles.w + 1, tiles.h + 1};
    // The negative inset grows the rectangle, by 2 pixels at tile size 48, to take in the outer
    // part of the border edges. The tiles are painted over its middle later, so the frame must
    // come first.
    draw_rect(dr, grid_lines.inset(1 - edge_thickness(tiling.tilesize)), COL_EDGE);
    draw_update(dr, tiling.pixels(board).bounds());
}

// Printing

/// Walks round the outside of a finished region, from the left side of its first tile.
std::vector<Point> region_outline(Tiling tiling, const Grid<int>& finished, Point first) {
    // Off the board counts as outside, so the walk needs no bounds checks.
    const auto is_inside = [&](Point tile) { return finished.value_or(tile, NO_DOT) == finished[first]; };
    std::vector<Point> corners;
    Point tile = first;
    // The walk runs clockwise, and the tile left of the first must be outside the region. Being
    // back at the first tile is not enough to stop, since the walk may pass it along another side.
    Point outwards = STEP_LEFT;
    do {
        const Point onwards{-outwards.y, outwards.x};
        // The corner where this side begins. A region of just tile (0, 0) gives the spaces (0, 2),
        // (0, 0), (2, 0) and (2, 2).
        corners.push_back(pixel_of_space(tiling, Galaxies::space_of(tile) + outwards - onwards));
        if (!is_inside(tile + onwards)) {
            outwards = onwards;
        } else if (is_inside(tile + onwards + outwards)) {
            // An inner corner: the outline goes on along the diagonal tile, on the side that faces
            // back.
            tile += onwards + outwards;
            outwards = -onwards;
        } else {
            tile += onwards;
        }
    } while (tile != first || outwards != STEP_LEFT);
    return corners;
}

void print_grid(Drawing& dr, Tiling tiling, Size board, int ink) {
    for (int x = 1; x < board.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, board.h}), ink);
    for (int y = 1; y < board.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({board.w, y}), ink);
}

void print_regions(Drawing& dr, Tiling tiling, const State& state, int shade, int ink) {
    const Grid<int> finished = Galaxies::finished_regions(*state.dots, state.sketch);
    std::vector<bool> printed(state.dots->size());
    for (const Point tile : finished.points()) {
        const int dot = finished[tile];
        if (dot == NO_DOT || printed[dot])
            continue;
        // Without this, a region would be outlined again from each of its tiles.
        printed[dot] = true;
        draw_polygon(dr, region_outline(tiling, finished, tile),
                     (*state.dots)[dot].black ? shade : COLOUR_NONE, ink);
    }
}

void print_edges(Drawing& dr, Tiling tiling, const Sketch& sketch, int ink) {
    for (const Point space : sketch.edge_on.points()) {
        if (!sketch.edge_on[space])
            continue;
        // The odd coordinate gives the length: edge (2, 1) starts at corner (1, 0), 0 wide and one
        // tile high. Growing it by the thickness on all sides then gives it a width.
        const Point start = tiling.corner(space / 2);
        const Rect line{start.x, start.y, space.x % 2 * tiling.tilesize, space.y % 2 * tiling.tilesize};
        draw_rect(dr, line.inset(-edge_thickness(tiling.tilesize)), ink);
    }
}

}  // namespace

Move Galaxies::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const Tiling tiling = tiling_for(ds.tilesize);
    switch (button) {
    case 'h':
    case 'H':
        return hint(state);
    case BUTTON_LEFT_PRESS:
        return toggle_edge(state, nearest_edge(tiling, at));
    case BUTTON_RIGHT_PRESS:
        ui.drag = pick_up(state, tiling, at);
        return ui.drag ? Move(UI_ONLY) : NO_MOVE;
    case BUTTON_RIGHT_DRAG:
        if (!ui.drag)
            return NO_MOVE;
        ui.drag->pointer = at;
        return UI_ONLY;
    case BUTTON_RIGHT_RELEASE:
        // The drag is cleared first, so it ends whatever the release brings.
        return ui.drag ? put_down(state, *std::exchange(ui.drag, std::nullopt), tiling.cell_at(at)) : NO_MOVE;
    default:
        return NO_MOVE;
    }
}

Size Galaxies::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Galaxies::game_colours(Frontend* fe) {
    // Slots not set below stay black: black dots, edges and arrows.
    Palette colours(NCOLOURS, RGB_BLACK);
    // Only the background is kept, which is then dark enough for white regions to stand out.
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_WHITE_REGION, COL_BLACK_REGION);
    colours[COL_WHITE_REGION] = RGB_WHITE;
    colours[COL_BLACK_REGION] = colours[COL_BACKGROUND] * 0.3F;
    colours[COL_WHITE_DOT] = RGB_WHITE;
    colours[COL_GRID] = colours[COL_BACKGROUND] * 0.8F;
    return colours;
}

Galaxies::DrawState Galaxies::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // An empty look equals no real one, so the first redraw paints every tile.
    return {.shown = Grid<std::optional<TileLook>>(state.sketch.board())};
}

void Galaxies::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                           const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    // Must come before any painting, since the saved pixels are older than this frame and would
    // cover new tiles.
    ds.under_arrow.restore(dr);
    if (!std::exchange(ds.started, true))
        draw_frame(dr, tiling, state.sketch.board());

    // A flash hides the shades in frames 0 and 2 and shows them in frame 1: a time of 0.2 gives
    // 0.2 / 0.15, cut to 1.
    const bool shaded = animation.flash_time <= 0 || truncate(animation.flash_time / FLASH_FRAME) % 2 == 1;
    const Grid<TileLook> looks = tile_looks(state, ui, shaded);
    for (const Point tile : looks.points())
        if (std::exchange(ds.shown[tile], looks[tile]) != looks[tile])
            draw_tile(dr, tiling.tile(tile), looks[tile]);

    if (ui.drag) {
        const Point pointer = ui.drag->pointer;
        const Rect sprite = Rect::square(pointer - Point{ds.tilesize, ds.tilesize} / 2, ds.tilesize);
        // Saved once the tiles are up to date but before the arrow is drawn, so that the next
        // restore brings back the board without it.
        ds.under_arrow.save(dr, sprite);
        draw_arrow(dr, ds.tilesize, pointer,
                   pixel_of_space(tiling, (*state.dots)[ui.drag->dot].at) - pointer);
        draw_update(dr, sprite);
    }
}

float Galaxies::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    // The direction is ignored, so redoing the winning move flashes again.
    return !oldstate.solved && newstate.solved && !newstate.cheated ? 3 * FLASH_FRAME : 0;
}

PrintSize Galaxies::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, 800));
}

void Galaxies::game_print(Drawing& dr, const State& state, int tilesize) {
    const Tiling tiling = tiling_for(tilesize);
    const int white = print_grey_colour(dr, HATCH_CLEAR, 1);
    const int black = print_grey_colour(dr, HATCH_SOLID, 0);
    const int shade = print_grey_colour(dr, HATCH_CROSS, 0.5F);

    print_line_width(dr, tilesize / 64);
    // Later layers cover earlier ones: shaded regions go over the grid, edges over outlines, and
    // dots over everything, so a white dot hides the lines through it.
    print_grid(dr, tiling, state.sketch.board(), black);
    print_regions(dr, tiling, state, shade, black);
    print_edges(dr, tiling, state.sketch, black);
    for (const Dot& dot : *state.dots)
        draw_circle(dr, pixel_of_space(tiling, dot.at), tilesize / 4, dot.black ? black : white, black);
}

}  // namespace corvinta
