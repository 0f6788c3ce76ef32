/*
 * Plays a script of pointer events, waits and actions in stretches that end with each frame.
 * sleep_until moves the clock, calls the observer and lets run_script take steps until a wait
 * stops it. Events pass from script_ to arrived_, where poll hands them out in order.
 */
#include "platform/scripted.h"

#include <algorithm>

namespace corvinta::platform {

ScriptedPlatform& ScriptedPlatform::queue(Event event) {
    script_.emplace_back(event);
    return *this;
}

ScriptedPlatform& ScriptedPlatform::wait(int frames) {
    // A wait of zero would be counted down past zero and block the steps behind it.
    if (frames > 0)
        script_.emplace_back(Wait{frames});
    return *this;
}

ScriptedPlatform& ScriptedPlatform::then(std::function<void()> action) {
    script_.emplace_back(std::move(action));
    return *this;
}

void ScriptedPlatform::present(Frame frame) {
    std::ranges::copy(frame, shown_.begin());
    ++frames_presented_;
}

std::optional<Event> ScriptedPlatform::poll() {
    if (arrived_.empty())
        return std::nullopt;
    const Event event = arrived_.front();
    arrived_.pop_front();
    return event;
}

void ScriptedPlatform::sleep_until(Time time) {
    now_ = std::max(now_, time);
    ++frames_ended_;
    if (observer_)
        observer_();
    run_script();
}

void ScriptedPlatform::run_script() {
    while (!script_.empty()) {
        if (auto* wait = std::get_if<Wait>(&script_.front())) {
            // The countdown uses up this frame end too, so the step after wait(1) runs at the next
            // one.
            if (--wait->frames == 0)
                script_.pop_front();
            return;
        }
        // Taken off first, because an action may add to the script.
        const auto step = std::move(script_.front());
        script_.pop_front();
        if (const auto* event = std::get_if<Event>(&step))
            arrived_.push_back(*event);
        else
            std::get<Action>(step)();
    }
}

}  // namespace corvinta::platform
