// Net: turn the tiles until their wires form one network.
//
// Parameters   "5x5", then 'w' if the board wraps, "b0.25" for barriers and 'a' if it may be ambiguous
// Description  each tile's wires as a hexadecimal digit, and its barriers: "1v4" (see games/common/wires.h)
// Moves        any number of these, joined by ';':
//                "Ax,y", "Cx,y" and "Fx,y" turn a tile anticlockwise, clockwise and by half, and unlock it
//                "Lx,y" locks or unlocks it
//              Solve puts "S" before them, and a jumble "J"
#pragma once

#include "core/game.h"
#include "games/common/wire_drawing.h"
#include "games/common/wires.h"

namespace corvinta {

struct Net : GameDefaults {
    static constexpr GameInfo info{
        .name = "Net",
        .help_topic = "games.net",
        .short_name = "net",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_print = true,
        .wants_statusbar = true,
    };

    struct Params {
        int width = 5, height = 5;
        bool wrapping = false;
        bool unique = true;
        float barrier_probability = 0;
    };

    struct Board {
        Grid<wires::Sides> tiles;
        Grid<bool> locked;  ///< The tiles that the player, or the solver, holds to be settled.
    };

    struct State : Board {
        std::shared_ptr<const Grid<wires::Sides>> barriers;
        bool wrapping = false;  ///< Whether any of the border is open.
        bool completed = false;
        bool used_solve = false;
    };

    struct Ui {
        Size board;
        Point origin;  ///< The tile that is shown at the top left.
        Point source;  ///< The tile from which power is shown to flow.
        Point cursor;
        bool cursor_visible = false;
        RandomState rs;  ///< For jumbles.
    };

    struct CellLook {
        wires::TileLook tile;
        bool cursor = false;

        friend bool operator==(const CellLook&, const CellLook&) = default;
    };

    struct DrawState {
        int tilesize = 0;
        std::optional<Point> origin;          ///< Nothing before the first redraw.
        Grid<std::optional<CellLook>> shown;  ///< By place on the screen.
    };

    // rules.cpp
    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    /// A board typed in may be complete before the first move.
    static Outcome game_outcome(const State& state);
    static std::string encode_turn(Point cell, wires::Turn turn);
    static std::string encode_lock(Point cell);
    static std::optional<State> execute_move(const State& state, std::string_view move);
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);

    // solver.cpp
    /// The board with every tile that can be deduced turned and locked; nothing if no tree can be made of it.
    static std::optional<Board> net_solver(const Grid<wires::Sides>& tiles,
                                           const Grid<wires::Sides>& barriers);

    // generator.cpp
    static wires::Turn random_turn(RandomState& rs);
    static Generated new_game_desc(const Params& params, RandomState& rs);

    // view.cpp
    static Ui new_ui(const State& state);
    static std::optional<std::string> encode_ui(const Ui& ui);
    static void decode_ui(Ui& ui, std::string_view text);
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static DrawState game_new_drawstate(Drawing& dr, const State& state);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
    static PrintSize game_print_size(const Params& params);
    static void game_print(Drawing& dr, const State& state, int tilesize);
};

extern const GameDescriptor net;

}  // namespace corvinta
