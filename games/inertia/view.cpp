/*
 * Turns taps and keys into slides and draws the board, the ball and the status line. A redraw
 * reduces the two states of an animation to a Slide, which tells what a square shows, where the
 * ball is and whether the game has ended. Ui carries facts between calls: interpret_move marks a
 * move as the player's own, game_changed_state uses up that mark to count deaths, and
 * game_flash_length stores the kind of flash that flash_at reads later. DrawState remembers how
 * the tiles look, so that a redraw paints just those that have changed.
 */
#include "games/inertia/inertia.h"

#include "core/scanner.h"
#include "games/common/cursor.h"
#include "games/common/mine.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace corvinta {
namespace {

using Flash = Inertia::Flash;
using Square = Inertia::Square;
using State = Inertia::State;

// These are indices into the palette, so a new colour goes before NCOLOURS, which gives the
// palette its size, and needs its value in game_colours.
enum Colour {
    COL_BACKGROUND,
    COL_OUTLINE,
    COL_HIGHLIGHT,
    COL_LOWLIGHT,
    COL_BALL,
    COL_DEAD_BALL,
    COL_MINE,
    COL_GEM,
    COL_WALL,
    COL_HINT,
    NCOLOURS,
};

constexpr float ONE_SQUARE_TIME = 0.1F;
constexpr float FLASH_TIME = 0.3F;
constexpr int FLASH_FRAMES = 3;

// The margin is as wide as one tile; tapped_direction relies on that when it takes one square off
// a tap's position.
constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize};
}

/// The direction that points most nearly from the ball's square to the tapped one.
std::optional<int> tapped_direction(Point ball, Point at, int tilesize) {
    const Point way = at / tilesize - Point{1, 1} - ball;
    if (way == Point{})
        return std::nullopt;
    // With these arguments the angle runs clockwise from straight up. For a tap two squares right
    // and one up, atan2(2, 1) is 0.176 of a turn, or 1.41 eighths, which rounds to direction 1.
    // Leftward angles are negative: straight left gives -2, which floor_mod brings to 6.
    const double turns = std::atan2(way.x, -way.y) / (2 * std::numbers::pi);
    return floor_mod(truncate(std::round(turns * Inertia::DIRECTIONS)), Inertia::DIRECTIONS);
}

/// Of the slide between two states; an undo takes back the old state's.
int slide_distance(const State& oldstate, const State& newstate, int dir) {
    return (dir > 0 ? newstate : oldstate).distance_moved;
}

// The square root lets long slides run faster: one square takes 0.1 s, four take 0.2 s and nine
// 0.3 s.
float slide_time(int distance) {
    return to_float(ONE_SQUARE_TIME * std::sqrt(distance));
}

/// How far a slide has got. A board at rest shows the slide from its state to itself.
struct Slide {
    // Both are references, so the states have to outlive the Slide. In an undo, `from` is the
    // later state and the ball runs backwards.
    const State& from;
    const State& to;
    bool moving = false;
    float progress = 0;
    int squares_covered = 0;

    /// A gem goes, or in an undo comes back, as the ball passes it.
    [[nodiscard]] Square square_at(Point p) const {
        // The star of a dead ball takes the mine's place, but while the ball is still on its way
        // the mine stays in view.
        if (!moving && to.dead && p == to.ball)
            return Square::blank;
        // The larger of the two offsets counts squares along a straight or diagonal slide. With
        // two squares covered, a gem two squares from the start is looked up in `to`, and one
        // three squares away still in `from`.
        const Point way = p - from.ball;
        return (std::max(std::abs(way.x), std::abs(way.y)) > squares_covered ? from : to).grid[p];
    }

    [[nodiscard]] Rect ball_tile(Tiling tiling) const {
        const Point way = (to.ball - from.ball) * tiling.tilesize;
        const Point gone{truncate(progress * to_float(way.x)), truncate(progress * to_float(way.y))};
        return Rect::square(tiling.corner(from.ball) + gone, tiling.tilesize);
    }

