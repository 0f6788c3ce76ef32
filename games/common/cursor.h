#pragma once

#include "core/geometry.h"
#include "core/input.h"

#include <algorithm>

namespace corvinta {

/// The keys that act at the cursor.
constexpr bool is_select_key(int button) {
    return button == KEY_SELECT || button == ' ' || button == '\r' || button == '\n';
}

/// The step that a cursor key asks for; no step for any other code.
constexpr Point cursor_step(int button) {
    switch (button) {
    case KEY_UP:
        return STEP_UP;
    case KEY_DOWN:
        return STEP_DOWN;
    case KEY_LEFT:
        return STEP_LEFT;
    case KEY_RIGHT:
        return STEP_RIGHT;
    default:
        return {};
    }
}

/// The same, or one of the eight steps that the keypad's digits stand for by their places around the 5.
constexpr Point compass_step(int button) {
    if (button < (KEYMOD_KEYPAD | '1') || button > (KEYMOD_KEYPAD | '9'))
        return cursor_step(button);
    const int place = button - (KEYMOD_KEYPAD | '1');
    return {place % 3 - 1, 1 - place / 3};
}

/// The cursor after a key, stopped by the board's edges.
constexpr Point move_cursor(Point cursor, int button, Size board) {
    const Point to = cursor + cursor_step(button);
    return {std::clamp(to.x, 0, board.w - 1), std::clamp(to.y, 0, board.h - 1)};
}

}  // namespace corvinta
