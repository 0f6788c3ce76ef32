/*
 * Turns taps and keys into one-letter moves, and draws the grid with the solid on it.
 * game_set_size fixes the scale and origin that map grid units to pixels, and both drawing and the
 * reading of taps depend on them. While a roll plays, moment_of picks the earlier state and a
 * part-way angle, and the board, solid and status line are all drawn from that.
 */
#include "games/cube/cube.h"

#include "core/host.h"
#include "games/common/cursor.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace corvinta {
namespace {

using Direction = Cube::Direction;
using DrawState = Cube::DrawState;
using Roll = Cube::Roll;
using Shape = Cube::Shape;
using State = Cube::State;
using Vec = Cube::Vec;

enum Colour { COL_BACKGROUND, COL_OUTLINE, COL_BLUE, NCOLOURS };

constexpr float ROLL_TIME = 0.5F;

/// The side of the cell that a tap lies beyond, `way` being the pixels from the cell's centre.
std::optional<Direction> tapped_side(Shape shape, Point way) {
    using std::numbers::pi;
    // atan2(0, 0) gives 0, so without this test the exact centre would count as right.
    if (way == Point{})
        return std::nullopt;

    // Pixel y grows downwards, so a positive bearing lies below the centre. On a square, {3, -10}
    // has a bearing near -1.28, which falls between the upper diagonals and gives up.
    const double bearing = std::atan2(way.y, way.x);
    const Direction vertical = bearing > 0 ? Direction::down : Direction::up;
    if (shape == Shape::square) {
        if (std::abs(bearing) > 3 * pi / 4)
            return Direction::left;
        return std::abs(bearing) < pi / 4 ? Direction::right : vertical;
    }

    // Mirroring a downward triangle lets one set of bounds serve both shapes. Seen from the
    // centre, the corners lie at -pi/2, pi/6 and 5pi/6, and the base spans the last two.
    // `vertical` comes from the unmirrored bearing, so it already means up for a downward
    // triangle.
    const double towards_base = shape == Shape::pointing_up ? bearing : -bearing;
    if (towards_base < -pi / 2 || towards_base > 5 * pi / 6)
        return Direction::left;
    return towards_base > pi / 6 ? vertical : Direction::right;
}

/// A diagonal key means nothing on a square. On a triangle it means the base if it leads that way.
std::optional<Direction> keyed_side(const Cube::Cell& cell, Point step) {
    const Direction horizontal = step.x < 0 ? Direction::left : Direction::right;
    const Direction vertical = step.y < 0 ? Direction::up : Direction::down;
    if (step.x != 0 && step.y != 0) {
        if (cell.shape == Shape::square)
            return std::nullopt;
        // Up-left on a triangle pointing up finds no edge above and becomes left; on one pointing
        // down it means the base.
        return cell.edge(vertical) ? vertical : horizontal;
    }
    if (step == Point{})
        return std::nullopt;
    return step.x != 0 ? horizontal : vertical;
}

Point centre_pixel(const DrawState& ds, const Cube::Cell& cell) {
    return {truncate(ds.scale * cell.centre.x + to_float(ds.origin.x)),
            truncate(ds.scale * cell.centre.y + to_float(ds.origin.y))};
}

void draw_shape(Drawing& dr, std::span<const Point> corners, bool blue) {
    draw_polygon(dr, corners, blue ? COL_BLUE : COL_BACKGROUND, COL_OUTLINE);
}

void draw_cells(Drawing& dr, const DrawState& ds, const State& state) {
    std::vector<Point> corners;
    for (int i = 0; i < isize(*state.cells); ++i) {
        corners.clear();
        for (const Vec v : (*state.cells)[i].corners())
            corners.push_back(ds.origin + Point{truncate(ds.scale * v.x), truncate(ds.scale * v.y)});
        draw_shape(dr, corners, state.blue_cells[i]);
    }
}

void draw_solid(Drawing& dr, const DrawState& ds, const State& state, Roll roll) {
    const Cube::Solid& solid = Cube::solid_of(state.params);
    std::vector<Vec> flat = solid.tipped((*state.cells)[roll.from], roll.edge, roll.angle);
    // Higher points shift left and up, which brings two sides of the cube into view. At its shear
    // of 0.3, a vertex at height 1 moves 0.3 each way.
    for (Vec& v : flat)
        v = {v.x - v.z * solid.shear, v.y - v.z * solid.shear};

    // Rounding down keeps one direction on both sides of zero: -1.5 becomes -2, where truncation
    // alone would give -1.
    const auto pixels = [&](float length) { return truncate(std::floor(ds.scale * length)); };
    for (int i = 0; i < isize(solid.faces); ++i) {
        const Cube::Solid::Face& face = solid.faces[i];
        // The cross product of two successive edges gives the winding as projected, and faces
        // turned away are skipped. The solids are convex, so the faces that remain do not hide one
        // another and need no depth sorting.
        const bool faces_us = (flat[face[1]] - flat[face[0]]).turn_to(flat[face[2]] - flat[face[1]]) > 0;
        if (!faces_us)
            continue;
        std::vector<Point> corners;
        for (const int vertex : face)
            corners.push_back(ds.origin + Point{pixels(flat[vertex].x), pixels(flat[vertex].y)});
        draw_shape(dr, corners, state.blue_faces[i]);
    }
}

/// A roll, done or undone, is shown as the earlier of its two states with the solid part of the way over.
struct Moment {
    // A reference, so the state and animation passed to moment_of must outlive the Moment.
    const State& base;
    Roll roll;
};

Moment moment_of(const State& state, const Animation<State>& animation) {
    if (!animation.oldstate)
        return {state, {.from = state.current}};

    const bool undoing = animation.dir < 0;
    const State& earlier = undoing ? state : *animation.oldstate;
    // Time is measured from the earlier state either way: 0.1 into an undo gives 0.4, so the solid
    // is drawn at 0.8 of the full angle and tips back from there.
    const float time = undoing ? ROLL_TIME - animation.anim_time : animation.anim_time;
    // Placed by another edge than at rest, the solid might round to other pixels before it has moved.
    if (time <= 0)
        return moment_of(earlier, {});

    Roll roll = (undoing ? *animation.oldstate : state).last_roll;
    roll.angle *= time / ROLL_TIME;
    return {earlier, roll};
}

std::string status_text(const State& state) {
    // `completed` holds the count at the finish, so later rolls do not change this text.
    if (state.completed)
        return fmt::format("COMPLETED! Moves: {}", state.completed);
    return fmt::format("Moves: {}", state.movecount);
}

}  // namespace

