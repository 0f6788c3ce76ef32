#pragma once

#include "core/drawing.h"

namespace corvinta {

/// A spiked mine in the middle of the square `tile`, with a glint at its top left.
void draw_mine(Drawing& dr, Rect tile, int colour, int glint_colour);

}  // namespace corvinta
