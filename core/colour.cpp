/*
 * Derives three shades from the host's default colour, scaling all channels alike to keep the hue.
 */
#include "core/colour.h"

#include "core/host.h"

#include <algorithm>

namespace corvinta {

void game_mkhighlight(Frontend* fe, Palette& colours, int background, int highlight, int lowlight) {
    constexpr float BRIGHTER = 1.2F;
    constexpr float DARKER = 0.8F;

    Rgb base = host::frontend_default_colour(fe);
    const float peak = BRIGHTER * std::max({base.r, base.g, base.b});
    // White peaks at 1.2, so the base drops to about 0.83 and the highlight lands on 1.
    if (peak > 1)
        base = base / peak;
    colours[background] = base;
    colours[highlight] = base * BRIGHTER;
    colours[lowlight] = base * DARKER;
}

}  // namespace corvinta
