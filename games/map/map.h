// Map: give every region one of four colours, so that no two regions with a common border are alike.
//
// Parameters   "20x15n30dn": the size, the number of regions and the difficulty
// Description  the runs of open sides and of borders between the squares, ',', then the clues: "cb,0a"
// Moves        commands joined by ';'
//              "2:r" gives region r a colour and "C:r" takes it away
//              "p2:r" toggles a pencil mark and "pC:r" clears them all
//              "S" marks the move as Solve's
#pragma once

#include "core/game.h"
#include "games/common/underlay.h"

#include <bitset>

namespace corvinta {

struct Map : GameDefaults {
    static constexpr GameInfo info{
        .name = "Map",
        .help_topic = "games.map",
        .short_name = "map",
        .preferred_tilesize = 20,
        .can_solve = true,
        .can_print = true,
        .can_print_in_colour = true,
    };

    /// Colours count from 0.
    static constexpr int FOUR = 4;
    static constexpr int UNCOLOURED = -1;

    /// The searches go a level deeper for each region, and the solver keeps all regions at every level.
    static constexpr int MAX_REGIONS = 1 << 12;

    using Colouring = std::vector<int>;  ///< By region.
    using Marks = std::bitset<FOUR>;     ///< By colour.

    /// Each region's neighbours, in increasing order.
    using Graph = std::vector<std::vector<int>>;

    enum class Difficulty { easy, normal, hard, unreasonable };

    struct Params {
        int w = 20, h = 15;
        int n = 30;
        Difficulty difficulty = Difficulty::normal;
    };

    struct Border {
        int a, b;
        Point marker;  ///< Where an error is shown, in half squares.
    };

    /// Regions are numbered by their first squares, row by row.
    struct Puzzle {
        Grid<int> regions;
        Colouring clues;
        std::vector<Border> borders;
        std::vector<Point> labels;  ///< Where each region's number is shown, in half squares.
    };

    /// What a region holds, or a drag carries. There are no pencil marks beside a colour.
    struct Paint {
        int colour = UNCOLOURED;
        Marks pencil;

        bool operator==(const Paint&) const = default;
    };

    struct State {
        std::shared_ptr<const Puzzle> map;
        std::vector<Paint> paints;  ///< By region.
        bool completed = false;
        bool cheated = false;

        [[nodiscard]] bool clashes(const Border& border) const {
            return paints[border.a].colour != UNCOLOURED &&
                   paints[border.a].colour == paints[border.b].colour;
        }
    };

    struct Drag {
        Paint paint;
        Point at;
    };

    struct Ui {
        std::optional<Drag> drag;
        bool show_numbers = false;
    };

    struct Look {
        Paint paint;
        bool numbered = false;
        std::bitset<9> errors;  ///< At the square's corners, sides and middle, row by row.

        bool operator==(const Look&) const = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Look>> shown;  ///< Nothing where a square is not yet drawn.
        Underlay under_drag;
    };

    class Solver;
    class Surroundings;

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
    static std::string encode_desc(const Grid<int>& regions, const Colouring& clues);

    // regions.cpp
    /// Turns any labels below the grid's area into region numbers, and counts the regions.
    static int renumber(Grid<int>& regions);
    static Graph gengraph(const Grid<int>& regions, int n);
    static void gengraph(const Grid<int>& regions, int n, Graph& graph);  ///< Keeps the room that it had.
    static Puzzle lay_out(Grid<int> regions, Colouring clues);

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

extern const GameDescriptor map;

}  // namespace corvinta
