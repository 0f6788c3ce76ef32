// Blackbox: find the balls in a box by firing lasers in from its rim and seeing what becomes of them.
//
// Cells are counted with the rim, so the inside runs from (1, 1) to (w, h). Lasers are numbered from 0,
// clockwise from the left end of the top rim.
//
// Parameters   "w8h8m3M6", with the least and the greatest number of balls
// Description  the bytes w and h, then x - 1 and y - 1 of each ball, scrambled, in hexadecimal
// Moves        "Fn" fires a laser
//              "Tx,y" toggles the mark of a ball
//              "LBx,y", "LCx" and "LRy" toggle the lock of a cell, a column and a row
//              "R" asks for the verdict, and "S" opens the box whatever is marked
#pragma once

#include "core/game.h"

namespace corvinta {

struct Blackbox : GameDefaults {
    static constexpr GameInfo info{
        .name = "Black Box",
        .help_topic = "games.blackbox",
        .short_name = "blackbox",
        .preferred_tilesize = 32,
        .can_solve = true,
        .wants_statusbar = true,
        .flags = GAMEFLAG_SECOND_BUTTON,
    };

    struct Params {
        int w = 8, h = 8;
        int minballs = 5, maxballs = 5;

        [[nodiscard]] Rect inside() const { return {1, 1, w, h}; }
        [[nodiscard]] int nlasers() const { return 2 * (w + h); }
        [[nodiscard]] bool allows(int balls) const { return balls >= minballs && balls <= maxballs; }
    };

    struct Cell {
        bool ball = false;
        bool marked = false;
        bool locked = false;  ///< Against marking by the stylus.

        friend bool operator==(Cell, Cell) = default;
    };

    /// A laser on its way.
    struct Beam {
        Point at, step;
    };

    /// What becomes of a laser.
    struct Fate {
        enum class Kind { hit, reflection, exit };

        Kind kind;
        std::optional<int> other_end;  ///< For an exit, the laser that would take the same way back.

        friend bool operator==(Fate, Fate) = default;
    };

    struct Laser {
        std::optional<Fate> fate;   ///< Nothing until it is fired.
        int label = 0;              ///< The number that both ends of an exit show.
        bool contradicted = false;  ///< The verdict found that the marks do not explain it.
        bool omitted = false;       ///< The verdict had to fire it, to show that.

        friend bool operator==(Laser, Laser) = default;
    };

    struct State {
        Params params;
        Grid<Cell> grid;  ///< With the rim, whose cells stay empty.
        std::vector<Laser> lasers;
        int next_label = 1;
        bool revealed = false;
        bool just_wrong = false;  ///< A laser is being pointed out, until the next move.

        [[nodiscard]] int count(const auto& is_wanted) const {
            return std::ranges::count_if(grid, is_wanted);
        }
        [[nodiscard]] int marks() const { return count(&Cell::marked); }
    };

    struct Ui {
        std::optional<int> held_laser;  ///< Both its ends are highlighted.
        int errors = 0;
        bool new_move = false;  ///< Tells a verdict just asked for from one that undo or redo comes back to.
    };

    struct CellLook {
        Cell cell;
        bool revealed;
        bool blinked;  ///< The flash hides the balls.

        friend bool operator==(CellLook, CellLook) = default;
    };

    struct LaserLook {
        Laser laser;
        bool highlighted;

        friend bool operator==(LaserLook, LaserLook) = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<CellLook>> cells;
        std::vector<std::optional<LaserLook>> lasers;
        std::optional<bool> button;
    };

    // lasers.cpp
    /// The laser in its cell of the rim, pointing inwards.
    static Beam range2grid(const Params& params, int laser);
    static std::optional<int> grid2range(const Params& params, Point cell);
    static void fire_laser(State& state, int laser);

    /// Points out one laser that the marks do not explain, if there is one, and says whether there was.
    static bool point_out_mistake(State& state);
    static void reveal(State& state);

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
    static Outcome game_outcome(const State& state);

    /// "5", or "3-6".
    static std::string balls_text(const Params& params);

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

extern const GameDescriptor blackbox;

}  // namespace corvinta