Move Cube::interpret_move(const State& state, Ui& /*ui*/, const DrawState& ds, Point at, int button) {
    button &= ~(KEYMOD_BIT12 | KEYMOD_BIT13);
    const Cell& cell = state.cell();
    const std::optional<Direction> direction = button == BUTTON_LEFT_PRESS
                                                   ? tapped_side(cell.shape, at - centre_pixel(ds, cell))
                                                   : keyed_side(cell, compass_step(button));
    if (!direction || !state.find_move_dest(*direction))
        return NO_MOVE;
    return std::string(1, MOVE_LETTERS[to_index(*direction)]);
}

Size Cube::game_compute_size(const Params& params, int tilesize) {
    const Bounds box = find_bbox(params);
    const float margins = 2 * solid_of(params).border;
    return {truncate((box.right - box.left + margins) * to_float(tilesize)),
            truncate((box.bottom - box.top + margins) * to_float(tilesize))};
}

Palette Cube::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    colours[COL_OUTLINE] = RGB_BLACK;
    colours[COL_BLUE] = {0, 0, 1};
    return colours;
}

void Cube::game_set_size(Drawing& /*dr*/, DrawState& ds, const Params& params, int tilesize) {
    const Bounds box = find_bbox(params);
    const float border = solid_of(params).border;
    ds.scale = to_float(tilesize);
    // Moves the top left of the bounding box to one border inside the window: a left edge of -1
    // with a border of 0.5 at scale 40 puts the origin at x = 60.
    ds.origin = {truncate((border - box.left) * ds.scale), truncate((border - box.top) * ds.scale)};
    ds.size = game_compute_size(params, tilesize);
}

void Cube::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                       const Animation<State>& animation) {
    const auto [base, roll] = moment_of(state, animation);
    draw_rect(dr, ds.size.bounds(), COL_BACKGROUND);
    draw_cells(dr, ds, base);
    draw_solid(dr, ds, base, roll);
    draw_update(dr, ds.size.bounds());

    status_bar(dr, status_text(base));
    if (base.completed)
        endGame();
}

float Cube::game_anim_length(const State& /*oldstate*/, const State& /*newstate*/, int /*dir*/, Ui& /*ui*/) {
    // moment_of divides by this same constant, so the two must agree for a roll to end at its full
    // angle.
    return ROLL_TIME;
}

}  // namespace corvinta
