/*
 * Measures text, picks a font for a size, and paints text by blending each glyph's coverage into
 * an image. The pen starts left of the anchor by what `lead` returns and moves by each glyph's
 * advance, even when the glyph is clipped away.
 */
#include "graphics/font.h"

namespace corvinta::graphics {
namespace {

/// How far left of its anchor a text starts.
std::int64_t lead(std::string_view text, const Font& font, HAlign alignment) {
    if (alignment == HAlign::left)
        return 0;
    if (alignment == HAlign::right)
        return font.width(text);
    // Centred by the ink: in a small tile, the uneven margins of hinted glyphs would show.
    const Glyph& last = font.glyph(text.back());
    // The mean of where the ink starts and ends. One glyph with ink from 1 to 7 gives 4, whatever
    // its advance.
    return (font.glyph(text.front()).ink.x + font.width(text) - last.advance + last.ink.right()) / 2;
}

}  // namespace

std::int64_t Font::width(std::string_view text) const {
    std::int64_t total = 0;
    for (const char c : text)
        total += glyph(c).advance;
    return total;
}

int font_for_size(int size) {
    int font = FONT_COUNT - 1;
    while (font > 0 && fonts[font].size > size)
        --font;
    return font;
}

void paint_text(Image& image, Box clip, Point at, std::string_view text, const Font& font,
                Alignment alignment, Pixel colour) {
    // `lead` reads the first and last characters, so an empty text must not reach it.
    if (text.empty())
        return;
    std::int64_t pen = at.x - lead(text, font, alignment.horizontal);
    // Rows count downwards, so the baseline goes below the centre: a capital 7 high gets 4, and
    // covers three rows on either side of `at.y`.
    const std::int64_t baseline =
        std::int64_t{at.y} + (alignment.vertical == VAlign::centre ? (font.cap_height + 1) / 2 : 0);

    for (const char c : text) {
        const Glyph& glyph = font.glyph(c);
        const std::int64_t left = pen + glyph.ink.x, top = baseline + glyph.ink.y;
        const Box seen = clip.cut_to(left, top, left + glyph.ink.w, top + glyph.ink.h);
        for (int y = seen.y; y < seen.bottom(); ++y)
            for (int x = seen.x; x < seen.right(); ++x)
                image.blend({x, y}, colour,
                            font.coverage[glyph.offset + (y - top) * glyph.ink.w + (x - left)]);
        pen += glyph.advance;
    }
}

}  // namespace corvinta::graphics
