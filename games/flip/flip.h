// Flip: make every square light. Pressing a square turns over a fixed set of squares, its own among them.
//
// Parameters   "5x5c" for crosses, "5x5r" for random sets
// Description  two bit strings in hex: for each square, which squares it turns; then the dark squares
// Moves        "Mx,y" presses a square
//              "S" and a '0' or '1' for each square marks the presses that solve the puzzle
#pragma once

#include "core/game.h"

namespace corvinta {

struct Flip : GameDefaults {
    static constexpr GameInfo info{
        .name = "Flip",
        .help_topic = "games.flip",
        .short_name = "flip",
        .preferred_tilesize = 48,
        .can_solve = true,
        .wants_statusbar = true,
    };

    enum class Shape { crosses, random };

    struct Params {
        int w = 5, h = 5;
        Shape shape = Shape::crosses;
    };

    /// For each square, the indices of the squares that it turns, in rising order.
    using Matrix = Grid<std::vector<int>>;

    struct State {
        std::shared_ptr<const Matrix> matrix;
        Grid<bool> dark;
        Grid<bool> hinted;  ///< The presses still to make, as long as hints are shown.
        int moves = 0;
        bool completed = false;
        bool cheated = false;
        bool hints_shown = false;
    };

    struct Ui {
        Point cursor;
        bool cursor_shown = false;
    };

    struct Look {
        bool dark = false, hint = false, cursor = false;

        friend bool operator==(Look, Look) = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Look>> shown;  ///< Nothing where a square is not yet drawn, or is turning.
    };

    // rules.cpp
    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    static std::optional<State> execute_move(const State& state, std::string_view move);

    // solver.cpp
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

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

extern const GameDescriptor flip;

}  // namespace corvinta
