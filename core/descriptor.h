// The one interface through which the rest of the program runs a game. A game does not fill it in by
// hand: see core/game.h.
#pragma once

#include "core/colour.h"
#include "core/config.h"
#include "core/drawing.h"
#include "core/input.h"
#include "core/outcome.h"
#include "core/random.h"
#include "core/result.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvinta {

/// One of a game's own records, seen from outside. The tag keeps the four kinds apart.
template <class Tag>
struct Opaque {
    virtual ~Opaque() = default;
};

/// Parameters and positions never change once made, so a copy of the handle is as good as a copy.
using GameParams = std::shared_ptr<const Opaque<struct ParamsTag>>;
using GameState = std::shared_ptr<const Opaque<struct StateTag>>;
using GameUi = std::unique_ptr<Opaque<struct UiTag>>;
using GameDrawState = std::unique_ptr<Opaque<struct DrawStateTag>>;

/// The flag that has a press of the button `pressed` ignored while `held` is down.
constexpr int GAMEFLAG_BLOCKED_PRESS(int held, int pressed) {
    return 1 << (3 * (held - BUTTON_LEFT_PRESS) + (pressed - BUTTON_LEFT_PRESS));
}
inline constexpr int GAMEFLAG_ANIMATE_SOLVE = 0x200;
inline constexpr int GAMEFLAG_SECOND_BUTTON = 0x400;
inline constexpr int GAMEFLAG_NUMBER_ENTRY = 0x800;

/// No game is sized beyond this, which keeps every board's pixels within an int.
inline constexpr int MAX_TILESIZE = 4096;

struct GameInfo {
    std::string_view name;
    std::string_view help_topic;
    std::string_view short_name;
    int preferred_tilesize = 0;
    bool can_configure = true;
    bool can_solve = false;
    bool can_format_as_text = false;
    bool can_print = false;
    bool can_print_in_colour = false;
    bool wants_statusbar = false;
    bool is_timed = false;
    int flags = 0;
};

template <class Params>
struct Preset {
    std::string name;
    Params params;
};

/// Private text that a generator leaves for solve_game.
using Aux = std::optional<std::string>;

struct Generated {
    std::string desc;
    Aux aux;
};

/// What an input event comes to: the text of a move, or one of the two below.
using Move = std::optional<std::string>;
inline constexpr std::nullopt_t NO_MOVE = std::nullopt;  ///< The event means nothing to the game.
inline constexpr const char* UI_ONLY = "";               ///< Only the interaction state changed: redraw.

/// The moment that a redraw shows.
template <class State>
struct Animation {
    const State* oldstate = nullptr;  ///< Where the step started; null unless a step is being animated.
    int dir = +1;                     ///< -1 for an undo.
    float anim_time = 0;              ///< Seconds into the step.
    float flash_time = 0;             ///< Seconds into the flash; 0 when none runs.
};

/// In millimetres.
struct PrintSize {
    float w = 0, h = 0;
};

struct GameDescriptor : GameInfo {
    GameParams (*default_params)();
    std::optional<Preset<GameParams>> (*game_fetch_preset)(int index);

    /// `base` with whatever the text mentions changed. Never fails; the result may be invalid.
    GameParams (*decode_params)(const GameParams& base, std::string_view text);

    /// Without `full`, the settings that only steer generation are left out, or not judged.
    std::string (*encode_params)(const GameParams&, bool full);
    Error (*validate_params)(const GameParams&, bool full);

    Config (*game_configure)(const GameParams&);
    GameParams (*custom_params)(const Config&);

    /// The result depends on the parameters and the generator's state alone.
    Generated (*new_game_desc)(const GameParams&, RandomState&, bool interactive);
    Error (*validate_desc)(const GameParams&, std::string_view desc);
    GameState (*new_game)(Midend*, const GameParams&, std::string_view valid_desc);

    /// Null for a move that is refused, the state itself for one that changes nothing.
    GameState (*execute_move)(const GameState&, std::string_view move);

    /// The move from `current` to the solution; `first` is the puzzle as set.
    Result<std::string> (*solve_game)(const GameState& first, const GameState& current, const Aux&);
    Outcome (*game_outcome)(const GameState&);
    std::string (*game_text_format)(const GameState&);

    GameUi (*new_ui)(const GameState&);
    std::optional<std::string> (*encode_ui)(const GameUi&);
    void (*decode_ui)(GameUi&, std::string_view text);
    void (*game_changed_state)(GameUi&, const GameState& oldstate, const GameState& newstate);
    Move (*interpret_move)(const GameState&, GameUi&, const GameDrawState&, Point at, int button);

    /// Never shrinks as the tile size grows.
    Size (*game_compute_size)(const GameParams&, int tilesize);
    Palette (*game_colours)(Frontend*);
    GameDrawState (*game_new_drawstate)(Drawing&, const GameState&);

    /// Called once for each drawstate, before any other use of it.
    void (*game_set_size)(Drawing&, GameDrawState&, const GameParams&, int tilesize);
    void (*game_redraw)(Drawing&, GameDrawState&, const GameState&, const GameUi&,
                        const Animation<GameState>&);

    /// In seconds; 0 for none.
    float (*game_anim_length)(const GameState& oldstate, const GameState& newstate, int dir, GameUi&);
    float (*game_flash_length)(const GameState& oldstate, const GameState& newstate, int dir, GameUi&);

    PrintSize (*game_print_size)(const GameParams&);
    void (*game_print)(Drawing&, const GameState&, int tilesize);

    /// Whether the clock of a timed game runs in this position.
    bool (*game_timing_state)(const GameState&, GameUi&);
};

}  // namespace corvinta
