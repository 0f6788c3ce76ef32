// The handheld's drawing back end: what a game draws goes onto the screen's vector layer.
#pragma once

#include "core/drawing.h"
#include "graphics/screen.h"

#include <vector>

namespace corvinta {

/// The screen's layers, from front to back.
enum Layer { LAYER_TEXT = 0, LAYER_BOARD = 1, LAYER_MENU = 3, LAYER_BACKDROP = 4 };

/// Where the board's top left corner lies on the screen, and the room that it has.
inline constexpr int offsetX = 0;
inline constexpr int offsetY = 80;
inline constexpr int gameWidth = 240;
inline constexpr int gameHeight = 240;

/// Gives the screen its layers: no texts, no board, and the backdrop behind them.
void load_layers(graphics::Screen& screen);

graphics::Pixel pixel_of(Rgb colour);

class PpcDrawing : public DrawingApi {
public:
    explicit PpcDrawing(graphics::Screen& screen) : screen_(screen) {}

    /// Replaces the picture with a blank board in colour 0. Nothing is ever drawn outside it.
    void start_board(Size size, const Palette& palette);

    void draw_text(Point at, FontType font, int size, int align, int colour, std::string_view text) override;
    void draw_rect(Rect rect, int colour) override;
    void draw_line(Point from, Point to, int colour) override;
    void draw_polygon(std::span<const Point> corners, int fill, int outline) override;
    void draw_circle(Point centre, int radius, int fill, int outline) override;
    void clip(Rect rect) override;
    void unclip() override;

    std::unique_ptr<Blitter> blitter_new(Size size) override;
    void blitter_save(Blitter& blitter, Point corner) override;
    void blitter_load(const Blitter& blitter, Point corner) override;

private:
    graphics::VectorLayer& layer() { return screen_.vector_layer(LAYER_BOARD); }
    [[nodiscard]] graphics::Pixel pixel(int colour) const;
    [[nodiscard]] std::optional<graphics::Pixel> fill_pixel(int colour) const;

    graphics::Screen& screen_;
    Size board_;
    std::vector<graphics::Pixel> colours_;
};

}  // namespace corvinta
