// Zavidade: a full set of dominoes was laid out, and only their numbers are left. Find where each one lay.
//
// Parameters   "6", the highest number; "6a" allows a puzzle with several solutions
// Description  the numbers row by row, those above nine in brackets: "12[10]0"
// Moves        commands joined by ';', which name two neighbouring squares by their indices, the lower first
//              "Da,b" lays or lifts a domino, and "Ea,b" toggles a line that keeps two free squares apart
//              "S" clears the board, ready for the solution
#pragma once

#include "core/game.h"

namespace corvinta {

struct Zavidade : GameDefaults {
    static constexpr GameInfo info{
        .name = "Zavidade",
        .help_topic = "games.zavidade",
        .short_name = "zavidade",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_print = true,
    };

    struct Params {
        int n = 6;
        bool unique = true;

        [[nodiscard]] Size size() const { return {n + 2, n + 1}; }
    };

    /// Two neighbouring squares, where a domino could lie.
    struct Placement {
        Point first, second;  ///< The first is the left one, or the upper.

        static Placement between(Point a, Point b) {
            return a.x < b.x || a.y < b.y ? Placement{a, b} : Placement{b, a};
        }
        [[nodiscard]] bool is_horizontal() const { return first.y == second.y; }
        [[nodiscard]] bool covers(Point p) const { return p == first || p == second; }

        friend bool operator==(Placement, Placement) = default;
    };

    /// The number on every square.
    struct Numbers : Grid<int> {
        using Grid::Grid;

        [[nodiscard]] int domino_count() const { return area() / 2; }

        /// Which domino of the set has these numbers, counting 0-0, 0-1, 1-1, 0-2 and so on.
        [[nodiscard]] static int domino_of(int a, int b) {
            const auto [low, high] = std::minmax(a, b);
            return low + high * (high + 1) / 2;
        }
        /// Which domino of the set would lie there.
        [[nodiscard]] int domino_at(Placement place) const {
            return domino_of((*this)[place.first], (*this)[place.second]);
        }
    };

    /// Dominoes on a board, no two on the same square.
    class Pairing {
    public:
        explicit Pairing(Size size) : steps_(size) {}

        [[nodiscard]] Size extent() const { return steps_.extent(); }
        [[nodiscard]] bool is_paired(Point p) const { return steps_[p] != Point{}; }

        /// The square itself if it is unpaired.
        [[nodiscard]] Point partner(Point p) const { return p + steps_[p]; }

        /// In the order of their first squares, row by row.
        [[nodiscard]] std::vector<Placement> dominoes() const;

        /// Lifts whatever is in the way.
        void lay(Placement place);
        void lift(Point p);

    private:
        Grid<Point> steps_;
    };

    /// The player's lines on two sides of a square. Those on the other two belong to its neighbours.
    struct Edges {
        bool right = false, below = false;
    };

    struct State {
        std::shared_ptr<const Numbers> numbers;
        Pairing pairing;
        Grid<Edges> edges;
        bool completed = false;
        bool cheated = false;

        [[nodiscard]] bool can_mark(Placement place) const {
            return !pairing.is_paired(place.first) && !pairing.is_paired(place.second);
        }

        /// How often each domino of the set lies on the board.
        [[nodiscard]] std::vector<int> domino_uses() const;
    };

    /// All that decides how a square looks, apart from its number.
    struct Tile {
        Point to_partner;
        bool clash = false;
        bool flash = false;
        bool edge_left = false, edge_right = false, edge_above = false, edge_below = false;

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
    static std::string encode_command(char letter, Size size, Placement place);
    static std::optional<State> execute_move(const State& state, std::string_view move);
    static Result<std::string> solve_game(const State& first, const State& current, const Aux& aux);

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

extern const GameDescriptor zavidade;

}  // namespace corvinta
