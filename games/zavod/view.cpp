/*
 * Turns mouse presses into moves and paints the board, on screen and on paper. A press is matched
 * to the nearest line and becomes a move record for that line alone. Screen painting is
 * incremental: DrawState remembers what was last shown, so game_redraw paints the bare board once
 * and afterwards just the clues and lines whose look has changed. That works because the boxes
 * being repainted leave the dots alone.
 */
#include "games/zavod/zavod.h"

#include "core/host.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

namespace corvinta {
namespace {

using Line = Zavod::Line;
using LineState = Zavod::LineState;
using State = Zavod::State;

// These index the palette that game_colours fills. NCOLOURS sizes that palette, so it has to stay
// last.
enum Colour { COL_BACKGROUND, COL_FOREGROUND, COL_HIGHLIGHT, COL_MISTAKE, NCOLOURS };

// Shared by game_flash_length and game_redraw, so that the thirds tested while drawing are thirds
// of the same length.
constexpr float FLASH_TIME = 0.5F;
// In the hundredths that game_print_size converts from, so a printed square is 7 whole units wide.
constexpr int PRINT_TILESIZE = 700;

// Clicks, screen and paper all take their geometry from here, so a dot lies where a press looks
// for it.
constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

constexpr Size picture_size(Size board, int tilesize) {
    const Size pixels = tiling_for(tilesize).pixels(board);
    return {pixels.w + 1, pixels.h + 1};
}

constexpr int linewidth(Tiling tiling) {
    return std::max(tiling.tilesize / 16, 1);
}

/// How far a line's cross reaches into the squares on either side.
constexpr int gutter(Tiling tiling) {
    // At a tile size of 32 a line is 2 pixels wide and this is 3; at 16 both are 1.
    return 3 * linewidth(tiling) / 2;
}

constexpr Rect dots_of(Size board) {
    return {0, 0, board.w + 1, board.h + 1};
}

/// The diagonals cut a square into four triangles, one for each side.
Line nearest_line(Tiling tiling, Point at) {
    const Point square = tiling.cell_at(at);
    const Point inside = at - tiling.corner(square);
    const bool near_corner = inside.x + inside.y < tiling.tilesize;
    // Above the falling diagonal lie the top and right triangles, and the rising one tells them
    // apart. In a tile of 32, (20, 5) sums to 25 and picks the top side, while (28, 10) sums to 38
    // and picks the right side, which is stored as the left side of the next square. The result
    // may lie off the board, so the caller has to check it.
    if (inside.x > inside.y)
        return near_corner ? Line{square, false} : Line{square + STEP_RIGHT, true};
    return near_corner ? Line{square, true} : Line{square + STEP_DOWN, false};
}

/// A strip centred on a line, that starts `start` pixels along it.
Rect strip(Tiling tiling, Line line, int start, int length, int width) {
    // An odd width is centred exactly; an even one has its extra pixel before the line, so width 2
    // covers offsets -1 and 0. The dots on screen round the same way.
    const Point dot = tiling.corner(line.dot);
    if (line.vertical)
        return {dot.x - width / 2, dot.y + start, width, length};
    return {dot.x + start, dot.y - width / 2, length, width};
}

void draw_clue(Drawing& dr, Tiling tiling, Point square, int clue, int colour) {
    draw_text(dr, tiling.centre(square), FONT_PROPORTIONAL, tiling.tilesize / 2, ALIGN_CENTRE, colour,
              std::to_string(clue));
}

void draw_bare_board(Drawing& dr, Tiling tiling, const Zavod::Clues& clues) {
    const Rect picture = picture_size(clues.extent(), tiling.tilesize).bounds();
    draw_rect(dr, picture, COL_BACKGROUND);
    const int width = linewidth(tiling);
    // The lines are left out because a new DrawState takes them all to be unknown, which looks
    // like bare background.
    for (const Point dot : dots_of(clues.extent()))
        draw_rect(dr, Rect::square(tiling.corner(dot) - Point{width, width} / 2, width), COL_FOREGROUND);
    for (const Point square : clues.points())
        if (clues[square])
            draw_clue(dr, tiling, square, *clues[square], COL_FOREGROUND);
    draw_update(dr, picture);
}

bool is_broken(const State& state, Point square) {
    const std::optional<int> clue = (*state.clues)[square];
    // Too many lines, or too few left to reach the clue. A 3 is broken by four sides that are yes,
    // or by two that are no. A square without a clue is never broken.
    return clue && (state.lines.square_order(square, LineState::yes) > *clue ||
                    state.lines.square_order(square, LineState::no) > 4 - *clue);
}

void redraw_clue(Drawing& dr, Tiling tiling, Point square, int clue, bool broken) {
    // The inset keeps clear of the strips that redraw_line wipes: at a tile size of 32 it clears
    // offsets 3 to 28, and the strips take 0 to 2 and 29 to 31.
    draw_rect(dr, tiling.tile(square).inset(gutter(tiling)), COL_BACKGROUND);
    draw_clue(dr, tiling, square, clue, broken ? COL_MISTAKE : COL_FOREGROUND);
    draw_update(dr, tiling.tile(square));
}

void redraw_line(Drawing& dr, Tiling tiling, Line line, LineState state, Colour loop_colour) {
    const int width = linewidth(tiling);
    const int reach = gutter(tiling);
    const auto between_dots = [&](int across) {
        // Starts just after one dot and ends just before the next, since the dots are painted only
        // once and would otherwise be wiped. With tiles of 32 and width 2, the dots end at offset
        // 0 and resume at 31, and this covers 1 to 30.
        return strip(tiling, line, width - width / 2, tiling.tilesize - width, across);
    };

    draw_rect(dr, between_dots(2 * reach), COL_BACKGROUND);
    if (state == LineState::yes) {
        draw_rect(dr, between_dots(width), loop_colour);
    } else if (state == LineState::no) {
        const Rect cross = strip(tiling, line, tiling.tilesize / 2 - reach, 2 * reach, 2 * reach);
        draw_line(dr, cross.corner(), {cross.right(), cross.bottom()}, COL_FOREGROUND);
        draw_line(dr, {cross.right(), cross.y}, {cross.x, cross.bottom()}, COL_FOREGROUND);
    }
    draw_update(dr, strip(tiling, line, -reach, tiling.tilesize + 2 * reach, 2 * reach));
}

}  // namespace

Move Zavod::interpret_move(const State& state, Ui& /*ui*/, const DrawState& ds, Point at, int button) {
    button = without_modifiers(button);
    const Line line = nearest_line(tiling_for(ds.tilesize), at);
    // The lookup below needs a line that exists, so this check has to come first.
    if (!is_press(button) || !state.lines.contains(line))
        return NO_MOVE;
    // Pressing a line that is already set clears it, whichever button is used, so changing yes to
    // no takes two presses.
    if (button == BUTTON_MIDDLE_PRESS || state.lines[line] != LineState::unknown)
        return encode_record(line, LineState::unknown);
    return encode_record(line, button == BUTTON_LEFT_PRESS ? LineState::yes : LineState::no);
}

Size Zavod::game_compute_size(const Params& params, int tilesize) {
    return picture_size({params.w, params.h}, tilesize);
}

Palette Zavod::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    colours[COL_FOREGROUND] = RGB_BLACK;
    colours[COL_HIGHLIGHT] = RGB_WHITE;
    colours[COL_MISTAKE] = {1, 0, 0};
    return colours;
}

