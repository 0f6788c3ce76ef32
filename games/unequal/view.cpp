/*
 * Turns positions into pixels or print, and presses into moves. The screen, the mouse and the
 * printer share one geometry, tiling_for and square_at, so a change there moves all three
 * together. A redraw builds a Look for each square and compares it with the one kept in the draw
 * state; only squares that differ are painted again, each with the signs it owns. Input yields
 * move strings and never changes the position itself.
 */
#include "games/unequal/unequal.h"

#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

namespace corvinta {
namespace {

using Look = Unequal::Look;
using State = Unequal::State;

// NCOLOURS sizes the palette, so a new colour goes before it and needs a value in game_colours.
enum Colour {
    COL_BACKGROUND,
    COL_GRID,
    COL_TEXT,
    COL_GUESS,
    COL_ERROR,
    COL_PENCIL,
    COL_HIGHLIGHT,
    COL_LOWLIGHT,
    NCOLOURS
};

constexpr float FLASH_TIME = 0.4F;
constexpr int PRINT_SQUARE_MM = 10;

/// Squares stand half their size apart. Each tile is a square and the gaps to its right and below it.
constexpr Tiling tiling_for(int tilesize) {
    // A square of 32 has a tile of 48 and a border of 16.
    return {tilesize + tilesize / 2, tilesize / 2};
}

constexpr Rect square_at(int tilesize, Point cell) {
    return Rect::square(tiling_for(tilesize).corner(cell), tilesize);
}

/// The space between a square and its neighbour, which holds at most one sign.
constexpr Rect gap_beside(Rect square, int side) {
    const int gap = square.w / 2;
    switch (side) {
    case Unequal::UP:
        return {square.x, square.y - gap, square.w, gap};
    case Unequal::RIGHT:
        return {square.x + square.w, square.y, gap, square.h};
    case Unequal::DOWN:
        return {square.x, square.y + square.h, square.w, gap};
    default:
        return {square.x - gap, square.y, gap, square.h};
    }
}

/// A chevron in the gap on one side of `square`, pointing away from it.
void draw_gt(Drawing& dr, Rect square, int side, int colour) {
    // For a square of 32 the gap is 16 and the leg 8. A sign to the right runs from (36, 8) to its
    // tip at (44, 16) and back to (36, 24), measured from the square's corner, so it keeps 4 clear
    // on either side of the gap.
    const int leg = (square.w / 2 + 1) / 2;
    const Point outwards = Unequal::gtthan[side].step;
    const Point along{std::abs(outwards.y), std::abs(outwards.x)};
    // Right and down start from the far edge, a whole square away from the corner; up and left
    // start from the corner's own edges.
    const bool far_side = outwards.x + outwards.y > 0;

    const Point from = square.corner() + along * leg + outwards * (leg / 2 + (far_side ? square.w : 0));
    const Point tip = from + (along + outwards) * leg;
    draw_line(dr, from, tip, colour);
    draw_line(dr, tip, from + along * (2 * leg), colour);
}

void draw_gts(Drawing& dr, Rect square, BitSet signs, BitSet broken) {
    for (const int side : signs) {
        const Rect gap = gap_beside(square, side);
        clip(dr, gap);
        // Only the greater square draws the sign, so wiping the gap cannot erase one that belongs
        // to the neighbour.
        draw_rect(dr, gap, COL_BACKGROUND);
        draw_gt(dr, square, side, broken.contains(side) ? COL_ERROR : COL_TEXT);
        unclip(dr);
        draw_update(dr, gap);
    }
}

void draw_number(Drawing& dr, Rect square, int number, int font_size, int colour) {
    draw_text(dr, square.centre(), FONT_PROPORTIONAL, font_size, ALIGN_CENTRE, colour,
              std::string(1, Unequal::n2c(number)));
}

void draw_square(Drawing& dr, Rect square, const Look& look, bool given) {
    clip(dr, square);
    const bool lit = look.flashing || look.highlight == Highlight::ink;
    draw_rect(dr, square, lit ? COL_HIGHLIGHT : COL_BACKGROUND);
    if (look.highlight == Highlight::pencil)
        draw_pencil_highlight(dr, square, COL_HIGHLIGHT);
    draw_rect_outline(dr, square, COL_GRID);

    // Only entered numbers turn to the error colour; a given one keeps the text colour even when
    // it is repeated.
    const int guess_colour = look.errors.repeated ? COL_ERROR : COL_GUESS;
    if (look.number == DigitBoard::EMPTY)
        draw_pencil_marks(dr, square, look.pencil_marks, Unequal::n2c, COL_PENCIL);
    else
        draw_number(dr, square, look.number, 3 * square.w / 4, given ? COL_TEXT : guess_colour);
    unclip(dr);
    draw_update(dr, square);
}

}  // namespace

Move Unequal::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    button = without_modifiers(button);
    const Point cell = tiling_for(ds.tilesize).cell_at(at);
    // A tile includes the gaps right of and below its square, so a press there finds a cell too.
    // This offset sorts it out: with squares of 32, one that is 40 across is not passed to press.
    const Point within = at - square_at(ds.tilesize, cell).corner();
    if (within.x <= ds.tilesize && within.y <= ds.tilesize && ui.press(state.board, cell, button))
        return UI_ONLY;

