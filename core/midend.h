// The mid-end runs one game for a front end: parameters, history, input, timing and redraws.
// Its operations may be called in any order; those that need a game do nothing, or say so, without one.
#pragma once

#include "core/descriptor.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvinta {

struct Document;
struct Midend;

struct MidendDeleter {
    void operator()(Midend* me) const;
};
using MidendPtr = std::unique_ptr<Midend, MidendDeleter>;

/// A mid-end with no game yet. `api` may be null; otherwise it must outlive the mid-end, as must `game`.
MidendPtr midend_new(Frontend* fe, const GameDescriptor& game, DrawingApi* api);

// Playing.

/// Starts the game that the last accepted identifier named, or else a fresh one.
void midend_new_game(Midend& me);

/// Handles one event (core/input.h) at a point in board pixels. False when the player asked to quit.
bool midend_process_key(Midend& me, Point at, int button);

/// Goes back to the first position, as a step that can be undone.
void midend_restart_game(Midend& me);
Error midend_solve(Midend& me);

void midend_redraw(Midend& me);
void midend_force_redraw(Midend& me);

/// Advances animation, flash and clock by `tplus` seconds.
void midend_timer(Midend& me, float tplus);

/// Shows the pending animation at the fraction `tprop`, and withdraws the request for the timer.
void midend_freeze_timer(Midend& me, float tprop);

bool midend_wants_statusbar(const Midend& me);
std::optional<std::string> midend_text_format(const Midend& me);

// Setting up.

/// The long-term parameters: what the next fresh game is made with. The running game keeps its own.
void midend_set_params(Midend& me, GameParams params);
GameParams midend_get_params(const Midend& me);

int midend_num_presets(Midend& me);
Preset<GameParams> midend_fetch_preset(const Midend& me, int n);

/// Picks the largest tile size whose board fits `room`, and gives that board's size. The preferred tile
/// size is the limit, unless the room is the user's own choice: then it becomes the preference.
Size midend_size(Midend& me, Size room, bool user_size);

Palette midend_colours(const Midend& me);

// Identifiers ("params:description" or "params#seed") and configuration lists.

std::optional<std::string> midend_get_game_id(const Midend& me);

/// Takes an identifier, or bare parameters, for the next midend_new_game.
Error midend_game_id(Midend& me, std::string_view id);

enum ConfigRequest { CONFIG_FOR_SETTINGS, CONFIG_FOR_SEED, CONFIG_FOR_ID };

struct ConfigForm {
    std::string title;
    Config items;
};

/// Nothing when asked for an identifier while there is no game to name.
std::optional<ConfigForm> midend_get_config(const Midend& me, ConfigRequest which);
Error midend_set_config(Midend& me, ConfigRequest which, const Config& config);

// Save files and printing.

void midend_serialise(const Midend& me, std::ostream& out);

/// A file that is refused changes nothing.
Error midend_deserialise(Midend& me, std::istream& in);

/// Adds the puzzle as it was set, leaving the running game alone.
Error midend_print_puzzle(const Midend& me, Document& doc, bool with_solution);

// For the games and the drawing object.

/// Replaces the running game's description. A saved game is rebuilt from `privdesc`, where there is one.
void midend_supersede_game_desc(Midend& me, std::string_view desc, std::optional<std::string_view> privdesc);

/// Remembers the game's status text and puts a timed game's clock before it.
std::string midend_rewrite_statusbar(Midend& me, std::string_view text);

}  // namespace corvinta
