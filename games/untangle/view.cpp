/*
 * Draws the graph and turns stylus events into moves. A press picks up a point, drags alter only
 * the position held in Ui, and a release yields the text of a move, so the state does not change
 * while a point is held. For drawing, state, drag and flash are reduced to a Picture, and the
 * board is repainted only when that differs from the one last shown.
 */
#include "games/untangle/untangle.h"

#include "core/host.h"
#include "games/common/flash.h"

#include <algorithm>

namespace corvinta {
namespace {

using State = Untangle::State;
using Picture = Untangle::Picture;
using Position = Untangle::Position;

// These are indices into the palette that game_colours fills; NCOLOURS gives its size and must
// stay last.
enum Colour {
    COL_BACKGROUND,
    COL_LINE,
    COL_OUTLINE,
    COL_POINT,
    COL_DRAGGED,
    COL_NEIGHBOUR,
    COL_FLASH_DARK,
    COL_FLASH_LIGHT,
    NCOLOURS,
};

/// In pixels, whatever the tile size.
constexpr int POINT_RADIUS = 6;
// Twice the drawn radius, so a press just outside a circle still picks up its point.
constexpr int REACH = 2 * POINT_RADIUS;

constexpr float FLASH_TIME = 0.3F;
constexpr int FLASH_FRAMES = 4;

// Converts tiles to pixels, dropping the fraction: 3/2 at a tile size of 64 gives 96. A stylus
// position has the tile size as its denominator and so maps back to its own pixel.
Point pixel_of(Position p, int tilesize) {
    // The product may not fit an int, but a double holds it exactly.
    return {truncate(to_double(p.x) * tilesize / p.d), truncate(to_double(p.y) * tilesize / p.d)};
}

bool is_on_board(Position p, int side) {
    return Size{side * p.d, side * p.d}.contains({p.x, p.y});
}

/// The nearest point within reach; of two as near, the first.
std::optional<int> point_at(const State& state, int tilesize, Point at) {
    const auto squared_distance = [&](Position p) {
        const Point way = pixel_of(p, tilesize) - at;
        return widen(way.x) * way.x + widen(way.y) * way.y;
    };
    // The layout must not be empty, since the result is dereferenced; validate_params demands at
    // least four points.
    const auto nearest = std::ranges::min_element(state.points, {}, squared_distance);
    // Both sides are squares, so no root is needed: the limit is 12 * 12 = 144.
    if (squared_distance(*nearest) > REACH * REACH)
        return std::nullopt;
    return isize(std::span(state.points.begin(), nearest));
}

int background_at(float flash_time) {
    if (flash_time <= 0)
        return COL_BACKGROUND;
    // Each frame lasts 0.3 / 4 = 0.075 seconds. A time of 0.05 falls in frame 0, which is dark,
    // and 0.1 in frame 1, which is light.
    return truncate(flash_time * FLASH_FRAMES / FLASH_TIME) % 2 == 0 ? COL_FLASH_DARK : COL_FLASH_LIGHT;
}

Picture picture_of(const State& state, const Untangle::Ui& ui, int tilesize, float flash_time) {
    Picture picture{.background = background_at(flash_time)};
    for (const Position position : state.points)
        picture.pixels.push_back(pixel_of(position, tilesize));
    if (ui.drag) {
        picture.dragged = ui.drag->point;
        // The held point is drawn at the stylus in place of its position in the state, and its
        // edges follow because draw_graph takes their ends from these pixels.
        picture.pixels[ui.drag->point] = pixel_of(ui.drag->position, tilesize);
    }
    return picture;
}

// The dragged point must be ruled out before isedge is called, because that asserts that its two
// points differ. An empty `dragged` equals no point.
Colour point_colour(const Untangle::Graph& graph, int point, std::optional<int> dragged) {
    if (point == dragged)
        return COL_DRAGGED;
    return dragged && graph.isedge(point, *dragged) ? COL_NEIGHBOUR : COL_POINT;
}

void draw_graph(Drawing& dr, const Untangle::Graph& graph, const Picture& picture) {
    for (const Untangle::Edge edge : graph.edges())
        draw_line(dr, picture.pixels[edge.a], picture.pixels[edge.b], COL_LINE);
    // Later layers cover earlier ones, so the dragged point ends up on top, then its neighbours.
    // Each point has one colour and is drawn in one layer.
    for (const Colour layer : {COL_POINT, COL_NEIGHBOUR, COL_DRAGGED})
        for (int point = 0; point < isize(picture.pixels); ++point)
            if (point_colour(graph, point, picture.dragged) == layer)
                draw_circle(dr, picture.pixels[point], POINT_RADIUS, layer, COL_OUTLINE);
}

}  // namespace

void Untangle::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& /*newstate*/) {
    ui.drag.reset();
}

Move Untangle::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    // Pixels over the tile size are an exact position in tiles, with nothing rounded: pixel 100 at
    // size 64 is 100/64.
    const Position stylus{at.x, at.y, ds.tilesize};
    if (button == BUTTON_LEFT_PRESS) {
        const std::optional<int> point = point_at(state, ds.tilesize, at);
        if (!point)
            return NO_MOVE;
        ui.drag = {*point, stylus};
        return UI_ONLY;
    }
    if (button == BUTTON_LEFT_DRAG && ui.drag) {
        ui.drag->position = stylus;
        return UI_ONLY;
    }
    if (button == BUTTON_LEFT_RELEASE && ui.drag) {
        // The drag ends even when the drop is off the board; no move is made then, and the point
        // reappears where the state has it.
        const Placement drop = *std::exchange(ui.drag, std::nullopt);
        return is_on_board(drop.position, state.side) ? write_placement(drop) : UI_ONLY;
    }
    return NO_MOVE;
}

Size Untangle::game_compute_size(const Params& params, int tilesize) {
    const int side = board_side(params.n) * tilesize;
    return {side, side};
}

Palette Untangle::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    colours[COL_LINE] = RGB_BLACK;
    colours[COL_OUTLINE] = RGB_BLACK;
    colours[COL_POINT] = {0, 0, 1};
    colours[COL_DRAGGED] = RGB_WHITE;
    colours[COL_NEIGHBOUR] = {1, 0, 0};
    colours[COL_FLASH_DARK] = grey(0.5F);
    colours[COL_FLASH_LIGHT] = RGB_WHITE;
    return colours;
}

void Untangle::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                           const Animation<State>& animation) {
    Picture picture = picture_of(state, ui, ds.tilesize, animation.flash_time);
    // The graph is not part of the comparison; moves leave it unchanged.
    if (picture == ds.shown)
        return;

    const Rect board = Rect::square({}, state.side * ds.tilesize);
    draw_rect(dr, board, picture.background);
    draw_graph(dr, *state.graph, picture);
    draw_update(dr, board);
    // Stored only after drawing, since the move empties the local picture.
    ds.shown = std::move(picture);
}

float Untangle::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

}  // namespace corvinta
