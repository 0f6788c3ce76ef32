/*
 * Draws on a board and reads the resulting pixels back. The fixture's tests call the drawing
 * functions on `dr`, which reach PpcDrawing and through it the board layer of a screen on a
 * scripted platform. `shows` then looks up one pixel of the composed screen, while `inked`
 * measures what lies on the layer itself. Both take board coordinates and add offsetX and offsetY.
 */
#include "frontend/ppc.h"

#include "platform/scripted.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvinta {
namespace {

// Indices into the fixture's palette, so their order must match that of its entries.
enum Colour { PAPER, INK, MAGENTA };

class Backend : public testing::Test {
protected:
    Backend() {
        screen.XF_LoadVectoBg(LAYER_BOARD);
        backend.start_board(BOARD, palette);
    }

    [[nodiscard]] bool shows(Point p, Colour colour) {
        return screen.compose()[(p.y + offsetY) * gameWidth + p.x + offsetX] == pixel_of(palette[colour]);
    }

    /// The smallest rectangle around all that is not paper.
    [[nodiscard]] Rect inked() {
        const graphics::Image& picture = screen.vector_layer(LAYER_BOARD).picture();
        // The corners start crossed, so a board of bare paper leaves high.x at -1 and gives the
        // empty Rect. Both corners are inclusive, hence the + 1 in the size.
        Point low{BOARD.w, BOARD.h};
        Point high{-1, -1};
        for (const Point p : BOARD.bounds()) {
            if (picture.colour({p.x + offsetX, p.y + offsetY}) != pixel_of(palette[PAPER])) {
                low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            }
        }
        return high.x < 0 ? Rect{} : Rect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
    }

    static constexpr Size BOARD{100, 60};
    const Palette palette{RGB_WHITE, {0, 0, 1}, {1, 0, 1}};
    platform::ScriptedPlatform platform;
    graphics::Screen screen{platform};
    PpcDrawing backend{screen};
    Drawing dr = drawing_new(backend);
};

TEST(Colours, AreCutDownTo565) {
    // Full green comes out as 62, not 63, which makes white 0xFFDF. Half gives 31 for green and 15
    // for red and blue, as 15.5 is cut down.
    EXPECT_EQ(pixel_of(RGB_WHITE), 0xFFDF);
    EXPECT_EQ(pixel_of({0, 1, 0}), 0x07C0);
    EXPECT_EQ(pixel_of(grey(0.5F)), 15 << 11 | 31 << 5 | 15);
    EXPECT_EQ(pixel_of({1.2F, -1, 0}), 0xF800);

    Palette shades(3);
    game_mkhighlight(nullptr, shades, 0, 1, 2);
    EXPECT_EQ(pixel_of(shades[1]), 0xFFDF);
}

TEST_F(Backend, FillsShapesEvenInTheSeeThroughColour) {
    draw_polygon(dr, {{0, 0}, {40, 0}, {0, 40}}, MAGENTA, INK);
    draw_circle(dr, {70, 30}, 10, MAGENTA, INK);
    draw_rect_outline(dr, {45, 45, 10, 10}, INK);
    EXPECT_TRUE(shows({10, 10}, MAGENTA) && shows({0, 10}, INK) && shows({70, 30}, MAGENTA));
    EXPECT_TRUE(shows({54, 54}, INK) && shows({50, 50}, PAPER));
}

TEST_F(Backend, TextsStayUntilDrawnOverAndFollowSizeAndAlignment) {
    draw_text(dr, {50, 30}, FONT_PROPORTIONAL, 20, ALIGN_CENTRE, INK, "88");
    const Rect large = inked();
    EXPECT_NEAR(large.centre().x, 50, 1);
    EXPECT_NEAR(large.centre().y, 30, 1);
    for (int i = 0; i < 300; ++i)
        draw_text(dr, {50, 30}, FONT_PROPORTIONAL, 8, ALIGN_CENTRE, INK, ".");
    EXPECT_EQ(inked(), large);

    draw_rect(dr, large, PAPER);
    draw_text(dr, {50, 30}, FONT_PROPORTIONAL, 6, ALIGN_H_RIGHT | ALIGN_V_BASELINE, INK, "88");
    const Rect small = inked();
    EXPECT_LT(2 * small.h, large.h);
    EXPECT_NEAR(small.right(), 49, 1);
    EXPECT_NEAR(small.bottom(), 30, 1);
}

TEST_F(Backend, ClipsAndBlittersConfineAndUndoDrawing) {
    const auto blitter = blitter_new(dr, {20, 20});
    // The saved square reaches pixel 14 both ways and the clip ends at x 9 and y 4, so loading it
    // must wipe out all that shows of the circle.
    blitter_save(dr, *blitter, {-5, -5});
    clip(dr, {-5, -5, 15, 10});
    draw_circle(dr, {0, 0}, 50, INK, INK);
    unclip(dr);
    EXPECT_EQ(inked(), (Rect{0, 0, 10, 5}));
    blitter_load(dr, *blitter, {-5, -5});
    EXPECT_EQ(inked(), Rect{});

    // Ten pixels too large on each side, so only the backend's own confinement keeps it on the
    // board.
    draw_rect(dr, BOARD.bounds().inset(-10), INK);
    EXPECT_TRUE(shows({99, 59}, INK));
    EXPECT_FALSE(shows({100, 59}, INK) || shows({0, -1}, INK));
}

}  // namespace
}  // namespace corvinta
