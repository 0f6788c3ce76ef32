#pragma once

#include "graphics/geometry.h"
#include "platform/platform.h"

#include <deque>

namespace corvinta::graphics {

/// The stylus as one frame sees it.
struct StylusState {
    bool held = false;
    bool released = false;  ///< The first frame after lifting.
    bool newpress = false;  ///< The first frame down.
    /// The last position while down; always on the screen.
    int x = SCREEN_BOX.w / 2, y = SCREEN_BOX.h / 2;

    friend bool operator==(const StylusState&, const StylusState&) = default;
};

/// Spreads pointer events over frames, so that a program that looks once a frame misses no press, no release,
/// and not the place where a drag ended.
class StylusTracker {
public:
    void add(platform::Event event);

    /// The state in the next frame.
    [[nodiscard]] StylusState advance();

private:
    std::deque<platform::Event> pending_;
    StylusState state_;
};

}  // namespace corvinta::graphics
