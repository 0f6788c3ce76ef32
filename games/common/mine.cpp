/*
 * Draws a mine as one filled polygon, made of the same five points in four directions, and then
 * lays the glint over it.
 */
#include "games/common/mine.h"

#include <algorithm>

namespace corvinta {

void draw_mine(Drawing& dr, Rect tile, int colour, int glint_colour) {
    constexpr int MARGIN = 3;
    const Point centre = tile.centre();
    // A tile too small for its margins gives radius 0, not a negative one.
    const int radius = std::max(tile.w / 2 - MARGIN, 0);

    // Four times over: a spike, then the body's bulge on the way to the next one.
    std::vector<Point> outline;
    for (const Point arm : {STEP_DOWN, STEP_RIGHT, STEP_UP, STEP_LEFT}) {
        // This is the next arm in the list: down (0, 1) gives right (1, 0). The bulge at `arm +
        // side` therefore lies between two spikes.
        const Point side{arm.y, -arm.x};
        const Point root = centre + arm * (4 * radius / 5);
        const Point tip = centre + arm * radius;
        const Point half_width = side * (radius / 6);
        outline.insert(outline.end(), {root - half_width, tip - half_width, tip + half_width,
                                       root + half_width, centre + (arm + side) * (3 * radius / 5)});
    }
    draw_polygon(dr, outline, colour, colour);
    draw_rect(dr, {centre.x - radius / 3, centre.y - radius / 3, radius / 3, radius / 4}, glint_colour);
}

}  // namespace corvinta