    /// An ending counts only once the slide that brings it is over.
    [[nodiscard]] Outcome outcome() const {
        // Both states must agree, so a slide onto a mine, or an undo off it, still counts as
        // playing. Death is tested first: a ball that died with no gems left has lost.
        if (from.dead && to.dead)
            return Outcome::lost;
        return from.gems == 0 && to.gems == 0 ? Outcome::solved : Outcome::playing;
    }
};

Slide slide_of(const State& state, const Animation<State>& animation) {
    if (!animation.oldstate)
        return {state, state};
    // The time here must come from the same formula as game_anim_length, so that progress gets to
    // 1 just as the animation ends. For four squares after 0.11 s, progress is 0.55 and 2.2
    // squares are cut to 2 covered.
    const int distance = slide_distance(*animation.oldstate, state, animation.dir);
    const float progress = animation.anim_time / slide_time(distance);
    return {*animation.oldstate, state, true, progress, truncate(progress * to_float(distance))};
}

Flash flash_at(const Inertia::Ui& ui, float flash_time) {
    // The flash is on, off and on again for 0.1 s each. The test for a positive time matters
    // because ui.flash keeps its last value after the flash is over.
    const bool on = flash_time > 0 && truncate(flash_time * FLASH_FRAMES / FLASH_TIME) % 2 == 0;
    return on ? ui.flash : Flash::none;
}

Colour floor_colour(Flash flash) {
    if (flash == Flash::death)
        return COL_DEAD_BALL;
    return flash == Flash::win ? COL_HIGHLIGHT : COL_BACKGROUND;
}

void draw_grid_lines(Drawing& dr, Tiling tiling, Size size) {
    for (int y = 0; y <= size.h; ++y)
        draw_line(dr, tiling.corner({0, y}), tiling.corner({size.w, y}), COL_LOWLIGHT);
    for (int x = 0; x <= size.w; ++x)
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, size.h}), COL_LOWLIGHT);
}

void draw_wall(Drawing& dr, Rect tile) {
    // The block reaches a pixel past the tile, which the clip in draw_tile cuts off. Its two
    // triangles meet along a diagonal, and the inset face leaves just their rims showing, as a
    // raised edge.
    const Rect block = Rect::square(tile.corner() + Point{1, 1}, tile.w);
    const Point top_right{block.right(), block.y};
    const Point bottom_left{block.x, block.bottom()};
    draw_polygon(dr, {{block.right(), block.bottom()}, top_right, bottom_left}, COL_LOWLIGHT, COL_LOWLIGHT);
    draw_polygon(dr, {block.corner(), top_right, bottom_left}, COL_HIGHLIGHT, COL_HIGHLIGHT);
    draw_rect(dr, block.inset(tile.w / 10), COL_WALL);
}

/// A ring, cut into four arcs.
void draw_stop(Drawing& dr, Rect tile, Colour floor) {
    const int radius = 3 * tile.w / 7;
    // The ring is cut by painting two bands of floor over it, so `floor` must match the flash of
    // the moment. On a 32-pixel tile the radius is 13 and the bands are 7 wide.
    const int gap = tile.w - 2 * radius + 1;
    draw_circle(dr, tile.centre(), radius, COLOUR_NONE, COL_OUTLINE);
    draw_rect(dr, {tile.x + radius, tile.y + 1, gap, tile.h - 1}, floor);
    draw_rect(dr, {tile.x + 1, tile.y + radius, tile.w - 1, gap}, floor);
}

void draw_gem(Drawing& dr, Rect tile) {
    const auto corner = [&](Point step) { return tile.centre() + step * (5 * tile.w / 14); };
    draw_polygon(dr, {corner(STEP_UP), corner(STEP_LEFT), corner(STEP_DOWN), corner(STEP_RIGHT)}, COL_GEM,
                 COL_OUTLINE);
}

