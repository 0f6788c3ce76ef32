/*
 * Turns mouse buttons into moves, and paints the board from the state and the Ui. A press only
 * notes in the Ui which squares are held down and how they will be opened; the release then makes
 * the move text, so the press must come first. A death is counted in the Ui before the fatal move
 * is returned. A redraw sums up each square as a look, compares it with the one kept in the
 * DrawState, and paints the squares where the two differ.
 */
#include "games/mines/mines.h"

#include "core/host.h"
#include "core/scanner.h"
#include "games/common/bevel.h"
#include "games/common/mine.h"
#include "games/common/mistakes.h"
#include "games/common/tiling.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvinta {
namespace {

using Square = Mines::Square;
using SquareLook = Mines::SquareLook;
using State = Mines::State;
using Ui = Mines::Ui;

// In the order of the numbers 1 to 8, since a number picks its colour by position.
constexpr std::array<Rgb, 8> NUMBER_COLOURS{
    {{0, 0, 1}, {0, 0.5F, 0}, {1, 0, 0}, {0, 0, 0.5F}, {0.5F, 0, 0}, {0, 0.5F, 0.5F}, RGB_BLACK, grey(0.5F)}};

/// The spare entries are never drawn with; they keep the numbers by which a user may replace a colour.
enum Colour {
    COL_BACKGROUND,
    COL_OPEN,
    COL_FIRST_NUMBER,
    // With eight number colours this is 2 + 8 = 10, so the entries 2 to 9 belong to the numbers.
    COL_MINE = COL_FIRST_NUMBER + isize(NUMBER_COLOURS),
    COL_EXPLOSION,
    COL_SPARE_RED,
    COL_FLAG,
    COL_FLAG_BASE,
    COL_SPARE_BLACK,
    COL_HIGHLIGHT,
    COL_LOWLIGHT,
    COL_WRONG_NUMBER,
    NCOLOURS
};

constexpr float FLASH_FRAME = 0.13F;

// Input, window size and drawing all take their tiling from here, so that a click lands on the
// square that is painted there.
constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, 3 * tilesize / 2};
}

std::string command(char letter, Point p) {
    return fmt::format("{}{},{}", letter, p.x, p.y);
}

Move press(const State& state, Ui& ui, Point p, int button) {
    const bool on_open = !state.is_closed(p);
    ui.pressed = Rect::around(p, on_open ? 1 : 0);
    // A drag leaves the choice alone, so a press that began on an open square still opens around
    // wherever it is released.
    if (is_press(button))
        ui.opens_around = on_open || button == BUTTON_MIDDLE_PRESS;
    return UI_ONLY;
}

/// With the wrong squares flagged, only the mines are opened: the player sees no more than what killed them.
Move open_around(const State& state, Ui& ui, Point centre) {
    std::vector<std::string> fatal;
    for (const Point p : Mines::block(state.grid.extent(), centre))
        if (state.grid[p] != Square::flagged && state.has_mine(p))
            fatal.push_back(command('O', p));
    if (fatal.empty())
        return command('C', centre);
    // One mistake for the whole move, even if it opens several mines, as "O3,4;O4,4" does.
    count_mistake(ui.deaths);
    return fmt::format("{}", fmt::join(fatal, ";"));
}

Move release(const State& state, Ui& ui, Point p, int button) {
    // Cleared before the bounds check, so that letting go outside the board also lets the squares
    // spring back.
    ui.pressed = {};
    if (!state.grid.contains(p))
        return UI_ONLY;
    if (ui.opens_around) {
        // A 2 needs exactly two flags around it. A square whose number is 0 does nothing here.
        const bool satisfied = state.number(p) > 0 && state.number(p) == state.flags_around(p);
        return satisfied ? open_around(state, ui, p) : UI_ONLY;
    }
    if (button != BUTTON_LEFT_RELEASE || state.grid[p] != Square::covered)
        return UI_ONLY;
    if (state.has_mine(p))
        count_mistake(ui.deaths);
    return command('O', p);
}

