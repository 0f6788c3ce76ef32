/*
 * Draws a game's board on the vector layer LAYER_BOARD, turning board coordinates into screen
 * coordinates and colour numbers into packed pixels. start_board has to run before any drawing,
 * since it sets the board's size, which bounds each clip, and fills the colour table that pixel
 * looks numbers up in. From then on the drawing calls shift their points by offsetX and offsetY
 * through on_screen and hand them to the screen or its layer.
 */
#include "frontend/ppc.h"

#include "assets/assets.h"
#include "core/assert.h"
#include "core/numeric.h"
#include "graphics/decode.h"

#include <algorithm>
#include <iterator>

namespace corvinta {
namespace {

struct ScreenBlitter final : Blitter {
    Size size;
    // Empty until blitter_save fills it; the size is kept beside it because a save is given only a
    // corner.
    graphics::Piece piece;
};

graphics::Point on_screen(Point p) {
    return {p.x + offsetX, p.y + offsetY};
}

graphics::Box on_screen(Rect rect) {
    return {rect.x + offsetX, rect.y + offsetY, rect.w, rect.h};
}

graphics::Alignment alignment_of(int align) {
    graphics::Alignment alignment;
    // Centre wins if both horizontal bits are set. With neither, the default of
    // graphics::Alignment stays.
    if ((align & ALIGN_H_CENTRE) != 0)
        alignment.horizontal = graphics::HAlign::centre;
    else if ((align & ALIGN_H_RIGHT) != 0)
        alignment.horizontal = graphics::HAlign::right;
    if ((align & ALIGN_V_CENTRE) != 0)
        alignment.vertical = graphics::VAlign::centre;
    return alignment;
}

}  // namespace

void load_layers(graphics::Screen& screen) {
    screen.XF_LoadTextBg(LAYER_TEXT);
    screen.XF_LoadVectoBg(LAYER_BOARD);
    screen.XF_BgLoadBitmapEx(LAYER_BACKDROP, graphics::LoadPNG(assets::bkg));
}

graphics::Pixel pixel_of(Rgb colour) {
    // Green has six bits but stops at 62, twice the scale of the other two.
    const auto scaled = [](float channel) { return 31 * std::clamp(channel, 0.0F, 1.0F); };
    // Red takes the top five bits, green the next six and blue the last five, so white is 31 << 11
    // | 62 << 5 | 31, or 0xFFDF.
    return truncate(scaled(colour.r)) << 11 | truncate(2 * scaled(colour.g)) << 5 |
           truncate(scaled(colour.b));
}

void PpcDrawing::start_board(Size size, const Palette& palette) {
    board_ = size;
    colours_.clear();
    std::ranges::transform(palette, std::back_inserter(colours_), pixel_of);
    layer().clear();
    unclip();
    // Comes last, as it needs colour 0 of the new palette and the clip of the new board.
    draw_rect(board_.bounds(), 0);
}

graphics::Pixel PpcDrawing::pixel(int colour) const {
    CORVINTA_ASSERT(colour >= 0 && colour < isize(colours_));
    return colours_[colour];
}

std::optional<graphics::Pixel> PpcDrawing::fill_pixel(int colour) const {
    // An empty pixel means no fill; pixel is asked only about real colour numbers, which it
    // asserts.
    return colour == COLOUR_NONE ? std::nullopt : std::optional(pixel(colour));
}

void PpcDrawing::draw_text(Point at, FontType /*font*/, int size, int align, int colour,
                           std::string_view text) {
    layer().draw_text(on_screen(at), text, graphics::font_for_size(size), alignment_of(align), pixel(colour));
}

void PpcDrawing::draw_rect(Rect rect, int colour) {
    layer().draw_rect(on_screen(rect), pixel(colour));
}

void PpcDrawing::draw_line(Point from, Point to, int colour) {
    screen_.XF_VectoAddLine(LAYER_BOARD, on_screen(from), on_screen(to), pixel(colour));
}

void PpcDrawing::draw_polygon(std::span<const Point> corners, int fill, int outline) {
    std::vector<graphics::Point> shifted(corners.size());
    std::ranges::transform(corners, shifted.begin(), [](Point p) { return on_screen(p); });
    layer().draw_polygon(shifted, fill_pixel(fill), pixel(outline));
}

void PpcDrawing::draw_circle(Point centre, int radius, int fill, int outline) {
    screen_.XF_VectoAddCircle(LAYER_BOARD, on_screen(centre), radius, pixel(outline), fill_pixel(fill));
}

void PpcDrawing::clip(Rect rect) {
    // Cropping to the board keeps a game off the rest of the screen, whatever rectangle it asks
    // for.
    layer().clip(on_screen(board_.crop(rect)));
}

void PpcDrawing::unclip() {
    clip(board_.bounds());
}

std::unique_ptr<Blitter> PpcDrawing::blitter_new(Size size) {
    auto blitter = std::make_unique<ScreenBlitter>();
    blitter->size = size;
    return blitter;
}

void PpcDrawing::blitter_save(Blitter& blitter, Point corner) {
    // A blitter of another kind makes the cast throw std::bad_cast.
    auto& own = dynamic_cast<ScreenBlitter&>(blitter);
    own.piece = layer().save(on_screen(Rect{corner.x, corner.y, own.size.w, own.size.h}));
}

void PpcDrawing::blitter_load(const Blitter& blitter, Point corner) {
    layer().restore(dynamic_cast<const ScreenBlitter&>(blitter).piece, on_screen(corner));
}

}  // namespace corvinta
