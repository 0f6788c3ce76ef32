// Galaxies: draw edges that cut the board into regions, each symmetric under a half turn about its one dot.
//
// Dots and edges lie on a grid of spaces twice as fine as the tiles: tile (x, y) is space (2x + 1, 2y + 1),
// and the spaces between the tiles are edges and corners. All texts count in spaces.
//
// Parameters   "7x7dn", or "7x7du" for puzzles that take guessing
// Description  the spaces inside the border, row by row: 'a' to 'y' skip 0 to 24 and place a white dot,
//              'A' to 'Y' a black one, and 'z' skips 25
// Moves        any of these, joined by ';'
//              "Ex,y" toggles an edge
//              "Ax,y,dx,dy" (or 'a') points the tiles that touch a space at the dot (dx, dy)
//              "Ux,y" takes a tile's arrow away
//              "Mx,y" toggles whether a dot is held, which protects it and its tiles from 'A'
//              "S" says that the solver helped
#pragma once

#include "core/game.h"
#include "games/common/underlay.h"

namespace corvinta {

struct Galaxies : GameDefaults {
    static constexpr GameInfo info{
        .name = "Galaxies",
        .help_topic = "games.galaxies",
        .short_name = "galaxies",
        .preferred_tilesize = 32,
        .can_solve = true,
        .can_format_as_text = true,
        .can_print = true,
        .flags = GAMEFLAG_SECOND_BUTTON,
    };

    enum class Difficulty { normal, unreasonable };

    struct Params {
        int w = 7, h = 7;
        Difficulty diff = Difficulty::normal;
    };

    /// The spaces that a description's 'z' skips.
    static constexpr int LONG_SKIP = 25;

    static constexpr Size spaces_of(Size board) { return {2 * board.w + 1, 2 * board.h + 1}; }
    static constexpr Rect inner_spaces(Size board) { return spaces_of(board).bounds().inset(1); }
    static constexpr Point space_of(Point tile) { return tile * 2 + Point{1, 1}; }
    static constexpr bool is_tile(Point space) { return space.x % 2 == 1 && space.y % 2 == 1; }
    static constexpr bool is_edge(Point space) { return (space.x + space.y) % 2 == 1; }

    /// The one, two or four tiles at a space inside the border.
    static constexpr Rect tiles_touching(Point space) {
        return {(space.x - 1) / 2, (space.y - 1) / 2, 2 - space.x % 2, 2 - space.y % 2};
    }

    /// Where a half turn about a space takes a tile, which may be off the board.
    static constexpr Point tile_opposite(Point tile, Point centre) { return centre - tile - Point{1, 1}; }

    struct Dot {
        Point at;
        bool black = false;
    };

    /// Dots are known by their places in the list, which is in the order of the description.
    using Dots = std::vector<Dot>;
    static constexpr int NO_DOT = -1;

    /// What a player, or the solver, has drawn.
    struct Sketch {
        /// Nothing but the border.
        explicit Sketch(Size board);

        [[nodiscard]] Size board() const { return owner.extent(); }
        [[nodiscard]] bool is_walled(Point tile, Point side) const { return edge_on[space_of(tile) + side]; }

        Grid<bool> edge_on;  ///< By space.
        Grid<int> owner;     ///< By tile: the dot that its arrow points at.
    };

    class Solver;

    struct State {
        std::shared_ptr<const Dots> dots;
        Sketch sketch;
        std::vector<bool> held;  ///< By dot.
        bool solved = false;
        bool cheated = false;

        /// NO_DOT if the space holds none.
        [[nodiscard]] int dot_at(Point space) const;
    };

    /// An arrow on its way from a dot, or from a tile, to another tile.
    struct Drag {
        int dot;
        Point source;   ///< A space.
        Point pointer;  ///< In pixels.
    };

    struct Ui {
        std::optional<Drag> drag;
    };

    enum class Shade : std::uint8_t { none, white, black };

    struct TileLook {
        /// What a tile shows of one of the nine spaces in and around it.
        struct Space {
            bool edge = false;  ///< At a corner: an edge ends there.
            Shade dot = Shade::none;

            friend bool operator==(Space, Space) = default;
        };

        std::array<Space, 9> spaces;  ///< Row by row.
        Shade region = Shade::none;
        Point arrow;  ///< The way to the dot; none for no arrow.

        friend bool operator==(const TileLook&, const TileLook&) = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        Grid<std::optional<TileLook>> shown;
        Underlay under_arrow;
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
    static Outcome game_outcome(const State& state);
    static std::string game_text_format(const State& state);

    /// The commands that turn the state's sketch into `target`, as far as its held dots allow.
    static std::vector<std::string> diff_game(const State& state, const Sketch& target);
    static std::string point_command(Point space, Point dot);
    static std::string unpoint_command(Point space);

    // regions.cpp
    /// For each tile the dot of its region, if that is a galaxy: walled, symmetric and with no other dot.
    static Grid<int> finished_regions(const Dots& dots, const Sketch& sketch);
    static bool check_complete(const Dots& dots, const Sketch& sketch);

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

extern const GameDescriptor galaxies;

}  // namespace corvinta
