// Bridges: join the islands into one network, each by as many bridges as its number, with none crossing.
//
// Parameters   "7x7i30e10m2Ld1": size, percentage of islands, expansion, most bridges between two islands,
//              'L' to forbid loops, difficulty
// Description  the squares row by row: '1' to '9' and 'A' to 'G' for islands, 'a' to 'z' for runs of water
// Moves        any of these, joined by ';'
//              "Lx1,y1,x2,y2,n" sets the number of bridges between two islands
//              "Nx1,y1,x2,y2" toggles the mark that says that there is no bridge between them
//              "Mx,y" toggles the mark that says that an island is done
//              "S" says that the solver helped
#pragma once

#include "core/dsf.h"
#include "core/game.h"

namespace corvinta {

struct Bridges : GameDefaults {
    static constexpr GameInfo info{
        .name = "Bridges",
        .help_topic = "games.bridges",
        .short_name = "bridges",
        .preferred_tilesize = 24,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
        .flags = GAMEFLAG_SECOND_BUTTON,
    };

    /// A parameter string may give any number: below EASY plays as easy, and above HARD as hard.
    static constexpr int EASY = 0, MEDIUM = 1, HARD = 2;

    /// How a description writes the numbers from 1 up.
    static constexpr std::string_view NUMBER_SYMBOLS = "123456789ABCDEFG";

    struct Params {
        int w = 7, h = 7;
        int maxb = 2;        ///< The most bridges between two islands.
        int islands = 30;    ///< The percentage of squares that are to be islands.
        int expansion = 10;  ///< The percentage of new bridges that run as far as they can.
        bool allowloops = true;
        int difficulty = EASY;

        [[nodiscard]] int island_target() const { return w * h * islands / 100; }
    };

    struct Island {
        Point at;
        int number = 0;
        std::vector<int> spans;
    };

    /// The water between two islands that face each other along a row or a column.
    struct Span {
        int first, second;  ///< The left or upper island, and the other.
        Point step;         ///< From the first towards the second.
        Rect squares;
        std::vector<int> crossings;  ///< The spans that it crosses.

        [[nodiscard]] int other_end(int island) const { return island == first ? second : first; }
        [[nodiscard]] bool is_vertical() const { return step == STEP_DOWN; }
    };

    /// The puzzle as set. Islands and spans are known by their places in its two lists.
    struct Chart {
        /// No two of the islands may lie side by side. Their spans are found here.
        Chart(const Params& params, std::vector<Island> unjoined);

        [[nodiscard]] std::optional<int> island_at(Point p) const { return sites.value_or(p, std::nullopt); }
        [[nodiscard]] std::optional<int> span_towards(int island, Point step) const;

        int maxb;
        bool allowloops;
        std::vector<Island> islands;
        std::vector<Span> spans;  ///< In the order of their first islands, across before down.
        Grid<std::optional<int>> sites;
    };

    /// A warning is for a forbidden loop, or else for a finished group that is cut off from the rest.
    struct Verdict {
        bool complete = false;
        std::vector<bool> island_warnings, span_warnings;
    };

    /// What has been built on a chart, and what has been noted on it.
    class Network {
    public:
        explicit Network(std::shared_ptr<const Chart> chart);

        /// Takes away every bridge and mark. The spans' maxima stay.
        void map_clear();

        void island_join(int span, int count);
        void toggle_no_bridge(int span) { links_[span].no_bridge = !links_[span].no_bridge; }
        void set_maximum(int span, int count) { links_[span].maximum = count; }
        void island_togglemark(int island) { shores_[island].done = !shores_[island].done; }

        [[nodiscard]] const Chart& chart() const { return *chart_; }
        [[nodiscard]] int bridges_on(int span) const { return links_[span].count; }
        [[nodiscard]] bool has_no_bridge_mark(int span) const { return links_[span].no_bridge; }
        [[nodiscard]] bool has_crossed_bridges() const;

        /// Whether the span touches an island that is marked done.
        [[nodiscard]] bool is_locked(int span) const;

        /// The most bridges that the rules and the marks leave room for.
        [[nodiscard]] int possibles(int span) const;

        /// How many more bridges the span could give to an island that wants `wanted`.
        [[nodiscard]] int room_on(int span, int wanted) const;

        [[nodiscard]] bool is_done(int island) const { return shores_[island].done; }

        /// Negative for an island that has too many bridges.
        [[nodiscard]] int missing(int island) const { return shores_[island].missing; }

        /// Whether no further bridges can bring the island to its number.
        [[nodiscard]] bool island_impossible(int island) const;

        /// The islands in classes, one for each group that bridges hold together.
        [[nodiscard]] Dsf map_group() const;
        [[nodiscard]] Verdict map_check() const;

    private:
        struct Link {
            int count = 0;
            int maximum = 0;     ///< Only the solver ever learns one below `maxb`.
            int crossed_by = 0;  ///< How many of its crossings carry bridges.
            bool no_bridge = false;
        };
        struct Shore {
            int missing = 0;
            bool done = false;
        };

        [[nodiscard]] std::vector<bool> spans_on_loops() const;

        std::shared_ptr<const Chart> chart_;
        std::vector<Link> links_;
        std::vector<Shore> shores_;
    };

    class Solver;

    struct State {
        Network network;
        bool completed = false;
        bool used_solve = false;
    };

    struct Ui {
        std::optional<int> source;  ///< The island that was pressed.
        Point step;                 ///< The way that the stylus has gone from it; none while it is on it.
        bool dragging = false;      ///< The stylus has moved, so its release is no tap.
        bool no_bridge = false;     ///< The drag is for the no-bridge mark.
    };

    /// How one span looks where it passes through a square.
    struct LaneLook {
        int count = 0;
        int colour = 0;
        bool no_bridge = false, locked = false;

        friend bool operator==(LaneLook, LaneLook) = default;
    };

    struct IslandLook {
        int number = 0;
        int ring = 0, face = 0, ink = 0;  ///< Colours.

        friend bool operator==(IslandLook, IslandLook) = default;
    };

    struct SquareLook {
        LaneLook vertical, horizontal;
        std::optional<IslandLook> island;

        friend bool operator==(const SquareLook&, const SquareLook&) = default;
    };

    struct DrawState {
        int tilesize = 0;
        std::optional<Grid<SquareLook>> shown;
    };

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

    /// The solver's move that turns one network into another on the same chart.
    static std::string game_state_diff(const Network& from, const Network& to);

    /// The commands that set a span's bridges, toggle its no-bridge mark and toggle an island's mark.
    static std::string join_command(Point from, Point to, int count);
    static std::string no_bridge_command(Point from, Point to);
    static std::string done_command(Point island);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

    // view.cpp
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
    static PrintSize game_print_size(const Params& params);
    static void game_print(Drawing& dr, const State& state, int tilesize);
};

extern const GameDescriptor bridges;

}  // namespace corvinta
