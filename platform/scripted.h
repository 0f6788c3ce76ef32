#pragma once

#include "platform/platform.h"

#include <deque>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace corvinta::platform {

/// A platform without a display, whose pointer follows a script and whose clock moves only when it is told
/// to.
///
/// A frame ends whenever the program sleeps. Queued events arrive together at the next end of a frame,
/// unless a `wait` stands between them.
class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform& press(int x, int y) { return queue({Event::Kind::press, x, y}); }
    ScriptedPlatform& move(int x, int y) { return queue({Event::Kind::move, x, y}); }
    ScriptedPlatform& release(int x, int y) { return queue({Event::Kind::release, x, y}); }
    ScriptedPlatform& close() { return queue({Event::Kind::close}); }

    /// A press in one frame and a release in the next; what follows comes a frame later still.
    ScriptedPlatform& tap(int x, int y) { return press(x, y).wait().release(x, y).wait(); }

    /// Holds the rest of the script back for so many frames.
    ScriptedPlatform& wait(int frames = 1);

    /// Calls `action` when the script gets this far, with the frame just ended on show.
    ScriptedPlatform& then(std::function<void()> action);

    /// Calls `observer` at the end of every frame. What it queues on an empty script arrives at once.
    void on_frame(std::function<void()> observer) { observer_ = std::move(observer); }

    /// Lets time pass as if the program had been busy.
    void advance(Time time) { now_ += time; }

    [[nodiscard]] bool script_done() const { return script_.empty(); }
    [[nodiscard]] int frames_ended() const { return frames_ended_; }
    [[nodiscard]] int frames_presented() const { return frames_presented_; }

    /// What the display shows; black at first.
    [[nodiscard]] Frame frame() const { return Frame(shown_); }
    [[nodiscard]] Pixel pixel(int x, int y) const { return shown_.at(y * SCREEN_WIDTH + x); }

    void present(Frame frame) override;
    std::optional<Event> poll() override;
    void message_box(const std::string& /*title*/, const std::string& /*text*/) override {}
    [[nodiscard]] Time now() const override { return now_; }
    void sleep_until(Time time) override;

private:
    struct Wait {
        int frames;
    };
    using Action = std::function<void()>;

    ScriptedPlatform& queue(Event event);
    void run_script();

    std::deque<std::variant<Event, Wait, Action>> script_;
    std::deque<Event> arrived_;
    Action observer_;
    std::vector<Pixel> shown_ = std::vector<Pixel>(Frame::extent);
    Time now_{};
    int frames_ended_ = 0;
    int frames_presented_ = 0;
};

}  // namespace corvinta::platform
