/*
 * Turns pointer events and the hint key into moves, and a network into a picture on screen or
 * paper. A press puts the source island in the Ui, drags add a direction and a kind, and the
 * release makes a command of them and empties the Ui. Drawing has two stages: looks_of boils
 * network and drag down to one SquareLook per square, and game_redraw compares that grid with the
 * one kept in the DrawState to repaint just the squares that differ. Printing skips both stages
 * and works straight from the chart.
 */
#include "games/bridges/bridges.h"

#include "core/host.h"
#include "games/bridges/solver.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <cstdlib>

namespace corvinta {
namespace {

using Chart = Bridges::Chart;
using Network = Bridges::Network;
using SquareLook = Bridges::SquareLook;
using Ui = Bridges::Ui;

/// The spare entries are never drawn, but keep the others at the numbers by which a player may set them.
enum Colour {
    COL_BACKGROUND,
    COL_FOREGROUND,
    COL_FLASH,
    COL_SPARE_1,
    COL_DRAGGED,
    COL_DONE,
    COL_SPARE_2,
    COL_SPARE_3,
    COL_WARNING,
    NCOLOURS
};

// is_flash_on cuts this into tenths of a second, so the two must be changed together.
constexpr float FLASH_TIME = 0.5F;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

/// An island is larger than its square.
constexpr int island_radius(int tilesize) {
    // With 20-pixel tiles the radius is 12, so an island reaches 2 pixels past each side of its
    // square. The product is taken first, since 12 / 20 alone would be 0 in integers.
    return tilesize * 12 / 20;
}

constexpr int line_width(int tilesize) {
    return tilesize / 8;
}

// Input

/// The span that a release would change. It is worked out anew each time, as an undo or a hint may come in
/// the middle of a drag.
std::optional<int> dragged_span(const Network& network, const Ui& ui) {
    const std::optional<int> span =
        ui.source ? network.chart().span_towards(*ui.source, ui.step) : std::nullopt;
    if (!span || network.is_locked(*span))
        return std::nullopt;
    // A mark can only go where no bridge stands, while a bridge needs a span that can still end up
    // with at least one.
    const bool allowed = ui.no_bridge ? network.bridges_on(*span) == 0 : network.possibles(*span) > 0;
    return allowed ? span : std::nullopt;
}

// Each drag along a span adds a bridge, and one more after the maximum clears it: with maxb 2 the
// counts run 0, 1, 2, 0. A result of 0 therefore means removal.
int next_count(const Network& network, int span) {
    return (network.bridges_on(span) + 1) % (network.chart().maxb + 1);
}

Move press(const Network& network, Ui& ui, Point square) {
    if (!network.chart().sites.contains(square))
        return NO_MOVE;
    const std::optional<int> island = network.chart().island_at(square);
    // Assigning the whole Ui also resets the step and both flags from an earlier drag. A done
    // island gives no source, so no bridge can be dragged from it.
    ui = {.source = island && !network.is_done(*island) ? island : std::nullopt};
    return UI_ONLY;
}

Move drag(const Chart& chart, Ui& ui, Tiling tiling, Point at, bool no_bridge) {
    // The source must be tested first: with none, a pointer over water would compare equal, empty
    // to empty, and the drag would pass for one still resting on its island.
    if (ui.source && chart.island_at(tiling.cell_at(at)) == ui.source) {
        // A pointer that never leaves the island leaves `dragging` unset, so a slight wobble still
        // ends as a tap. Once it has left, coming back clears the direction but does not make a
        // tap of it again.
        ui.step = {};
        return UI_ONLY;
    }
    // Set even without a source, or else a drag from open water that ended on an island would be
    // taken for a tap there.
    ui.dragging = true;
    ui.no_bridge = no_bridge;
    if (!ui.source)
        return NO_MOVE;

    // The longer axis of the offset from the island's centre decides, and a tie goes to the
    // horizontal. An offset of (30, -40) is up, and (-30, 30) is left.
    const Point way = at - tiling.centre(chart.islands[*ui.source].at);
    if (std::abs(way.x) < std::abs(way.y))
        ui.step = way.y < 0 ? STEP_UP : STEP_DOWN;
    else
        ui.step = way.x < 0 ? STEP_LEFT : STEP_RIGHT;
    return UI_ONLY;
}

/// Where the stylus is lifted matters only to a tap.
Move release(const Network& network, const Ui& ui, Point square) {
    const Chart& chart = network.chart();
    // This looks at the square and not at the source, so a tap also reaches a done island, which
    // press refuses as a source.
    if (!ui.dragging && chart.island_at(square))
        return Bridges::done_command(square);

    const std::optional<int> span = dragged_span(network, ui);
    // The caller has already emptied the Ui, so a drag that had a source still needs a redraw to
    // take its highlight away.
    if (!span)
        return ui.source ? Move(UI_ONLY) : NO_MOVE;
    const Point from = chart.islands[*ui.source].at;
    const Point to = chart.islands[chart.spans[*span].other_end(*ui.source)].at;
    return ui.no_bridge ? Bridges::no_bridge_command(from, to)
                        : Bridges::join_command(from, to, next_count(network, *span));
}

// The solver works on a copy, and the move is whatever it added. It starts from the player's own
// bridges and marks, and its result is ignored, so a position that it cannot finish still yields
// the steps it found.
Move hint(const Network& network) {
    Network deduced = network;
    Bridges::Solver(deduced).solve_sub(Bridges::HARD);
    return Bridges::game_state_diff(network, deduced);
}

// What each square is to look like

bool is_flash_on(float flash_time) {
    // Over half a second this gives 0 to 4. The flash is on in tenths 1 and 3, so it both starts
    // and ends with the normal look.
    const int tenths = truncate(flash_time * 10);
    return tenths == 1 || tenths == 3;
}

// The flash outranks a warning.
constexpr int ink_for(bool flashing, bool warning) {
    return flashing ? COL_FLASH : (warning ? COL_WARNING : COL_FOREGROUND);
}

Bridges::LaneLook& lane_of(SquareLook& square, const Bridges::Span& span) {
    return span.is_vertical() ? square.vertical : square.horizontal;
}

// Needs a source, and islands already entered in `looks`, as it dereferences both without a test.
void show_drag(Grid<SquareLook>& looks, const Network& network, const Ui& ui) {
    const Chart& chart = network.chart();
    looks[chart.islands[*ui.source].at].island->ring = COL_DRAGGED;

    const std::optional<int> span = dragged_span(network, ui);
    if (!span)
        return;
    const Bridges::Span& water = chart.spans[*span];
    looks[chart.islands[water.other_end(*ui.source)].at].island->ring = COL_DRAGGED;

    // Bridges that the release would remove stay as they are.
    if (ui.no_bridge || next_count(network, *span) > 0)
        for (const Point p : water.squares) {
            // Only the colour changes, not the count, so a span that has neither bridges nor a
            // mark shows the drag by its two rings alone.
            lane_of(looks[p], water).colour = COL_DRAGGED;
            // Or-ing keeps a mark that is already there in view while a bridge is dragged over it.
            lane_of(looks[p], water).no_bridge |= ui.no_bridge;
        }
}

Grid<SquareLook> looks_of(const Network& network, const Ui& ui, bool flashing) {
    const Chart& chart = network.chart();
    const Bridges::Verdict verdict = network.map_check();
    Grid<SquareLook> looks(chart.sites.extent());

    // Spans that cross share a square, but each writes its own lane, so neither overwrites the
    // other.
    for (int span = 0; span < isize(chart.spans); ++span)
        for (const Point p : chart.spans[span].squares)
            lane_of(looks[p], chart.spans[span]) = {.count = network.bridges_on(span),
                                                    .colour = ink_for(flashing, verdict.span_warnings[span]),
                                                    .no_bridge = network.has_no_bridge_mark(span),
                                                    .locked = network.is_locked(span)};

    for (int i = 0; i < isize(chart.islands); ++i) {
        const bool done = network.is_done(i);
        // A done island is wrong if its count is off either way. One still in progress may lack
        // bridges, and is wrong only once its number is out of reach.
        const bool wrong = done ? network.missing(i) != 0 : network.island_impossible(i);
        const int ink = ink_for(flashing, wrong || verdict.island_warnings[i]);
        looks[chart.islands[i].at].island = {.number = chart.islands[i].number,
                                             .ring = ink,
                                             .face = done ? COL_DONE : COL_BACKGROUND,
                                             .ink = ink};
    }

    // Comes last, so that the drag colours replace the ordinary ones.
    if (ui.source)
        show_drag(looks, network, ui);
    return looks;
}

// Drawing. A lane is laid out as if it ran down the tile, and mirrored in the diagonal if it runs across.

Rect in_tile(Rect tile, Rect part, bool vertical) {
    // The part is relative to the tile's corner. In a 20-pixel tile at (100, 40), the part {3, 0,
    // 2, 20} becomes {103, 40, 2, 20} down the tile and {100, 43, 20, 2} across it.
    return vertical ? Rect{tile.x + part.x, tile.y + part.y, part.w, part.h}
                    : Rect{tile.x + part.y, tile.y + part.x, part.h, part.w};
}

void line_cross(Drawing& dr, Rect box, int colour) {
    draw_line(dr, box.corner(), box.corner() + Point{box.w, box.h}, colour);
    draw_line(dr, box.corner() + Point{box.w, 0}, box.corner() + Point{0, box.h}, colour);
}

void draw_no_bridge_mark(Drawing& dr, Rect tile, Bridges::LaneLook lane, bool vertical) {
    if (!lane.no_bridge)
        return;
    // The crosses are centred a quarter and three quarters of the way along, which keeps them half
    // a tile apart from one tile to the next. With 32-pixel tiles the boxes are 8 wide and start
    // at 4 and 20.
    for (const int eighths : {1, 5}) {
        const Rect box = Rect::square({3 * tile.w / 8, eighths * tile.w / 8}, tile.w / 4);
        line_cross(dr, in_tile(tile, box, vertical), lane.colour);
    }
}

void draw_bridges(Drawing& dr, Rect tile, Bridges::LaneLook lane, bool vertical) {
    if (lane.count == 0)
        return;
    const int width = line_width(tile.w);
    // Gaps are as wide as a bridge until the tile gets crowded, then shrink to fit. In a 32-pixel
    // tile, two bridges have width 4 and gap 4, a band of 20 from 6, and stand at 10 and 18. Five
    // bridges leave 12 pixels for six gaps, so the gap drops to 2 and the band fills the tile.
    const int gap = std::min(width, (tile.w - lane.count * width) / (lane.count + 1));
    const int band = lane.count * width + (lane.count + 1) * gap;
    const int left = tile.w / 2 - band / 2;
    // The band goes down before the bridges, which would otherwise be hidden under it.
    if (lane.locked)
        draw_rect(dr, in_tile(tile, {left, 0, band, tile.h}, vertical), COL_DONE);
    for (int i = 0; i < lane.count; ++i)
        draw_rect(dr, in_tile(tile, {left + gap + i * (width + gap), 0, width, tile.h}, vertical),
                  lane.colour);
}

void draw_water(Drawing& dr, Rect tile, const SquareLook& square) {
    draw_no_bridge_mark(dr, tile, square.vertical, true);
    draw_no_bridge_mark(dr, tile, square.horizontal, false);
    draw_bridges(dr, tile, square.vertical, true);
    draw_bridges(dr, tile, square.horizontal, false);
}

void draw_number(Drawing& dr, Rect tile, int number, int colour) {
    // Two digits need smaller type to fit the disc: 10 instead of 14 with 20-pixel tiles.
    draw_text(dr, tile.centre(), FONT_PROPORTIONAL, number < 10 ? tile.w * 7 / 10 : tile.w / 2, ALIGN_CENTRE,
              colour, std::to_string(number));
}

void draw_island(Drawing& dr, Rect tile, Bridges::IslandLook island) {
    const int radius = island_radius(tile.w);
    draw_circle(dr, tile.centre(), radius, island.ring, island.ring);
    // The smaller disc covers all but the rim of the first, which leaves a ring one line width
    // thick.
    draw_circle(dr, tile.centre(), radius - line_width(tile.w), island.face, island.face);
    draw_number(dr, tile, island.number, island.ink);
}

/// Paints `area` afresh from the squares that can show in it, since islands overlap their neighbours.
void repaint(Drawing& dr, Tiling tiling, const Grid<SquareLook>& looks, Rect squares, Rect area) {
    // The squares passed in reach beyond the area, so without the clip their water would be
    // painted over islands that are not being redrawn.
    clip(dr, area);
    draw_rect(dr, area, COL_BACKGROUND);
    for (const Point p : squares)
        draw_water(dr, tiling.tile(p), looks[p]);
    // A second pass, because bridges of a later square would otherwise cut into the overhang of an
    // earlier island.
    for (const Point p : squares)
        if (looks[p].island)
            draw_island(dr, tiling.tile(p), *looks[p].island);
    unclip(dr);
    draw_update(dr, area);
}

void repaint_square(Drawing& dr, Tiling tiling, const Grid<SquareLook>& looks, Point p) {
    // An island needs a box around its whole disc, with a pixel to spare, as its old ring must go
    // too.
    const Rect area =
        looks[p].island ? Rect::around(tiling.centre(p), island_radius(tiling.tilesize) + 1) : tiling.tile(p);
    // One square of surroundings is enough: no island reaches as far as the next square but one.
    repaint(dr, tiling, looks, looks.extent().crop(Rect::around(p, 1)), area);
}

}  // namespace

Move Bridges::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const Tiling tiling = tiling_for(ds.tilesize);
    switch (button) {
    case BUTTON_LEFT_PRESS:
    case BUTTON_RIGHT_PRESS:
        return press(state.network, ui, tiling.cell_at(at));
    case BUTTON_LEFT_DRAG:
    case BUTTON_RIGHT_DRAG:
        // The button matters only here. Press and release treat both alike, and the release goes
        // by the flag that the last drag stored.
        return drag(state.network.chart(), ui, tiling, at, button == BUTTON_RIGHT_DRAG);
    case BUTTON_LEFT_RELEASE:
    case BUTTON_RIGHT_RELEASE:
        // The exchange empties the Ui before release runs on the old value, so no path through it
        // can leave a drag behind.
        return release(state.network, std::exchange(ui, {}), tiling.cell_at(at));
    case 'h':
    case 'H':
        return hint(state.network);
    default:
        return NO_MOVE;
    }
}

