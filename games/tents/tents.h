// Tents: pitch a tent beside each tree, a tent of its own, so that no two tents touch, even at a corner,
// and each row and column holds as many as its number says.
//
// Parameters   "8x8de", or "dt" for Tricky
// Description  row by row, '_' or a letter for the blanks before each tree and before the end, 'z' for 25
//              with no tree; then the numbers of the columns and of the rows: "ala,1,0,0,1,1,0,0,1"
//              A '!' or a '-' makes the square before it a tent or a non-tent.
// Moves        commands joined by ';'
//              "Tx,y", "Nx,y" and "Bx,y" make a square a tent, a non-tent or blank
//              "S" makes all but the trees non-tents, ready for the solution
#pragma once

#include "core/game.h"

namespace corvinta {

struct Tents : GameDefaults {
    static constexpr GameInfo info{
        .name = "Tents",
        .help_topic = "games.tents",
        .short_name = "tents",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_print = true,
        .flags = GAMEFLAG_SECOND_BUTTON,
    };

    /// The blanks that a description's 'z' stands for.
    static constexpr int LONGEST_RUN = 25;

    enum class Difficulty { easy, tricky };

    struct Params {
        int w = 8, h = 8;
        Difficulty difficulty = Difficulty::easy;
    };

    enum class Square { blank, tree, tent, non_tent };

    /// How many tents there are in each line.
    struct Numbers {
        std::vector<int> columns, rows;

        friend bool operator==(const Numbers&, const Numbers&) = default;
    };

    struct State {
        Grid<Square> grid;
        std::shared_ptr<const Numbers> numbers;
        bool completed = false;
        bool used_solve = false;
    };

    struct Drag {
        int button = 0;    ///< The press that began it.
        Point start, end;  ///< Squares in one row or column.
    };

    struct Ui {
        std::optional<Drag> drag;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Square>> shown;
    };

    class Solver;

    // rules.cpp
    static Numbers count_lines(const Grid<Square>& grid, Square kind);
    static int count_around(const Grid<Square>& grid, Point centre, Square kind);
    static std::string encode_solution(const Grid<Square>& grid);

    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    static std::optional<State> execute_move(const State& state, std::string_view move);
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);
    static std::string game_text_format(const State& state);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

    // view.cpp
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

extern const GameDescriptor tents;

}  // namespace corvinta
