#pragma once

#include "platform/platform.h"

#include <cstdint>

namespace corvinta::graphics {

using platform::Pixel;

/// How much of a pixel a colour covers.
using Alpha = std::uint8_t;
inline constexpr Alpha TRANSPARENT = 0;
inline constexpr Alpha OPAQUE = 255;

/// Marks the holes in the files that sprites are made from. Everywhere else it is plain magenta.
inline constexpr Pixel SEE_THROUGH = 0xF81F;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

[[nodiscard]] constexpr Pixel to_pixel(Rgb colour) {
    return static_cast<Pixel>((colour.r >> 3) << 11 | (colour.g >> 2) << 5 | colour.b >> 3);
}

/// Each channel's top bits are repeated below it, so that full intensity becomes 255.
[[nodiscard]] constexpr Rgb to_rgb(Pixel pixel) {
    const int r = pixel >> 11, g = pixel >> 5 & 0x3F, b = pixel & 0x1F;
    return {static_cast<std::uint8_t>(r << 3 | r >> 2), static_cast<std::uint8_t>(g << 2 | g >> 4),
            static_cast<std::uint8_t>(b << 3 | b >> 2)};
}

/// `alpha` parts in 255 of `over`, and the rest of `under`.
[[nodiscard]] constexpr Pixel mix(Pixel under, Pixel over, Alpha alpha) {
    const auto channel = [=](int shift, int mask) {
        const int sum = (under >> shift & mask) * (OPAQUE - alpha) + (over >> shift & mask) * alpha;
        return (sum + OPAQUE / 2) / OPAQUE << shift;
    };
    return static_cast<Pixel>(channel(11, 0x1F) | channel(5, 0x3F) | channel(0, 0x1F));
}

}  // namespace corvinta::graphics
