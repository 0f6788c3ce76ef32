// Moves that are made of several commands: "S;T1,2;T3,0".
#pragma once

#include "core/scanner.h"

#include <optional>
#include <string_view>

namespace corvinta {

/// The state after one or more commands joined by ';', which may also follow the last of them.
/// `bool apply(State&, Scanner&)` reads one command and carries it out, or refuses the whole move.
template <class State>
std::optional<State> apply_commands(State state, std::string_view move, const auto& apply) {
    Scanner in(move);
    do {
        if (!apply(state, in) || !(in.at_end() || in.accept(';')))
            return std::nullopt;
    } while (!in.at_end());
    return state;
}

/// Whether one of the commands joined by ';' is exactly `command`, as a solve command is.
inline bool has_command(std::string_view move, std::string_view command) {
    for (Scanner in(move); !in.at_end();)
        if (in.take_field(';') == command)
            return true;
    return false;
}

}  // namespace corvinta
