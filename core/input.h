// The codes of input events. Any other value below 512 is a character key.
#pragma once

namespace corvinta {

enum InputCode : int {
    BUTTON_LEFT_PRESS = 512,
    BUTTON_MIDDLE_PRESS,
    BUTTON_RIGHT_PRESS,
    BUTTON_LEFT_DRAG,
    BUTTON_MIDDLE_DRAG,
    BUTTON_RIGHT_DRAG,
    BUTTON_LEFT_RELEASE,
    BUTTON_MIDDLE_RELEASE,
    BUTTON_RIGHT_RELEASE,
    KEY_UP,
    KEY_DOWN,
    KEY_LEFT,
    KEY_RIGHT,
    KEY_SELECT,
};

/// Bits that a front end may add to a key's code.
inline constexpr int KEYMOD_BIT12 = 0x1000;
inline constexpr int KEYMOD_BIT13 = 0x2000;
inline constexpr int KEYMOD_KEYPAD = 0x4000;
inline constexpr int KEYMOD_MASK = KEYMOD_BIT12 | KEYMOD_BIT13 | KEYMOD_KEYPAD;

constexpr int without_modifiers(int code) {
    return code & ~KEYMOD_MASK;
}

constexpr bool is_press(int code) {
    return code >= BUTTON_LEFT_PRESS && code <= BUTTON_RIGHT_PRESS;
}
constexpr bool is_drag(int code) {
    return code >= BUTTON_LEFT_DRAG && code <= BUTTON_RIGHT_DRAG;
}
constexpr bool is_release(int code) {
    return code >= BUTTON_LEFT_RELEASE && code <= BUTTON_RIGHT_RELEASE;
}
constexpr bool is_cursor_key(int code) {
    return code >= KEY_UP && code <= KEY_RIGHT;
}

/// The drag, and the release, of the button that `press` put down.
constexpr int drag_of(int press) {
    return press - BUTTON_LEFT_PRESS + BUTTON_LEFT_DRAG;
}
constexpr int release_of(int press) {
    return press - BUTTON_LEFT_PRESS + BUTTON_LEFT_RELEASE;
}

}  // namespace corvinta
