#pragma once

#include "tools/artwork/parts/picture.h"

#include <span>

namespace corvinta::artwork {

inline constexpr int ICONS_PER_PAGE = 9;

/// A screen with a small framed icon of each of the nine `boards`, running down the columns.
/// A board may have any size; one that is not square is set on the colour of its top left pixel.
[[nodiscard]] Picture menu_page(std::span<const Picture> boards);

}  // namespace corvinta::artwork