    // Typing comes before the hint, or a board large enough to have the number 'H' could not be filled in.
    if (Move move = ui.type(state.board, c2n(button)))
        return move;
    // c2n reads 'H' as 18 whatever the order, so the hint is reached only when type makes no move
    // of it.
    if (button == 'h' || button == 'H')
        return "H";
    return NO_MOVE;
}

void Unequal::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& newstate) {
    ui.follow(newstate.board);
}

Size Unequal::game_compute_size(const Params& params, int tilesize) {
    // Where the square after the last would start, which leaves a gap as the right and bottom
    // margin.
    const int side = tiling_for(tilesize).coord(params.order);
    return {side, side};
}

Palette Unequal::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    // This comes first, because the ink and pencil colours below are derived from the background
    // it sets.
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT);
    colours[COL_GRID] = grey(0.5F);
    colours[COL_TEXT] = RGB_BLACK;
    colours[COL_GUESS] = ink_colour(colours[COL_BACKGROUND]);
    colours[COL_ERROR] = {1, 0, 0};
    colours[COL_PENCIL] = pencil_colour(colours[COL_BACKGROUND]);
    return colours;
}

Unequal::DrawState Unequal::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // The tile size stays 0 here and must be set before the first redraw, which takes its geometry
    // from it.
    return {.shown = Grid<std::optional<Look>>(state.signs.extent())};
}

void Unequal::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                          const Animation<State>& animation) {
    const DigitBoard& board = state.board;
    if (!std::exchange(ds.started, true)) {
        const Rect whole = game_compute_size({.order = board.digits.w()}, ds.tilesize).bounds();
        draw_rect(dr, whole, COL_BACKGROUND);
        draw_update(dr, whole);
    }

    const bool flashing = in_outer_thirds(animation.flash_time, FLASH_TIME);
    for (const Point p : board.digits.points()) {
        const Look look{board.digits[p], board.pencil_marks[p], state.errors[p], ui.highlight_at(p),
                        flashing};
        // An entry still empty equals no Look, so the first redraw paints every square. The signs
        // are not part of a Look because no move changes them; which are broken can change, and
        // is.
        if (std::exchange(ds.shown[p], look) == look)
            continue;
        draw_square(dr, square_at(ds.tilesize, p), look, board.immutable[p]);
        draw_gts(dr, square_at(ds.tilesize, p), state.signs[p], look.errors.broken_signs);
    }
}

float Unequal::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Unequal::game_print_size(const Params& params) {
    // A square counts as 1000 hundredths, so order 4 gives 500 + 4 * 1500 = 6500, or 65 mm a side.
    return from_hundredths(game_compute_size(params, 100 * PRINT_SQUARE_MM));
}

void Unequal::game_print(Drawing& dr, const State& state, int tilesize) {
    const int ink = print_mono_colour(dr, INK);
    print_line_width(dr, tilesize / 20);
    for (const Point p : state.signs.points()) {
        const Rect square = square_at(tilesize, p);
        draw_rect_outline(dr, square, ink);
        // An empty square needs no test, since n2c gives a space for it.
        draw_number(dr, square, state.board.digits[p], tilesize / 2, ink);
        for (const int side : state.signs[p])
            draw_gt(dr, square, side, ink);
    }
}

}  // namespace corvinta
