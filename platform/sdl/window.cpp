#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

namespace corvinta::platform {
namespace {

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

bool is_set(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

/// The video drivers worth trying, separated by commas. Left to itself, SDL falls back on one that shows
/// nothing, and the program would run for ever unseen.
std::string visible_drivers() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        const bool invisible = name == "offscreen" || name == "dummy" || name == "evdev";
        // Merely trying Wayland without this variable prints a complaint.
        const bool noisy = name == "wayland" && !is_set("XDG_RUNTIME_DIR");
        if (!invisible && !noisy)
            drivers.append(drivers.empty() ? "" : ",").append(name);
    }
    return drivers;
}

/// Keeps SDL's video running for as long as it lives.
class Video {
public:
    Video() {
        const bool chosen = is_set("SDL_VIDEODRIVER");
        if (!chosen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visible_drivers().c_str(), SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            const std::string reason = chosen ? SDL_GetError() : "no display is available";
            SDL_Quit();
            throw DisplayError("cannot open a window: " + reason);
        }
        // X11 takes plain pixels, and loading OpenGL would be most of the start-up time.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

int largest_scale(int width, int height) {
    return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

/// Double size if that fits at all; more only if it leaves a quarter of the desktop's height free.
int opening_scale() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 2;
    return std::max(std::min(2, largest_scale(desktop.w, desktop.h)),
                    largest_scale(desktop.w, desktop.h * 3 / 4));
}

class Window final : public Platform {
public:
    explicit Window(const std::string& title) {
        const int scale = opening_scale();
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale, 0));
        if (window_)
            frame_.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), SCREEN_WIDTH, SCREEN_HEIGHT, 16,
                                                            SCREEN_WIDTH * sizeof(Pixel),
                                                            SDL_PIXELFORMAT_RGB565));
        if (!frame_ || SDL_GetWindowSurface(window_.get()) == nullptr)
            throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
    }

    void present(Frame frame) override {
        std::ranges::copy(frame, pixels_.begin());
        repaint();
    }

    std::optional<Event> poll() override {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            switch (event.type) {
            case SDL_QUIT:
                return Event{Event::Kind::close};
            case SDL_MOUSEMOTION:
                return pointer_event(Event::Kind::move, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT)
                    break;
                return pointer_event(event.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::press
                                                                       : Event::Kind::release,
                                     event.button.x, event.button.y);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    repaint();
                break;
            }
        }
        return std::nullopt;
    }

    void message_box(const std::string& title, const std::string& text) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_.get());
    }

    [[nodiscard]] Time now() const override {
        return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleep_until(Time time) override { std::this_thread::sleep_for(time - now()); }

private:
    /// Where the screen lies in the window, which a tiling window manager may give any size.
    [[nodiscard]] SDL_Rect viewport() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        const int scale = largest_scale(width, height);
        const int w = SCREEN_WIDTH * scale, h = SCREEN_HEIGHT * scale;
        return {(width - w) / 2, (height - h) / 2, w, h};
    }

    [[nodiscard]] Event pointer_event(Event::Kind kind, int x, int y) const {
        const SDL_Rect view = viewport();
        const int scale = view.w / SCREEN_WIDTH;
        return {kind, (x - view.x) / scale, (y - view.y) / scale};
    }

    void repaint() {
        SDL_Surface* target = SDL_GetWindowSurface(window_.get());
        if (target == nullptr)
            return;  // In the middle of a resize; an event will follow.
        // SDL scales quickly only between surfaces of one format.
        const Owned<SDL_Surface> converted(SDL_ConvertSurface(frame_.get(), target->format, 0));
        SDL_Rect view = viewport();
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_BlitScaled(converted.get(), nullptr, target, &view);
        SDL_UpdateWindowSurface(window_.get());
    }

    Video video_;
    Owned<SDL_Window> window_;
    std::vector<Pixel> pixels_ = std::vector<Pixel>(Frame::extent);
    Owned<SDL_Surface> frame_;  // A view of pixels_.
};

}  // namespace

std::unique_ptr<Platform> open_window(const std::string& title) {
    return std::make_unique<Window>(title);
}

}  // namespace corvinta::platform
