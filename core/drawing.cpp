/*
 * Holds the drawing operations that need more than a plain call to the back end, with their state
 * kept in Drawing: the last status text, the print scale and the print colours. print_begin_puzzle
 * empties the colour list, so colour indexes must be requested again for each puzzle.
 */
#include "core/drawing.h"

#include "core/midend.h"
#include "core/numeric.h"

#include <cmath>

namespace corvinta {

void draw_rect_outline(Drawing& dr, Rect rect, int colour) {
    draw_polygon(
        dr, {rect.corner(), {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}, {rect.right(), rect.y}},
        COLOUR_NONE, colour);
}

void status_bar(Drawing& dr, std::string_view text) {
    if (!dr.me)
        return;
    std::string status = midend_rewrite_statusbar(*dr.me, text);
    // Compares the text after the midend has rewritten it, so the back end is called only when
    // what it would show differs.
    if (status == dr.last_status)
        return;
    dr.backend.status_bar(status);
    dr.last_status = std::move(status);
}

void print_begin_puzzle(Drawing& dr, const PuzzlePlace& place, float scale) {
    dr.print_scale = scale;
    dr.print_colours.clear();
    dr.backend.begin_puzzle(place);
}

void print_end_puzzle(Drawing& dr) {
    dr.backend.end_puzzle();
    dr.print_scale = 1;
}

void print_line_width(Drawing& dr, int width) {
    // Lines thicken with the square root of the scale: at scale 4, width 3 becomes 6.
    dr.backend.line_width(to_float(width * std::sqrt(to_double(dr.print_scale))));
}

int print_rgb_colour(Drawing& dr, Hatch hatch, Rgb rgb) {
    dr.print_colours.push_back({hatch, rgb});
    return isize(dr.print_colours) - 1;
}

int print_grey_colour(Drawing& dr, Hatch hatch, float level) {
    return print_rgb_colour(dr, hatch, grey(level));
}

int print_mono_colour(Drawing& dr, int level) {
    // Level 0 gives solid black; any other level gets the clear hatch.
    return print_grey_colour(dr, level == 0 ? HATCH_SOLID : HATCH_CLEAR, to_float(level));
}

PrintColour print_get_colour(const Drawing& dr, int colour) {
    CORVINTA_ASSERT(colour >= 0 && colour < isize(dr.print_colours));
    return dr.print_colours[colour];
}

}  // namespace corvinta
