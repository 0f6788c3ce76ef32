// A board's squares numbered with a margin of squares off the board round them.
#pragma once

#include "core/geometry.h"

#include <array>
#include <cstddef>

namespace corvinta {

/// Numbers a board's squares row by row within a margin `margin` squares wide, so that a step of up to that
/// many squares from any square of the board lands within the numbering, and a loop over neighbours needs
/// no bounds check.
class Frame {
public:
    Frame(Size board, int margin)
        : margin_(margin), stride_(board.w + 2 * margin), rows_(board.h + 2 * margin) {}

    /// How many numbers there are, the margin's among them.
    [[nodiscard]] int size() const { return stride_ * rows_; }
    [[nodiscard]] int index(Point p) const { return (p.y + margin_) * stride_ + p.x + margin_; }
    [[nodiscard]] int step(Point offset) const { return offset.y * stride_ + offset.x; }

    template <std::size_t N>
    [[nodiscard]] std::array<int, N> steps(const std::array<Point, N>& offsets) const {
        std::array<int, N> steps{};
        for (std::size_t i = 0; i < N; ++i)
            steps[i] = step(offsets[i]);
        return steps;
    }

private:
    int margin_;
    int stride_;
    int rows_;
};

}  // namespace corvinta
