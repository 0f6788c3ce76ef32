/*
 * Turns mouse input into moves and draws the map on screen and on paper. A press copies a region's
 * paint into a drag, and the release compares that copy with the target region and writes the
 * differences as a text move. For the screen, each redraw works out a Look for every square from
 * the state, the flash and the clashing borders, and repaints just the squares whose Look differs
 * from the one last shown. The dragged blob goes on last, over pixels saved beforehand, so the
 * next redraw must put those back before it paints anything else. Printing skips the Looks and
 * fills one outline per region.
 */
#include "games/map/map.h"

#include "core/host.h"
#include "core/scanner.h"
#include "games/common/area.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <fmt/format.h>

namespace corvinta {
namespace {

using State = Map::State;
using Paint = Map::Paint;
using Look = Map::Look;

constexpr int FOUR = Map::FOUR;
constexpr int UNCOLOURED = Map::UNCOLOURED;

// The gap after COL_MAP holds one entry for each map colour: they take 2 to 5, so COL_ERROR is 6.
// Colour c is found at COL_MAP + c, which fill_for and game_colours both rely on.
enum Colour { COL_BACKGROUND, COL_GRID, COL_MAP, COL_ERROR = COL_MAP + FOUR, COL_ERROR_TEXT, NCOLOURS };

constexpr std::array<PrintColour, FOUR> MAP_COLOURS{{
    {HATCH_VERTICAL, {0.75F, 0.25F, 0.25F}},
    {HATCH_DIAGONAL_UP, {0.3F, 0.7F, 0.3F}},
    {HATCH_HORIZONTAL, {0.3F, 0.3F, 0.7F}},
    {HATCH_DIAGONAL_DOWN, {0.85F, 0.85F, 0.1F}},
}};

constexpr int PRINT_TILESIZE = 400;
constexpr int OFF_THE_MAP = -1;

/// The points of a square, in half squares from its top-left corner.
constexpr Size SPOTS{3, 3};

/// Numbered as in the environment. Any other number cycles too.
enum FlashStyle { FLASH_CYCLE, FLASH_EACH_IN_TURN, FLASH_BLINK };

int flash_style() {
    return to_int(host::getenv("MAP_ALTERNATIVE_FLASH").value_or(""));
}

constexpr float flash_length(int style) {
    return style == FLASH_EACH_IN_TURN ? 0.5F : 0.3F;
}

/// What a colour is shown as during the flash.
int flashed(int colour, int style, float time) {
    // Colour c is blanked during the c-th quarter of the flash. At 0.2 s of 0.5, 0.2 * 4 / 0.5 =
    // 1.6, so colour 1 is hidden.
    if (style == FLASH_EACH_IN_TURN)
        return colour == truncate(time * FOUR / flash_length(style)) ? UNCOLOURED : colour;
    // Frames run from 1 to 3, so the cycling colours are shifted from the very start. At 0.15 s of
    // 0.3 the frame is 2, and colour 3 is shown as (3 + 2) % 4 = 1. Blinking hides the colours in
    // frames 1 and 3 and shows them in frame 2.
    const int frame = truncate(time * 3 / flash_length(style)) + 1;
    if (style == FLASH_BLINK)
        return frame % 2 == 1 ? UNCOLOURED : colour;
    return colour == UNCOLOURED ? UNCOLOURED : (colour + frame) % FOUR;
}

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize};
}

constexpr int fill_for(int colour) {
    return colour == UNCOLOURED ? COL_BACKGROUND : COL_MAP + colour;
}

