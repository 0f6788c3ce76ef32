/*
 * Turns presses into moves and paints the state, redrawing only what looks different from last
 * time. interpret_move finds the cell under the pointer and lets left_press or right_press write
 * the move as text, while Ui remembers the laser being held and whether a move was just made.
 * game_changed_state uses the latter to count a wrong verdict once. game_redraw builds a CellLook
 * or LaserLook for each place and compares it with the one kept in DrawState, so whatever affects
 * the picture of a place has to be part of its look.
 */
#include "games/blackbox/blackbox.h"

#include "core/scanner.h"
#include "games/common/mistakes.h"
#include "games/common/tiling.h"

#include <fmt/core.h>

namespace corvinta {
namespace {

using Cell = Blackbox::Cell;
using CellLook = Blackbox::CellLook;
using Fate = Blackbox::Fate;
using Laser = Blackbox::Laser;
using LaserLook = Blackbox::LaserLook;
using State = Blackbox::State;
using Ui = Blackbox::Ui;

/// The spare entries are never drawn with.
enum Colour {
    COL_BACKGROUND,
    // An inside cell of a closed box; a locked one takes COL_LOCK instead.
    COL_COVER,
    COL_LOCK,
    COL_LABEL,
    COL_HELD_LABEL,
    COL_HIGHLIGHT,
    COL_LOWLIGHT,
    COL_GRID,
    COL_BALL,
    // For missed balls, crosses over wrong marks, and lasers that a verdict points out.
    COL_WRONG,
    COL_BUTTON,
    COL_SPARE_RED,
    COL_SPARE_DARK_RED,
    NCOLOURS
};

constexpr float FLASH_FRAME = 0.2F;

/// The corner of the rim that asks for the verdict.
constexpr Point BUTTON_CELL{0, 0};

// The border is half a tile on each side, which game_compute_size counts as one more tile.
constexpr Tiling tiling_for(int tilesize) {
    return {tilesize, tilesize / 2};
}

constexpr int ball_radius(int tilesize) {
    return (tilesize - 1) / 2;
}

// Asks for what verify asks for, and also that no laser is being pointed out. After a wrong
// verdict the button is therefore gone until another move clears just_wrong.
bool can_verify(const State& state) {
    return !state.revealed && !state.just_wrong && state.params.allows(state.marks());
}

Move left_press(const State& state, Point p) {
    // The corner has to be tested by itself, since grid2range gives no laser for the corners of
    // the rim.
    if (p == BUTTON_CELL)
        return can_verify(state) ? Move("R") : NO_MOVE;
    if (const std::optional<int> laser = Blackbox::grid2range(state.params, p))
        return fmt::format("F{}", *laser);
    // The bounds come first, so that the grid is not read for a press beyond it.
    if (!state.params.inside().contains(p) || state.grid[p].locked)
        return NO_MOVE;
    return fmt::format("T{},{}", p.x, p.y);
}

Move right_press(const State& state, Point p) {
    if (state.params.inside().contains(p))
        return fmt::format("LB{},{}", p.x, p.y);
    if (!Blackbox::grid2range(state.params, p))
        return NO_MOVE;
    // The lasers at the left and right lock their row, and those at the top and bottom their
    // column. Beside row 3 the move is "LR3".
    const bool beside_a_row = p.y >= 1 && p.y <= state.params.h;
    return beside_a_row ? fmt::format("LR{}", p.y) : fmt::format("LC{}", p.x);
}

/// Runs clockwise round the box and its rim, leaving out the rim's corners, lit from the top left.
void draw_outline(Drawing& dr, Tiling tiling, const Blackbox::Params& params) {
    // The near sides lie one pixel before the tiles they border, and the far sides on the first
    // pixel after them. Tiles painted later thus leave the outline whole, and it needs drawing
    // only once.
    const int outer_near = tiling.coord(0) - 1;
    const int near = tiling.coord(1) - 1;
    const int right = tiling.coord(params.w + 1);
    const int outer_right = tiling.coord(params.w + 2);
    const int bottom = tiling.coord(params.h + 1);
    const int outer_bottom = tiling.coord(params.h + 2);

    Point from{near, near};
    for (const Point to : std::initializer_list<Point>{{near, outer_near},
                                                       {right, outer_near},
                                                       {right, near},
                                                       {outer_right, near},
                                                       {outer_right, bottom},
                                                       {right, bottom},
                                                       {right, outer_bottom},
                                                       {near, outer_bottom},
                                                       {near, bottom},
                                                       {outer_near, bottom},
                                                       {outer_near, near},
                                                       {near, near}}) {
        // Going clockwise, a line to the right is a top edge and a line upwards is a left edge;
        // these two catch the light.
        const bool lit = to.x > from.x || to.y < from.y;
        draw_line(dr, from, to, lit ? COL_HIGHLIGHT : COL_LOWLIGHT);
        from = to;
    }
}

void draw_cross(Drawing& dr, Rect tile) {
    constexpr int TIP = 2;
    constexpr int FLANK = 4;
    const int top = tile.y;
    const int bottom = tile.y + tile.h;
    // Draws one thin bar from a top corner to the opposite bottom one. In a tile of 32 at (0, 0)
    // the first has the corners (2, 4), (4, 2), (30, 28) and (28, 30). For the second, way is -1,
    // which mirrors it.
    const auto draw_stroke = [&](int from_x, int to_x) {
        const int way = sign(to_x - from_x);
        draw_polygon(dr,
                     {{from_x + way * TIP, top + FLANK},
                      {from_x + way * FLANK, top + TIP},
                      {to_x - way * TIP, bottom - FLANK},
                      {to_x - way * FLANK, bottom - TIP}},
                     COL_WRONG, COL_WRONG);
    };
    draw_stroke(tile.x, tile.x + tile.w);
    draw_stroke(tile.x + tile.w, tile.x);
}

/// Starts a cell. The clip holds in what is too large for a very small one.
void begin_tile(Drawing& dr, Rect tile, int colour) {
    clip(dr, tile);
    draw_rect(dr, tile, colour);
    draw_rect_outline(dr, tile, COL_GRID);
}

void end_tile(Drawing& dr, Rect tile) {
    unclip(dr);
    draw_update(dr, tile);
}

void draw_cell(Drawing& dr, Rect tile, CellLook look) {
    const Cell cell = look.cell;
    const int cover = cell.locked ? COL_LOCK : COL_COVER;
    begin_tile(dr, tile, look.revealed ? COL_BACKGROUND : cover);
    // While the box is closed only marks show. Once it is open, a marked cell keeps its black
    // ball, and a ball that was missed appears in red.
    if (!look.blinked && (cell.marked || (look.revealed && cell.ball))) {
        const int colour = cell.marked ? COL_BALL : COL_WRONG;
        draw_circle(dr, tile.centre(), ball_radius(tile.w) - 1, colour, colour);
    }
    // The cross does not depend on the flash, so it stays in view while the balls blink.
    if (look.revealed && cell.marked && !cell.ball)
        draw_cross(dr, tile);
    end_tile(dr, tile);
}

// The laser must have been fired, as its fate is read without a test; draw_laser checks that
// first.
std::string label_of(const Laser& fired) {
    if (fired.fate->kind == Fate::Kind::exit)
        return std::to_string(fired.label);
    return fired.fate->kind == Fate::Kind::hit ? "H" : "R";
}

void draw_laser(Drawing& dr, Rect tile, const LaserLook& look) {
    const Laser& laser = look.laser;
    begin_tile(dr, tile, COL_BACKGROUND);
    if (laser.contradicted) {
        // The ring is a red disc with a smaller one in the background colour on top: for a tile of
        // 32, radius 12 and then 10. The label has to follow, or the discs would cover it.
        const int ring_radius = 3 * tile.w / 8;
        draw_circle(dr, tile.centre(), ring_radius, COL_WRONG, COL_WRONG);
        draw_circle(dr, tile.centre(), ring_radius - tile.w / 16, COL_BACKGROUND, COL_WRONG);
    }
    if (laser.fate) {
        const int colour = laser.omitted ? COL_WRONG : COL_LABEL;
        // Holding a laser outweighs the red of an omitted one for as long as it is held.
        draw_text(dr, tile.centre(), FONT_PROPORTIONAL, tile.w / 2, ALIGN_CENTRE,
                  look.highlighted ? COL_HELD_LABEL : colour, label_of(laser));
    }
    end_tile(dr, tile);
}

void draw_button(Drawing& dr, Rect tile, bool offered) {
    // The last row and column of its cell belong to the outline.
    const Rect area = Rect::square(tile.corner(), tile.w - 1);
    const int radius = ball_radius(tile.w);
    clip(dr, area);
    draw_rect(dr, area, COL_BACKGROUND);
    // For a tile of 32 the area is 31 wide and the radius 15, so the disc just fills it. When
    // nothing is offered, the blank area wipes out the old button.
    if (offered)
        draw_circle(dr, tile.corner() + Point{radius, radius}, radius, COL_BUTTON, COL_BALL);
    end_tile(dr, tile);
}

LaserLook look_of(const State& state, const Ui& ui, int index) {
    const Laser& laser = state.lasers[index];
    // An exit lights up at both ends: if laser 2 leaves at 20, holding 20 matches the other end of
    // 2. Without the test that something is held, an empty held_laser would equal the empty other
    // end of each hit and reflection.
    const bool held =
        laser.fate && ui.held_laser && (ui.held_laser == index || ui.held_laser == laser.fate->other_end);
    return {laser, held};
}

std::string verdict_text(const State& state) {
    const int wrong = state.count([](Cell cell) { return cell.marked && !cell.ball; });
    const int missed = state.count([](Cell cell) { return cell.ball && !cell.marked; });
    // reveal may have moved the balls to the marks, so another answer that no laser can tell apart
    // also counts as correct.
    if (wrong == 0 && missed == 0 && state.marks() >= state.params.minballs)
        return "CORRECT!";
    return fmt::format("{} wrong and {} missed balls.", wrong, missed);
}

std::string progress_text(const State& state) {
    const Blackbox::Params& params = state.params;
    const int marks = state.marks();
    // Comes first, because the number of marks was acceptable when the verdict was asked for and
    // would otherwise bring up the invitation below.
    if (state.just_wrong)
        return "Wrong! Vizav again.";
    if (marks > params.maxballs)
        return fmt::format("{} too many balls marked.", marks - params.maxballs);
    // Two marks read "Balls marked: 2 / 5" with a fixed number, and "Balls marked: 2 / 3-6." with
    // a range.
    if (marks < params.minballs)
        return fmt::format("Balls marked: {} / {}{}", marks, Blackbox::balls_text(params),
                           params.minballs == params.maxballs ? "" : ".");
    return "Click button to verify guesses.";
}

std::string status_text(const State& state, const Ui& ui) {
    std::string text = state.revealed ? verdict_text(state) : progress_text(state);
    if (ui.errors > 0)
        text += fmt::format(" ({} error{})", ui.errors, ui.errors > 1 ? "s" : "");
    return text;
}

}  // namespace

// Only the errors are worth keeping; the held laser and new_move belong to a press in progress.
std::optional<std::string> Blackbox::encode_ui(const Ui& ui) {
    return fmt::format("E{}", ui.errors);
}

void Blackbox::decode_ui(Ui& ui, std::string_view text) {
    // Text without the letter leaves the count as it was, and a letter without digits sets it to
    // 0.
    if (Scanner in(text); in.accept('E'))
        ui.errors = in.digits().value_or(0);
}

void Blackbox::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& newstate) {
    // The flag is cleared whatever the verdict was. Undo or redo back to a wrong verdict then
    // finds it false and adds no error.
    if (std::exchange(ui.new_move, false) && newstate.just_wrong)
        count_mistake(ui.errors);
}

