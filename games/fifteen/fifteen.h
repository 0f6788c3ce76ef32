// Fifteen: slide the numbered tiles through the one gap until they read in order, with the gap last.
//
// Parameters   "4x4"
// Description  the tiles row by row, 0 for the gap: "3,1,0,2"
// Moves        "Mx,y" slides the tile at (x, y), and those between it and the gap, towards the gap
//              "S" solves
#pragma once

#include "core/game.h"
#include "games/common/tally.h"

namespace corvinta {

struct Fifteen : GameDefaults {
    static constexpr GameInfo info{
        .name = "Fifteen",
        .help_topic = "games.fifteen",
        .short_name = "fifteen",
        .preferred_tilesize = 48,
        .can_solve = true,
        .can_format_as_text = true,
        .wants_statusbar = true,
    };

    static constexpr int GAP = 0;

    struct Params {
        int w = 4, h = 4;
    };

    /// Moves are counted in single tiles.
    struct State : MoveTally {
        Grid<int> tiles;
        Point gap_pos;

        /// Whether the cell holds a tile in the gap's row or column.
        [[nodiscard]] bool can_slide(Point cell) const {
            return tiles.contains(cell) && (cell.x == gap_pos.x) != (cell.y == gap_pos.y);
        }
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        int background = 0;
        Grid<std::optional<int>> shown;  ///< Nothing where a cell is not yet drawn, or is in motion.
    };

    // rules.cpp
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

extern const GameDescriptor fifteen;

}  // namespace corvinta
