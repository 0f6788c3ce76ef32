// The mid-end at play: new games, steps, input and timing.
#include "core/host.h"
#include "core/midend_record.h"

#include <fmt/core.h>

#include <algorithm>

namespace corvinta {
namespace {

/// Twiddle and Vuredevu: the places in the game list whose steps wait for the timer.
constexpr std::array ANIMATED_GAMES{25, 26};

/// How far off the board an event may lie. Further points are pulled in, so games can do sums with them.
constexpr int EVENT_MARGIN = 4096;

// Gives the code that a terminal sends for the letter with Ctrl held. 'A' gives 1 and 'Z' gives
// 26; '_' is 95 in ASCII, so it gives 95 - 65 + 1 = 31.
constexpr int control(char letter) {
    return letter - 'A' + 1;
}

std::string fresh_seed(RandomState& rng) {
    constexpr int DIGITS = 15;
    // The first digit counts from '1' and the rest from '0', so a seed has no leading zero and
    // always fills its 15 places.
    std::string seed(1, nth_char('1', random_upto(rng, 9)));
    while (isize(seed) < DIGITS)
        seed += nth_char('0', random_upto(rng, 10));
    return seed;
}

// A restart falls through both tests, so begin_step gives it length 0 and finishes it at once.
bool animates(const Midend& me, MoveType type) {
    return type == MoveType::MOVE ||
           (type == MoveType::SOLVE && (me.game.flags & GAMEFLAG_ANIMATE_SOLVE) != 0);
}

/// Only an ordinary move, made or undone, can earn a flash.
bool step_may_flash(const RunningGame& g) {
    // No old state means that the last step is already finished.
    if (!g.old_state)
        return false;
    // The history has moved by now. A step forward lies just behind the current position, while an
    // undone step lies just ahead of it, as the next one to redo.
    if (g.dir > 0)
        return g.history.entry_to_undo().movetype == MoveType::MOVE;
    return g.history.can_redo() && g.history.entry_to_redo().movetype == MoveType::MOVE;
}

// Ends the step under way and may start its flash. The flash is worked out first, because it needs
// the old state and direction that are cleared below. A second call finds no old state and leaves
// a flash that has begun as it is.
void midend_finish_move(Midend& me) {
    RunningGame& g = *me.running;
    if (step_may_flash(g)) {
        const float length = me.game.game_flash_length(g.old_state, g.history.current(), g.dir, g.ui);
        if (length > 0)
            g.flash = {length};
    }
    g.old_state = nullptr;
    g.anim = {};
    g.dir = 0;
    midend_set_timer(me);
}

// Brings a pending step to its end before something else moves the history, so that it still gets
// its flash and its final position is drawn.
void midend_stop_anim(Midend& me) {
    if (me.running->old_state) {
        midend_finish_move(me);
        midend_redraw(me);
    }
}

void show(Midend& me) {
    midend_redraw(me);
    midend_set_timer(me);
}

/// The history has just moved from `before` by a step of this type: starts its animation, or ends it at once.
void begin_step(Midend& me, GameState before, MoveType type, int dir) {
    RunningGame& g = *me.running;
    // This has to come before the next line, which moves the old position away.
    me.game.game_changed_state(g.ui, before, g.history.current());
    g.old_state = std::move(before);
    g.dir = dir;
    g.anim = {animates(me, type) ? me.game.game_anim_length(g.old_state, g.history.current(), dir, g.ui) : 0};
    // midend_timer ends only animations with a length above 0, so any other step has to be
    // finished here.
    if (g.anim.length <= 0)
        midend_finish_move(me);
}

void append_step(Midend& me, HistoryEntry entry) {
    // Stopping comes before the append because midend_finish_move judges the old step by the
    // history's neighbouring entries, which would otherwise be those of the new step.
    midend_stop_anim(me);
    History& history = me.running->history;
    GameState before = history.current();
    // The type is read now because the entry is moved into the history on the next line.
    const MoveType type = entry.movetype;
    history.append(std::move(entry));
    begin_step(me, std::move(before), type, +1);
}

// Outside the listed games a step ends here whatever length the game asked for, so the new
// position shows at once and any flash starts straight away.
void show_players_step(Midend& me) {
    if (std::ranges::find(ANIMATED_GAMES, host::currentGameID) == ANIMATED_GAMES.end())
        midend_finish_move(me);
    show(me);
}

void play(Midend& me, std::string move) {
    // An empty move keeps the current position, so the comparison below finds the two equal: the
    // board is redrawn, for a change in the ui, and the history gains no entry.
    const GameState current = me.running->history.current();
    GameState s = move.empty() ? current : me.game.execute_move(current, move);
    CORVINTA_ASSERT(s != nullptr);
    if (s == current) {
        show(me);
        return;
    }
    append_step(me, {{MoveType::MOVE, std::move(move)}, std::move(s)});
    show_players_step(me);
}

/// Undoes (-1) or redoes (+1) one step, if there is one.
void travel(Midend& me, int dir) {
    midend_stop_anim(me);
    History& history = me.running->history;
    if (!(dir < 0 ? history.can_undo() : history.can_redo()))
        return;
    // The type is read before go_to, since the entries to undo and redo depend on the position.
    // Undoing from position 3 reads the step that led to 3, then goes to 2.
    const MoveType type = (dir < 0 ? history.entry_to_undo() : history.entry_to_redo()).movetype;
    GameState before = history.current();
    history.go_to(history.statepos() + dir);
    begin_step(me, std::move(before), type, dir);
    show_players_step(me);
}

/// The game has the first say on an event; the keys that it passes over are the mid-end's own.
bool midend_really_process_key(Midend& me, Point at, int button) {
    RunningGame& g = *me.running;
    // A move that is present but empty still counts as handled; only the lack of one lets the key
    // reach the switch.
    if (Move move = me.game.interpret_move(g.history.current(), g.ui, g.drawstate, at, button)) {
        play(me, std::move(*move));
        return true;
    }

    switch (button) {
    case 'n':
    case 'N':
    case control('N'):
        midend_stop_anim(me);
        midend_new_game(me);
        midend_redraw(me);
        return true;
    case 'u':
    case control('Z'):
    case control('_'):
        travel(me, -1);
        return true;
    case 'r':
    case 'R':
    case control('R'):
    case control('Y'):
        travel(me, +1);
        return true;
    case 'q':
    case 'Q':
    case control('Q'):
        return false;
    default:
        return true;
    }
}

Point near_board(const Midend& me, Point at) {
    const Size board = me.game.game_compute_size(me.running->cparams, midend_tilesize(me));
    // A board 300 pixels wide lets x run from -4096 to 4396.
    return {std::clamp(at.x, -EVENT_MARGIN, board.w + EVENT_MARGIN),
            std::clamp(at.y, -EVENT_MARGIN, board.h + EVENT_MARGIN)};
}

}  // namespace

void midend_new_game(Midend& me) {
    GameIdentity id = me.requested ? *me.requested : GameIdentity{me.params, fresh_seed(me.rng)};
    // An identifier serves for one game; the next call draws a fresh seed unless another has been
    // accepted.
    me.requested.reset();
    if (!id.desc) {
        const Rehearsal generating;
        // An identity without a description has a seed, so this dereference relies on every
        // request carrying one or the other.
        RandomState rs = random_new(*id.seed);
        Generated puzzle = me.game.new_game_desc(id.cparams, rs, me.interactive);
        id.desc = std::move(puzzle.desc);
        id.auxinfo = std::move(puzzle.aux);
    }

    const GameState first = me.game.new_game(&me, id.cparams, *id.desc);
    // Replacing the whole record also drops the old history, flash, clock and held button. The
    // drawstate starts out empty, so midend_new_drawstate has to follow before anything is drawn.
    me.running = RunningGame{std::move(id), History(first), me.game.new_ui(first)};
    midend_new_drawstate(me);
    // A typed-in puzzle may be over before the first move.
    report_outcome(me.game.game_outcome(first));
    midend_set_timer(me);
}

bool midend_process_key(Midend& me, Point at, int button) {
    if (!me.running)
        return true;
    at = near_board(me, at);

    // A game sees one button at a time, each as a press, any number of drags, and a release.
    const int held = me.running->held_button;
    bool go_on = true;
    if (is_drag(button) || is_release(button)) {
        // A drag or release with no button down belongs to no press that the game has seen, so it
        // is dropped.
        if (held == 0)
            return true;
        // The event is rewritten to match the button that is held, whichever button the front end
        // named.
        button = is_drag(button) ? drag_of(held) : release_of(held);
    } else if (is_press(button) && held != 0) {
        if ((me.game.flags & GAMEFLAG_BLOCKED_PRESS(held, button)) != 0)
            return true;
        // A second press first releases the held button. With left held and right pressed, the
        // game sees a left release and then a right press, and right becomes the held one.
        go_on = midend_really_process_key(me, at, release_of(held));
    }

    go_on = go_on && midend_really_process_key(me, at, button);
    if (is_press(button))
        me.running->held_button = button;
    else if (is_release(button))
        me.running->held_button = 0;
    return go_on;
}

void midend_restart_game(Midend& me) {
    if (!me.running)
        return;
    midend_stop_anim(me);
    const RunningGame& g = *me.running;
    if (g.history.at_first())
        return;
    // The step keeps the description as its move, which is what replay_step needs to rebuild the
    // position from a save file.
    append_step(me, {{MoveType::RESTART, *g.desc}, me.game.new_game(&me, g.cparams, *g.desc)});
    show(me);
}

Result<SolveStep> midend_find_solution(const Midend& me) {
    constexpr Error FAILED("Solve operation failed");
    if (!me.game.can_solve)
        return Error("This game does not support the Solve operation");
    if (!me.running)
        return Error("No game set up to solve");

    const History& history = me.running->history;
    const Rehearsal solving;
    Result<std::string> move = me.game.solve_game(history.first(), history.current(), me.running->auxinfo);
    // A solver may fail without giving a reason, and the general message then stands in.
    if (!move)
        return move.error() ? move.error() : FAILED;

    // The move may come straight from a save file, so a refusal is no broken invariant.
    const Rehearsal moving;
    GameState solved = me.game.execute_move(history.current(), *move);
    if (!solved)
        return FAILED;
    return SolveStep{{{MoveType::SOLVE, std::move(*move)}, std::move(solved)}, moving.outcome()};
}

Error midend_solve(Midend& me) {
    Result<SolveStep> step = midend_find_solution(me);
    if (!step)
        return step.error();
    // The move ran under a Rehearsal, so its outcome is reported here, once the step is certain to
    // be played.
    report_outcome(step->outcome);
    append_step(me, std::move(step->entry));
    show(me);
    return {};
}

void midend_redraw(Midend& me) {
    if (!me.running)
        return;
    RunningGame& g = *me.running;
    Animation<GameState> animation{.flash_time = g.flash.elapsed};
    // Once elapsed reaches length the old state is left out and the position is drawn as settled,
    // even if the step has not been finished yet.
    if (g.old_state && g.anim.elapsed < g.anim.length)
        animation = {&g.old_state, g.dir, g.anim.elapsed, g.flash.elapsed};

    start_draw(me.drawing);
    me.game.game_redraw(me.drawing, g.drawstate, g.history.current(), g.ui, animation);
    end_draw(me.drawing);
}

void midend_force_redraw(Midend& me) {
    if (!me.running)
        return;
    // The new drawstate holds no record of earlier drawing, so the game paints the whole board.
    midend_new_drawstate(me);
    midend_redraw(me);
}

void midend_set_timer(Midend& me) {
    // Callers must make sure that a game is running.
    RunningGame& g = *me.running;
    g.clock_running = me.game.is_timed && me.game.game_timing_state(g.history.current(), g.ui);
    if (g.clock_running || g.flash.length > 0 || g.anim.length > 0)
        host::activate_timer(me.frontend);
    else
        host::deactivate_timer(me.frontend);
}

void midend_timer(Midend& me, float tplus) {
    if (!me.running)
        return;
    RunningGame& g = *me.running;
    // Noted before the lengths are cleared below, so that the last frame of an animation or flash
    // is still drawn.
    const bool redraw_due = g.anim.length > 0 || g.flash.length > 0;

    if (g.anim.length > 0) {
        g.anim.elapsed += tplus;
        if (g.anim.elapsed >= g.anim.length)
            midend_finish_move(me);
    }
    g.flash.elapsed += tplus;
    // With no flash the length is 0, so this also keeps elapsed from building up between flashes.
    if (g.flash.elapsed >= g.flash.length)
        g.flash = {};
    if (redraw_due)
        midend_redraw(me);

    if (g.clock_running) {
        const int seconds_before = truncate(g.elapsed);
        g.elapsed += tplus;
        // The text is sent again only when the whole second changes: going from 59.9 to 60.1 does
        // it, from 59.2 to 59.4 does not. It goes as a copy because midend_rewrite_statusbar
        // assigns to last_status.
        if (truncate(g.elapsed) != seconds_before)
            status_bar(me.drawing, std::string(me.last_status));
    }
    midend_set_timer(me);
}

void midend_freeze_timer(Midend& me, float tprop) {
    // Half of a 0.2 second animation sets elapsed to 0.1. With nothing pending the length is 0,
    // and the settled position is drawn.
    if (me.running)
        me.running->anim.elapsed = me.running->anim.length * tprop;
    midend_redraw(me);
    host::deactivate_timer(me.frontend);
}

bool midend_wants_statusbar(const Midend& me) {
    return me.game.wants_statusbar;
}

std::optional<std::string> midend_text_format(const Midend& me) {
    if (!me.running || !me.game.can_format_as_text)
        return std::nullopt;
    return me.game.game_text_format(me.running->history.current());
}

void midend_supersede_game_desc(Midend& me, std::string_view desc, std::optional<std::string_view> privdesc) {
    if (!me.running)
        return;
    RunningGame& g = *me.running;
    // A restart from an old description would otherwise be replayed into some other game.
    g.history.redirect_restarts(*g.desc, privdesc.value_or(desc));
    // An earlier call may have pointed restarts at the old private description, so those have to
    // follow too.
    if (g.privdesc)
        g.history.redirect_restarts(*g.privdesc, privdesc.value_or(desc));
    // The old descriptions are replaced last, because the redirects above search for them.
    g.desc = desc;
    g.privdesc = privdesc;
}

std::string midend_rewrite_statusbar(Midend& me, std::string_view text) {
    // The text is kept without its clock, so sending it again does not pile up prefixes. At 125
    // seconds a timed game's text gets "[2:05] " in front.
    me.last_status = text;
    if (!me.game.is_timed)
        return me.last_status;
    const int seconds = me.running ? truncate(me.running->elapsed) : 0;
    return fmt::format("[{}:{:02}] {}", seconds / 60, seconds % 60, me.last_status);
}

}  // namespace corvinta
