/*
 * Turns pen paths into distances, and distances into antialiased colour. curve refines a few
 * points into short straight pieces, distance_to finds the nearest piece of a figure, and ink
 * turns a distance in pixels into a blend of two colours.
 */
#include "tools/artwork/parts/strokes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace corvinta::artwork {
namespace {

double catmull_rom(double before, double from, double to, double after, double t) {
    // At t = 0 the result is from and at t = 1 it is to, so the curve meets each given point.
    const double square = 2 * before - 5 * from + 4 * to - after, cube = 3 * (from - to) + after - before;
    return from + t * (to - before + t * (square + t * cube)) / 2;
}

double distance_to_segment(Vec a, Vec b, Vec point) {
    const Vec along{b.x - a.x, b.y - a.y}, off{point.x - a.x, point.y - a.y};
    const double length_squared = along.x * along.x + along.y * along.y;
    // A segment of no length, as from a dot or a repeated point, would divide by zero.
    const double t =
        length_squared == 0 ? 0 : std::clamp((off.x * along.x + off.y * along.y) / length_squared, 0.0, 1.0);
    return std::hypot(off.x - t * along.x, off.y - t * along.y);
}

}  // namespace

Stroke curve(const Stroke& points) {
    constexpr int STEPS = 8;
    Stroke stroke;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec before = points[i == 0 ? 0 : i - 1], from = points[i], to = points[i + 1];
        const Vec after = points[std::min(i + 2, points.size() - 1)];
        for (int step = 0; step <= STEPS; ++step) {
            const double t = static_cast<double>(step) / STEPS;
            stroke.push_back({catmull_rom(before.x, from.x, to.x, after.x, t),
                              catmull_rom(before.y, from.y, to.y, after.y, t)});
        }
    }
    return stroke;
}

double distance_to(const Figure& figure, Vec point) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const Stroke& stroke : figure) {
        Vec previous = stroke.front();
        // The first round measures from the first point to itself, which makes a single point a
        // dot. A figure without strokes gives infinity, which ink paints as under.
        for (const Vec next : stroke)
            nearest = std::min(nearest, distance_to_segment(std::exchange(previous, next), next, point));
    }
    return nearest;
}

double distance_to_rounded_square(Vec centre, double side, double corner_radius, Vec point) {
    const double straight = side / 2 - corner_radius;
    // With side 20 and radius 4, straight is 6: a point 9 right and 10 down gives 3 and 4, so it
    // lies 5 - 4 = 1 outside.
    const double x = std::abs(point.x - centre.x) - straight, y = std::abs(point.y - centre.y) - straight;
    return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - corner_radius;
}

Colour ink(Colour under, Colour over, double distance) {
    // The edge blends over one pixel: all over at -0.5, half at 0, none at 0.5.
    return mix(under, over, std::clamp(0.5 - distance, 0.0, 1.0));
}

}  // namespace corvinta::artwork