Move Blackbox::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    if (button == BUTTON_LEFT_RELEASE) {
        ui.held_laser.reset();
        return UI_ONLY;
    }
    if (button != BUTTON_LEFT_PRESS && button != BUTTON_RIGHT_PRESS)
        return NO_MOVE;

    // Rounding towards zero gives the border above and to the left to the rim.
    const Point p = (at - tiling_for(ds.tilesize).corner({})) / ds.tilesize;
    if (const std::optional<int> laser = grid2range(state.params, p); laser && button == BUTTON_LEFT_PRESS) {
        // Once the box is open, only the lasers that were fired can be looked at.
        if (!state.lasers[*laser].fate && state.revealed)
            return NO_MOVE;
        // Set for an unfired laser too, so its ends light up as soon as the move below has fired
        // it.
        ui.held_laser = laser;
        // A fired laser is only looked at, so no second "F" is made for it.
        if (state.lasers[*laser].fate)
            return UI_ONLY;
    }
    if (state.revealed)
        return NO_MOVE;

    Move move = button == BUTTON_LEFT_PRESS ? left_press(state, p) : right_press(state, p);
    // A press that gives no move clears the flag, so it cannot linger until a later undo.
    ui.new_move = move.has_value();
    return move;
}

Size Blackbox::game_compute_size(const Params& params, int tilesize) {
    // The box, two tiles of rim and two half tiles of border: 8 by 8 at 32 pixels takes 352 by
    // 352.
    return {tilesize * (params.w + 3), tilesize * (params.h + 3)};
}

