// Filling: write a digit in every square, so that each region of equal digits has that many squares.
//
// Parameters   "9x9"
// Description  one digit a square, row by row, 0 where there is no clue: "0310"
// Moves        "i_v" writes v in the square with index i; 0 empties it
//              "s" and a digit for every square solves
#pragma once

#include "core/game.h"

namespace corvinta {

struct Filling : GameDefaults {
    static constexpr GameInfo info{
        .name = "Filling",
        .help_topic = "games.filling",
        .short_name = "filling",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
        .flags = GAMEFLAG_NUMBER_ENTRY,
    };

    static constexpr int EMPTY = 0;
    static constexpr int MAX_DIGIT = 9;

    struct Params {
        int w = 9, h = 9;
    };

    using Board = Grid<int>;

    struct State {
        Board board;
        std::shared_ptr<const Board> clues;
        bool completed = false;
        bool cheated = false;
    };

    struct Ui {
        std::optional<Point> selected;
    };

    enum class Shade { none, selected, correct, overfull };

    struct Tile {
        int value = EMPTY;
        bool is_clue = false;
        Shade shade = Shade::none;

        /// The pieces of thick border along its sides and in its corners.
        bool left = false, top = false, right = false, bottom = false;
        bool top_left = false, top_right = false, bottom_left = false, bottom_right = false;

        friend bool operator==(const Tile&, const Tile&) = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Tile>> shown;
    };

    class Solver;

    // rules.cpp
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

    /// The largest clue that a board of this size may have.
    static int largest_clue(Size size);

    /// For each square, the size of the region of equal values that it lies in.
    static Grid<int> region_sizes(const Board& board);
    static std::string encode_board(const Board& board);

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

extern const GameDescriptor filling;

}  // namespace corvinta
