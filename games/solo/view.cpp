/*
 * Draws the digit board on screen and on paper, and turns presses and keys into moves. Hit
 * testing, picture size, screen drawing and printing all take their geometry from `tiling_for`, so
 * they agree on where a cell lies. A redraw paints the frame once, then builds a `Look` for each
 * cell and repaints only those whose look differs from the one kept in the draw state. This works
 * because a cell is painted strictly between the grid lines, which therefore need no redrawing.
 */
#include "games/solo/solo.h"

#include "core/host.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

namespace corvinta {
namespace {

using Look = Solo::Look;
using State = Solo::State;

// Indices into the palette that `game_colours` fills. `NCOLOURS` gives its size, so it has to stay
// last.
enum Colour { COL_BACKGROUND, COL_GRID, COL_CLUE, COL_USER, COL_HIGHLIGHT, COL_ERROR, COL_PENCIL, NCOLOURS };

// Serves both as the length of the flash and as the span whose thirds `game_redraw` tests, so the
// two stay in step.
constexpr float FLASH_TIME = 0.4F;
constexpr int PRINT_SQUARE_MM = 9;

/// On the screen, text is laid out from just inside where a thick line would end.
constexpr Point TEXT_OFFSET{2, 2};

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

/// With the line that closes the grid.
constexpr Size picture_size(Tiling tiling, Size board) {
    return {tiling.pixels(board).w + 1, tiling.pixels(board).h + 1};
}

/// How far a grid line spreads to either side: the lines between blocks are three pixels wide.
constexpr int spread(int line, int block_side) {
    return line % block_side == 0 ? 1 : 0;
}

/// The part of a tile between the grid lines.
constexpr Rect interior(Tiling tiling, Size block, Point cell) {
    // With tiles of 32 and blocks three wide, column 0 starts 2 pixels past its corner and is 30
    // wide, column 1 starts 1 past and is 31 wide, and column 2 starts 1 past and is 30 wide.
    const Point from = tiling.corner(cell) + Point{1 + spread(cell.x, block.w), 1 + spread(cell.y, block.h)};
    const Point to =
        tiling.corner(cell + Point{1, 1}) - Point{spread(cell.x + 1, block.w), spread(cell.y + 1, block.h)};
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Letters of either case carry on after 9, so 'a' and 'A' both give 10. The board's size is not
// checked here. `EMPTY` means erase, while no value means that the key is not a digit.
std::optional<int> digit_of_key(int key) {
    if (is_erase_key(key))
        return DigitBoard::EMPTY;
    if (key >= '1' && key <= '9')
        return key - '0';
    if (key >= 'a' && key <= 'z')
        return key - 'a' + 10;
    if (key >= 'A' && key <= 'Z')
        return key - 'A' + 10;
    return std::nullopt;
}

void draw_frame(Drawing& dr, Tiling tiling, Size block) {
    const int n = block.area();
    const Rect whole = picture_size(tiling, {n, n}).bounds();
    draw_rect(dr, whole, COL_BACKGROUND);

    const int start = tiling.border - 1, length = n * tiling.tilesize + 3;
    for (int line = 0; line <= n; ++line) {
        const int dx = spread(line, block.w), dy = spread(line, block.h);
        draw_rect(dr, {tiling.coord(line) - dx, start, 1 + 2 * dx, length}, COL_GRID);
        draw_rect(dr, {start, tiling.coord(line) - dy, length, 1 + 2 * dy}, COL_GRID);
    }
    draw_update(dr, whole);
}

void draw_digit(Drawing& dr, Rect tile, int digit, int colour) {
    draw_text(dr, tile.centre(), FONT_PROPORTIONAL, tile.w / 2, ALIGN_CENTRE, colour,
              std::string(1, Solo::glyph(digit)));
}

void draw_number(Drawing& dr, Tiling tiling, const State& state, Point cell, const Look& look) {
    const Rect inside = interior(tiling, state.block, cell);
    // The text square is a whole tile shifted by `TEXT_OFFSET`, so it reaches past the interior.
    // Without the clip, text could mark grid lines that are not drawn again.
    clip(dr, inside);
    draw_rect(dr, inside, look.highlight == Highlight::ink ? COL_HIGHLIGHT : COL_BACKGROUND);
    if (look.highlight == Highlight::pencil)
        draw_pencil_highlight(dr, inside, COL_HIGHLIGHT);

    const Rect tile = Rect::square(tiling.corner(cell) + TEXT_OFFSET, tiling.tilesize);
    // Only the player's digits turn to the error colour; a repeated clue keeps its own.
    const int user_colour = look.repeated ? COL_ERROR : COL_USER;
    if (look.digit == DigitBoard::EMPTY)
        draw_pencil_marks(dr, tile, look.pencil_marks, Solo::glyph, COL_PENCIL);
    else
        draw_digit(dr, tile, look.digit, state.board.immutable[cell] ? COL_CLUE : user_colour);
    unclip(dr);
    draw_update(dr, inside);
}

}  // namespace

Move Solo::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    button = without_modifiers(button);
    // A press that the cursor handling takes makes no move. Only what it declines is tried as a
    // digit.
    if (ui.press(state.board, tiling_for(ds.tilesize).cell_at(at), button))
        return UI_ONLY;
    return ui.type(state.board, digit_of_key(button));
}

void Solo::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& newstate) {
    ui.follow(newstate.board);
}

