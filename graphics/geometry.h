#pragma once

#include "platform/platform.h"

#include <algorithm>
#include <cstdint>

namespace corvinta::graphics {

struct Point {
    int x = 0, y = 0;

    friend constexpr bool operator==(Point, Point) = default;
};

/// The `w` by `h` pixels whose top left one is (x, y); none if either size is zero or negative.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;

    /// The first column and row beyond the box. They need not fit an int.
    [[nodiscard]] constexpr std::int64_t right() const { return std::int64_t{x} + w; }
    [[nodiscard]] constexpr std::int64_t bottom() const { return std::int64_t{y} + h; }

    [[nodiscard]] constexpr bool empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }

    /// The part of this box that lies in the given columns and rows, the ends excluded.
    [[nodiscard]] constexpr Box cut_to(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                       std::int64_t y2) const {
        x1 = std::max<std::int64_t>(x1, x);
        y1 = std::max<std::int64_t>(y1, y);
        x2 = std::min(x2, right());
        y2 = std::min(y2, bottom());
        if (x1 >= x2 || y1 >= y2)
            return {};
        return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                static_cast<int>(y2 - y1)};
    }

    [[nodiscard]] constexpr Box cut_to(Box other) const {
        return cut_to(other.x, other.y, other.right(), other.bottom());
    }

    friend constexpr bool operator==(Box, Box) = default;
};

inline constexpr Box SCREEN_BOX{0, 0, platform::SCREEN_WIDTH, platform::SCREEN_HEIGHT};

}  // namespace corvinta::graphics
