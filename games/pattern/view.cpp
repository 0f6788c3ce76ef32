/*
 * Turns mouse events into moves and draws the board on screen and on paper. A press starts a drag
 * in the Ui, drag events stretch it, and the release turns it into the move text that execute_move
 * reads; until then the state is untouched and game_redraw merely shows the drag's value over it.
 * Layout gives input, screen and print the same geometry. The draw state remembers the colour last
 * drawn for each square, so that only changes are painted.
 */
#include "games/pattern/pattern.h"

#include "core/host.h"
#include "games/common/flash.h"
#include "games/common/paper.h"

#include <fmt/core.h>

#include <cstdlib>

namespace corvinta {
namespace {

using State = Pattern::State;
using Square = Pattern::Square;
using Drag = Pattern::Drag;

// These are indices into the palette that game_colours fills, and NCOLOURS gives its size, so it
// must stay last.
enum Colour { COL_BACKGROUND, COL_EMPTY, COL_FULL, COL_TEXT, COL_UNDECIDED, COL_GRID, NCOLOURS };

constexpr float FLASH_TIME = 0.13F;
constexpr int PRINT_TILESIZE = 500;

/// The squares from one thick grid line to the next.
constexpr int BLOCK = 5;

/// Where the grid lies in pixels: behind a border, the margins that hold the clues, and a gutter.
struct Layout {
    Size board;
    int tilesize;

    [[nodiscard]] int border() const { return 3 * tilesize / 4; }
    [[nodiscard]] int gutter() const { return tilesize / 2; }

    /// In squares.
    [[nodiscard]] Point margin() const { return {board.w / 5 + 2, board.h / 5 + 2}; }

    // On a 10 by 10 board with tiles of 24, the margin is 4 squares, the border 18 and the gutter
    // 12, so the grid starts at 96 + 30 = 126. The cell may lie one past the end: pixels() uses
    // that to find the far corner.
    [[nodiscard]] Point corner(Point cell) const {
        return (cell + margin()) * tilesize + Point{1, 1} * (border() + gutter());
    }
    [[nodiscard]] Rect tile(Point cell) const { return Rect::square(corner(cell), tilesize); }
    [[nodiscard]] Rect tiles() const {
        return {corner({}).x, corner({}).y, board.w * tilesize, board.h * tilesize};
    }
    [[nodiscard]] Size pixels() const {
        const Point end = corner({board.w, board.h});
        return {end.x + border(), end.y + border()};
    }

