/*
 * Turns mouse presses into move commands and draws the board on screen and on paper. A press picks
 * a square and the neighbour across its nearest side, and that pair becomes the command. For
 * display, each square's state is condensed into a `Tile`, which `game_redraw` compares with the
 * last one shown, so that only squares whose look has changed are painted again. Printing uses the
 * same `draw_tile`.
 */
#include "games/zavidade/zavidade.h"

#include "core/host.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <cstdlib>

namespace corvinta {
namespace {

using Placement = Zavidade::Placement;
using State = Zavidade::State;
using Tile = Zavidade::Tile;

// The order matters twice: `game_colours` fills the palette by these indices, and the list in
// `game_print` follows the same order, so a new colour needs a place in both.
enum Colour { COL_BACKGROUND, COL_TEXT, COL_DOMINO, COL_DOMINOCLASH, COL_DOMINOTEXT, COL_EDGE, NCOLOURS };

constexpr float FLASH_TIME = 0.13F;
constexpr int PRINT_TILESIZE = 600;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, 3 * tilesize / 4};
}

/// The gap that a domino leaves round itself.
constexpr int gutter_for(int tilesize) {
    return tilesize / 16;
}

/// The step across the side of `area` that is nearest to the pixel; none on its diagonals.
Point nearest_side(Rect area, Point pixel) {
    // Twice the offset from the middle, which avoids fractions. In a 32-pixel tile the pixel (30,
    // 10) gives (28, -12), so the step is one to the right.
    const Point off = (pixel - area.corner()) * 2 - Point{area.w, area.h};
    if (std::abs(off.x) == std::abs(off.y))
        return {};
    return std::abs(off.x) > std::abs(off.y) ? Point{sign(off.x), 0} : Point{0, sign(off.y)};
}

// A paired square carries no edges, so none are drawn from its side. A count above one marks all
// copies of that domino as clashing, not just the last laid.
Tile tile_at(const State& state, std::span<const int> uses, Point p, bool flash) {
    if (state.pairing.is_paired(p)) {
        const Point partner = state.pairing.partner(p);
        const int domino = state.numbers->domino_at(Placement::between(p, partner));
        return {.to_partner = partner - p, .clash = uses[domino] > 1, .flash = flash};
    }
    // A square stores just its right and lower line; the other two come from its neighbours, and
    // beyond the board the fallback has none.
    return {.edge_left = state.edges.value_or(p + STEP_LEFT, {}).right,
            .edge_right = state.edges[p].right,
            .edge_above = state.edges.value_or(p + STEP_UP, {}).below,
            .edge_below = state.edges[p].below};
}

/// `rect` with its side in the direction of `step` moved out to the same side of `limit`.
Rect stretched(Rect rect, Point step, Rect limit) {
    const Point from{step.x < 0 ? limit.x : rect.x, step.y < 0 ? limit.y : rect.y};
    const Point to{step.x > 0 ? limit.right() : rect.right(), step.y > 0 ? limit.bottom() : rect.bottom()};
    return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
}

/// Rounded at the far end, and reaching a little into the other half so that no seam shows on paper.
void draw_half_domino(Drawing& dr, Rect area, Point to_partner, int colour) {
    const int gutter = gutter_for(area.w);
    const int radius = area.w / 8;
    const Rect body = area.inset(gutter);
    const Rect core = body.inset(radius);

    // Only the corners away from the partner are rounded. With the partner at (1, 0), the corners
    // with x = 1 drop out, while y is never 0.
    for (const Point corner : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}})
        if (corner.x != to_partner.x && corner.y != to_partner.y)
            draw_circle(dr, {corner.x < 0 ? core.x : core.right(), corner.y < 0 ? core.y : core.bottom()},
                        radius, colour, colour);

    const Rect reach{area.x - gutter, area.y - gutter, area.w + 2 * gutter + 1, area.h + 2 * gutter + 1};
    // The two crossing bars leave notches for the circles. Both stretch towards the partner, so
    // the joint has the full width of the body.
    draw_rect(dr, stretched({core.x, body.y, core.w, body.h}, to_partner, reach), colour);
    draw_rect(dr, stretched({body.x, core.y, body.w, core.h}, to_partner, reach), colour);
}