Size Bridges::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Bridges::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS, host::frontend_default_colour(fe));
    colours[COL_FOREGROUND] = RGB_BLACK;
    colours[COL_DRAGGED] = {0.25F, 1, 0.25F};
    colours[COL_WARNING] = {1, 0.25F, 0.25F};
    return colours;
}

void Bridges::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                          const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    Grid<SquareLook> looks = looks_of(state.network, ui, is_flash_on(animation.flash_time));
    if (!ds.shown) {
        // Nothing has been shown yet, so the whole window is painted, including what lies outside
        // the squares.
        repaint(dr, tiling, looks, looks.points(), tiling.pixels(looks.extent()).bounds());
    } else {
        for (const Point p : looks.points())
            if (looks[p] != (*ds.shown)[p])
                repaint_square(dr, tiling, looks, p);
    }
    // Moved only now, since repainting reads the new looks, including those of neighbours.
    ds.shown = std::move(looks);
}

float Bridges::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Bridges::game_print_size(const Params& params) {
    // At 1000 to a tile, read as hundredths, each tile comes out ten units wide.
    return from_hundredths(game_compute_size(params, 1000));
}

void Bridges::game_print(Drawing& dr, const State& state, int tilesize) {
    const Tiling tiling = tiling_for(tilesize);
    const Chart& chart = state.network.chart();
    const int ink = print_mono_colour(dr, INK);
    const int paper = print_mono_colour(dr, PAPER);
    print_line_width(dr, tilesize / 12);

    // Bridges run from centre to centre, and the islands cover their ends.
    for (int i = 0; i < isize(chart.spans); ++i) {
        const Span& span = chart.spans[i];
        const int count = state.network.bridges_on(i);
        for (int nth = 0; nth < count; ++nth) {
            // Swapping the step's coordinates turns it across the span. The factors are symmetric
            // about 0: -1 and 1 for two bridges, -2, 0 and 2 for three, each times the line width.
            const Point aside =
                Point{span.step.y, span.step.x} * ((2 * nth + 1 - count) * line_width(tilesize));
            draw_line(dr, tiling.centre(chart.islands[span.first].at) + aside,
                      tiling.centre(chart.islands[span.second].at) + aside, ink);
        }
    }
    for (const Island& island : chart.islands) {
        draw_circle(dr, tiling.centre(island.at), island_radius(tilesize), paper, ink);
        draw_number(dr, tiling.tile(island.at), island.number, ink);
    }
}

}  // namespace corvinta