    /// Rounds towards zero, so the first row and column reach one square into the margins.
    [[nodiscard]] Point cell_at(Point pixel) const { return (pixel - corner({})) / tilesize; }
};

// The value is chosen once, at the press, and holds for the whole drag. Pressing a square that
// already has the button's value rubs it out, so a drag from there rubs out everything it covers.
Square value_to_write(int press, Square pressed) {
    if (press == BUTTON_MIDDLE_PRESS)
        return Square::undecided;
    const Square value = press == BUTTON_LEFT_PRESS ? Square::full : Square::empty;
    return pressed == value ? Square::undecided : value;
}

/// Only a drag that rubs out may leave its row or column.
void extend(Drag& drag, Point to, Size board) {
    if (drag.value != Square::undecided) {
        const Point way = to - drag.start;
        // The longer way wins: from (2, 2), a pointer at (5, 4) gives (5, 2). A tie goes to the
        // column.
        to = std::abs(way.y) < std::abs(way.x) ? Point{to.x, drag.start.y} : Point{drag.start.x, to.y};
    }
    // A pointer beyond the board still drags as far as the edge, and the area never leaves the
    // grid, which move_for indexes without a check.
    drag.end = {std::clamp(to.x, 0, board.w - 1), std::clamp(to.y, 0, board.h - 1)};
}

Move move_for(const Drag& drag, const Grid<Square>& squares) {
    const Rect area = drag.squares();
    // A drag that would change nothing makes no move, though the Ui has still changed, as the drag
    // is over.
    if (std::ranges::all_of(area, [&](Point p) { return squares[p] == drag.value; }))
        return UI_ONLY;
    return fmt::format("{}{},{},{},{}", Pattern::MOVE_LETTERS[to_index(drag.value)], area.x, area.y, area.w,
                       area.h);
}

/// The numbers end at `last`, a square apart, or closer if there are more of them than `room`.
void draw_clue(Drawing& dr, const Pattern::Clue& clue, Point last, Point outwards, int room, int tilesize,
               int colour) {
    // Up to room numbers sit one tile apart. Beyond that they share the same stretch: with room 4
    // and tiles of 24, seven numbers span 3 tiles in 6 gaps, 12 pixels each. A margin is at least
    // 2 squares, so gaps is never zero.
    const int gaps = std::max(isize(clue), room) - 1;
    for (int i = 0; i < isize(clue); ++i) {
        const int distance = truncate(to_double(isize(clue) - 1 - i) * tilesize * (room - 1) / gaps);
        draw_text(dr, last + outwards * distance, FONT_PROPORTIONAL, tilesize / 2, ALIGN_CENTRE, colour,
                  std::to_string(clue[i]));
    }
}

void draw_numbers(Drawing& dr, Layout layout, const Pattern::Clues& clues, int colour) {
    const Point margin = layout.margin();
    for (int i = 0; i < isize(clues); ++i) {
        // Clues come columns first, in the order that parse_desc stores them.
        const bool is_column = i < layout.board.w;
        const Point outwards = is_column ? STEP_UP : STEP_LEFT;
        const Point first_square = Pattern::line(layout.board, i).corner();
        // The last number sits in the square just outside the grid, pushed out further by the
        // gutter.
        const Point last = layout.tile(first_square + outwards).centre() + outwards * layout.gutter();
        const int room = is_column ? margin.y : std::min(margin.x, margin.y);
        draw_clue(dr, clues[i], last, outwards, room, layout.tilesize, colour);
    }
}

int colour_of(Square square, bool inverted) {
    if (square == Square::undecided)
        return COL_UNDECIDED;
    // The flash swaps full and empty, while undecided squares keep their colour.
    return (square == Square::full) != inverted ? COL_FULL : COL_EMPTY;
}

void draw_square(Drawing& dr, Layout layout, Point cell, int colour) {
    // A thick line is three pixels, two from the square after it and one from the square before.
    // With tiles of 24, columns 4 and 5 are both left 22 pixels of colour, and column 6 gets 23.
    const auto line_before = [](int i) { return i % BLOCK == 0 ? 2 : 1; };
    const auto line_after = [](int i, int count) { return (i + 1) % BLOCK == 0 || i + 1 == count ? 1 : 0; };
    const Point before{line_before(cell.x), line_before(cell.y)};
    const Point lines =
        before + Point{line_after(cell.x, layout.board.w), line_after(cell.y, layout.board.h)};

    const Rect tile = layout.tile(cell);
    draw_rect(dr, tile, COL_GRID);
    draw_rect(dr, {tile.x + before.x, tile.y + before.y, tile.w - lines.x, tile.h - lines.y}, colour);
    draw_update(dr, tile);
}

void print_grid(Drawing& dr, Layout layout, int ink) {
    const auto print_line = [&](int index, Point from, Point to) {
        print_line_width(dr, layout.tilesize / (index % BLOCK == 0 ? 24 : 128));
        draw_line(dr, layout.corner(from), layout.corner(to), ink);
    };
    print_line_width(dr, layout.tilesize / 16);
    draw_rect_outline(dr, layout.tiles(), ink);
    // Starts at 1 because the outline already draws the outer edges.
    for (int x = 1; x < layout.board.w; ++x)
        print_line(x, {x, 0}, {x, layout.board.h});
    for (int y = 1; y < layout.board.h; ++y)
        print_line(y, {0, y}, {layout.board.w, y});
}

}  // namespace

// Drag and release count only for the button that began the drag, and they need no test against
// the board because extend() clamps. The release's own position is not used: the area is what the
// last drag event left.
Move Pattern::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    button = without_modifiers(button);
    const Size board = state.squares.extent();
    const Point cell = Layout{board, ds.tilesize}.cell_at(at);

