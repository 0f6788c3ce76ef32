/*
 * Places, animates and paints one sprite, whose frame is worked out afresh from the total time its
 * animation has run.
 */
#include "graphics/sprite.h"

#include <algorithm>

namespace corvinta::graphics {

Box Sprite::box() const {
    if (!active)
        return {};
    // Width 5 centred on column 100 covers 98 to 102. The 64-bit sums cannot overflow near the
    // ends of int.
    const std::int64_t left = std::int64_t{centre.x} - width / 2, top = std::int64_t{centre.y} - height / 2;
    return SCREEN_BOX.cut_to(left, top, left + width, top + height);
}

void Sprite::animate(std::uint32_t milliseconds) {
    animation.elapsed_ms += milliseconds;
    const std::int64_t span = std::max(animation.last - animation.first, 0);
    // Frames 2 to 5 with ping-pong have period 6 and run 2, 3, 4, 5, 4, 3. The minimum of 1 keeps
    // the modulo below from dividing by zero.
    const std::int64_t period = animation.ping_pong ? std::max<std::int64_t>(2 * span, 1) : span + 1;
    const std::int64_t step = static_cast<std::int64_t>(animation.elapsed_ms) * animation.speed / 1000;

    if (animation.repeats != Animation::FOR_EVER && step >= period * animation.repeats) {
        frame = animation.ping_pong ? animation.first : animation.last;
        animated = false;
        return;
    }
    const std::int64_t phase = step % period;
    frame = animation.first + static_cast<int>(phase <= span ? phase : period - phase);
}

void Sprite::paint_on(Image& screen) const {
    // The empty box is tested first, so a zero height never reaches the division.
    if (box().empty() || !image || frame < 0 || frame >= image->height() / height)
        return;
    screen.blend(*image, {0, frame * height, width, height}, {centre.x - width / 2, centre.y - height / 2});
}

}  // namespace corvinta::graphics