/// Dropped with the second button, a colour only toggles its pencil mark.
Move drop(const State& state, int region, Paint carried, bool as_pencil) {
    // Clues cannot be repainted. The caller has already ended the drag, so a refused drop is still
    // a change to the display.
    if (region == OFF_THE_MAP || state.map->clues[region] != UNCOLOURED)
        return UI_ONLY;
    Paint old = state.paints[region];
    if (as_pencil && old.colour != UNCOLOURED)
        return UI_ONLY;
    // The carried paint becomes the region's own marks with this one flipped, so just that mark
    // differs in the comparison below. An uncoloured paint skips this, and its whole set of marks
    // is copied over.
    if (as_pencil && carried.colour != UNCOLOURED)
        carried = {.pencil = Map::Marks(old.pencil).flip(carried.colour)};

    std::vector<std::string> commands;
    // Colour 2 dropped on region 7 gives "2:7". After a change of colour the carried marks are
    // compared with an empty set, so a blank paint with marks 0 and 3 dropped on a coloured region
    // 7 gives "C:7;p0:7;p3:7".
    if (carried.colour != old.colour) {
        const char letter = carried.colour == UNCOLOURED ? 'C' : nth_char('0', carried.colour);
        commands.push_back(fmt::format("{}:{}", letter, region));
        old.pencil.reset();
    }
    for (int colour = 0; colour < FOUR; ++colour)
        if (carried.pencil[colour] != old.pencil[colour])
            commands.push_back(fmt::format("p{}:{}", colour, region));
    return commands.empty() ? UI_ONLY : fmt::format("{}", fmt::join(commands, ";"));
}

// Markers are placed in half squares, so one on an edge belongs to two squares. A marker at (3, 2)
// spans the squares (1, 0) and (1, 1), and sets spot (1, 2) in the first and spot (1, 0) in the
// second.
Grid<Look> looks_of(const State& state, const Map::Ui& ui, float flash_time) {
    // A copy, since the flash changes the colours shown and must leave the state alone.
    std::vector<Paint> paints = state.paints;
    if (flash_time > 0) {
        const int style = flash_style();
        for (Paint& paint : paints)
            paint.colour = flashed(paint.colour, style, flash_time);
    }

    const Grid<int>& regions = state.map->regions;
    Grid<Look> looks(regions.extent());
    for (const Point p : regions.points())
        looks[p] = {paints[regions[p]], ui.show_numbers};

    // Each square that a marker touches draws its own part of it.
    for (const Map::Border& border : state.map->borders)
        if (state.clashes(border))
            for (const Point p : spanning((border.marker - Point{1, 1}) / 2, border.marker / 2))
                looks[p].errors.set(SPOTS.index(border.marker - p * 2));
    return looks;
}

// Centres are in fifths of the tile, each in a row of its own so that the dots stay apart. In a
// tile of 40, mark 0 is centred at (16, 8) with radius 5.
void draw_pencil_marks(Drawing& dr, Rect tile, Map::Marks marks) {
    constexpr std::array<Point, FOUR> FIFTHS{{{2, 1}, {4, 2}, {1, 3}, {3, 4}}};
    for (int colour = 0; colour < FOUR; ++colour)
        if (marks[colour])
            draw_circle(dr, tile.corner() + FIFTHS[colour] * tile.w / 5, tile.w / 7, fill_for(colour),
                        fill_for(colour));
}

void draw_error(Drawing& dr, Point at, int tilesize) {
    const int radius = 2 * tilesize / 5;
    draw_polygon(
        dr,
        {at + STEP_LEFT * radius, at + STEP_UP * radius, at + STEP_RIGHT * radius, at + STEP_DOWN * radius},
        COL_ERROR, COL_GRID);

    // An exclamation mark.
    const int stroke = tilesize / 16;
    // Half the height of the whole mark. With a tile size of 40, radius is 16, stroke 2 and reach
    // 10: the bar covers y - 10 to y + 4 and the dot y + 7 to y + 10, which leaves a gap of one
    // stroke.
    const int reach = radius - 2 * stroke - 2;
    const int left = at.x - stroke;
    const int width = 2 * stroke + 1;
    draw_rect(dr, {left, at.y - reach, width, 2 * reach - 3 * stroke + 1}, COL_ERROR_TEXT);
    draw_rect(dr, {left, at.y + reach - 2 * stroke + 1, width, 2 * stroke}, COL_ERROR_TEXT);
}

