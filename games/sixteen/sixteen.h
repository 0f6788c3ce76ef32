// Sixteen: shift whole rows and columns round until the numbered tiles read in order.
//
// Parameters   "4x4", or "4x4m20" for a board shuffled by 20 moves
// Description  the tiles row by row: "2,1,3,4"
// Moves        "Ry,d" shifts row y right (d = 1) or left (-1); "Cx,d" shifts column x down or up
//              "S" solves
#pragma once

#include "core/game.h"
#include "games/common/shift.h"
#include "games/common/tally.h"

namespace corvinta {

struct Sixteen : GameDefaults {
    static constexpr GameInfo info{
        .name = "Sixteen",
        .help_topic = "games.sixteen",
        .short_name = "sixteen",
        .preferred_tilesize = 48,
        .can_solve = true,
        .can_format_as_text = true,
        .wants_statusbar = true,
    };

    static constexpr ShiftSense SENSE = ShiftSense::right_and_down;

    struct Params {
        int w = 4, h = 4;
        int movetarget = 0;  ///< 0 for any solvable order.
    };

    struct State : MoveTally {
        Grid<int> tiles;
        std::optional<LineShift> last_shift;  ///< The one that made this state, if one did.
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        int background = 0;
        Grid<std::optional<int>> shown;  ///< Nothing where a cell is not yet drawn, or is in motion.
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
    /// A board typed in may be in order before the first move.
    static Outcome game_outcome(const State& state);
    static std::string game_text_format(const State& state);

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

extern const GameDescriptor sixteen;

}  // namespace corvinta