Palette Blackbox::game_colours(Frontend* fe) {
    Palette colours(NCOLOURS);
    // Has to run first, since the cover, lock and grid colours are shades of the background.
    game_mkhighlight(fe, colours, COL_BACKGROUND, COL_HIGHLIGHT, COL_LOWLIGHT);
    colours[COL_COVER] = colours[COL_BACKGROUND] * 0.5F;
    colours[COL_LOCK] = colours[COL_BACKGROUND] * 0.7F;
    colours[COL_GRID] = colours[COL_BACKGROUND] * 0.9F;
    colours[COL_LABEL] = colours[COL_BALL] = RGB_BLACK;
    colours[COL_HELD_LABEL] = colours[COL_BUTTON] = {0, 1, 0};
    colours[COL_WRONG] = colours[COL_SPARE_RED] = {1, 0, 0};
    colours[COL_SPARE_DARK_RED] = {0.5F, 0, 0};
    return colours;
}

Blackbox::DrawState Blackbox::game_new_drawstate(Drawing& /*dr*/, const State& state) {
    // The looks start empty and so differ from any real one, which makes the first redraw paint
    // every cell and laser.
    return {.cells = Grid<std::optional<CellLook>>(state.grid.extent()),
            .lasers = std::vector<std::optional<LaserLook>>(state.lasers.size())};
}

