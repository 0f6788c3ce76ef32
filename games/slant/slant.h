// Slant: put a diagonal line in every square, so that each clue counts the lines that touch its vertex
// and no lines form a loop.
//
// Parameters   "8x8de", the last letter for Easy or Hard
// Description  the vertices row by row, a digit for a clue and a letter for a run without: "a1b4d"
// Moves        records joined by ';': "\x,y" and "/x,y" set a square, "Cx,y" clears it, "S" marks a Solve
#pragma once

#include "core/game.h"
#include "games/common/clues.h"

namespace corvinta {

struct Slant : GameDefaults {
    static constexpr GameInfo info{
        .name = "Slant",
        .help_topic = "games.slant",
        .short_name = "slant",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
    };

    enum class Difficulty { easy, hard };

    struct Params {
        int w = 8, h = 8;
        Difficulty diff = Difficulty::easy;
    };

    /// What a square holds: nothing, '\' or '/'.
    enum class Slash : std::int8_t { none, back, forward };

    static constexpr Slash opposite(Slash slash) {
        return slash == Slash::back ? Slash::forward : Slash::back;
    }

    /// The two vertices that a line joins. A square has the coordinates of its top left vertex.
    struct Ends {
        Point top, bottom;
    };
    static constexpr Ends ends_of(Point square, Slash slash) {
        if (slash == Slash::back)
            return {square, square + Point{1, 1}};
        return {square + STEP_RIGHT, square + STEP_DOWN};
    }

    /// The squares in a circle round a vertex, each with the line that would touch it.
    struct Quadrant {
        Point offset;
        Slash touching;
    };
    static constexpr std::array<Quadrant, 4> QUADRANTS{{
        {{-1, -1}, Slash::back},
        {{-1, 0}, Slash::forward},
        {{0, 0}, Slash::back},
        {{0, -1}, Slash::forward},
    }};

    using Clues = DigitClues;  ///< By vertex.

    struct State {
        std::shared_ptr<const Clues> clues;
        Grid<Slash> soln;
        Grid<bool> in_loop;
        bool completed = false;
        bool cheated = false;

        /// Whether the vertex has a clue that can no longer be met.
        [[nodiscard]] bool is_broken(Point vertex) const;
    };

    struct Ui {
        bool swap_buttons = false;
    };

    struct Stroke {
        Slash slash = Slash::none;
        bool in_loop = false;

        friend bool operator==(Stroke, Stroke) = default;
    };

    /// Lines are thick, so those of three neighbours reach into a tile's corners.
    struct Tile {
        Stroke own, left, above, above_left;
        std::array<bool, 4> broken{};  ///< The clues at its corners, row by row.
        bool flashing = false;

        friend bool operator==(const Tile&, const Tile&) = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Tile>> shown;  ///< The squares and the ring of margin tiles around them.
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

    /// The number of lines that touch a vertex.
    static int vertex_degree(const Grid<Slash>& soln, Point vertex);
    static std::string encode_record(Point square, Slash slash);
    static std::string encode_solution(const Grid<Slash>& soln);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

    // view.cpp
    static Ui new_ui(const State& state);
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

extern const GameDescriptor slant;

}  // namespace corvinta
