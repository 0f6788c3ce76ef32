#pragma once

#include "graphics/font.h"
#include "graphics/image.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvinta::graphics {

/// Breaks `text` at spaces into lines at most `width` pixels wide. A word wider than that stays whole.
[[nodiscard]] std::vector<std::string> wrap_text(std::string_view text, const Font& font, std::int64_t width);

/// A layer of numbered texts, each laid out in a box. Higher slots are painted over lower ones.
class TextLayer {
public:
    static constexpr int SLOT_COUNT = 256;

    /// Replaces the text in `slot`. Lines that would start below the box are left out, but no letter is cut.
    void write(int slot, Point top_left, Point bottom_right, std::string_view text, Pixel colour, int font);
    void clear() { slots_.clear(); }

    void paint_on(Image& frame) const;

private:
    struct Line {
        Point start;  ///< On the baseline.
        std::string text;
    };
    struct Text {
        std::vector<Line> lines;
        Pixel colour;
        int font;
    };

    std::map<int, Text> slots_;
};

}  // namespace corvinta::graphics
