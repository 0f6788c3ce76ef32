/*
 * Lets the player select a square and type a digit into it, and draws the board on screen and on
 * paper. Layout works out from a position what each square shows, including thick borders and
 * shading. A redraw compares these tiles with the ones last drawn and paints those that changed,
 * while printing draws them all, unshaded. The selection is kept in the Ui, so changing it makes
 * no move.
 */
#include "games/filling/filling.h"

#include "core/host.h"
#include "games/common/flash.h"
#include "games/common/paper.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Shade = Filling::Shade;
using State = Filling::State;
using Tile = Filling::Tile;

// The list of inks in game_print follows this order and must change with it.
enum Colour { COL_BACKGROUND, COL_GRID, COL_HIGHLIGHT, COL_CORRECT, COL_ERROR, COL_USER, NCOLOURS };

constexpr float FLASH_TIME = 0.4F;
// In hundredths of the unit of the print size, so a 9x9 board with its margins comes to 10 * 600 =
// 6000 hundredths a side.
constexpr int PRINT_TILESIZE = 600;

constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

// The extra tile each way is shared out as a margin of half a tile on every side: a 9x9 board at
// 32 pixels takes 320x320.
constexpr Size picture_size(Size board, int tilesize) {
    return {(board.w + 1) * tilesize, (board.h + 1) * tilesize};
}

// One pixel at 32 and 18 at 600. The minimum keeps borders visible on tiles smaller than 32.
constexpr int border_width(int tilesize) {
    return std::max(tilesize / 32, 1);
}

/// The value that a key writes, if any.
std::optional<int> typed_value(int key, Size board) {
    constexpr std::array ERASE_KEYS{'\b', '\n', '\r', ' ', '\x7f'};
    if (std::ranges::count(ERASE_KEYS, key) > 0)
        return Filling::EMPTY;
    // A 2x2 board has room for a region of three beside a 1, though its longer side is only 2.
    // Otherwise the longer side sets the limit, so a 7x5 board takes digits up to 7 and an 11x11
    // board up to 9.
    const int limit = board == Size{2, 2} ? 3 : std::min(std::max(board.w, board.h), Filling::MAX_DIGIT);
    // The key 0 gives EMPTY as well, so it erases too.
    return key >= '0' && key <= '0' + limit ? std::optional(key - '0') : std::nullopt;
}

/// Works out what each square of a position shows.
class Layout {
public:
    // Keeps a reference to the state, which must outlive the layout. The region sizes are worked
    // out once here, since each square's borders look at several of them.
    Layout(const State& state, bool borders)
        : state_(state), sizes_(Filling::region_sizes(state.board)), borders_(borders) {}

    [[nodiscard]] Tile unshaded_tile(Point p) const {
        const Size size = sizes_.extent();
        return {.value = state_.board[p],
                .is_clue = (*state_.clues)[p] != Filling::EMPTY,
                .left = p.x == 0 || divides(p, STEP_LEFT),
                .top = p.y == 0 || divides(p, STEP_UP),
                .right = p.x == size.w - 1 || divides(p, STEP_RIGHT),
                .bottom = p.y == size.h - 1 || divides(p, STEP_DOWN),
                .top_left = reaches_corner(p, STEP_LEFT, STEP_UP),
                .top_right = reaches_corner(p, STEP_RIGHT, STEP_UP),
                .bottom_left = reaches_corner(p, STEP_LEFT, STEP_DOWN),
                .bottom_right = reaches_corner(p, STEP_RIGHT, STEP_DOWN)};
    }

    // A region still short of its digit gets no shade. Three joined 3s are correct, and a fourth
    // makes all four overfull.
    [[nodiscard]] Shade shade(Point p) const {
        if (!is_full(p))
            return Shade::none;
        return sizes_[p] == state_.board[p] ? Shade::correct : Shade::overfull;
    }

private:
    [[nodiscard]] bool is_full(Point p) const {
        return state_.board[p] != Filling::EMPTY && sizes_[p] >= state_.board[p];
    }

