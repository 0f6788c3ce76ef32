#pragma once

namespace corvinta {

/// Whether a Solve move led to this state, under either of the names that games have for that.
bool was_helped(const auto& state) {
    if constexpr (requires { state.cheated; })
        return state.cheated;
    else
        return state.used_solve;
}

/// The usual flash length: `seconds` for the step that completes the puzzle unaided, else 0.
float win_flash(const auto& oldstate, const auto& newstate, float seconds) {
    const bool won = !oldstate.completed && newstate.completed;
    return won && !was_helped(oldstate) && !was_helped(newstate) ? seconds : 0;
}

/// For a flash of three equal parts, on, off and on: whether it is on at `flash_time`.
constexpr bool in_outer_thirds(float flash_time, float length) {
    return flash_time > 0 && (flash_time <= length / 3 || flash_time >= length * 2 / 3);
}

}  // namespace corvinta
