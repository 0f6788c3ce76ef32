// SudoKu: fill in the grid so that every row, every column and every block holds each digit once.
//
// Parameters   the columns and rows of blocks, the clues' symmetry and the difficulty: "3x3md4de"
// Description  the squares row by row: clues in decimal, letters for runs of empty squares, and '_' between
//              two clues that touch: "1d2b3_4e4"
// Moves        "Rx,y,d" and "Px,y,d" write in ink and in pencil (games/common/digit_entry.h)
//              "S" and all the digits, with commas between them, solves
#pragma once

#include "core/game.h"
#include "games/common/digit_entry.h"
#include "solvers/latin.h"

namespace corvinta {

struct Solo : GameDefaults {
    static constexpr GameInfo info{
        .name = "Duva",
        .help_topic = "games.solo",
        .short_name = "solo",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
        .flags = GAMEFLAG_SECOND_BUTTON | GAMEFLAG_NUMBER_ENTRY,
    };

    enum class Symmetry { none, rotation2, rotation4, mirror2, diagonal2, mirror4, diagonal4, mirror8 };

    enum class Difficulty { trivial, basic, intermediate, advanced, extreme, unreasonable };

    struct Params {
        int c = 3, r = 3;  ///< The grid is `c` blocks wide and `r` blocks tall.
        Symmetry symm = Symmetry::rotation2;
        Difficulty diff = Difficulty::trivial;

        /// In squares.
        [[nodiscard]] Size block() const { return {r, c}; }
        [[nodiscard]] Size size() const { return {c * r, c * r}; }
    };

    struct State {
        Size block;
        DigitBoard board;
        bool completed = false;
        bool cheated = false;
    };

    using Ui = DigitCursor;

    struct Look {
        int digit;
        BitSet pencil_marks;
        Highlight highlight;
        bool repeated;

        bool operator==(const Look&) const = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        LatinLayout layout;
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
    static std::string encode_solve_move(const Grid<int>& solution);

    /// '1' to '9', then letters.
    static constexpr char glyph(int digit) {
        return digit < 10 ? nth_char('0', digit) : nth_char('a', digit - 10);
    }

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

extern const GameDescriptor solo;

}  // namespace corvinta
