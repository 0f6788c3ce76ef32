/*
 * Draws into a stored picture through the current clip, and copies rectangles out of it and back.
 * `clip_` is always cut to the screen, which is also the picture's size, as the painting functions
 * in shapes.h require.
 */
#include "graphics/vector_layer.h"

#include "graphics/shapes.h"

namespace corvinta::graphics {

void VectorLayer::draw_line(Point from, Point to, Pixel colour, Alpha alpha) {
    paint_line(picture_, clip_, from, to, colour, alpha);
}

void VectorLayer::draw_rect(Box box, Pixel colour) {
    picture_.fill(box.cut_to(clip_), colour);
}

void VectorLayer::draw_polygon(std::span<const Point> corners, std::optional<Pixel> fill, Pixel outline) {
    paint_polygon(picture_, clip_, corners, fill, outline);
}

void VectorLayer::draw_circle(Point centre, int radius, std::optional<Pixel> fill, Pixel outline,
                              Alpha alpha) {
    paint_circle(picture_, clip_, centre, radius, fill, outline, alpha);
}

void VectorLayer::draw_text(Point at, std::string_view text, int font, Alignment alignment, Pixel colour) {
    paint_text(picture_, clip_, at, text, fonts.at(font), alignment, colour);
}

// Ignores the clip. A box starting at x -10 and 50 wide yields a 40-wide image with offset 10, so
// that restore can line it up again.
Piece VectorLayer::save(Box box) const {
    const Box seen = box.cut_to(SCREEN_BOX);
    if (seen.empty())
        return {};
    Piece piece{Image(seen.w, seen.h), {seen.x - box.x, seen.y - box.y}};
    piece.image.copy(picture_, seen, {});
    return piece;
}

void VectorLayer::restore(const Piece& piece, Point at) {
    const std::int64_t left = std::int64_t{at.x} + piece.offset.x, top = std::int64_t{at.y} + piece.offset.y;
    const Box target = clip_.cut_to(left, top, left + piece.image.width(), top + piece.image.height());
    if (target.empty())
        return;
    // `part` is in the piece's own coordinates: with `left` at 15 and a clip starting at 20, it
    // begins at column 5.
    const Box part{static_cast<int>(target.x - left), static_cast<int>(target.y - top), target.w, target.h};
    picture_.copy(piece.image, part, {target.x, target.y});
}

}  // namespace corvinta::graphics