void Blackbox::game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                           const Animation<State>& animation) {
    const Tiling tiling = tiling_for(ds.tilesize);
    if (!std::exchange(ds.started, true)) {
        draw_outline(dr, tiling, state.params);
        draw_update(dr, game_compute_size(state.params, ds.tilesize).bounds());
    }

    // The balls are hidden in frames 0 and 2 and shown in 1 and 3: at 0.3 seconds the frame is 1,
    // at 0.5 it is 2.
    const bool blink = animation.flash_time > 0 && truncate(animation.flash_time / FLASH_FRAME) % 2 == 0;
    for (const Point p : state.params.inside()) {
        // The blink is part of the look, so each change of frame repaints the cells. It is held at
        // false while the box is closed.
        const CellLook look{state.grid[p], state.revealed, state.revealed && blink};
        if (std::exchange(ds.cells[p], look) != look)
            draw_cell(dr, tiling.tile(p), look);
    }
    for (int laser = 0; laser < isize(state.lasers); ++laser) {
        const LaserLook look = look_of(state, ui, laser);
        if (std::exchange(ds.lasers[laser], look) != look)
            draw_laser(dr, tiling.tile(range2grid(state.params, laser).at), look);
    }
    // The button is empty at first, which differs from false as well, so its corner is painted
    // even when nothing is offered.
    if (const bool offered = can_verify(state); std::exchange(ds.button, offered) != offered)
        draw_button(dr, tiling.tile(BUTTON_CELL), offered);

    status_bar(dr, status_text(state, ui));
}

float Blackbox::game_flash_length(const State& oldstate, const State& newstate, int /*dir*/, Ui& /*ui*/) {
    // Flashes for four frames, 0.8 seconds, only when the box goes from closed to open. Undoing
    // that goes the other way and gives 0.
    return !oldstate.revealed && newstate.revealed ? 4 * FLASH_FRAME : 0;
}

}  // namespace corvinta