void draw_tile(Drawing& dr, Rect tile, Inertia::Tile look) {
    // The grid lines are drawn once, on the first pixel row and column of the tiles. Leaving these
    // out of the clip keeps a repainted tile from wiping them.
    const Rect within_lines = Rect::square(tile.corner() + Point{1, 1}, tile.w - 1);
    clip(dr, within_lines);
    draw_rect(dr, within_lines, floor_colour(look.flash));
    if (look.square == Square::wall)
        draw_wall(dr, tile);
    else if (look.square == Square::mine)
        draw_mine(dr, tile, COL_MINE, COL_HIGHLIGHT);
    else if (look.square == Square::stop)
        draw_stop(dr, tile, floor_colour(look.flash));
    else if (look.square == Square::gem)
        draw_gem(dr, tile);
    unclip(dr);
    draw_update(dr, tile);
}

/// A star with a ray in every direction.
void draw_dead_ball(Drawing& dr, Rect tile) {
    struct Ray {
        double x, y;
    };
    const int radius = 3 * tile.w / 7;
    const auto ray = [radius](int direction) {
        const Point step = Inertia::STEPS[direction % Inertia::DIRECTIONS];
        // Dividing by the step's own length puts diagonal tips as far from the centre as straight
        // ones.
        const double scale = radius / std::hypot(step.x, step.y);
        return Ray{step.x * scale, step.y * scale};
    };

    std::vector<Point> outline;
    for (int direction = 0; direction < Inertia::DIRECTIONS; ++direction) {
        const Ray tip = ray(direction);
        const Ray next = ray(direction + 1);
        outline.push_back(tile.centre() + Point{truncate(tip.x), truncate(tip.y)});
        // The notch between two rays lies halfway from the centre to the midpoint of their tips,
        // hence the 4. The last ray's neighbour is direction 8, which the remainder in `ray` turns
        // into 0.
        outline.push_back(tile.centre() +
                          Point{truncate((tip.x + next.x) / 4), truncate((tip.y + next.y) / 4)});
    }
    draw_polygon(dr, outline, COL_DEAD_BALL, COL_OUTLINE);
}

void draw_hint(Drawing& dr, Rect tile, int direction) {
    const Point step = Inertia::STEPS[direction];
    const int length = 2 * tile.w / 5;
    // Multiplying before dividing matters in whole numbers, as 4 / 5 by itself would be 0. On a
    // 32-pixel tile a straight shaft is 12 long, and a diagonal one goes 9 each way, about 12.7 in
    // all.
    const Point shaft = step.x != 0 && step.y != 0 ? step * length * 4 / 5 : step * length;
    const Point across{-shaft.y, shaft.x};
    const Point tail = tile.centre();
    const Point neck = tail + shaft * 2 / 3;
    draw_polygon(dr,
                 {tail + across / 9, neck + across / 9, neck + across / 3, tail + shaft, neck - across / 3,
                  neck - across / 9, tail - across / 9},
                 COL_HINT, COL_OUTLINE);
}

void draw_ball(Drawing& dr, Rect tile, const Slide& slide) {
    if (!slide.moving && slide.to.dead) {
        draw_dead_ball(dr, tile);
    } else {
        draw_circle(dr, tile.centre(), tile.w / 3, COL_BALL, COL_OUTLINE);
        if (const std::optional<int> hint = slide.to.hint(); hint && !slide.moving)
            draw_hint(dr, tile, *hint);
    }
    draw_update(dr, tile);
}

std::string progress_text(const Slide& slide, int gems_shown) {
    if (slide.outcome() == Outcome::lost)
        return "DEAD!";
    if (slide.outcome() == Outcome::solved)
        return slide.to.cheated ? "Auto-solved." : "COMPLETED!";
    return fmt::format("{}Gems: {}", slide.to.cheated ? "Auto-solver used. " : "", gems_shown);
}

/// A death is not given away before the ball has reached the mine.
std::string deaths_text(const Slide& slide, const Inertia::Ui& ui) {
    // The count in `ui` went up when the state changed, before the slide was shown, so it is taken
    // back by one until the ball arrives.
    const int deaths = ui.deaths - (slide.moving && ui.just_died ? 1 : 0);
    return deaths == 0 ? "" : fmt::format("   Deaths: {}", deaths);
}

}  // namespace

std::optional<std::string> Inertia::encode_ui(const Ui& ui) {
    return fmt::format("D{}", ui.deaths);
}

