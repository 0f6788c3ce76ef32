#pragma once

#include <cstdint>
#include <span>

// The image files of this folder, whole, as the build embeds them. tools/artwork draws them.
// A sprite's frames stand one above the other.
namespace corvinta::assets {

using File = std::span<const std::uint8_t>;

/// PNG, 240 x 320: the backdrop, and the three pages of the menu.
extern const File bkg, icons_0, icons_1, icons_2;

extern const File leftArrow, rightArrow;  ///< GIF, 32 x 32.
extern const File play;                   ///< GIF, 83 x 27.
extern const File case_select;            ///< GIF, frames of 16 x 32: a check box, empty and then ticked.
extern const File chiffres;               ///< GIF, frames of 19 x 32: the digits 0 to 9 and a dash.
extern const File solved;                 ///< GIF, 186 x 43.
extern const File xf_quit;                ///< Raw sprite, frames of 16 x 16: red, green, blue and yellow.

}  // namespace corvinta::assets
