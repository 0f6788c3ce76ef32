// Mastermind: find a hidden row of coloured pegs. Each guess earns a black marker for every peg of the right
// colour in the right place, and a white one for every other peg of a right colour.
//
// Parameters   "c6p4g10Bm": colours, pegs, guesses, "b" or "B" for holes allowed or not, and "m" or "M"
//              for a colour allowed more than once or not
// Description  a byte for each hidden peg, scrambled, in hexadecimal
// Moves        "G1,2_,0,4" guesses a row; 0 is a hole, and "_" holds the peg for the next row
//              "S" solves
#pragma once

#include "core/game.h"
#include "games/common/underlay.h"

namespace corvinta {

struct Guess : GameDefaults {
    static constexpr GameInfo info{
        .name = "Vizav",
        .help_topic = "games.guess",
        .short_name = "guess",
        .preferred_tilesize = 32,
        .can_solve = true,
    };

    /// Colours are numbered from 1.
    static constexpr int HOLE = 0;
    static constexpr int MAX_COLOURS = 10;

    struct Params {
        int ncolours = 6;
        int npegs = 4;
        int nguesses = 10;
        bool allow_blank = false;
        bool allow_multiple = true;

        friend bool operator==(const Params&, const Params&) = default;
    };

    struct Peg {
        int colour = HOLE;
        bool held = false;

        friend bool operator==(Peg, Peg) = default;
    };
    using Row = std::vector<Peg>;

    struct Feedback {
        int black = 0, white = 0;
    };

    struct State {
        Params params;
        Row solution;
        std::vector<Row> guesses;  ///< Those made so far.
        Outcome outcome = Outcome::playing;

        [[nodiscard]] bool is_over() const { return outcome != Outcome::playing; }

        friend bool operator==(const State&, const State&) = default;
    };

    struct Cursor {
        int colour = 1;
        int place = 0;  ///< One past the last peg is the submit area, which only a markable row has.
        bool shown = false;

        friend bool operator==(Cursor, Cursor) = default;
    };

    struct Drag {
        int colour;
        Point at;
        std::optional<int> origin;  ///< The place in the current row that the peg was taken from.
    };

    struct Ui {
        Params params;
        Row curr_pegs;  ///< The guess being put together.
        Cursor cursor;
        std::optional<Drag> drag;
        bool show_labels = false;

        [[nodiscard]] bool markable() const { return is_markable(params, curr_pegs); }
    };

    /// All that the picture depends on, apart from a dragged peg.
    struct Scene {
        State state;
        Row curr_pegs;
        Cursor cursor;
        bool show_labels;

        friend bool operator==(const Scene&, const Scene&) = default;
    };

    struct DrawState {
        int tilesize = 0;
        std::optional<Scene> shown;
        Underlay under_peg;
    };

    struct Layout;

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

    static std::string encode_row(const Row& row);
    static std::optional<Row> parse_row(const Params& params, std::string_view text);

    /// Whether the row may be submitted.
    static bool is_markable(const Params& params, const Row& row);
    static Feedback feedback(const Row& row, const Row& solution);

    // input.cpp
    static Ui new_ui(const State& state);
    static std::optional<std::string> encode_ui(const Ui& ui);
    static void decode_ui(Ui& ui, std::string_view text);
    static void game_changed_state(Ui& ui, const State& oldstate, const State& newstate);
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);

    // view.cpp
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
};

extern const GameDescriptor guess;

}  // namespace corvinta
