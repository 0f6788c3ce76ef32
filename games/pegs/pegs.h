// Solitaire: jump pegs over their neighbours into holes, taking each peg jumped over, until one is left.
//
// Parameters   "7x7cross", "7x7octagon" or "9x9random"
// Description  the cells row by row: 'P' for a peg, 'H' for a hole, 'O' for an obstacle
// Moves        "x1,y1-x2,y2" jumps the peg at (x1, y1) to (x2, y2)
#pragma once

#include "core/game.h"
#include "games/common/underlay.h"

namespace corvinta {

struct Pegs : GameDefaults {
    static constexpr GameInfo info{
        .name = "Vivu",
        .help_topic = "games.pegs",
        .short_name = "pegs",
        .preferred_tilesize = 33,
        .can_format_as_text = true,
    };

    enum class Type { cross, octagon, random };

    /// An obstacle is a cell outside the board's shape.
    enum class Cell : std::uint8_t { hole, peg, obstacle };

    /// How a description writes each kind of cell.
    static constexpr std::string_view CELL_LETTERS = "HPO";

    struct Params {
        int w = 7, h = 7;
        Type type = Type::cross;
    };

    struct State {
        Grid<Cell> grid;
        bool completed = false;

        [[nodiscard]] bool holds(Point p, Cell cell) const { return grid.contains(p) && grid[p] == cell; }
        [[nodiscard]] bool can_jump(Point from, Point to) const;
    };

    struct Ui {
        std::optional<Point> source;  ///< The cell whose peg is being dragged.
        Point stylus;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        int background = 0;
        Grid<std::optional<Cell>> shown;
        Underlay drag_background;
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
    static std::string game_text_format(const State& state);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

    // view.cpp
    static void game_changed_state(Ui& ui, const State& oldstate, const State& newstate);
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static DrawState game_new_drawstate(Drawing& dr, const State& state);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
};

extern const GameDescriptor pegs;

}  // namespace corvinta
