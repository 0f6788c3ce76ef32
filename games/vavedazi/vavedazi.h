// Vavedazi: shift whole rows and columns round until wires join every tile to the source at the centre.
//
// Parameters   "3x3", then 'w' if the board wraps, "b0.5" for barriers and "m20" for 20 shuffling moves
// Description  each tile's wires as a hexadecimal digit, and its barriers (see games/common/wires.h)
// Moves        "Ry,d" shifts row y left (d = 1) or right (-1); "Cx,d" shifts column x up or down
//              "S" and a digit for each tile solves
#pragma once

#include "core/game.h"
#include "games/common/shift.h"
#include "games/common/tally.h"
#include "games/common/wire_drawing.h"
#include "games/common/wires.h"

namespace corvinta {

struct Vavedazi : GameDefaults {
    static constexpr GameInfo info{
        .name = "Vavedazi",
        .help_topic = "games.vavedazi",
        .short_name = "vavedazi",
        .preferred_tilesize = 48,
        .can_solve = true,
        .wants_statusbar = true,
    };

    static constexpr ShiftSense SENSE = ShiftSense::left_and_up;

    struct Params {
        int width = 3, height = 3;
        bool wrapping = false;
        float barrier_probability = 1;
        int movetarget = 0;  ///< 0 for a number that suits the board.
    };

    struct State : MoveTally {
        Grid<wires::Sides> tiles;
        std::shared_ptr<const Grid<wires::Sides>> barriers;  ///< They stay where they are.
        std::optional<LineShift> last_shift;                 ///< The one that made this state, if one did.

        [[nodiscard]] Point source() const { return tiles.points().centre(); }
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<wires::TileLook>>
            shown;  ///< Nothing where a cell is not yet drawn, or is in motion.
    };

    // rules.cpp
    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Generated new_game_desc(const Params& params, RandomState& rs);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    static std::optional<State> execute_move(const State& state, std::string_view move);
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);
    /// A board typed in may be joined up before the first move.
    static Outcome game_outcome(const State& state);
    static bool game_timing_state(const State& /*state*/, Ui& /*ui*/) { return false; }

    // view.cpp
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static DrawState game_new_drawstate(Drawing& dr, const State& state);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_anim_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
};

extern const GameDescriptor vavedazi;

}  // namespace corvinta
