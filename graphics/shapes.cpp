#include "graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace corvinta::graphics {
namespace {

/// `to - from`, which may not fit an int.
double distance(int from, int to) {
    return static_cast<double>(to) - from;
}

Alpha part_of(Alpha alpha, double share) {
    return static_cast<Alpha>(std::lround(alpha * std::clamp(share, 0.0, 1.0)));
}

Point transposed(Point p) {
    return {p.y, p.x};
}

/// The y of the line through `a` and `b` in column `x`. It is exact wherever it is a small whole number.
double y_at(int x, Point a, Point b) {
    return a.x == b.x ? a.y : a.y + distance(a.x, x) * distance(a.y, b.y) / distance(a.x, b.x);
}

/// Calls `plot(pixel, alpha)` along a line that is no steeper than a diagonal, sharing each column's ink
/// between the two pixels nearest to the line.
void trace_shallow_line(Box clip, Point from, Point to, Alpha alpha, auto plot) {
    if (from.x > to.x)
        std::swap(from, to);
    const Box columns = clip.cut_to(from.x, clip.y, std::int64_t{to.x} + 1, clip.bottom());
    for (int x = columns.x; x < columns.right(); ++x) {
        const double y = y_at(x, from, to);
        if (y <= clip.y - 1 || y >= static_cast<double>(clip.bottom()))
            continue;
        const Point upper{x, static_cast<int>(std::floor(y))}, lower{x, upper.y + 1};
        const Alpha spill = part_of(alpha, y - upper.y);
        if (clip.contains(upper))
            plot(upper, static_cast<Alpha>(alpha - spill));
        if (clip.contains(lower))
            plot(lower, spill);
    }
}

/// A pixel whose centre lies exactly on an edge belongs to the polygon to its right or below.
void fill_polygon(Image& image, Box clip, std::span<const Point> corners, Pixel colour) {
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    const Box rows = clip.cut_to(clip.x, top.y, clip.right(), bottom.y);

    std::vector<int> crossings;
    for (int y = rows.y; y < rows.bottom(); ++y) {
        crossings.clear();
        Point previous = corners.back();
        for (const Point corner : corners) {
            // Always from the upper end, so that both polygons along an edge round it alike.
            const auto [upper, lower] = std::ranges::minmax(previous, corner, {}, &Point::y);
            if (upper.y <= y && y < lower.y) {
                const double x = std::ceil(y_at(y, transposed(upper), transposed(lower)));
                crossings.push_back(static_cast<int>(std::clamp<double>(x, clip.x, clip.x + clip.w)));
            }
            previous = corner;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            image.fill({crossings[i], y, crossings[i + 1] - crossings[i], 1}, colour);
    }
}

}  // namespace

void paint_line(Image& image, Box clip, Point from, Point to, Pixel colour, Alpha alpha) {
    if (std::abs(distance(from.x, to.x)) >= std::abs(distance(from.y, to.y)))
        trace_shallow_line(clip, from, to, alpha, [&](Point p, Alpha ink) { image.blend(p, colour, ink); });
    else
        trace_shallow_line({clip.y, clip.x, clip.h, clip.w}, transposed(from), transposed(to), alpha,
                           [&](Point p, Alpha ink) { image.blend(transposed(p), colour, ink); });
}

void paint_polygon(Image& image, Box clip, std::span<const Point> corners, std::optional<Pixel> fill,
                   Pixel outline) {
    if (corners.empty())
        return;
    if (fill)
        fill_polygon(image, clip, corners, *fill);
    Point previous = corners.back();
    for (const Point corner : corners)
        paint_line(image, clip, std::exchange(previous, corner), corner, outline);
}

void paint_circle(Image& image, Box clip, Point centre, int radius, std::optional<Pixel> fill, Pixel outline,
                  Alpha alpha) {
    const std::int64_t reach = radius;
    const Box square =
        clip.cut_to(centre.x - reach, centre.y - reach, centre.x + reach + 1, centre.y + reach + 1);
    for (int y = square.y; y < square.bottom(); ++y) {
        for (int x = square.x; x < square.right(); ++x) {
            const double dx = distance(centre.x, x), dy = distance(centre.y, y);
            // The outline is a pixel wide: it fades out over the pixel on either side of depth 0.
            const double depth = radius - std::sqrt(dx * dx + dy * dy);
            if (fill && depth > 0)
                image.blend({x, y}, depth < 1 ? mix(outline, *fill, part_of(OPAQUE, depth)) : *fill, alpha);
            else if (std::abs(depth) < 1)
                image.blend({x, y}, outline, part_of(alpha, 1 - std::abs(depth)));
        }
    }
}

}  // namespace corvinta::graphics