void draw_square(Drawing& dr, Tiling tiling, const Map::Puzzle& puzzle, Point square, const Look& look) {
    const Rect tile = tiling.tile(square);
    const int region = puzzle.regions[square];
    // Beyond the board the lookup gives OFF_THE_MAP, which is no region's number, so the board's
    // left and top edges get a line too.
    const auto is_foreign = [&](Point step) {
        return puzzle.regions.value_or(square + step, OFF_THE_MAP) != region;
    };
    const auto pixel_at = [&](Point spot) { return tile.corner() + spot * tile.w / 2; };

    // Error markers and labels can be centred on the tile's edge. Clipping keeps this square from
    // painting over a neighbour that may not be redrawn in the same pass.
    clip(dr, tile);
    draw_rect(dr, tile, fill_for(look.paint.colour));
    draw_pencil_marks(dr, tile, look.paint.pencil);

    if (is_foreign(STEP_LEFT))
        draw_rect(dr, {tile.x, tile.y, 1, tile.h}, COL_GRID);
    if (is_foreign(STEP_UP))
        draw_rect(dr, {tile.x, tile.y, tile.w, 1}, COL_GRID);
    // When the squares to the left and above are in this region but the diagonal one is not,
    // neither line above covers the corner pixel, and the border would show a notch there.
    if (is_foreign(STEP_LEFT + STEP_UP))
        draw_rect(dr, Rect::square(tile.corner(), 1), COL_GRID);

    for (const Point spot : SPOTS.bounds())
        if (look.errors[SPOTS.index(spot)])
            draw_error(dr, pixel_at(spot), tile.w);

    // The label is also in half squares. For a label at (5, 4), square (2, 2) gets the spot (1,
    // 0), the middle of its top edge, and square (2, 1) gets (1, 2), the middle of its bottom
    // edge.
    if (const Point label = puzzle.labels[region] - square * 2; look.numbered && SPOTS.contains(label))
        draw_text(dr, pixel_at(label), FONT_PROPORTIONAL, 3 * tile.w / 5, ALIGN_CENTRE, COL_GRID,
                  std::to_string(region));
    unclip(dr);
    draw_update(dr, tile);
}

void draw_drag(Drawing& dr, Underlay& underlay, const Map::Drag& drag, int tilesize) {
    constexpr std::array<Point, FOUR> TENTHS{{{-1, -3}, {3, -1}, {-3, 1}, {1, 3}}};
    const int radius = tilesize / 2;
    const Rect area = Rect::square(drag.at - Point{radius + 2, radius + 2}, tilesize + 3);
    // Must come before the circles, or the blob itself would be saved and put back by the next
    // redraw.
    underlay.save(dr, area);
    draw_circle(dr, drag.at, radius, fill_for(drag.paint.colour), COL_GRID);
    for (int colour = 0; colour < FOUR; ++colour)
        if (drag.paint.pencil[colour])
            draw_circle(dr, drag.at + TENTHS[colour] * tilesize / 10, tilesize / 8, fill_for(colour),
                        fill_for(colour));
    draw_update(dr, area);
}

/// Every grid point on the way round a region, clockwise from the corner of its first square.
std::vector<Point> outline_from(const Grid<int>& regions, Point first, Tiling tiling) {
    // Finds the square that touches a vertex on the given diagonal: from (3, 2), the diagonal (1,
    // -1) leads to square (3, 1).
    const auto belongs = [&](Point vertex, Point diagonal) {
        const Point square = vertex + (diagonal - Point{1, 1}) / 2;
        return regions.value_or(square, OFF_THE_MAP) == regions[first];
    };
    std::vector<Point> outline;
    // The walk keeps the region on its right. It must start at the region's first square in
    // reading order: nothing above that belongs to the region, so heading right is correct and the
    // walk passes this corner only once.
    Point vertex = first;
    Point heading = STEP_RIGHT;
    do {
        outline.push_back(tiling.corner(vertex));
        vertex += heading;
        // With y growing downwards, a right turn takes (1, 0) to (0, 1). If the square ahead on
        // the right is foreign the walk turns right; if both squares ahead belong it turns left;
        // otherwise it goes straight on.
        const Point right{-heading.y, heading.x};
        if (!belongs(vertex, heading + right))
            heading = right;
        else if (belongs(vertex, heading - right))
            heading = -right;
    } while (vertex != first);
    return outline;
}

}  // namespace

