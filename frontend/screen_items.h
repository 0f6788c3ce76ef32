// Who has which sprite, and how the front end's own texts look.
#pragma once

#include "graphics/screen.h"

#include <string_view>

namespace corvinta {

/// A lower number is in front, so the chrono stays readable over the banner.
enum SpriteId {
    SPRITE_QUIT = 0,
    SPRITE_PREVIOUS_PAGE = 1,
    SPRITE_NEXT_PAGE = 2,
    SPRITE_PLAY = 5,
    SPRITE_FIRST_BOX = 10,
    SPRITE_FIRST_DIGIT = 150,
    SPRITE_SOLVED = 160,
};

inline constexpr int TIMER_CHRONO = 0;

inline constexpr int FONT_LABEL = 2;
inline constexpr int FONT_TITLE = 4;

struct Caption {
    std::string_view text;
    graphics::Point top_left, bottom_right;
    int font = FONT_LABEL;
};

inline void show_caption(graphics::Screen& screen, int slot, const Caption& caption) {
    constexpr graphics::Pixel WHITE = 0xFFDF;
    constexpr int LETTER_LIMIT = 100;
    screen.XF_CreateTextEx(screen.xf_textinfo.layer, slot, caption.top_left, caption.bottom_right,
                           caption.text, WHITE, caption.font, LETTER_LIMIT);
}

/// Every screen ends on the quit icon, or when the window is closed.
inline bool wants_to_quit(const graphics::Screen& screen) {
    return screen.XF_SpriteTouched(SPRITE_QUIT) || screen.closed();
}

}  // namespace corvinta
