#pragma once

#include "graphics/font.h"
#include "graphics/image.h"

#include <optional>
#include <span>
#include <string_view>

namespace corvinta::graphics {

/// A saved rectangle of a vector layer. What lay off the screen was not saved, and is never put back.
struct Piece {
    Image image;
    Point offset;  ///< Of `image` within the rectangle.
};

/// A screen-sized layer that shows all that was drawn on it, in order, and is transparent elsewhere.
///
/// It keeps the picture and not the shapes, so a frame costs the same however much has been drawn.
/// All coordinates and sizes are safe; shapes.h says what each shape covers.
class VectorLayer {
public:
    void draw_line(Point from, Point to, Pixel colour, Alpha alpha = OPAQUE);
    void draw_rect(Box box, Pixel colour);
    void draw_polygon(std::span<const Point> corners, std::optional<Pixel> fill, Pixel outline);
    void draw_circle(Point centre, int radius, std::optional<Pixel> fill, Pixel outline,
                     Alpha alpha = OPAQUE);
    void draw_text(Point at, std::string_view text, int font, Alignment alignment, Pixel colour);

    /// Confines drawing and `restore` to `box`, in place of any earlier clip.
    void clip(Box box) { clip_ = box.cut_to(SCREEN_BOX); }
    void unclip() { clip_ = SCREEN_BOX; }

    [[nodiscard]] Piece save(Box box) const;

    /// Puts the saved rectangle's top left corner at `at`. What was transparent becomes so again.
    void restore(const Piece& piece, Point at);

    /// Makes the whole layer transparent and lifts the clip.
    void clear() { *this = {}; }

    [[nodiscard]] const Image& picture() const { return picture_; }
    void paint_on(Image& frame) const { frame.blend(picture_, SCREEN_BOX, {}); }

private:
    Image picture_{SCREEN_BOX.w, SCREEN_BOX.h};
    Box clip_ = SCREEN_BOX;
};

}  // namespace corvinta::graphics
