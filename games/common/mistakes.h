#pragma once

#include <limits>

namespace corvinta {

/// Counts one more death or wrong answer. A save file can start the count anywhere, so it stops at the top.
constexpr void count_mistake(int& mistakes) {
    if (mistakes < std::numeric_limits<int>::max())
        ++mistakes;
}

}  // namespace corvinta
