// Rectangles: draw edges that cut the board into rectangles, each holding one number, which is its area.
//
// Parameters   "7x7", then "e0.5" for an expansion factor and "a" to allow several solutions
// Description  the numbers row by row, with a letter for each run of blank squares: "2_2b"
// Moves        "Rx,y,w,h" outlines a rectangle and clears the edges inside it
//              "Hx,y" toggles the edge above a square, "Vx,y" the one on its left
//              "S" and a digit for each inner edge, the vertical ones first, solves
#pragma once

#include "core/game.h"

#include <array>
#include <cstdint>

namespace corvinta {

struct Rectangles : GameDefaults {
    static constexpr GameInfo info{
        .name = "Rectangles",
        .help_topic = "games.rectangles",
        .short_name = "rectangles",
        .preferred_tilesize = 24,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
        .wants_statusbar = true,
    };

    static constexpr int BLANK = 0;

    struct Params {
        int w = 7, h = 7;
        float expandfactor = 0;  ///< How far a smaller layout is stretched, which makes larger rectangles.
        bool unique = true;
    };

    /// The lines between the squares. The board's outline is always drawn.
    ///
    /// Places are in doubled coordinates: both even at a grid point, both odd in the middle of a square, and
    /// one of each on an edge.
    class Edges {
    public:
        explicit Edges(Size board);

        static constexpr Point middle(Point square) { return square * 2 + Point{1, 1}; }
        static constexpr bool is_edge(Point place) { return (place.x + place.y) % 2 != 0; }
        static constexpr bool is_vertical(Point edge) { return edge.x % 2 == 0; }

        /// The places in and around some squares.
        static constexpr Rect places(Rect area) {
            return {2 * area.x, 2 * area.y, 2 * area.w + 1, 2 * area.h + 1};
        }
        static constexpr bool on_outline(Point place, Rect area) {
            return places(area).contains(place) && !places(area).inset(1).contains(place);
        }

        [[nodiscard]] Rect places() const { return drawn_.points(); }
        [[nodiscard]] bool is_inner(Point place) const {
            return is_edge(place) && places().inset(1).contains(place);
        }

        /// The vertical ones row by row, then the horizontal ones.
        [[nodiscard]] std::vector<Point> inner_edges() const;

        /// False for any place that is no edge of the board.
        [[nodiscard]] bool is_drawn(Point place) const { return drawn_.value_or(place, false); }
        void set(Point inner_edge, bool drawn) { drawn_[inner_edge] = drawn; }

        /// Draws the outline of `area` and clears its inside.
        void draw(Rect area);

        /// Whether drawing `area` would change nothing.
        [[nodiscard]] bool enclose(Rect area) const;

    private:
        Grid<bool> drawn_;
    };

    struct State {
        std::shared_ptr<const Grid<int>> numbers;
        Edges edges;
        Grid<bool> correct;  ///< Whether each square lies in a finished rectangle.
        bool completed = false;
        bool cheated = false;
    };

    struct Drag {
        Point start, end;  ///< Places.
        bool moved = false;
    };

    struct Ui {
        std::optional<Drag> drag;
    };

    /// Where edges meet, the later ink covers the earlier.
    enum class Ink : std::uint8_t { none, drawn, dragged };

    struct Look {
        std::array<Ink, 4> sides, corners;
        bool shaded;

        bool operator==(const Look&) const = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<Look>> shown;  ///< Nothing where a square is not yet drawn.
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
    static std::string solve_move(Size board, std::span<const Rect> solution);
    static Outcome game_outcome(const State& state);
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

extern const GameDescriptor rect;

}  // namespace corvinta
