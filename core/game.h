// What a game is written against.
//
// A game is a struct, derived from GameDefaults, of records and static operations. `describe<Game>()`
// (core/describe.h) turns it into a GameDescriptor, whose comments give each operation's contract.
//
// Every game has
//     Params (whose default value is the default game), State, DrawState, and `GameInfo info`
//     void                  decode_params(Params&, std::string_view)
//     std::string           encode_params(const Params&, bool full)
//     Error                 validate_params(const Params&, bool full)
//     Config                game_configure(const Params&)
//     Params                custom_params(const Config&)
//     Generated             new_game_desc(const Params&, RandomState& [, bool interactive])
//     Result<State>         parse_desc(const Params&, std::string_view)   both validate_desc and new_game
//     std::optional<State>  execute_move(const State&, std::string_view)
//     Move                  interpret_move(const State&, Ui&, const DrawState&, Point, int button)
//     Size                  game_compute_size(const Params&, int tilesize)
//     Palette               game_colours(Frontend*)
//     void                  game_redraw(Drawing&, DrawState&, const State&, const Ui&, const
//     Animation<State>&)
//
// It may hide any member of GameDefaults with one of its own, and may add
//     std::vector<Preset<Params>>  presets()                                           or it has none
//     State                        new_game(Midend*, const Params&, std::string_view)  or parse_desc's result
//     Ui                           new_ui(const State&)                                or Ui{}
//     DrawState                    game_new_drawstate(Drawing&, const State&)          or DrawState{}
#pragma once

#include "core/descriptor.h"
#include "core/grid.h"
#include "core/numeric.h"

namespace corvinta {

/// The operations of a game that has nothing to say about them.
struct GameDefaults {
    struct Ui {};

    static Result<std::string> solve_game(const auto& /*first*/, const auto& /*current*/,
                                          const Aux& /*aux*/) {
        return Error();
    }

    /// How the game stands in this position; the mid-end asks when a game starts or is loaded.
    static Outcome game_outcome(const auto& state) {
        return state.completed ? Outcome::solved : Outcome::playing;
    }

    static std::string game_text_format(const auto& /*state*/) { return {}; }

    static std::optional<std::string> encode_ui(const auto& /*ui*/) { return std::nullopt; }
    static void decode_ui(auto& /*ui*/, std::string_view /*text*/) {}
    static void game_changed_state(auto& /*ui*/, const auto& /*oldstate*/, const auto& /*newstate*/) {}

    static void game_set_size(Drawing& /*dr*/, auto& ds, const auto& /*params*/, int tilesize) {
        ds.tilesize = tilesize;
    }
    static float game_anim_length(const auto& /*oldstate*/, const auto& /*newstate*/, int /*dir*/,
                                  auto& /*ui*/) {
        return 0;
    }
    static float game_flash_length(const auto& /*oldstate*/, const auto& /*newstate*/, int /*dir*/,
                                   auto& /*ui*/) {
        return 0;
    }

    static PrintSize game_print_size(const auto& /*params*/) { return {}; }
    static void game_print(Drawing& /*dr*/, const auto& /*state*/, int /*tilesize*/) {}

    static bool game_timing_state(const auto& /*state*/, auto& /*ui*/) { return true; }
};

}  // namespace corvinta