Zavod::DrawState Zavod::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    const Size board = state.clues->extent();
    // All lines start as unknown and `started` as false, so the first redraw paints the board and
    // then each line that differs.
    return {.shown = Lines(board), .clue_error = Grid<bool>(board)};
}

void Zavod::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& /*ui*/,
                        const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Clues& clues = *state.clues;
    if (!std::exchange(ds.started, true))
        draw_bare_board(dr, tiling, clues);

    for (const Point square : clues.points()) {
        const bool broken = is_broken(state, square);
        // Reading the clue relies on `clue_error` starting as false: a square without a clue then
        // never changes and never gets here.
        if (std::exchange(ds.clue_error[square], broken) != broken)
            redraw_clue(dr, tiling, square, *clues[square], broken);
    }

    const bool flashing = in_outer_thirds(animation.flash_time, FLASH_TIME);
    const bool recolour = std::exchange(ds.flashing, flashing) != flashing;
    for (const Line line : state.lines.all()) {
        const LineState now = state.lines[line];
        // The exchange must stay on the left. After the `||` it would be skipped whenever a loop
        // line is recoloured, and `shown` would keep an outdated state.
        if (std::exchange(ds.shown[line], now) != now || (recolour && now == LineState::yes))
            redraw_line(dr, tiling, line, now, flashing ? COL_HIGHLIGHT : COL_FOREGROUND);
    }
}

float Zavod::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Zavod::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Zavod::game_print(Drawing& dr, const State& state, int tilesize) {
    const int ink = print_mono_colour(dr, INK);
    const Tiling tiling = tiling_for(tilesize);
    const Clues& clues = *state.clues;
    const int width = linewidth(tiling);

    for (const Point dot : dots_of(clues.extent()))
        draw_circle(dr, tiling.corner(dot), width, ink, ink);
    for (const Point square : clues.points())
        if (clues[square])
            draw_clue(dr, tiling, square, *clues[square], ink);
    // Crosses are not printed. The width is rounded up to an odd number, 2 becoming 3, so that the
    // line is centred exactly on its dots.
    for (const Line line : state.lines.all())
        if (state.lines[line] == LineState::yes)
            draw_rect(dr, strip(tiling, line, 0, tilesize, 2 * (width / 2) + 1), ink);
}

}  // namespace corvinta
