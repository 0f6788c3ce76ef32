#pragma once

#include "graphics/image.h"
#include "graphics/sprite.h"
#include "graphics/stylus.h"
#include "graphics/text_layer.h"
#include "graphics/vector_layer.h"
#include "platform/platform.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace corvinta::graphics {

/// The 240 x 320 screen with its layers, sprites, stylus and timers.
///
/// Among layers and among sprites the lower number is in front, and every sprite is in front of every layer.
/// A number out of range, or a layer of the wrong kind, is the caller's mistake and throws.
class Screen {
public:
    static constexpr int LAYER_COUNT = 8;
    static constexpr int SPRITE_COUNT = 4096;
    static constexpr int TIMER_COUNT = 16;
    static constexpr int FULL_OPACITY = 32;
    static constexpr std::chrono::milliseconds FRAME_TIME{25};

    struct TextInfo {
        int layer = 0;  ///< The text layer loaded last.
    };

    /// `platform` must outlive the screen.
    explicit Screen(platform::Platform& platform);

    /// Returns to the state at construction: no layers or sprites, timers off, the stylus up in the middle.
    void XF_Init() { *this = Screen(*platform_); }

    // Loading a layer replaces whatever it held.

    void XF_BgLoadBitmapEx(int layer, Image image);
    void XF_BgDelete(int layer);

    void XF_LoadTextBg(int layer);
    void XF_ResetTextBg(int layer);
    void XF_CreateTextEx(int layer, int slot, Point top_left, Point bottom_right, std::string_view text,
                         Pixel colour, int font, std::size_t letter_limit);

    /// The reference stays good until the layer is loaded again or deleted.
    VectorLayer& XF_LoadVectoBg(int layer);
    [[nodiscard]] VectorLayer& vector_layer(int layer);
    void XF_VectoAddLine(int layer, Point from, Point to, Pixel colour, int opacity = FULL_OPACITY);
    void XF_VectoAddCircle(int layer, Point centre, int radius, Pixel outline, std::optional<Pixel> fill,
                           int opacity = FULL_OPACITY);

    /// Makes the sprite afresh: active, still, and showing frame 0.
    Sprite& XF_CreateSprite(int id, SpriteImage image, int frame_width, int frame_height, Point centre);
    void XF_StartSpriteAnimEx(int id, int first, int last, int speed, bool ping_pong, int repeats);

    /// Whether the stylus's last position lies on the sprite, even if it has been lifted since.
    [[nodiscard]] bool XF_SpriteTouched(int id) const;

    /// Shows a frame, waits for the next one's turn, and brings the timers and `Stylus` up to date.
    void XF_Refresh();

    /// Paints the layers and sprites without showing them. The view is good until the next frame is composed.
    platform::Frame compose();

    /// Whether the user has asked to close the window. Once set, it stays so.
    [[nodiscard]] bool closed() const { return closed_; }

    void message_box(const std::string& title, const std::string& text) {
        platform_->message_box(title, text);
    }

    StylusState Stylus;
    std::vector<Sprite> xf_sprites = std::vector<Sprite>(SPRITE_COUNT);
    TextInfo xf_textinfo;

    /// Milliseconds. A timer counts from the first XF_Refresh that finds it enabled, so what the program
    /// did before starting it, such as generating a puzzle, is not on the clock.
    std::array<std::uint32_t, TIMER_COUNT> XF_Timer{};
    std::array<bool, TIMER_COUNT> xf_timeron{};

private:
    struct NoLayer {
        void paint_on(Image&) const {}
    };
    struct BitmapLayer {
        Image image;
        void paint_on(Image& frame) const { frame.blend(image, image.bounds(), {}); }
    };
    using Layer = std::variant<NoLayer, BitmapLayer, TextLayer, VectorLayer>;

    void show(platform::Frame frame);
    void wait_for_next_slot();
    void advance_time(std::chrono::milliseconds refresh_began);
    void read_events();
    [[nodiscard]] std::chrono::milliseconds now() const;

    platform::Platform* platform_;
    std::array<Layer, LAYER_COUNT> layers_;
    Image frame_{SCREEN_BOX.w, SCREEN_BOX.h};
    std::vector<Pixel> shown_;
    StylusTracker tracker_;
    platform::Time slot_;
    std::chrono::milliseconds last_tick_;
    std::array<bool, TIMER_COUNT> was_counting_{};
    bool closed_ = false;
};

}  // namespace corvinta::graphics
