// The inside of the mid-end, shared by the files that implement it.
#pragma once

#include "core/history.h"
#include "core/midend.h"

namespace corvinta {

/// What names a puzzle. It has a seed, a description or both.
struct GameIdentity {
    GameParams cparams;
    std::optional<std::string> seed;
    std::optional<std::string> desc;
    std::optional<std::string> privdesc;
    Aux auxinfo;
};

/// A stretch of time that is being shown; its length is 0 when there is none.
struct Interval {
    float length = 0;
    float elapsed = 0;
};

/// All that belongs to one game, and goes when another is started or loaded.
struct RunningGame : GameIdentity {
    History history;
    GameUi ui;
    GameDrawState drawstate;

    GameState old_state;  ///< The position before the step being animated.
    int dir = 0;          ///< That step's direction: +1 forward, -1 undo, 0 none.
    Interval anim;
    Interval flash;

    bool clock_running = false;
    float elapsed = 0;
    int held_button = 0;
};

struct Midend {
    Midend(Frontend* fe, const GameDescriptor& descriptor, DrawingApi* api);

    Frontend* frontend;
    const GameDescriptor& game;
    RandomState rng;  ///< Only draws new seeds.

    bool interactive;
    DrawingApi no_backend;  ///< Stands in when the front end gave none.
    Drawing drawing;
    std::string last_status;

    std::vector<Preset<GameParams>> presets;
    GameParams params;
    int preferred_tilesize;
    int tilesize = 0;  ///< 0 until the first sizing.

    std::optional<GameIdentity> requested;  ///< An accepted identifier, waiting for midend_new_game.
    std::optional<RunningGame> running;
};

struct SolveStep {
    HistoryEntry entry;
    Outcome outcome;  ///< What the move would have reported, had it been played.
};

/// Works out the Solve step from the current position, with no effect on the game.
Result<SolveStep> midend_find_solution(const Midend& me);

/// The tile size in use, or the preferred one before the first sizing.
int midend_tilesize(const Midend& me);

/// Gives the running game a sized drawstate that has drawn nothing.
void midend_new_drawstate(Midend& me);

/// Tells the front end whether anything is waiting for time to pass.
void midend_set_timer(Midend& me);

}  // namespace corvinta
