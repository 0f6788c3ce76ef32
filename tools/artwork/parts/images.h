#pragma once

#include "tools/artwork/parts/picture.h"

// The hand-drawn images. A sprite's frames stand one above the other.
namespace corvinta::artwork {

enum class Direction { left, right };

[[nodiscard]] Picture backdrop();
[[nodiscard]] Picture arrow(Direction direction);
[[nodiscard]] Picture play_button();
[[nodiscard]] Picture check_boxes();
[[nodiscard]] Picture chrono_digits();
[[nodiscard]] Picture solved_banner();
[[nodiscard]] Picture quit_buttons();

}  // namespace corvinta::artwork
