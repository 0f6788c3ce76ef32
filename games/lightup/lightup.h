// Light Up: place lights so that every white square is lit and no light shines on another. A light reaches
// along its row and column as far as the next black square; a number tells how many lights stand beside it.
//
// Parameters   "7x7b20s4d0": the percentage of black squares, their symmetry and the difficulty
// Description  row by row, letters for runs of white squares, 'B' or a number for a black one: "a1aBaBa1a"
// Moves        commands joined by ';'
//              "Lx,y" toggles a light, and "Ix,y" the mark that a light is impossible there
//              "S" says that the move came from Solve
#pragma once

#include "core/game.h"

namespace corvinta {

struct LightUp : GameDefaults {
    static constexpr GameInfo info{
        .name = "Light Up",
        .help_topic = "games.lightup",
        .short_name = "lightup",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
    };

    enum class Symmetry { none, mirror2, rotation2, mirror4, rotation4 };
    enum class Difficulty { easy, tricky, hard };

    struct Params {
        int w = 7, h = 7;
        int black_percent = 20;
        Symmetry symmetry = Symmetry::rotation4;
        Difficulty difficulty = Difficulty::easy;
    };

    enum class Mark { none, light, impossible };

    struct Square {
        bool black = false;
        std::optional<int> number;  ///< Only on a black square.
        Mark mark = Mark::none;     ///< Only on a white one.
        int lit = 0;                ///< How many lights shine on it, its own included.

        [[nodiscard]] bool has_light() const { return mark == Mark::light; }
        [[nodiscard]] bool is_dark() const { return !black && lit == 0; }
        [[nodiscard]] bool could_place_light() const { return is_dark() && mark == Mark::none; }
        [[nodiscard]] bool overlaps() const { return has_light() && lit > 1; }
    };

    struct State {
        Grid<Square> squares;
        bool completed = false;
        bool used_solve = false;

        /// Changes what a white square holds, and with it the light that falls on the squares in its sight.
        void set_mark(Point cell, Mark mark);

        /// How many of the cell's four neighbours pass the test.
        [[nodiscard]] int count_surrounds(Point cell, bool (Square::*test)() const) const;

        [[nodiscard]] bool grid_overlap() const;
        [[nodiscard]] bool grid_correct() const;
    };

    struct Ui {
        Point cursor;
        bool cursor_visible = false;
    };

    /// All that decides how a square looks, apart from what never changes.
    struct Tile {
        Mark mark = Mark::none;
        bool lit = false;
        bool wrong = false;  ///< A light that sees another, or a number that cannot come out right.
        bool cursor = false;
        bool flash = false;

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
    static void game_changed_state(Ui& ui, const State& oldstate, const State& newstate);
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

extern const GameDescriptor lightup;

}  // namespace corvinta
