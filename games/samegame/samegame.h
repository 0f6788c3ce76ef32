// Samegame: clear the board by removing regions of two or more tiles of one colour. Tiles fall into the
// gaps and empty columns close up to the left. The larger the region, the more it scores.
//
// Parameters   "5x5c3s2": size, colours and scoring offset; a final "r" for a board that may be insoluble
// Description  the colours row by row, 0 for an empty place: "1,2,2,1"
// Moves        "M3,4,9" removes a region of two or more tiles of one colour, given by all its indices
#pragma once

#include "core/game.h"

namespace corvinta {

struct Samegame : GameDefaults {
    static constexpr GameInfo info{
        .name = "Same Game",
        .help_topic = "games.samegame",
        .short_name = "samegame",
        .preferred_tilesize = 32,
        .can_format_as_text = true,
        .wants_statusbar = true,
    };

    static constexpr int EMPTY = 0;
    static constexpr int MAX_COLOURS = 9;

    struct Params {
        int w = 5, h = 5;
        int ncols = 3;
        int scoresub = 2;  ///< The tiles of a region that score nothing.
        bool soluble = true;
    };

    struct State {
        Grid<int> tiles;
        int scoresub = 0;
        std::int64_t score = 0;
        bool complete = false;
        bool impossible = false;  ///< No move is left, as on an empty board too.

        /// The score for removing so many tiles at once.
        [[nodiscard]] std::int64_t npoints(int removed) const {
            const std::int64_t counted = std::max(removed - scoresub, 0);
            return counted * counted;
        }

        /// Whether the place one `step` from `p` holds the same as `p`.
        [[nodiscard]] bool matches(Point p, Point step) const {
            return tiles.contains(p + step) && tiles[p + step] == tiles[p];
        }

        /// The indices of the places of one colour that are joined to `start`, in rising order.
        [[nodiscard]] std::vector<int> region(Point start) const;
    };

    struct Ui {
        std::vector<int> selected;  ///< The indices of one region, in rising order; or none.
        Point cursor;
        bool cursor_shown = false;
    };

    struct Look {
        int colour = EMPTY;
        bool selected = false, impossible = false, cursor = false;
        bool joins_right = false, joins_down = false, joins_corner = false;

        friend bool operator==(Look, Look) = default;
    };

    struct DrawState {
        int tilesize = 0;
        bool started = false;
        int background = 0;
        Grid<std::optional<Look>> shown;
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
    static Outcome game_outcome(const State& state);
    static std::string game_text_format(const State& state);

    // generator.cpp
    static Generated new_game_desc(const Params& params, RandomState& rs);

    /// A board that can be cleared: a full one or, if the attempts run out, the fullest that came up.
    static Grid<int> soluble_board(const Params& params, int attempts, RandomState& rs);

    // view.cpp
    static void game_changed_state(Ui& ui, const State& oldstate, const State& newstate);
    static Move interpret_move(const State& state, Ui& ui, const DrawState& ds, Point at, int button);
    static Size game_compute_size(const Params& params, int tilesize);
    static Palette game_colours(Frontend* fe);
    static DrawState game_new_drawstate(Drawing& dr, const State& state);
    static void game_redraw(Drawing& dr, DrawState& ds, const State& state, const Ui& ui,
                            const Animation<State>& animation);
    static float game_flash_length(const State& oldstate, const State& newstate, int dir, Ui& ui);
};

extern const GameDescriptor samegame;

}  // namespace corvinta
