// Unequal: fill in a latin square so that every sign between two neighbours points at the smaller number.
//
// Parameters   the order and the difficulty: "5dk"
// Description  each square's number, 0 for none, and the sides on which it is the greater: "0D,3UL,0,..."
//              a letter from 'a' to 'z' before a square skips up to 26 blank ones
// Moves        "Rx,y,n" and "Px,y,n" write in ink and in pencil (games/common/digit_entry.h)
//              "H" fills in what easy reasoning gives, and pencils in the candidates that are left
//              "S" and a character for each square solves
#pragma once

#include "core/game.h"
#include "games/common/digit_entry.h"
#include "solvers/latin.h"

namespace corvinta {

struct Unequal : GameDefaults {
    static constexpr GameInfo info{
        .name = "Unequal",
        .help_topic = "games.unequal",
        .short_name = "unequal",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
        .flags = GAMEFLAG_SECOND_BUTTON | GAMEFLAG_NUMBER_ENTRY,
    };

    enum class Difficulty { trivial, easy, tricky, extreme, recursive, unknown };

    struct Params {
        int order = 4;
        Difficulty diff = Difficulty::easy;
    };

    enum Side { UP, RIGHT, DOWN, LEFT, SIDES };

    struct Direction {
        Point step;
        Side opposite;
        char letter;  ///< In descriptions.
        char arrow;   ///< In the text form.
    };
    static constexpr std::array<Direction, SIDES> gtthan{{
        {STEP_UP, DOWN, 'U', '^'},
        {STEP_RIGHT, LEFT, 'R', '>'},
        {STEP_DOWN, UP, 'D', 'v'},
        {STEP_LEFT, RIGHT, 'L', '<'},
    }};

    /// For each square, the sides on which it is greater than its neighbour.
    using Signs = Grid<BitSet>;

    struct Errors {
        bool repeated = false;
        BitSet broken_signs;

        bool operator==(const Errors&) const = default;
    };

    struct State {
        DigitBoard board;
        Signs signs;
        Grid<Errors> errors;  ///< As of the last number written before the puzzle was completed.
        bool completed = false;
        bool cheated = false;
    };

    using Ui = DigitCursor;

    struct Look {
        int number;
        BitSet pencil_marks;
        Errors errors;
        Highlight highlight;
        bool flashing;

        bool operator==(const Look&) const = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Look>> shown;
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

    /// A number's character: '1' to '9', '0' for ten, then capitals; ' ' for none. `c2n` reads it back.
    static char n2c(int number);
    static std::optional<int> c2n(int key);

    /// The move that solves a puzzle with these numbers.
    static std::string latin_desc(const Grid<int>& numbers);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

    // view.cpp
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static void game_changed_state(Ui& ui, const State& oldstate, const State& newstate);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static DrawState game_new_drawstate(Drawing& dr, const State& state);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
    static PrintSize game_print_size(const Params& params);
    static void game_print(Drawing& dr, const State& state, int tilesize);
};

extern const GameDescriptor unequal;

}  // namespace corvinta
