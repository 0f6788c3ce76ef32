#pragma once

#include "graphics/image.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvinta::graphics {

struct Glyph {
    Box ink;      ///< Relative to the pen, which stands just below the baseline.
    int advance;  ///< How far the pen then moves.
    int offset;   ///< Where the rows of `ink` start in the font's `coverage`.
};

/// An antialiased bitmap font of the printable ASCII characters. Any other character shows as a question
/// mark.
struct Font {
    static constexpr char FIRST = ' ', LAST = '~';

    int size;        ///< The height of the em square.
    int cap_height;  ///< The height of a capital X.
    int ascent;      ///< From the top of a line to its baseline.
    int line_height;
    std::array<Glyph, LAST - FIRST + 1> glyphs;
    std::span<const Alpha> coverage;

    [[nodiscard]] const Glyph& glyph(char c) const {
        return glyphs[(c >= FIRST && c <= LAST ? c : '?') - FIRST];
    }

    /// How far `text` moves the pen.
    [[nodiscard]] std::int64_t width(std::string_view text) const;
};

inline constexpr int FONT_COUNT = 5;

/// From the smallest to the largest. The build bakes them with tools/bake_fonts.
extern const std::array<Font, FONT_COUNT> fonts;

/// The number of the largest font whose em is at most `size` pixels high, or of the smallest if none is.
[[nodiscard]] int font_for_size(int size);

enum class HAlign { left, centre, right };
enum class VAlign { baseline, centre };

/// Which point of a text is put at the given position. The vertical centre is that of a capital letter.
struct Alignment {
    HAlign horizontal = HAlign::left;
    VAlign vertical = VAlign::baseline;
};

/// Paints one line of text anywhere, but not outside `clip`, which must lie within the image.
void paint_text(Image& image, Box clip, Point at, std::string_view text, const Font& font,
                Alignment alignment, Pixel colour);

}  // namespace corvinta::graphics
