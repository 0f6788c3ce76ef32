// Inertia: collect every gem with a ball that slides on until a wall, a stop or a mine ends its run.
//
// Parameters   "10x8"
// Description  a letter for each square: b blank, g gem, m mine, s stop, w wall, S the ball on a stop
// Moves        a digit slides the ball: 0 up, 1 up and right, and so on clockwise to 7
//              "S" and the digits of slides that collect every gem attaches them as hints; the ball stays
//              where it is, and comes back to life if it was dead
#pragma once

#include "core/game.h"
#include "games/common/underlay.h"

#include <array>

namespace corvinta {

struct Inertia : GameDefaults {
    static constexpr GameInfo info{
        .name = "Inertia",
        .help_topic = "games.inertia",
        .short_name = "inertia",
        .preferred_tilesize = 32,
        .can_solve = true,
        .wants_statusbar = true,
    };

    /// A direction is an index into STEPS.
    static constexpr int DIRECTIONS = 8;
    static constexpr std::array<Point, DIRECTIONS> STEPS{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

    /// The start is an ordinary stop once play begins.
    enum class Square : std::uint8_t { blank, gem, mine, stop, wall, start };
    static constexpr std::string_view SQUARE_LETTERS = "bgmswS";
    using Board = Grid<Square>;

    struct Params {
        int w = 10, h = 8;
    };

    struct State {
        Board grid;
        Point ball;
        int gems = 0;            ///< Still to be collected.
        int distance_moved = 0;  ///< By the last slide.
        bool dead = false;
        bool cheated = false;
        std::shared_ptr<const std::vector<int>> soln;  ///< Dropped once the player departs from it.
        int solnpos = 0;

        [[nodiscard]] bool can_slide(int direction) const {
            return !dead && !is_blocked(grid, ball, direction);
        }
        [[nodiscard]] std::optional<int> hint() const {
            return soln && solnpos < isize(*soln) ? std::optional((*soln)[solnpos]) : std::nullopt;
        }
    };

    enum class Flash { none, death, win };

    struct Ui {
        Flash flash = Flash::none;
        int deaths = 0;
        bool just_made_move = false;  ///< The coming change of state is no undo or redo.
        bool just_died = false;
    };

    struct Tile {
        Square square;
        Flash flash;

        bool operator==(const Tile&) const = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Tile>> shown;
        Underlay player_background;
    };

    /// Whether the next square that way is a wall or off the board.
    static bool is_blocked(const Board& grid, Point from, int direction) {
        return grid.value_or(from + STEPS[direction], Square::wall) == Square::wall;
    }

    // rules.cpp
    static std::optional<int> direction_of(Point step);
    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    static std::optional<State> execute_move(const State& state, std::string_view move);
    static Outcome game_outcome(const State& state);

    // solver.cpp
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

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
    static float game_anim_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
};

extern const GameDescriptor inertia;

}  // namespace corvinta