    if (is_press(button) && board.contains(cell)) {
        ui.drag = Drag{button, value_to_write(button, state.squares[cell]), cell, cell};
        return UI_ONLY;
    }
    if (ui.drag && button == drag_of(ui.drag->press)) {
        extend(*ui.drag, cell, board);
        return UI_ONLY;
    }
    if (ui.drag && button == release_of(ui.drag->press))
        return move_for(*std::exchange(ui.drag, std::nullopt), state.squares);
    return NO_MOVE;
}

Size Pattern::game_compute_size(const Params& params, int tilesize) {
    return Layout{{params.w, params.h}, tilesize}.pixels();
}

Palette Pattern::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = host::frontend_default_colour(fe);
    colours[COL_EMPTY] = RGB_WHITE;
    colours[COL_FULL] = RGB_BLACK;
    colours[COL_TEXT] = RGB_BLACK;
    colours[COL_UNDECIDED] = grey(0.5F);
    colours[COL_GRID] = grey(0.3F);
    return colours;
}

// No colour is recorded yet, so the first redraw finds every square changed and paints it.
Pattern::DrawState Pattern::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    return {.shown = Grid<std::optional<int>>(state.squares.extent())};
}

void Pattern::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                          const Animation<State>& animation) {
    const Layout layout{state.squares.extent(), ds.tilesize};
    // The numbers and the frame never change, so they are drawn only once. The frame must come
    // before the squares, which are painted over it.
    if (!std::exchange(ds.started, true)) {
        draw_numbers(dr, layout, *state.clues, COL_TEXT);
        const Rect tiles = layout.tiles();
        // One pixel more before the grid and two after it bring the outer lines to the same three
        // pixels as the thick inner ones.
        draw_rect(dr, {tiles.x - 1, tiles.y - 1, tiles.w + 3, tiles.h + 3}, COL_GRID);
        draw_update(dr, layout.pixels().bounds());
    }

    const bool inverted = in_outer_thirds(animation.flash_time, FLASH_TIME);
    // Without a drag, the empty Rect must contain no square, since ui.drag is dereferenced for
    // each square inside it.
    const Rect dragged = ui.drag ? ui.drag->squares() : Rect{};
    for (const Point p : state.squares.points()) {
        const int colour = colour_of(dragged.contains(p) ? ui.drag->value : state.squares[p], inverted);
        if (std::exchange(ds.shown[p], colour) != colour)
            draw_square(dr, layout, p, colour);
    }
}

float Pattern::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

// Sizes are laid out in hundredths, 500 to a square. A 10 by 10 board comes to 2625 + 5000 + 375 =
// 8000 each way.
PrintSize Pattern::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Pattern::game_print(Drawing& dr, const State& state, int tilesize) {
    const Layout layout{state.squares.extent(), tilesize};
    const int ink = print_mono_colour(dr, INK);
    print_grid(dr, layout, ink);
    draw_numbers(dr, layout, *state.clues, ink);

    print_line_width(dr, tilesize / 128);
    // One ink has to tell three states apart: full is a solid tile, empty a small dot, and
    // undecided is left blank.
    for (const Point p : state.squares.points()) {
        if (state.squares[p] == Square::full)
            draw_rect(dr, layout.tile(p), ink);
        else if (state.squares[p] == Square::empty)
            draw_circle(dr, layout.tile(p).centre(), tilesize / 12, ink, ink);
    }
}

}  // namespace corvinta
