// Twiddle: turn square blocks of numbered tiles until the numbers read in order.
//
// Parameters   "3x3n2": size and block; then "r" for one number a row, "o" if tiles must end upright,
//              and "m20" for a board shuffled by 20 moves
// Description  the numbers row by row, "2,1,3,4", or each with the way it points, "2u1l3d4r"
// Moves        "Mx,y,d" turns the block whose top left cell is (x, y) by d quarters anticlockwise
//              "S" solves
#pragma once

#include "core/game.h"
#include "games/common/tally.h"

namespace corvinta {

struct Twiddle : GameDefaults {
    static constexpr GameInfo info{
        .name = "Twiddle",
        .help_topic = "games.twiddle",
        .short_name = "twiddle",
        .preferred_tilesize = 48,
        .can_solve = true,
        .can_format_as_text = true,
        .wants_statusbar = true,
    };

    struct Params {
        int w = 3, h = 3;
        int n = 2;  ///< The side of a block.
        bool rows_only = false;
        bool orientable = false;
        int movetarget = 0;  ///< 0 for a thorough shuffle.
    };

    struct Tile {
        int number = 0;
        int orientation = 0;  ///< Quarter turns anticlockwise from upright; always 0 unless orientable.

        friend auto operator<=>(Tile, Tile) = default;
    };

    struct Turn {
        Point corner;  ///< The block's top left cell.
        int quarters;  ///< Anticlockwise.
    };

    struct State : MoveTally {
        Grid<Tile> tiles;
        int n = 0;
        bool orientable = false;
        std::optional<Turn> last_turn;

        /// The places that a block's top left cell can have.
        [[nodiscard]] Size corners() const { return {tiles.w() - n + 1, tiles.h() - n + 1}; }
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        int background = 0;
        Grid<std::optional<Tile>> shown;  ///< Nothing where a cell is not yet drawn, or is in motion.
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

extern const GameDescriptor twiddle;

}  // namespace corvinta
