/*
 * Wraps text into lines once, when it is written, and keeps each line with its baseline start, so
 * that painting a frame only has to draw them.
 */
#include "graphics/text_layer.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace corvinta::graphics {
namespace {

std::size_t skip_spaces(std::string_view text, std::size_t from) {
    // A failed search gives npos, the largest value, which min turns into the end of the text.
    return std::min(text.find_first_not_of(' ', from), text.size());
}

std::size_t end_of_next_word(std::string_view text, std::size_t from) {
    return std::min(text.find(' ', skip_spaces(text, from)), text.size());
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, const Font& font, std::int64_t width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // The first word is taken without measuring it, so every pass consumes something and the
        // loop ends even at width 0.
        std::size_t end = end_of_next_word(text, 0);
        while (end < text.size()) {
            const std::size_t further = end_of_next_word(text, end);
            if (font.width(text.substr(0, further)) > width)
                break;
            end = further;
        }
        lines.emplace_back(text.substr(0, end));
        // Spaces at a break are dropped, while those between words on one line are kept.
        text.remove_prefix(skip_spaces(text, end));
    }
    return lines;
}

void TextLayer::write(int slot, Point top_left, Point bottom_right, std::string_view text, Pixel colour,
                      int font) {
    assert(slot >= 0 && slot < SLOT_COUNT);
    // A bad font number throws here, before the slot changes, which lets paint_on index `fonts`
    // unchecked.
    const Font& face = fonts.at(font);
    const int last_top = std::min(bottom_right.y, SCREEN_BOX.h);

    Text laid_out{.colour = colour, .font = font};
    int top = top_left.y;
    for (std::string& line : wrap_text(text, face, std::int64_t{bottom_right.x} - top_left.x)) {
        // From top 10 to bottom 40 with a line height of 15, lines start at 10, 25 and 40.
        if (top > last_top)
            break;
        laid_out.lines.push_back({{top_left.x, top + face.ascent}, std::move(line)});
        top += face.line_height;
    }
    slots_.insert_or_assign(slot, std::move(laid_out));
}

void TextLayer::paint_on(Image& frame) const {
    for (const auto& [slot, text] : slots_)
        for (const Line& line : text.lines)
            paint_text(frame, frame.bounds(), line.start, line.text, fonts[text.font], {}, text.colour);
}

}  // namespace corvinta::graphics
