// The options screen: a game's title, its check boxes and the play button.
#pragma once

#include "frontend/screen_items.h"

#include <array>
#include <string_view>
#include <vector>

namespace corvinta {

/// Fifteen has no presets; its rows stand for these parameter strings.
inline constexpr std::array<std::string_view, 4> FIFTEEN_SIZES{"3x3", "4x4", "5x5", "6x6"};

struct CheckBox {
    graphics::Point centre;
    Caption label;
};

/// Boxes of which one is ticked; or a single box, which is switched on and off.
struct BoxGroup {
    std::vector<CheckBox> boxes;
    int weight = 1;  ///< What each step down the group, or the tick of a single box, adds to the result.

    [[nodiscard]] bool is_toggle() const { return boxes.size() == 1; }
};

std::vector<BoxGroup> options_layout(int game);

/// Runs the screen until play is touched and gives the index of the chosen preset; 0 on quitting.
int displayCheckBoxes(graphics::Screen& screen, int game);

}  // namespace corvinta