// Even frames of the flash get the first colour and odd ones the second. At 0.2 the quotient is
// 1.53, which is frame 1: lowlight after a win, plain background after a death.
int background_at(float flash_time, bool death) {
    if (flash_time <= 0)
        return COL_BACKGROUND;
    if (truncate(flash_time / FLASH_FRAME) % 2 == 0)
        return death ? COL_EXPLOSION : COL_HIGHLIGHT;
    return death ? COL_BACKGROUND : COL_LOWLIGHT;
}

// Everything that a square's painting depends on must be in the look, or a change to it would not
// cause a repaint. The background is part of it, so a new flash frame repaints the squares.
SquareLook look_of(const State& state, const Ui& ui, Point p, int background) {
    const Square square = state.grid[p];
    const int number = state.number(p);
    return {.square = square,
            .number = number,
            .too_many_flags = square == Square::open && state.flags_around(p) > number,
            .pressed = square == Square::covered && ui.pressed.contains(p),
            .background = background};
}

void draw_flag(Drawing& dr, Rect tile) {
    // Places are fractions of the tile: 0.6 across a tile 20 wide at x = 100 is 112.
    const auto at = [&](double x, double y) {
        return Point{truncate(tile.x + x * tile.w), truncate(tile.y + y * tile.h)};
    };
    draw_polygon(dr,
                 {at(0.6, 0.35), at(0.6, 0.7), at(0.8, 0.8), at(0.25, 0.8), at(0.55, 0.7), at(0.55, 0.35)},
                 COL_FLAG_BASE, COL_FLAG_BASE);
    draw_polygon(dr, {at(0.6, 0.2), at(0.6, 0.5), at(0.2, 0.35)}, COL_FLAG, COL_FLAG);
}

// The first match wins, so an exploded square or one with too many flags keeps its colour through
// a flash. Other floors take the flash colour.
int floor_colour(const SquareLook& look) {
    if (look.square == Square::exploded)
        return COL_EXPLOSION;
    if (look.too_many_flags)
        return COL_WRONG_NUMBER;
    return look.background == COL_BACKGROUND ? COL_OPEN : look.background;
}

void draw_floor(Drawing& dr, Rect tile, int colour) {
    draw_rect(dr, tile, colour);
    // The lines go on after the fill, which would cover them.
    draw_line(dr, tile.corner(), {tile.right(), tile.y}, COL_LOWLIGHT);
    draw_line(dr, tile.corner(), {tile.x, tile.bottom()}, COL_LOWLIGHT);
}

void draw_square(Drawing& dr, Rect tile, const SquareLook& look) {
    clip(dr, tile);  // On a large board the smallest font is larger than a square.
    if (look.square == Square::open || look.square == Square::exploded || look.pressed)
        draw_floor(dr, tile, floor_colour(look));
    else
        draw_bevelled_tile(dr, tile, {tile.w / 10, COL_HIGHLIGHT, COL_LOWLIGHT}, look.background);

    // Flags and mines come before the number, so a square shows one of the three at most. A 3 is
    // drawn with entry 2 + 3 - 1 = 4.
    if (look.square == Square::flagged)
        draw_flag(dr, tile);
    else if (look.square == Square::exploded)
        draw_mine(dr, tile, COL_MINE, COL_HIGHLIGHT);
    else if (look.number > 0)
        draw_text(dr, tile.centre(), FONT_PROPORTIONAL, 7 * tile.w / 8, ALIGN_CENTRE,
                  COL_FIRST_NUMBER + look.number - 1, std::to_string(look.number));
    unclip(dr);
    draw_update(dr, tile);
}

std::string progress_text(const State& state) {
    if (state.dead)
        return "DEAD!";
    if (state.won)
        return state.used_solve ? "Auto-solved." : "COMPLETED!";
    // Wrong flags count too, so this can read "Marked: 12 / 10".
    return fmt::format("Marked: {} / {}", state.grid.count(Square::flagged), state.layout->count);
}

std::string status_text(const State& state, const Ui& ui) {
    return progress_text(state) + (ui.deaths > 0 ? fmt::format("  Deaths: {}", ui.deaths) : "");
}

}  // namespace

