#pragma once

namespace corvinta {

/// Reports a broken invariant to the debug output and to the player, then ends the program.
[[noreturn]] void assertion_failed(const char* condition, const char* file, int line);

}  // namespace corvinta

/// Guards our own logic, in every build. Text from outside must never be able to reach one.
#define CORVINTA_ASSERT(condition)                                                                           \
    ((condition) ? void() : ::corvinta::assertion_failed(#condition, __FILE__, __LINE__))
