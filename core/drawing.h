// What games draw through, without knowing whether it ends on a screen or on paper.
#pragma once

#include "core/colour.h"
#include "core/geometry.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvinta {

struct Midend;

enum FontType { FONT_MONOSPACE, FONT_PROPORTIONAL };

/// An alignment is one horizontal code ORed with one vertical code.
inline constexpr int ALIGN_H_LEFT = 0;
inline constexpr int ALIGN_H_CENTRE = 0x001;
inline constexpr int ALIGN_H_RIGHT = 0x002;
inline constexpr int ALIGN_V_BASELINE = 0;
inline constexpr int ALIGN_V_CENTRE = 0x100;  ///< By the height of a capital X.
inline constexpr int ALIGN_CENTRE = ALIGN_H_CENTRE | ALIGN_V_CENTRE;

/// As the fill of a polygon or a circle: draw the outline only.
inline constexpr int COLOUR_NONE = -1;

/// What stands for a colour on a printer that has none.
enum Hatch {
    HATCH_SOLID,
    HATCH_CLEAR,
    HATCH_DIAGONAL_UP,
    HATCH_DIAGONAL_DOWN,
    HATCH_HORIZONTAL,
    HATCH_VERTICAL,
    HATCH_GRID,
    HATCH_CROSS,
};

struct PrintColour {
    Hatch hatch;
    Rgb rgb;
};

/// Where a puzzle goes on a page: its left edge lies at the fraction `xm` of the printable width plus `xc`
/// millimetres, its top edge likewise down the page.
struct PuzzlePlace {
    float xm, xc, ym, yc;
    Size pixels;
    float wmm;  ///< The printed width in millimetres.
};

/// A back end's copy of a piece of the picture, for whatever moves over it.
struct Blitter {
    virtual ~Blitter() = default;
};

/// A back end overrides the operations that it has. This class itself is the back end that shows nothing.
class DrawingApi {
public:
    virtual ~DrawingApi() = default;

    virtual void draw_text(Point /*at*/, FontType /*font*/, int /*size*/, int /*align*/, int /*colour*/,
                           std::string_view /*text*/) {}
    virtual void draw_rect(Rect /*rect*/, int /*colour*/) {}
    virtual void draw_line(Point /*from*/, Point /*to*/, int /*colour*/) {}
    virtual void draw_polygon(std::span<const Point> /*corners*/, int /*fill*/, int /*outline*/) {}
    virtual void draw_circle(Point /*centre*/, int /*radius*/, int /*fill*/, int /*outline*/) {}
    virtual void draw_update(Rect /*rect*/) {}
    virtual void clip(Rect /*rect*/) {}
    virtual void unclip() {}
    virtual void start_draw() {}
    virtual void end_draw() {}
    virtual void status_bar(std::string_view /*text*/) {}

    virtual std::unique_ptr<Blitter> blitter_new(Size /*size*/) { return std::make_unique<Blitter>(); }
    virtual void blitter_save(Blitter& /*blitter*/, Point /*corner*/) {}
    virtual void blitter_load(const Blitter& /*blitter*/, Point /*corner*/) {}

    virtual void begin_doc(int /*pages*/) {}
    virtual void begin_page(int /*number*/) {}
    virtual void begin_puzzle(const PuzzlePlace& /*place*/) {}
    virtual void end_puzzle() {}
    virtual void end_page(int /*number*/) {}
    virtual void end_doc() {}
    virtual void line_width(float /*width*/) {}
};

/// Colours are indices: on a screen into the game's colour list, on paper into `print_colours`.
struct Drawing {
    DrawingApi& backend;
    Midend* me = nullptr;  ///< Null for a drawing that only prints.
    std::vector<PrintColour> print_colours;
    float print_scale = 1;
    std::optional<std::string> last_status;
};

inline Drawing drawing_new(DrawingApi& api, Midend* me = nullptr) {
    return {api, me};
}

inline void draw_text(Drawing& dr, Point at, FontType font, int size, int align, int colour,
                      std::string_view text) {
    dr.backend.draw_text(at, font, size, align, colour, text);
}
inline void draw_rect(Drawing& dr, Rect rect, int colour) {
    dr.backend.draw_rect(rect, colour);
}
inline void draw_line(Drawing& dr, Point from, Point to, int colour) {
    dr.backend.draw_line(from, to, colour);
}
inline void draw_polygon(Drawing& dr, std::span<const Point> corners, int fill, int outline) {
    dr.backend.draw_polygon(corners, fill, outline);
}
inline void draw_polygon(Drawing& dr, std::initializer_list<Point> corners, int fill, int outline) {
    dr.backend.draw_polygon({corners.begin(), corners.size()}, fill, outline);
}
inline void draw_circle(Drawing& dr, Point centre, int radius, int fill, int outline) {
    dr.backend.draw_circle(centre, radius, fill, outline);
}

/// Draws the outermost pixels of `rect`.
void draw_rect_outline(Drawing& dr, Rect rect, int colour);

inline void draw_update(Drawing& dr, Rect rect) {
    dr.backend.draw_update(rect);
}
inline void clip(Drawing& dr, Rect rect) {
    dr.backend.clip(rect);
}
inline void unclip(Drawing& dr) {
    dr.backend.unclip();
}
inline void start_draw(Drawing& dr) {
    dr.backend.start_draw();
}
inline void end_draw(Drawing& dr) {
    dr.backend.end_draw();
}

/// Passes the text on, behind the clock of a timed game, unless it is showing already.
void status_bar(Drawing& dr, std::string_view text);

inline std::unique_ptr<Blitter> blitter_new(Drawing& dr, Size size) {
    return dr.backend.blitter_new(size);
}
inline void blitter_save(Drawing& dr, Blitter& blitter, Point corner) {
    dr.backend.blitter_save(blitter, corner);
}
inline void blitter_load(Drawing& dr, const Blitter& blitter, Point corner) {
    dr.backend.blitter_load(blitter, corner);
}

inline void print_begin_doc(Drawing& dr, int pages) {
    dr.backend.begin_doc(pages);
}
inline void print_begin_page(Drawing& dr, int number) {
    dr.backend.begin_page(number);
}
void print_begin_puzzle(Drawing& dr, const PuzzlePlace& place, float scale);
void print_end_puzzle(Drawing& dr);
inline void print_end_page(Drawing& dr, int number) {
    dr.backend.end_page(number);
}
inline void print_end_doc(Drawing& dr) {
    dr.backend.end_doc();
}
void print_line_width(Drawing& dr, int width);

/// Each adds a colour and gives its index. The indices start from 0 for every puzzle.
int print_rgb_colour(Drawing& dr, Hatch hatch, Rgb rgb);
int print_grey_colour(Drawing& dr, Hatch hatch, float level);

/// 0 is the ink and 1 the paper.
int print_mono_colour(Drawing& dr, int level);

PrintColour print_get_colour(const Drawing& dr, int colour);

}  // namespace corvinta
