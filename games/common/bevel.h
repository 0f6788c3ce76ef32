// Things lit from the top left: raised tiles, and the sunken tray that they lie in.
#pragma once

#include "core/drawing.h"

namespace corvinta {

struct Bevel {
    int width;
    int highlight, lowlight;  ///< Colours.
};

/// A raised tile that fills `tile`.
void draw_bevelled_tile(Drawing& dr, Rect tile, Bevel bevel, int face_colour);

/// A sunken frame just outside `inside`, which it paints over. Its corners are mitred `mitre` pixels deep.
void draw_bevelled_frame(Drawing& dr, Rect inside, Bevel bevel, int mitre);

}  // namespace corvinta
