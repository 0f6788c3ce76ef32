#pragma once

#include <string_view>

namespace corvinta::test {

/// Puts a game through a script of hostile input, and asserts that it stays sound. Any text is a script.
///
/// The first line names the game. Each further line is a command, followed by a redraw, Solve and a save:
///     id TEXT           starts the game that an identifier names
///     move TEXT         loads the game with one more move; likewise `ui` and `aux` with these texts replaced
///     event X Y CODE    one input event
///     play SEED         some random gestures
///     load              loads the rest of the script as a save file
///
/// Large boards are validated but not played: being slow on them is no fault.
void run_ordeal(std::string_view script);

}  // namespace corvinta::test
