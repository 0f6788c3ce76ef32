#pragma once

#include "graphics/colour.h"
#include "graphics/geometry.h"

#include <cstddef>
#include <span>
#include <vector>

namespace corvinta::graphics {

/// A rectangle of pixels, each with its own coverage, so that no colour has to stand for "nothing here".
///
/// A single pixel must lie inside the image. Boxes and other images may lie anywhere and are cut to fit.
class Image {
public:
    Image() = default;

    /// Wholly transparent.
    Image(int width, int height);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Box bounds() const { return {0, 0, width_, height_}; }

    [[nodiscard]] std::span<const Pixel> pixels() const { return colours_; }
    [[nodiscard]] Pixel colour(Point p) const { return colours_[index(p)]; }
    [[nodiscard]] Alpha alpha(Point p) const { return alphas_[index(p)]; }

    /// These three replace what was there, coverage included.
    void set(Point p, Pixel colour, Alpha alpha = OPAQUE);
    void fill(Box box, Pixel colour, Alpha alpha = OPAQUE);
    void copy(const Image& source, Box part, Point at);

    /// These two lay their colours over what is there.
    void blend(Point p, Pixel colour, Alpha alpha);
    void blend(const Image& source, Box part, Point at);

    friend bool operator==(const Image&, const Image&) = default;

private:
    [[nodiscard]] std::size_t index(Point p) const { return static_cast<std::size_t>(p.y) * width_ + p.x; }

    void blend_at(std::size_t index, Pixel colour, Alpha alpha);
    void copy_run(const Image& source, std::size_t from, std::size_t to, std::size_t length);

    /// Calls `visit(from, to, length)` with the indices of each row of `part` that lands on this image.
    void for_each_row(const Image& source, Box part, Point at, auto visit) const;

    int width_ = 0, height_ = 0;
    std::vector<Pixel> colours_;
    std::vector<Alpha> alphas_;
};

}  // namespace corvinta::graphics