    /// A border runs between different digits, and all round a region that can grow no more.
    [[nodiscard]] bool divides(Point p, Point step) const {
        const Filling::Board& board = state_.board;
        const Point q = p + step;
        // Callers may pass squares beyond the edge, so both are checked before the board is read.
        // The outer edge is left to unshaded_tile.
        if (!borders_ || !board.contains(p) || !board.contains(q) || board[p] == board[q])
            return false;
        // Two different digits are always divided. A digit and an empty square are divided only
        // once the digit's region has reached its size, since until then it may still spread
        // there.
        return (board[p] != Filling::EMPTY && board[q] != Filling::EMPTY) || is_full(p) || is_full(q);
    }

    /// Whether a border between other squares ends at this corner.
    [[nodiscard]] bool reaches_corner(Point p, Point sideways, Point vertically) const {
        // Each tile paints only its own side of a border, so where a line between two other
        // squares ends at this corner, a small block here fills the notch.
        return divides(p + sideways, vertically) || divides(p + vertically, sideways);
    }

    const State& state_;
    Grid<int> sizes_;
    bool borders_;
};

constexpr Colour colour_of(Shade shade) {
    // Indexed by Shade, so the colours must stand in the order in which its values are declared.
    constexpr std::array COLOURS{COL_BACKGROUND, COL_HIGHLIGHT, COL_CORRECT, COL_ERROR};
    return COLOURS.at(to_index(shade));
}

void draw_borders(Drawing& dr, Rect square, const Tile& tile) {
    const int bw = border_width(square.w);
    // The first column and row of the square hold the thin grid lines, so the thick pieces start
    // one pixel further in.
    const Rect inside{square.x + 1, square.y + 1, square.w - 1, square.h - 1};
    // At x = 16 with a width of 32 and a border of 1 this is 47, the last column of the tile.
    const int right = square.x + square.w - bw;
    const int bottom = square.y + square.h - bw;
    const auto piece = [&](bool wanted, Rect rect) {
        if (wanted)
            draw_rect(dr, rect, COL_GRID);
    };
    piece(tile.left, {inside.x, inside.y, bw, inside.h});
    piece(tile.top, {inside.x, inside.y, inside.w, bw});
    piece(tile.right, {right, inside.y, bw, inside.h});
    piece(tile.bottom, {inside.x, bottom, inside.w, bw});
    piece(tile.top_left, {inside.x, inside.y, bw, bw});
    piece(tile.top_right, {right, inside.y, bw, bw});
    piece(tile.bottom_left, {inside.x, bottom, bw, bw});
    piece(tile.bottom_right, {right, bottom, bw, bw});
}

void draw_tile(Drawing& dr, Rect square, const Tile& tile) {
    // The grid lines below run to one pixel past the square, and clipping keeps them off the next
    // tile.
    clip(dr, square);
    draw_rect(dr, square, colour_of(tile.shade));
    draw_line(dr, square.corner(), {square.x + square.w, square.y}, COL_GRID);
    draw_line(dr, square.corner(), {square.x, square.y + square.h}, COL_GRID);
    if (tile.value != Filling::EMPTY)
        draw_text(dr, square.centre(), FONT_PROPORTIONAL, square.w / 2, ALIGN_CENTRE,
                  tile.is_clue ? COL_GRID : COL_USER, std::to_string(tile.value));
    draw_borders(dr, square, tile);
    unclip(dr);
    draw_update(dr, square);
}

/// A block of ink, of which the tiles leave only the rim.
void draw_frame(Drawing& dr, Tiling tiling, Size board) {
    const Rect rim = tiling.tiles(board).inset(-border_width(tiling.tilesize));
    // Tiles draw thin lines only on their left and top, so the extra pixel supplies the closing
    // line at the right and bottom. The block covers the whole board and must be drawn before any
    // tile.
    draw_rect(dr, {rim.x, rim.y, rim.w + 1, rim.h + 1}, COL_GRID);
}

}  // namespace

