// What the printed forms of the puzzles have in common.
#pragma once

#include "core/assert.h"
#include "core/descriptor.h"
#include "core/numeric.h"

#include <initializer_list>

namespace corvinta {

/// As levels for print_mono_colour.
inline constexpr int INK = 0;
inline constexpr int PAPER = 1;

/// The size on paper of a picture that was measured in hundredths of a millimetre.
constexpr PrintSize from_hundredths(Size picture) {
    return {to_float(picture.w) / 100, to_float(picture.h) / 100};
}

/// Makes the screen's colour indices, in their order, stand for ink or paper, so one routine draws on both.
inline void print_mono_palette(Drawing& dr, std::initializer_list<int> levels) {
    CORVINTA_ASSERT(dr.print_colours.empty());
    for (const int level : levels)
        print_mono_colour(dr, level);
}

}  // namespace corvinta
