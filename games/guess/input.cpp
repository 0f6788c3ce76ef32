// Putting a guess together, with the stylus or with keys.
#include "games/common/cursor.h"
#include "games/guess/layout.h"

namespace corvinta {
namespace {

using Layout = Guess::Layout;
using State = Guess::State;
using Ui = Guess::Ui;

/// What lies under the stylus.
struct Target {
    // HOLE when there is nothing to pick up.
    int colour = Guess::HOLE;  ///< The peg that can be picked up there.
    std::optional<int> place;  ///< In the current row.
    bool submit_area = false;
};

Target target_at(const Layout& layout, const State& state, const Ui& ui, Point at) {
    const Rect palette = layout.palette;
    // At a pitch of 35, a point 80 below the palette's top gives 80 / 35 = 2, so colour 3.
    if (Rect{palette.x, palette.y, palette.w + 1, palette.h}.contains(at))
        return {.colour = 1 + (at.y - palette.y) / layout.pitch};

    // The current row reaches well down over the empty ones, so a peg need not be dropped with care.
    const Rect rows = layout.rows;
    const int current_y = layout.row_y(isize(state.guesses));
    if (at.x < rows.x || at.y < rows.y || at.y > current_y + rows.h)
        return {};
    // The submit area lies beside the current row and below that; beside earlier rows there is
    // nothing.
    if (at.x > rows.right())
        return {.submit_area = at.y >= current_y && at.x > rows.x + rows.w};

    const int place = (at.x - rows.x) / layout.pitch;
    if (at.y >= current_y)
        return {.colour = ui.curr_pegs[place].colour, .place = place};
    // Pegs of earlier guesses can be picked up, but with no place set they can be neither replaced
    // nor held.
    return {.colour = state.guesses[(at.y - rows.y) / layout.pitch][place].colour};
}

int last_cursor_place(const Ui& ui) {
    return ui.markable() ? ui.params.npegs : ui.params.npegs - 1;
}

/// Takes the cursor off the submit area when the row can no longer be submitted.
void settle_cursor(Ui& ui) {
    ui.cursor.place = std::min(ui.cursor.place, last_cursor_place(ui));
}

// Changes the colour but not the hold. Removing a peg can make the row unfit to submit, so the
// cursor is settled at once.
void set_peg(Ui& ui, int place, int colour) {
    ui.curr_pegs[place].colour = colour;
    settle_cursor(ui);
}

void toggle_hold(Ui& ui, int place) {
    ui.curr_pegs[place].held = !ui.curr_pegs[place].held;
}

// The holds go into the move too, because game_changed_state reads them back from the submitted
// guess.
Move encode_move(const Ui& ui) {
    return 'G' + Guess::encode_row(ui.curr_pegs);
}

// Needs a drag in progress, and ends it. A peg dragged from one place to another is copied, since
// its origin is left alone; dropped outside the row, it is taken off its origin instead.
Move drop(Ui& ui, const Target& target) {
    const Guess::Drag drag = *std::exchange(ui.drag, std::nullopt);
    if (target.place)
        set_peg(ui, *target.place, drag.colour);
    else if (drag.origin)
        set_peg(ui, *drag.origin, Guess::HOLE);
    ui.cursor.shown = false;
    return UI_ONLY;
}

Move stylus_event(Ui& ui, const Target& target, Point at, int button) {
    if (button == BUTTON_LEFT_PRESS && target.colour != Guess::HOLE) {
        ui.drag = {target.colour, at, target.place};
        return UI_ONLY;
    }
    if (button == BUTTON_LEFT_DRAG && ui.drag) {
        ui.drag->at = at;
        return UI_ONLY;
    }
    // Comes before the submit test, so letting go of a peg over the submit area drops it and does
    // not submit the row.
    if (button == BUTTON_LEFT_RELEASE && ui.drag)
        return drop(ui, target);
    if (button == BUTTON_LEFT_RELEASE && target.submit_area && ui.markable())
        return encode_move(ui);
    if (button == BUTTON_RIGHT_PRESS && target.place) {
        toggle_hold(ui, *target.place);
        return UI_ONLY;
    }
    return NO_MOVE;
}

Move key_event(Ui& ui, int key) {
    Guess::Cursor& cursor = ui.cursor;
    const bool on_a_peg = cursor.place < ui.params.npegs;
    const bool selects = key == KEY_SELECT || key == ' ' || key == '\n' || key == '\r';
    if (is_cursor_key(key)) {
        const Point step = cursor_step(key);
        cursor.place = std::clamp(cursor.place + step.x, 0, last_cursor_place(ui));
        cursor.colour = std::clamp(cursor.colour + step.y, 1, ui.params.ncolours);
    } else if (selects || key == 'd' || key == 'D' || key == '\b') {
        if (on_a_peg)
            set_peg(ui, cursor.place, selects ? cursor.colour : Guess::HOLE);
    } else if (key == 'h' || key == 'H') {
        if (on_a_peg)
            toggle_hold(ui, cursor.place);
    } else {
        return NO_MOVE;
    }
    cursor.shown = true;
    // The row is not checked again here: last_cursor_place and settle_cursor are what keep the
    // cursor off the submit area while the row cannot be submitted.
    return selects && !on_a_peg ? encode_move(ui) : UI_ONLY;
}

}  // namespace

Ui Guess::new_ui(const State& state) {
    return {.params = state.params, .curr_pegs = Row(state.params.npegs)};
}

std::optional<std::string> Guess::encode_ui(const Ui& ui) {
    return encode_row(ui.curr_pegs);
}

void Guess::decode_ui(Ui& ui, std::string_view text) {
    // Text that does not parse leaves the row as it was.
    ui.curr_pegs = parse_row(ui.params, text).value_or(ui.curr_pegs);
}

void Guess::game_changed_state(Ui& ui, const State& /*oldstate*/, const State& newstate) {
    // The row being put together is lost at each change of state, and held pegs come back from the
    // last guess. After "G1,2_,0,4" the next row is a hole, a held 2 and two more holes.
    std::ranges::fill(ui.curr_pegs, Peg{});
    if (newstate.is_over())
        ui.drag.reset();  // No release will be heard now.
    else if (!newstate.guesses.empty())
        std::ranges::transform(newstate.guesses.back(), ui.curr_pegs.begin(),
                               [](Peg peg) { return peg.held ? peg : Peg{}; });
    // Has to follow the refill, which may leave too few pegs to submit.
    settle_cursor(ui);
}

Move Guess::interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button) {
    // Handled before the check for a finished game, so labels can still be switched then.
    if (button == 'l' || button == 'L') {
        ui.show_labels = !ui.show_labels;
        return UI_ONLY;
    }
    if (state.is_over())
        return NO_MOVE;
    if (is_press(button) || is_drag(button) || is_release(button))
        return stylus_event(ui, target_at({state.params, ds.tilesize}, state, ui, at), at, button);
    return key_event(ui, button);
}

}  // namespace corvinta
