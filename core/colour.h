#pragma once

#include <vector>

namespace corvinta {

/// The host's own record, which the core only hands back to it.
struct Frontend;

/// Each channel runs from 0 to 1.
struct Rgb {
    float r = 0, g = 0, b = 0;

    friend constexpr Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
    friend constexpr Rgb operator/(Rgb c, float k) { return {c.r / k, c.g / k, c.b / k}; }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb RGB_BLACK{0, 0, 0};
inline constexpr Rgb RGB_WHITE{1, 1, 1};

constexpr Rgb grey(float level) {
    return {level, level, level};
}

/// A game's colour list. Drawing operations name colours by their index in it; 0 is the background.
using Palette = std::vector<Rgb>;

/// Fills three entries: the host's background, darkened if a highlight needs the room, and its two shades.
void game_mkhighlight(Frontend* fe, Palette& colours, int background, int highlight, int lowlight);

}  // namespace corvinta
