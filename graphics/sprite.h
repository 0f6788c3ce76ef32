#pragma once

#include "graphics/image.h"

#include <memory>

namespace corvinta::graphics {

/// The frames of a sprite, one above the other. Many sprites may share them.
using SpriteImage = std::shared_ptr<const Image>;

/// A walk through the frames from `first` to `last`, and with `ping_pong` back again.
struct Animation {
    static constexpr int FOR_EVER = -1;

    int first = 0, last = 0;
    int speed = 0;  ///< Steps a second.
    bool ping_pong = false;
    int repeats = FOR_EVER;  ///< How many times the walk is made.
    std::uint64_t elapsed_ms = 0;
};

struct Sprite {
    SpriteImage image;
    int width = 0, height = 0;  ///< Of one frame.
    Point centre;
    int frame = 0;  ///< One that the image does not have shows nothing.
    bool active = false;
    bool animated = false;
    Animation animation;

    /// The part of the screen that the sprite covers; none while it is inactive.
    [[nodiscard]] Box box() const;

    void animate(std::uint32_t milliseconds);
    void paint_on(Image& screen) const;
};

}  // namespace corvinta::graphics