void draw_edges(Drawing& dr, Rect area, const Tile& tile) {
    const Rect span = area.inset(gutter_for(area.w));
    // Each line lies just inside this square and stops a gutter short of the corners; a free
    // neighbour draws its own line on the other side.
    if (tile.edge_above)
        draw_rect(dr, {span.x, area.y, span.w, 1}, COL_EDGE);
    if (tile.edge_below)
        draw_rect(dr, {span.x, area.bottom(), span.w, 1}, COL_EDGE);
    if (tile.edge_left)
        draw_rect(dr, {area.x, span.y, 1, span.h}, COL_EDGE);
    if (tile.edge_right)
        draw_rect(dr, {area.right(), span.y, 1, span.h}, COL_EDGE);
}

void draw_tile(Drawing& dr, Rect area, int number, const Tile& tile) {
    draw_rect(dr, area, COL_BACKGROUND);
    int number_colour = COL_TEXT;
    if (tile.to_partner == Point{}) {
        draw_edges(dr, area, tile);
    } else {
        // The flash swaps the colours of body and number, so a clashing domino still differs from
        // the others while it flashes.
        const int body_colour = tile.clash ? COL_DOMINOCLASH : COL_DOMINO;
        draw_half_domino(dr, area, tile.to_partner, tile.flash ? COL_DOMINOTEXT : body_colour);
        number_colour = tile.flash ? body_colour : COL_DOMINOTEXT;
    }
    draw_text(dr, area.centre(), FONT_PROPORTIONAL, area.w / 2, ALIGN_CENTRE, number_colour,
              std::to_string(number));
    draw_update(dr, area);
}

}  // namespace

Move Zavidade::interpret_move(const State& state, Ui& /*ui*/, const DrawState& ds, Point at, int button) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.numbers->extent();
    const Point cell = tiling.cell_at(at);
    if (!size.contains(cell))
        return NO_MOVE;
    // On a diagonal the step is zero, so `other` is the square itself and the press is ignored, as
    // is one towards the rim of the board.
    const Point other = cell + nearest_side(tiling.tile(cell), at);
    if (other == cell || !size.contains(other))
        return NO_MOVE;

    const Placement place = Placement::between(cell, other);
    if (button == BUTTON_LEFT_PRESS)
        return encode_command('D', size, place);
    // A line needs two free squares. A domino needs no such check, as `Pairing::lay` lifts
    // whatever is in the way.
    if (button == BUTTON_RIGHT_PRESS && state.can_mark(place))
        return encode_command('E', size, place);
    return NO_MOVE;
}

Size Zavidade::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels(params.size());
}

Palette Zavidade::game_colours(Frontend* fe) {
    const Rgb background = host::frontend_default_colour(fe);
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = background;
    colours[COL_TEXT] = RGB_BLACK;
    colours[COL_DOMINO] = RGB_BLACK;
    colours[COL_DOMINOCLASH] = {0.5F, 0, 0};
    colours[COL_DOMINOTEXT] = RGB_WHITE;
    colours[COL_EDGE] = background * 2 / 3;
    return colours;
}

Zavidade::DrawState Zavidade::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // No tile is held yet, so the first redraw finds every square changed and paints it.
    return {.shown = Grid<std::optional<Tile>>(state.numbers->extent())};
}

void Zavidade::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                           const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Numbers& numbers = *state.numbers;
    if (!std::exchange(ds.started, true))
        draw_update(dr, tiling.pixels(numbers.extent()).bounds());

    const std::vector<int> uses = state.domino_uses();
    for (const Point p : numbers.points()) {
        const Tile tile = tile_at(state, uses, p, animation.flash_time > 0);
        // Stores the new tile and compares the old one. Both halves of a domino change together,
        // so when it is lifted both squares are repainted and nothing is left of the parts that
        // reached across the joint.
        if (std::exchange(ds.shown[p], tile) != tile)
            draw_tile(dr, tiling.tile(p), numbers[p], tile);
    }
}

float Zavidade::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Zavidade::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Zavidade::game_print(Drawing& dr, const State& state, int tilesize) {
    print_mono_palette(dr, {PAPER, INK, INK, INK, PAPER, INK});
    const Numbers& numbers = *state.numbers;
    // An unpaired square is its own partner, which makes the step zero. Clashes, lines and the
    // flash keep their defaults and do not show on paper.
    for (const Point p : numbers.points())
        draw_tile(dr, tiling_for(tilesize).tile(p), numbers[p], {.to_partner = state.pairing.partner(p) - p});
}

}  // namespace corvinta