Move Map::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    const int region = state.map->regions.value_or(tiling_for(ds.tilesize).cell_at(at), OFF_THE_MAP);
    if (button == 'L' || button == 'l') {
        ui.show_numbers = !ui.show_numbers;
        return UI_ONLY;
    }
    if (button == BUTTON_LEFT_PRESS || button == BUTTON_RIGHT_PRESS) {
        // Pressing off the map picks up a blank paint, which clears the region it is dropped on.
        ui.drag = Drag{region == OFF_THE_MAP ? Paint{} : state.paints[region], at};
        return UI_ONLY;
    }
    if (ui.drag && (button == BUTTON_LEFT_DRAG || button == BUTTON_RIGHT_DRAG)) {
        ui.drag->at = at;
        return UI_ONLY;
    }
    // The drag is cleared before the drop is judged, so it ends even if the drop is refused. The
    // button released, not the one pressed, decides whether this is a pencil drop.
    if (ui.drag && (button == BUTTON_LEFT_RELEASE || button == BUTTON_RIGHT_RELEASE))
        return drop(state, region, std::exchange(ui.drag, std::nullopt)->paint,
                    button == BUTTON_RIGHT_RELEASE);
    return NO_MOVE;
}

Size Map::game_compute_size(const Params& params, int tilesize) {
    const Size pixels = tiling_for(tilesize).pixels({params.w, params.h});
    // Squares draw lines only on their left and top, so the extra pixel holds the line that closes
    // the right and bottom edges.
    return {pixels.w + 1, pixels.h + 1};
}

Palette Map::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    colours[COL_GRID] = RGB_BLACK;
    std::ranges::transform(MAP_COLOURS, colours.begin() + COL_MAP, &PrintColour::rgb);
    colours[COL_ERROR] = {1, 0, 0};
    colours[COL_ERROR_TEXT] = RGB_WHITE;
    return colours;
}

Map::DrawState Map::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // The empty entries differ from any Look, so the first redraw paints every square.
    return {.shown = Grid<std::optional<Look>>(state.map->regions.extent())};
}

void Map::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                      const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size board = state.map->regions.extent();
    // Has to come before the squares are drawn, or the old pixels would cover their new look.
    ds.under_drag.restore(dr);
    if (!std::exchange(ds.started, true)) {
        const Rect window = game_compute_size({board.w, board.h}, ds.tilesize).bounds();
        draw_rect(dr, window, COL_BACKGROUND);
        draw_rect(dr, window.inset(tiling.border), COL_GRID);
        draw_update(dr, window);
    }

    const Grid<Look> looks = looks_of(state, ui, animation.flash_time);
    for (const Point p : board.bounds())
        if (std::exchange(ds.shown[p], looks[p]) != looks[p])
            draw_square(dr, tiling, *state.map, p, looks[p]);

    if (ui.drag)
        draw_drag(dr, ds.under_drag, *ui.drag, ds.tilesize);
}

float Map::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, flash_length(flash_style()));
}

PrintSize Map::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Map::game_print(Drawing& dr, const State& state, int tilesize) {
    const int ink = print_mono_colour(dr, INK);
    std::array<int, FOUR> fills{};
    for (int colour = 0; colour < FOUR; ++colour)
        fills[colour] = print_rgb_colour(dr, MAP_COLOURS[colour].hatch, MAP_COLOURS[colour].rgb);
    print_line_width(dr, tilesize / 16);

    const Grid<int>& regions = state.map->regions;
    // Regions must be numbered in the order in which their first squares come up. The square that
    // matches the next number is then the region's first, as outline_from needs, and each region
    // is drawn once.
    int next_region = 0;
    for (const Point p : regions.points()) {
        if (regions[p] != next_region)
            continue;
        const int colour = state.paints[next_region++].colour;
        draw_polygon(dr, outline_from(regions, p, tiling_for(tilesize)),
                     colour == UNCOLOURED ? COLOUR_NONE : fills[colour], ink);
    }
}

}  // namespace corvinta
