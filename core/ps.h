#pragma once

#include "core/drawing.h"

#include <iosfwd>

namespace corvinta {

/// The back end that writes PostScript Level 1, in colour or in black and white with hatching.
class PsWriter final : private DrawingApi {
public:
    PsWriter(std::ostream& file, bool in_colour) : file_(file), in_colour_(in_colour) {}
    PsWriter(const PsWriter&) = delete;
    PsWriter& operator=(const PsWriter&) = delete;

    /// What to hand to document_print.
    friend Drawing& ps_drawing_api(PsWriter& ps) { return ps.drawing_; }

private:
    void draw_text(Point at, FontType font, int size, int align, int colour, std::string_view text) override;
    void draw_rect(Rect rect, int colour) override;
    void draw_line(Point from, Point to, int colour) override;
    void draw_polygon(std::span<const Point> corners, int fill, int outline) override;
    void draw_circle(Point centre, int radius, int fill, int outline) override;
    void clip(Rect rect) override;
    void unclip() override;

    void begin_doc(int pages) override;
    void begin_page(int number) override;
    void begin_puzzle(const PuzzlePlace& place) override;
    void end_puzzle() override;
    void end_page(int number) override;
    void end_doc() override;
    void line_width(float width) override;

    /// PostScript's y runs up the page.
    [[nodiscard]] int flip(int y) const { return puzzle_.h - y; }

    void rectangle_path(Rect rect);
    void set_colour(int colour, std::string_view then);
    void fill_path(int colour);
    void hatch_path(Hatch hatch);
    void fill_and_stroke(int fill, int outline);

    std::ostream& file_;
    bool in_colour_;
    bool clipped_ = false;
    Size puzzle_;  ///< In the puzzle's own pixels, as are the next two.
    float hatch_width_ = 0;
    float hatch_spacing_ = 0;
    Drawing drawing_ = drawing_new(*this);
};

inline PsWriter ps_init(std::ostream& file, bool in_colour) {
    return {file, in_colour};
}

}  // namespace corvinta
