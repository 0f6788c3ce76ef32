/*
 * Paints bevelled tiles and frames by splitting each along its diagonal from top right to bottom
 * left into a highlight and a lowlight half.
 */
#include "games/common/bevel.h"

namespace corvinta {

void draw_bevelled_tile(Drawing& dr, Rect tile, Bevel bevel, int face_colour) {
    const Point top_right{tile.right(), tile.y};
    const Point bottom_left{tile.x, tile.bottom()};
    draw_polygon(dr, {{tile.right(), tile.bottom()}, top_right, bottom_left}, bevel.lowlight, bevel.lowlight);
    draw_polygon(dr, {tile.corner(), top_right, bottom_left}, bevel.highlight, bevel.highlight);
    // Painted last, it covers the middle of both triangles and leaves a rim of the bevel's width.
    draw_rect(dr, tile.inset(bevel.width), face_colour);
}

void draw_bevelled_frame(Drawing& dr, Rect inside, Bevel bevel, int mitre) {
    const Rect frame = inside.inset(-bevel.width);
    const Point top_right{frame.right(), frame.y};
    const Point bottom_left{frame.x, frame.bottom()};
    // Added at the top right and subtracted at the bottom left, this shifts both corners inwards
    // along the diagonal, so each half becomes a bent band.
    const Point inwards{-mitre, mitre};
    const auto draw_half = [&](Point corner, int colour) {
        draw_polygon(dr, {corner, top_right, top_right + inwards, bottom_left - inwards, bottom_left}, colour,
                     colour);
    };
    draw_half({frame.right(), frame.bottom()}, bevel.highlight);
    draw_half(frame.corner(), bevel.lowlight);
}

}  // namespace corvinta
