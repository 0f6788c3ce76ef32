#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace corvinta::platform {

inline constexpr int SCREEN_WIDTH = 240;
inline constexpr int SCREEN_HEIGHT = 320;

/// Five bits of red, six of green and five of blue, from the top bit down.
using Pixel = std::uint16_t;

/// The whole screen, row by row from the top.
using Frame = std::span<const Pixel, SCREEN_WIDTH * SCREEN_HEIGHT>;

/// Time since an arbitrary moment; it never runs backwards.
using Time = std::chrono::microseconds;

struct Event {
    enum class Kind { press, move, release, close };

    Kind kind;
    /// In screen pixels. A pointer that is dragged out of the window lies outside the screen.
    int x = 0, y = 0;
};

/// All that the program needs of the machine: a display, a pointer and a clock.
class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    /// Shows `frame` until the next call, whatever happens to the window in between.
    virtual void present(Frame frame) = 0;

    /// The oldest event that has not been handed out yet, if any. Never waits.
    virtual std::optional<Event> poll() = 0;

    /// Shows a message and waits until it has been dismissed.
    virtual void message_box(const std::string& title, const std::string& text) = 0;

    [[nodiscard]] virtual Time now() const = 0;
    virtual void sleep_until(Time time) = 0;
};

}  // namespace corvinta::platform