Move Filling::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    button = without_modifiers(button);
    const Point pressed = tiling_for(ds.tilesize).cell_at(at);
    if (button == BUTTON_LEFT_PRESS && state.board.contains(pressed)) {
        // Clicking the selected square again, or a clue, clears the selection, so a clue can never
        // be the square written to.
        const bool selects = ui.selected != pressed && (*state.clues)[pressed] == EMPTY;
        ui.selected = selects ? std::optional(pressed) : std::nullopt;
        return UI_ONLY;
    }

    const std::optional<int> value = typed_value(button, state.board.extent());
    if (!ui.selected || !value)
        return NO_MOVE;
    // Typing ends the selection even if the digit is already there. In that case only the display
    // changes and no move is made.
    const int square = state.board.index(*std::exchange(ui.selected, std::nullopt));
    // On a 9x9 board, a 3 typed at (1,1) gives "10_3".
    return state.board[square] == *value ? UI_ONLY : fmt::format("{}_{}", square, *value);
}

Size Filling::game_compute_size(const Params& params, int tilesize) {
    return picture_size({params.w, params.h}, tilesize);
}

Palette Filling::game_colours(Frontend* fe) {
    const Rgb background = host::frontend_default_colour(fe);
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = background;
    colours[COL_GRID] = RGB_BLACK;
    colours[COL_HIGHLIGHT] = background * 0.85F;
    colours[COL_CORRECT] = background * 0.9F;
    colours[COL_ERROR] = {1, 0.85F * background.g, 0.85F * background.b};
    colours[COL_USER] = {0, 0.6F * background.g, 0};
    return colours;
}

Filling::DrawState Filling::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // Empty entries equal no tile, so the first redraw paints every square.
    return {.shown = Grid<std::optional<Tile>>(state.board.extent())};
}

void Filling::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                          const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.board.extent();
    if (!std::exchange(ds.started, true)) {
        draw_frame(dr, tiling, size);
        draw_update(dr, picture_size(size, ds.tilesize).bounds());
    }

    // While this holds, tiles keep Shade::none. A solved board is otherwise shaded correct all
    // over, so the flash shows as that shade going away and coming back.
    const bool flashing = in_outer_thirds(animation.flash_time, FLASH_TIME);
    const Layout layout(state, /*borders=*/true);
    for (const Point p : size.bounds()) {
        Tile tile = layout.unshaded_tile(p);
        if (!flashing)
            tile.shade = ui.selected == p ? Shade::selected : layout.shade(p);
        // Stores the new tile and compares the old one in a single step, so the record cannot fall
        // behind the screen.
        if (std::exchange(ds.shown[p], tile) != tile)
            draw_tile(dr, tiling.tile(p), tile);
    }
}

float Filling::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    return win_flash(oldstate, newstate, FLASH_TIME);
}

PrintSize Filling::game_print_size(const Params& params) {
    return from_hundredths(game_compute_size(params, PRINT_TILESIZE));
}

void Filling::game_print(Drawing& dr, const State& state, int tilesize) {
    // Clues and entered digits both come out in ink, and every shade as bare paper.
    print_mono_palette(dr, {PAPER, INK, PAPER, PAPER, PAPER, INK});
    const Tiling tiling = tiling_for(tilesize);
    draw_frame(dr, tiling, state.board.extent());
    // Set after the solid frame and before the tiles, whose thin grid lines are the ones it
    // affects.
    print_line_width(dr, tilesize / 64);

    // Borders round the bare clues would give some of the puzzle away.
    const Layout layout(state, /*borders=*/state.board != *state.clues);
    for (const Point p : state.board.points())
        draw_tile(dr, tiling.tile(p), layout.unshaded_tile(p));
}

}  // namespace corvinta