void Inertia::decode_ui(Ui& ui, std::string_view text) {
    Scanner in(text);
    if (in.accept('D'))
        ui.deaths = in.digits().value_or(ui.deaths);
}

void Inertia::game_changed_state(Ui& ui, const State& oldstate, const State& newstate) {
    // The exchange has to come first: after a failed test the others are skipped, and the mark
    // would stay set for a later change. Because it is cleared here, redoing a fatal move does not
    // count the death again.
    ui.just_died =
        std::exchange(ui.just_made_move, false) && !oldstate.dead && newstate.dead && oldstate.gems > 0;
    if (ui.just_died && ui.deaths < std::numeric_limits<int>::max())
        ++ui.deaths;
}

Move Inertia::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    std::optional<int> direction;
    if (button == BUTTON_LEFT_PRESS)
        direction = tapped_direction(state.ball, at, ds.tilesize);
    else if (button == ' ')
        direction = state.hint();
    else
        direction = direction_of(compass_step(button));

    if (!direction || !state.can_slide(*direction))
        return NO_MOVE;
    // Set just when a move is really returned, since game_changed_state takes the mark to mean
    // that the next change is a new move.
    ui.just_made_move = true;
    return std::to_string(*direction);
}

Size Inertia::game_compute_size(const Params& params, int tilesize) {
    const Size size = tiling_for(tilesize).pixels({params.w, params.h});
    return {size.w + 1, size.h + 1};
}

Palette Inertia::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT);
    const Rgb floor = colours[COL_BACKGROUND];
    const Rgb light = colours[COL_HIGHLIGHT];
    colours[COL_OUTLINE] = RGB_BLACK;
    colours[COL_BALL] = {0, 1, 0};
    colours[COL_DEAD_BALL] = {1, 0, 0};
    colours[COL_MINE] = RGB_BLACK;
    colours[COL_GEM] = {0.6F, 1, 1};
    // Three parts floor to one part highlight, so game_mkhighlight must have filled in both before
    // this.
    colours[COL_WALL] = Rgb{3 * floor.r + light.r, 3 * floor.g + light.g, 3 * floor.b + light.b} / 4;
    colours[COL_HINT] = {1, 1, 0};
    return colours;
}

Inertia::DrawState Inertia::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // The entries start empty, which differs from any look, so the first redraw paints the whole
    // board.
    return {.shown = Grid<std::optional<Tile>>(state.grid.extent())};
}

void Inertia::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                          const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.grid.extent();
    // The pixels under the old ball go back before any tile is painted; done later, this would put
    // a stale patch over fresh tiles.
    ds.player_background.restore(dr);
    if (!std::exchange(ds.started, true)) {
        draw_update(dr, game_compute_size({size.w, size.h}, ds.tilesize).bounds());
        draw_grid_lines(dr, tiling, size);
    }

    const Slide slide = slide_of(state, animation);
    int gems_shown = 0;
    for (const Point p : size.bounds()) {
        const Tile look{slide.square_at(p), flash_at(ui, animation.flash_time)};
        if (look.square == Square::gem)
            ++gems_shown;
        if (std::exchange(ds.shown[p], look) != look)
            draw_tile(dr, tiling.tile(p), look);
    }

    report_outcome(slide.outcome());
    status_bar(dr, progress_text(slide, gems_shown) + deaths_text(slide, ui));

    // The background is saved after the tiles are up to date and before the ball covers them,
    // ready for the next redraw to restore.
    ds.player_background.save(dr, slide.ball_tile(tiling));
    draw_ball(dr, slide.ball_tile(tiling), slide);
}

float Inertia::game_anim_length(const State& oldstate, const State& newstate, int dir, Ui& /*ui*/) {
    return slide_time(slide_distance(oldstate, newstate, dir));
}

float Inertia::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& ui) {
    // Death comes first, so a slide that takes the last gem and then hits a mine flashes as a
    // death.
    if (!oldstate.dead && newstate.dead)
        ui.flash = Flash::death;
    else if (oldstate.gems > 0 && newstate.gems == 0)
        ui.flash = Flash::win;
    else
        return 0;
    return FLASH_TIME;
}

}  // namespace corvinta
