#pragma once

#include "graphics/image.h"

#include <optional>
#include <span>

// The rasteriser. A coordinate names the centre of a pixel and may have any value: nothing is painted outside
// `clip`, which must lie within the image, and the work is bounded by its size.
namespace corvinta::graphics {

/// Antialiased, with both ends included. Horizontal, vertical and diagonal lines touch whole pixels only.
void paint_line(Image& image, Box clip, Point from, Point to, Pixel colour, Alpha alpha = OPAQUE);

/// Filled by the even-odd rule. Polygons that share an edge leave no gap along it.
void paint_polygon(Image& image, Box clip, std::span<const Point> corners, std::optional<Pixel> fill,
                   Pixel outline);

/// Antialiased; it reaches `radius` pixels from the centre along each axis and no further.
void paint_circle(Image& image, Box clip, Point centre, int radius, std::optional<Pixel> fill, Pixel outline,
                  Alpha alpha = OPAQUE);

}  // namespace corvinta::graphics
