// Pattern: make every square full or empty, so that each row and column shows the runs that its clue lists.
//
// Parameters   "10x10"
// Description  the clues of the columns, then of the rows: "1/2/1/3/1", with "2.1" for two runs
// Moves        "Fx,y,w,h" makes a rectangle of squares full, "Ex,y,w,h" empty and "Ux,y,w,h" undecided
//              "S" and a digit for each square, '1' for a full one, solves
#pragma once

#include "core/game.h"
#include "games/common/area.h"

#include <cstdint>

namespace corvinta {

struct Pattern : GameDefaults {
    static constexpr GameInfo info{
        .name = "Pattern",
        .help_topic = "games.pattern",
        .short_name = "pattern",
        .preferred_tilesize = 24,
        .can_solve = true,
        .can_print = true,
        .flags = GAMEFLAG_SECOND_BUTTON,
    };

    enum class Square : std::uint8_t { empty, full, undecided };

    /// The letter of the move that writes each kind of square.
    static constexpr std::string_view MOVE_LETTERS = "EFU";

    /// The lengths of a line's runs of full squares. They are positive, and fit the line with gaps between.
    using Clue = std::vector<int>;

    /// One for each column, then one for each row.
    using Clues = std::vector<Clue>;

    struct Params {
        int w = 10, h = 10;
    };

    struct State {
        std::shared_ptr<const Clues> clues;
        Grid<Square> squares;
        bool completed = false;
        bool cheated = false;
    };

    struct Drag {
        int press;  ///< Of the button that is down.
        Square value;
        Point start, end;

        [[nodiscard]] Rect squares() const { return spanning(start, end); }
    };

    struct Ui {
        std::optional<Drag> drag;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<int>> shown;  ///< Colours; nothing where a square is not yet drawn.
    };

    class Solver;

    /// The squares that the clue at this index speaks of.
    static constexpr Rect line(Size board, int index) {
        return index < board.w ? Rect{index, 0, 1, board.h} : Rect{0, index - board.w, board.w, 1};
    }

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

    /// The clues that a picture without undecided squares answers to, and the move that shows it.
    static Clues compute_rowdata(const Grid<Square>& picture);
    static std::string solve_move(const Grid<Square>& picture);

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

extern const GameDescriptor pattern;

}  // namespace corvinta
