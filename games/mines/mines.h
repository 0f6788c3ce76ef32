// Mines: open every square that hides no mine. An open square shows how many of its neighbours hide one.
//
// The mines are laid at the first opening, which is always safe.
//
// Parameters   "9x9n10", then "a" if any layout will do and not only one that can be deduced
// Description  until the mines are laid, their number, "u" or "a", and a generator's state: "r10,u,5f03..."
//              afterwards the first opening, if any, and a bit for each square: "4,4,m0c7a..."
//              ("m" if the bits are scrambled, "u" or nothing if they are plain)
// Moves        "Ox,y" opens a square, "Cx,y" the unflagged squares around it, "Fx,y" toggles its flag;
//              several may be joined by ";"
//              "S" solves
#pragma once

#include "core/game.h"

namespace corvinta {

struct Mines : GameDefaults {
    static constexpr GameInfo info{
        .name = "Mines",
        .help_topic = "games.mines",
        .short_name = "mines",
        .preferred_tilesize = 20,
        .can_solve = true,
        .can_format_as_text = true,
        .wants_statusbar = true,
        .is_timed = true,
        .flags = GAMEFLAG_BLOCKED_PRESS(BUTTON_LEFT_PRESS, BUTTON_RIGHT_PRESS) | GAMEFLAG_SECOND_BUTTON,
    };

    struct Params {
        int w = 9, h = 9;
        int n = 10;
        bool unique = true;
    };

    /// Shared by the states of one game, so that laying the mines lays them in the earlier states too.
    struct MineLayout {
        int count = 0;
        std::optional<Grid<bool>> mines;  ///< Nothing until the first opening.

        // What it takes to lay them then, and who must hear of it.
        bool unique = false;
        RandomState rs;
        Midend* me = nullptr;
    };

    enum class Square : std::uint8_t { covered, flagged, open, exploded };

    struct State {
        Grid<Square> grid;
        std::shared_ptr<MineLayout> layout;
        bool dead = false;
        bool won = false;
        bool used_solve = false;

        [[nodiscard]] bool is_over() const { return dead || won; }
        [[nodiscard]] bool is_closed(Point p) const {
            return grid[p] == Square::covered || grid[p] == Square::flagged;
        }
        [[nodiscard]] bool has_mine(Point p) const { return layout->mines && (*layout->mines)[p]; }

        /// The number that the square shows; 0 unless it is open.
        [[nodiscard]] int number(Point p) const {
            return grid[p] == Square::open ? count_around(*layout->mines, p, true) : 0;
        }
        [[nodiscard]] int flags_around(Point p) const { return count_around(grid, p, Square::flagged); }
    };

    struct Ui {
        Rect pressed;               ///< The squares that the held button pushes down.
        bool opens_around = false;  ///< Whether its release is to open a neighbourhood, not one square.
        bool flash_is_death = false;
        int deaths = 0;
        bool completed = false;  ///< Stays set through an undo, and keeps the clock stopped.
    };

    struct SquareLook {
        Square square;
        int number;
        bool too_many_flags;
        bool pressed;
        int background;

        friend bool operator==(const SquareLook&, const SquareLook&) = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<SquareLook>> shown;
    };

    struct Patch;
    struct MineSet;
    class SetCollection;
    class Solver;

    /// A square and its neighbours.
    static constexpr Rect block(Size board, Point centre) { return board.crop(Rect::around(centre, 1)); }

    template <class T>
    static int count_around(const Grid<T>& grid, Point centre, T wanted) {
        int count = 0;
        for (const Point p : block(grid.extent(), centre))
            count += grid[p] == wanted ? 1 : 0;
        return count;
    }

    // rules.cpp
    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Generated new_game_desc(const Params& params, RandomState& rs, bool interactive);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    static State new_game(Midend* me, const Params& params, std::string_view desc);
    static std::optional<State> execute_move(const State& state, std::string_view move);
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);
    static Outcome game_outcome(const State& state);
    static bool game_timing_state(const State& state, Ui& ui);
    static std::string game_text_format(const State& state);

    // generator.cpp
    /// Keeps the block around `start` free. With `unique`, all the rest can be deduced from there.
    static Grid<bool> new_mine_layout(const Params& params, Point start, RandomState& rs);

    // view.cpp
    static std::optional<std::string> encode_ui(const Ui& ui);
    static void decode_ui(Ui& ui, std::string_view text);
    static void game_changed_state(Ui& ui, const State& oldstate, const State& newstate);
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static DrawState game_new_drawstate(Drawing& dr, const State& state);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
};

extern const GameDescriptor mines;

}  // namespace corvinta