// Three deaths on a completed game give "D3C".
std::optional<std::string> Mines::encode_ui(const Ui& ui) {
    return fmt::format("D{}{}", ui.deaths, ui.completed ? "C" : "");
}

void Mines::decode_ui(Ui& ui, std::string_view text) {
    Scanner in(text);
    // Without a D and a count, the Ui stays as it was.
    if (const std::optional<int> deaths = in.accept('D') ? in.digits() : std::nullopt) {
        ui.deaths = *deaths;
        ui.completed = in.accept('C');
    }
}

void Mines::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& newstate) {
    // Once set, this stays set, even when a later state is not won.
    ui.completed = ui.completed || newstate.won;
}

Move Mines::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    if (state.is_over())
        return NO_MOVE;
    const Point p = tiling_for(ds.tilesize).cell_at(at);
    switch (button) {
    case BUTTON_LEFT_PRESS:
    case BUTTON_MIDDLE_PRESS:
    case BUTTON_LEFT_DRAG:
    case BUTTON_MIDDLE_DRAG:
        return state.grid.contains(p) ? press(state, ui, p, button) : NO_MOVE;
    case BUTTON_LEFT_RELEASE:
    case BUTTON_MIDDLE_RELEASE:
        // Passed on without a bounds check, because the release has to clear the pressed squares
        // wherever it happens.
        return release(state, ui, p, button);
    case BUTTON_RIGHT_PRESS:
        return state.grid.contains(p) && state.is_closed(p) ? Move(command('F', p)) : NO_MOVE;
    default:
        return NO_MOVE;
    }
}

Size Mines::game_compute_size(const Params& params, int tilesize) {
    return tiling_for(tilesize).pixels({params.w, params.h});
}

Palette Mines::game_colours(Frontend* fe) {
    constexpr Rgb RED{1, 0, 0};
    const Rgb background = host::frontend_default_colour(fe);
    Palette colours(NCOLOURS);
    colours[COL_BACKGROUND] = background;
    colours[COL_OPEN] = background * 19 / 20;
    // Fills the eight entries just before COL_MINE.
    std::ranges::copy(NUMBER_COLOURS, colours.begin() + COL_FIRST_NUMBER);
    colours[COL_MINE] = colours[COL_FLAG_BASE] = colours[COL_SPARE_BLACK] = RGB_BLACK;
    colours[COL_EXPLOSION] = colours[COL_FLAG] = colours[COL_SPARE_RED] = RED;
    colours[COL_HIGHLIGHT] = RGB_WHITE;
    colours[COL_LOWLIGHT] = background * 2 / 3;
    colours[COL_WRONG_NUMBER] = {1, 0.6F, 0.6F};
    return colours;
}

Mines::DrawState Mines::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // The looks start empty, and an empty one equals no look, so the first redraw paints every
    // square.
    return {.shown = Grid<std::optional<SquareLook>>(state.grid.extent())};
}

void Mines::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                        const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    const Size size = state.grid.extent();
    // The frame is drawn on the first redraw alone; later ones leave it in place.
    if (!std::exchange(ds.started, true)) {
        draw_update(dr, tiling.pixels(size).bounds());
        draw_bevelled_frame(dr, tiling.tiles(size), {3 * ds.tilesize / 20, COL_HIGHLIGHT, COL_LOWLIGHT},
                            ds.tilesize);
    }

    const int background = background_at(animation.flash_time, ui.flash_is_death);
    for (const Point p : size.bounds()) {
        const SquareLook look = look_of(state, ui, p, background);
        // Stores the new look and compares the old one in a single step.
        if (std::exchange(ds.shown[p], look) != look)
            draw_square(dr, tiling.tile(p), look);
    }
    status_bar(dr, status_text(state, ui));
}

float Mines::game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui) {
    // Only a forward move that ends the game flashes, and not if Solve was used.
    if (dir <= 0 || oldstate.is_over() || !newstate.is_over() || newstate.used_solve)
        return 0;
    // Kept for the redraws that follow, which choose the flash colours by it.
    ui.flash_is_death = newstate.dead;
    return newstate.dead ? 3 * FLASH_FRAME : 2 * FLASH_FRAME;
}

}  // namespace corvinta