Size Solo::game_compute_size(const Params& params, int tilesize) {
    return picture_size(tiling_for(tilesize), params.size());
}

Palette Solo::game_colours(Frontend* fe) {
    const Rgb background = host::frontend_default_colour(fe);
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = background;
    colours[COL_GRID] = RGB_BLACK;
    colours[COL_CLUE] = RGB_BLACK;
    colours[COL_USER] = ink_colour(background);
    colours[COL_HIGHLIGHT] = background * 0.85F;
    colours[COL_ERROR] = {1, 0, 0};
    colours[COL_PENCIL] = pencil_colour(background);
    return colours;
}

Solo::DrawState Solo::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // No cell has a look yet, so the first redraw paints them all.
    return {.layout = LatinLayout(state.block),
            .shown = Grid<std::optional<Look>>(state.board.digits.extent())};
}

void Solo::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                       const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    if (!std::exchange(ds.started, true))
        draw_frame(dr, tiling, state.block);

    const DigitBoard& board = state.board;
    const Grid<bool> repeats = latin_repeats(ds.layout, board.digits);
    const bool flashing = in_outer_thirds(animation.flash_time, FLASH_TIME);
    for (const Point p : board.digits.points()) {
        Look look{board.digits[p], board.pencil_marks[p], ui.highlight_at(p), repeats[p]};
        // Cells already highlighted keep their highlight during the flash.
        if (flashing && look.highlight == Highlight::none)
            look.highlight = Highlight::ink;
        // The new look is stored in the same step that compares it with the old one.
        if (std::exchange(ds.shown[p], look) != look)
            draw_number(dr, tiling, state, p, look);
    }
}

float Solo::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Solo::game_print_size(const Params& params) {
    // A tile of 900 stands for 9 mm in hundredths.
    return from_hundredths(game_compute_size(params, 100 * PRINT_SQUARE_MM));
}

void Solo::game_print(Drawing& dr, const State& state, int tilesize) {
    const Tiling tiling = tiling_for(tilesize);
    const Grid<int>& digits = state.board.digits;
    const int ink = print_mono_colour(dr, INK);
    const int thin = tilesize / 40, thick = 3 * tilesize / 40;
    print_line_width(dr, thick);
    draw_rect_outline(dr, tiling.tiles(digits.extent()), ink);

    const int n = digits.w();
    for (int x = 1; x < n; ++x) {
        print_line_width(dr, x % state.block.w == 0 ? thick : thin);
        draw_line(dr, tiling.corner({x, 0}), tiling.corner({x, n}), ink);
    }
    for (int y = 1; y < n; ++y) {
        print_line_width(dr, y % state.block.h == 0 ? thick : thin);
        draw_line(dr, tiling.corner({0, y}), tiling.corner({n, y}), ink);
    }
    for (const Point p : digits.points())
        if (digits[p] != DigitBoard::EMPTY)
            draw_digit(dr, tiling.tile(p), digits[p], ink);
}

}  // namespace corvinta
