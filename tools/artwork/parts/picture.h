#pragma once

#include "graphics/colour.h"
#include "graphics/geometry.h"
#include "platform/platform.h"

#include <functional>
#include <span>
#include <vector>

namespace corvinta::artwork {

/// Channels run from 0 to 255. The files have no partial transparency, so neither has this.
struct Colour {
    double r = 0, g = 0, b = 0;
    bool visible = true;
};

inline constexpr Colour BLACK{0, 0, 0};
inline constexpr Colour WHITE{255, 255, 255};
inline constexpr Colour NOTHING{.visible = false};

/// `from` at 0 and `to` at 1; other amounts extrapolate.
[[nodiscard]] Colour mix(Colour from, Colour to, double amount);

/// Evenly spaced `stops` from 0 to 1, and the nearer end beyond.
[[nodiscard]] Colour gradient(std::span<const Colour> stops, double position);

[[nodiscard]] graphics::Rgb to_rgb(Colour colour);

/// A place in a picture. The top left pixel reaches from (0, 0) to (1, 1).
struct Vec {
    double x = 0, y = 0;
};

class Picture {
public:
    Picture(int width, int height, Colour colour);

    /// Asks `shade` for the colour at the centre of each pixel.
    Picture(int width, int height, const std::function<Colour(Vec)>& shade);

    /// The piece of a screenshot that lies in `box`.
    Picture(platform::Frame frame, graphics::Box box);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return static_cast<int>(colours_.size()) / width_; }
    [[nodiscard]] std::span<const Colour> colours() const { return colours_; }

    /// Beyond the edge, the nearest pixel.
    [[nodiscard]] Colour at(int x, int y) const;

    /// `other` must fit.
    void paste(const Picture& other, int left, int top);

    /// Adds a frame of the same width at the bottom.
    void append(const Picture& frame);

private:
    int width_;
    std::vector<Colour> colours_;
};

}  // namespace corvinta::artwork
