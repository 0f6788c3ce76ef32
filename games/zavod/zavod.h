// Slitherlink: join the dots into one loop, so that each clue counts the sides of its square that it uses.
//
// Parameters   "10x10r0de": the size, the depth of guessing allowed, and Easy, Normal or Hard
// Description  the squares row by row, a digit for a clue and a letter for a run without: "a2d13a2c220"
// Moves        records without a separator, after an "S" if they solve. "x,yhy" is about the horizontal
//              line from the dot (x, y), 'v' the vertical one; it ends in yes, no or unknown.
#pragma once

#include "core/game.h"
#include "games/common/clues.h"

namespace corvinta {

struct Zavod : GameDefaults {
    static constexpr GameInfo info{
        .name = "Zavod",
        .help_topic = "games.zavod",
        .short_name = "zavod",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
    };

    enum class Difficulty { easy, normal, hard };

    struct Params {
        int w = 10, h = 10;
        Difficulty diff = Difficulty::easy;
        int rec = 0;  ///< How many guesses deep the solver may go when it judges a new puzzle.
    };

    /// Whether a line is part of the loop.
    enum class LineState : std::int8_t { yes, unknown, no };

    /// The line that runs right or down from a dot. A square has the coordinates of its top left dot.
    struct Line {
        Point dot;
        bool vertical = false;

        [[nodiscard]] constexpr Point far_dot() const { return dot + (vertical ? STEP_DOWN : STEP_RIGHT); }
    };

    /// The state of every line of a board.
    struct Lines {
        Grid<LineState> hl, vl;

        explicit Lines(Size board = {})
            : hl({board.w, board.h + 1}, LineState::unknown), vl({board.w + 1, board.h}, LineState::unknown) {
        }

        [[nodiscard]] bool contains(Line line) const { return (line.vertical ? vl : hl).contains(line.dot); }
        LineState& operator[](Line line) { return (line.vertical ? vl : hl)[line.dot]; }
        LineState operator[](Line line) const { return (line.vertical ? vl : hl)[line.dot]; }

        /// The horizontal lines row by row, then the vertical ones.
        [[nodiscard]] std::vector<Line> all() const;

        /// How many of a square's sides are in this state.
        [[nodiscard]] int square_order(Point square, LineState state) const;
    };

    using Clues = DigitClues;

    struct State {
        std::shared_ptr<const Clues> clues;
        Lines lines;
        bool completed = false;
        bool cheated = false;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        bool flashing = false;
        Lines shown;
        Grid<bool> clue_error;
    };

    class SiteSet;
    class SiteClasses;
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

    static std::string encode_record(Line line, LineState state);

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

extern const GameDescriptor zavod;

}  // namespace corvinta
