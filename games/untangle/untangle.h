// Untangle: drag the points of a graph about until no two of its edges cross.
//
// Parameters   the number of points: "10"
// Description  the edges, as pairs of points: "0-3,0-5,1-2"
// Moves        "Pi:x,y/d" puts point i at (x/d, y/d); any number of these may be joined by ';'
//              "S;" in front of them marks a solution, and so does the generator's auxiliary text
#pragma once

#include "core/game.h"
#include "core/scanner.h"

#include <compare>

namespace corvinta {

struct Untangle : GameDefaults {
    static constexpr GameInfo info{
        .name = "Untangle",
        .help_topic = "games.untangle",
        .short_name = "untangle",
        .preferred_tilesize = 64,
        .can_solve = true,
        .flags = GAMEFLAG_ANIMATE_SOLVE,
    };

    struct Params {
        int n = 10;
    };

    /// The rational point (x/d, y/d), in tiles. The denominator is positive.
    struct Position {
        int x = 0, y = 0, d = 1;
    };
    using Layout = std::vector<Position>;

    /// With numerators of at most MAX_COORDINATE * d and denominators of at most MAX_TILESIZE, `cross` is
    /// exact in 64 bits. Every board lies within that.
    static constexpr int MAX_COORDINATE = 1 << 11;

    struct Segment {
        Position from, to;
    };

    /// One record of a move.
    struct Placement {
        int point;
        Position position;
    };

    struct Edge {
        int a, b;  ///< a < b.

        [[nodiscard]] bool touches(int point) const { return a == point || b == point; }
        [[nodiscard]] bool adjoins(Edge other) const { return touches(other.a) || touches(other.b); }
        [[nodiscard]] Segment in(const Layout& layout) const { return {layout[a], layout[b]}; }
        auto operator<=>(const Edge&) const = default;
    };

    class Graph {
    public:
        void addedge(int a, int b);
        [[nodiscard]] bool isedge(int a, int b) const;

        /// In ascending order, each once.
        [[nodiscard]] std::span<const Edge> edges() const { return edges_; }

        /// Whether two edges without a common end cross.
        [[nodiscard]] bool is_tangled(const Layout& layout) const;

    private:
        std::vector<Edge> edges_;
    };

    struct State {
        int side = 0;  ///< Of the square board, in tiles.
        Layout points;
        std::shared_ptr<const Graph> graph;
        bool completed = false;
        bool cheated = false;
    };

    struct Ui {
        std::optional<Placement> drag;  ///< The point that the stylus holds, and where it has got to.
    };

    /// All that decides what the board looks like.
    struct Picture {
        int background = 0;
        std::optional<int> dragged;
        std::vector<Point> pixels;

        bool operator==(const Picture&) const = default;
    };

    struct DrawState {
        int tilesize = 0;
        Picture shown;
    };

    // graph.cpp
    static int board_side(int n);
    static Layout make_circle(int n);

    /// Whether the segments have any point in common. Either may be a single point.
    static bool cross(Segment s, Segment t);

    // rules.cpp
    static std::vector<Preset<Params>> presets();
    static void decode_params(Params& params, std::string_view text);
    static std::string encode_params(const Params& params, bool full);
    static Error validate_params(const Params& params, bool full);
    static Config game_configure(const Params& params);
    static Params custom_params(const Config& config);
    static Result<State> parse_desc(const Params& params, std::string_view desc);
    static std::string write_placement(Placement placement);
    static std::optional<Placement> read_placement(Scanner& in);
    static std::string write_solution(const Layout& layout);
    /// A graph typed in may have no crossing to begin with.
    static Outcome game_outcome(const State& state);
    static std::optional<State> execute_move(const State& state, std::string_view move);

    // solver.cpp
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

    // view.cpp
    static void game_changed_state(Ui& ui, const State& oldstate, const State& newstate);
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
};

extern const GameDescriptor untangle;

}  // namespace corvinta
