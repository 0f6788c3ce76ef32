/*
 * Queues pointer events and uses them up in order, at most one press or release a frame.
 */
#include "graphics/stylus.h"

#include <algorithm>

namespace corvinta::graphics {

void StylusTracker::add(platform::Event event) {
    event.x = std::clamp(event.x, 0, SCREEN_BOX.w - 1);
    event.y = std::clamp(event.y, 0, SCREEN_BOX.h - 1);
    pending_.push_back(event);
}

StylusState StylusTracker::advance() {
    using Kind = platform::Event::Kind;

    const Point start{state_.x, state_.y};
    state_.newpress = state_.released = false;
    while (!pending_.empty() && !state_.newpress && !state_.released) {
        const platform::Event event = pending_.front();
        // A press while already held counts as a move; moves and releases while not held are
        // dropped.
        if (!state_.held && event.kind == Kind::press)
            state_.held = state_.newpress = true;
        if (state_.held) {
            state_.x = event.x;
            state_.y = event.y;
        }
        // A press at (10, 10) released at (50, 50) takes three frames: pressed, held at (50, 50),
        // then released. Breaking out keeps the release queued.
        if (state_.held && event.kind == Kind::release) {
            // However quick a drag is, it is seen held at its end before it is let go.
            if (Point{event.x, event.y} != start)
                break;
            state_.held = false;
            state_.released = true;
        }
        pending_.pop_front();
    }
    return state_;
}

}  // namespace corvinta::graphics
