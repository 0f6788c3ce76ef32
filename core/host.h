// All that the core and the games need of the program they run in. The host defines it.
#pragma once

#include "core/colour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvinta::host {

/// The place of the running game in the game list.
extern int currentGameID;

/// The running game is solved, or lost. Games report through core/outcome.h, which ends up here.
void endGame();
void endGameLost();

Rgb frontend_default_colour(Frontend* fe);
std::vector<std::uint8_t> get_random_seed();
std::optional<std::string> getenv(std::string_view name);

/// Ask the host to start, or stop, calling midend_timer.
void activate_timer(Frontend* fe);
void deactivate_timer(Frontend* fe);

/// The last words of a program that is about to end. `fatal` must not allocate.
void fatal(std::string_view message);
void message_box(const std::string& title, const std::string& text);

}  // namespace corvinta::host
