/*
 * Holds a picture as one flat run of colours, row after row from the top, and blends and converts
 * colours. Only the width is stored; the height follows from the number of colours, so append
 * grows a picture just by adding whole rows. Reads through at are clamped to the edge, while paste
 * asserts that the other picture fits.
 */
#include "tools/artwork/parts/picture.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace corvinta::artwork {

// The result is visible even if an input is not, as the flag is left at its default.
Colour mix(Colour from, Colour to, double amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount),
            std::lerp(from.b, to.b, amount)};
}

Colour gradient(std::span<const Colour> stops, double position) {
    const double scaled = std::clamp(position, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    // The cap leaves a next stop at position 1, where the last pair is mixed by 1. Three stops at
    // 0.75 give 1.5: stop 1 mixed half with stop 2. At least two stops are needed, or the
    // subtraction wraps.
    const std::size_t stop = std::min(static_cast<std::size_t>(scaled), stops.size() - 2);
    return mix(stops[stop], stops[stop + 1], scaled - static_cast<double>(stop));
}

graphics::Rgb to_rgb(Colour colour) {
    const auto byte = [](double channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 255.0)));
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b)};
}

Picture::Picture(int width, int height, Colour colour)
    : Picture(width, height, [colour](Vec) { return colour; }) {}

Picture::Picture(int width, int height, const std::function<Colour(Vec)>& shade) : width_(width) {
    assert(width > 0 && height > 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            colours_.push_back(shade({x + 0.5, y + 0.5}));
}

Picture::Picture(platform::Frame frame, graphics::Box box) : width_(box.w) {
    assert(!box.empty() && box.cut_to(graphics::SCREEN_BOX) == box);
    for (int y = box.y; y < box.bottom(); ++y) {
        for (const platform::Pixel pixel : frame.subspan(y * platform::SCREEN_WIDTH + box.x, box.w)) {
            const auto [r, g, b] = graphics::to_rgb(pixel);
            colours_.push_back({static_cast<double>(r), static_cast<double>(g), static_cast<double>(b)});
        }
    }
}

Colour Picture::at(int x, int y) const {
    return colours_[std::clamp(y, 0, height() - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

void Picture::paste(const Picture& other, int left, int top) {
    assert(left >= 0 && top >= 0 && left + other.width() <= width() && top + other.height() <= height());
    // Invisible pixels are copied too, so they blank what lay beneath.
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x)
            colours_[(top + y) * width_ + left + x] = other.at(x, y);
}

void Picture::append(const Picture& frame) {
    assert(frame.width_ == width_);
    colours_.insert(colours_.end(), frame.colours_.begin(), frame.colours_.end());
}

}  // namespace corvinta::artwork
