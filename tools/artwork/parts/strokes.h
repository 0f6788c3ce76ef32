#pragma once

#include "tools/artwork/parts/picture.h"

#include <vector>

// Shapes are given by a point's distance from their edge, negative inside. Subtracting from it thickens a
// shape.
namespace corvinta::artwork {

/// The path of a pen: straight from each point to the next. A single point is a dot.
using Stroke = std::vector<Vec>;
using Figure = std::vector<Stroke>;

/// A smooth stroke through all of `points`.
[[nodiscard]] Stroke curve(const Stroke& points);

[[nodiscard]] double distance_to(const Figure& figure, Vec point);
[[nodiscard]] double distance_to_rounded_square(Vec centre, double side, double corner_radius, Vec point);

/// `over` inside a shape and `under` outside, antialiased along the edge.
[[nodiscard]] Colour ink(Colour under, Colour over, double distance);

}  // namespace corvinta::artwork
