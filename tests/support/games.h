// The games by name, and the things that tests ask of a descriptor alone.
#pragma once

#include "core/descriptor.h"
#include "frontend/list.h"

#include <string>
#include <vector>

namespace corvinta::test {

/// The names of the games' folders, in the order of the game list.
inline constexpr std::array<std::string_view, gamecount> SOURCE_NAMES{
    "bridges",  "zavidade", "lightup", "mines",    "pattern",  "tents",   "net",     "untangle", "solo",
    "galaxies", "zavod",    "guess",   "blackbox", "map",      "filling", "pegs",    "slant",    "unequal",
    "samegame", "rect",     "flip",    "fifteen",  "vavedazi", "sixteen", "inertia", "twiddle",  "cube",
};

/// Null for a name that is no game's.
const GameDescriptor* find_game(std::string_view source_name);

/// `text` decoded onto the game's defaults.
GameParams params_of(const GameDescriptor& game, std::string_view text);

/// The full parameter string of every preset.
std::vector<std::string> preset_strings(const GameDescriptor& game);

/// The same, or the defaults' alone for a game that lists no presets.
std::vector<std::string> playable_parameters(const GameDescriptor& game);

/// The description that a seed gives without a player at hand, or why the parameters were refused.
Result<std::string> generate(const GameDescriptor& game, std::string_view params, std::string_view seed);

/// The message with which an identifier, or a bare parameter string, is refused; empty if it is accepted.
std::string_view refusal(const GameDescriptor& game, std::string_view id);

}  // namespace corvinta::test
