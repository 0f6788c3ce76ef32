// The mid-end's game into a save file, and back.
#include "core/midend_record.h"
#include "core/savefile.h"

#include <algorithm>
#include <utility>

namespace corvinta {
namespace {

/// Null unless the text is there and valid.
GameParams saved_params(const GameDescriptor& game, const std::optional<std::string>& text, bool full) {
    if (!text)
        return nullptr;
    // Decoding starts from the game's defaults, not from the player's current parameters, so the
    // result depends on the file alone.
    GameParams params = game.decode_params(game.default_params(), *text);
    return game.validate_params(params, full) ? nullptr : params;
}

Result<GameIdentity> saved_identity(const GameDescriptor& game, const SaveFile& file) {
    // The lighter check is enough here, since the puzzle comes with its description and need not
    // be generated.
    const GameParams cparams = saved_params(game, file.cparams, false);
    if (!cparams)
        return Error("Short-term parameters in save file are invalid");
    if (!file.desc)
        return Error("Game description in save file is missing");
    if (game.validate_desc(cparams, *file.desc))
        return Error("Game description in save file is invalid");
    if (file.privdesc && game.validate_desc(cparams, *file.privdesc))
        return Error("Game private description in save file is invalid");

    // A seed is of no use with parameters that nothing can be generated from.
    const bool can_generate = !game.validate_params(cparams, true);
    return GameIdentity{cparams, can_generate ? file.seed : std::nullopt, file.desc, file.privdesc,
                        file.auxinfo};
}

Error replay_step(Midend& me, const Step& step) {
    RunningGame& g = *me.running;
    GameState state;
    if (step.movetype == MoveType::RESTART) {
        // new_game returns no error that could be tested here, so the description is checked
        // beforehand.
        if (me.game.validate_desc(g.cparams, step.move))
            return Error("Save file contained an invalid restart move");
        state = me.game.new_game(&me, g.cparams, step.move);
    } else {
        // Each move is applied to the position left by the step before, so steps must be replayed
        // in their saved order.
        state = me.game.execute_move(g.history.current(), step.move);
        if (!state)
            return Error("Save file contained an invalid move");
    }
    g.history.append({step, std::move(state)});
    return {};
}

/// Makes the saved game the running one, because its moves may call back into the mid-end.
Error replay(Midend& me, GameIdentity id, const SaveFile& file) {
    const Rehearsal replaying;
    // The private description, where there is one, is what the saved moves were played on. The
    // identity is still needed here and is moved away only on the next line.
    const GameState first = me.game.new_game(&me, id.cparams, id.privdesc.value_or(*id.desc));
    RunningGame& g = me.running.emplace(RunningGame{std::move(id), History(first), me.game.new_ui(first)});

    for (const Step& step : file.past) {
        if (const Error error = replay_step(me, step))
            return error;
        // Dropping the oldest state after each past step leaves one state in the history. With 3
        // past and 5 kept steps, the history ends up with 6 states.
        g.history.drop_oldest();
    }
    for (const Step& step : file.steps)
        if (const Error error = replay_step(me, step))
            return error;

    // Replaying ends at the newest step; a game saved after some undoing goes back to its own
    // position.
    g.history.go_to(file.statepos);
    // A missing time counts as 0, and a negative one is raised to 0.
    g.elapsed = std::max(0.0F, file.time.value_or(0));
    if (file.ui)
        me.game.decode_ui(g.ui, *file.ui);
    return {};
}

}  // namespace

void midend_serialise(const Midend& me, std::ostream& out) {
    SaveFile file{.params = me.game.encode_params(me.params, true)};
    if (me.running) {
        const RunningGame& g = *me.running;
        file.cparams = me.game.encode_params(g.cparams, true);
        file.seed = g.seed;
        file.desc = g.desc;
        file.privdesc = g.privdesc;
        file.auxinfo = g.auxinfo;
        file.ui = me.game.encode_ui(g.ui);
        if (me.game.is_timed)
            file.time = g.elapsed;
        file.past = g.history.past();
        // The first state was reached by no step, so the saved list starts from the second.
        file.steps.assign(g.history.states().begin() + 1, g.history.states().end());
        file.statepos = g.history.statepos();
    }
    write_savefile(out, me.game.name, file);
}

Error midend_deserialise(Midend& me, std::istream& in) {
    const Result<SaveFile> file = read_savefile(in, me.game.name);
    if (!file)
        return file.error();
    GameParams params = saved_params(me.game, file->params, true);
    if (!params)
        return Error("Long-term parameters in save file are invalid");
    Result<GameIdentity> id = saved_identity(me.game, *file);
    if (!id)
        return id.error();

    // The old game is set aside whole, since replay fills me.running. If a step is refused, it is
    // put back with its history and drawstate intact.
    std::optional<RunningGame> previous = std::exchange(me.running, std::nullopt);
    if (const Error error = replay(me, std::move(*id), *file)) {
        me.running = std::move(previous);
        return error;
    }

    // Long-term parameters and any waiting identifier change only from here on, after the last
    // point at which the file can be refused.
    me.params = std::move(params);
    me.requested.reset();
    // The replayed game has no drawstate yet, and it needs one before the next redraw.
    midend_new_drawstate(me);
    report_outcome(me.game.game_outcome(me.running->history.current()));
    midend_set_timer(me);
    return {};
}

}  // namespace corvinta
