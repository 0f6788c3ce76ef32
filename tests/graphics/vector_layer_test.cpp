/*
 * Draws shapes and text on a VectorLayer and inspects the colour and alpha of the result. Small
 * drawings are compared as character sketches, larger ones by the smallest box around their ink.
 * Later tests combine the drawing calls through scribble to check clipping and extreme
 * coordinates, and use save and restore to check that pieces keep their gaps.
 */
#include "graphics/vector_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace corvinta::graphics {
namespace {

constexpr Pixel RED = 0xF800, BLUE = 0x001F, WHITE = 0xFFFF;

/// The top left corner of the layer: r, b and w for those opaque colours, '.' for nothing, '?' for the rest.
std::vector<std::string> sketch(const VectorLayer& layer, int width, int height) {
    // Cells start as '?' and keep it when a pixel is partly transparent, so a blurred edge makes a
    // sketch fail to match.
    std::vector<std::string> rows(height, std::string(width, '?'));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel colour = layer.picture().colour({x, y});
            const Alpha alpha = layer.picture().alpha({x, y});
            if (alpha == TRANSPARENT)
                rows[y][x] = '.';
            else if (alpha == OPAQUE)
                rows[y][x] = colour == RED ? 'r' : colour == BLUE ? 'b' : colour == WHITE ? 'w' : '?';
        }
    }
    return rows;
}

// The rows set the size of the area compared, so there must be at least one. Blank rows and
// columns at the edge show that nothing was drawn too far.
void expect_sketch(const VectorLayer& layer, const std::vector<std::string>& rows) {
    EXPECT_EQ(sketch(layer, static_cast<int>(rows[0].size()), static_cast<int>(rows.size())), rows);
}

/// The smallest box around all that has been drawn.
Box inked(const VectorLayer& layer) {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < SCREEN_BOX.h; ++y) {
        for (int x = 0; x < SCREEN_BOX.w; ++x) {
            if (layer.picture().alpha({x, y}) != TRANSPARENT) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = y;
            }
        }
    }
    // The right and bottom edges are exclusive, hence the + 1. With no ink, left and top are still
    // INT_MAX, and the cut must come out empty.
    return SCREEN_BOX.cut_to(left, top, right + 1, bottom + 1);
}

TEST(VectorLayer, StraightAndDiagonalLinesAreCrispAndIncludeBothEnds) {
    VectorLayer layer;
    // Drawn from right to left, to show that direction does not matter; the last line below starts
    // and ends on the same pixel.
    layer.draw_line({3, 0}, {0, 0}, RED);
    layer.draw_line({5, 0}, {5, 3}, BLUE);
    layer.draw_line({0, 4}, {2, 2}, WHITE);
    layer.draw_line({7, 1}, {9, 3}, WHITE);
    layer.draw_line({3, 4}, {3, 4}, RED);
    expect_sketch(layer, {
                             "rrrr.b.....",
                             ".....b.w...",
                             "..w..b..w..",
                             ".w...b...w.",
                             "w..r.......",
                             "...........",
                         });
}

TEST(VectorLayer, SlopingLinesShareTheirInkAndMixWithWhatLiesBeneath) {
    VectorLayer layer;
    layer.draw_line({0, 0}, {1, 4}, WHITE);
    for (int y = 0; y <= 4; ++y) {
        // In row y the line is at x = y / 4, so column 1 gets y quarters of the ink and column 0
        // the rest.
        EXPECT_NEAR(layer.picture().alpha({1, y}), OPAQUE * y / 4.0, 1);
        EXPECT_EQ(layer.picture().alpha({0, y}) + layer.picture().alpha({1, y}), OPAQUE);
    }

    Image frame(2, 5);
    frame.fill(frame.bounds(), RED);
    layer.paint_on(frame);
    EXPECT_EQ(frame.colour({1, 0}), RED);
    // Row 2 is half covered: white over red leaves red at 255 and lifts green and blue to about
    // 128.
    EXPECT_EQ(frame.colour({1, 2}), to_pixel({255, 128, 128}));
    EXPECT_EQ(frame.colour({1, 4}), WHITE);
}

TEST(VectorLayer, FillsConcavePolygonsWithinTheirOutline) {
    VectorLayer layer;
    // The points {0, 0}, {4, 4}, {8, 0} cut a notch into the top, which must stay empty between
    // its two outlines.
    layer.draw_polygon(std::vector<Point>{{0, 0}, {4, 4}, {8, 0}, {8, 6}, {0, 6}}, RED, BLUE);
    expect_sketch(layer, {
                             "b.......b.",
                             "bb.....bb.",
                             "brb...brb.",
                             "brrb.brrb.",
                             "brrrbrrrb.",
                             "brrrrrrrb.",
                             "bbbbbbbbb.",
                             "..........",
                         });
}

TEST(VectorLayer, LeavesOpenWhatAPolygonEnclosesTwiceOrDoesNotFill) {
    const std::vector<Point> star{{50, 0}, {80, 90}, {0, 35}, {100, 35}, {20, 90}};
    VectorLayer filled, hollow;
    filled.draw_polygon(star, RED, BLUE);
    hollow.draw_polygon(star, std::nullopt, BLUE);
    // The star's outline crosses itself and goes round its middle twice, so {50, 50} stays open,
    // while {50, 20} in the upper tip is enclosed once and filled.
    EXPECT_EQ(filled.picture().alpha({50, 50}), TRANSPARENT);
    EXPECT_EQ(filled.picture().colour({50, 20}), RED);
    EXPECT_EQ(hollow.picture().alpha({50, 20}), TRANSPARENT);
}

TEST(VectorLayer, NeighbouringPolygonsLeaveNoGap) {
    const std::vector<Point> rim{{0, 0}, {7, 0}, {20, 0}, {20, 13}, {20, 20}, {3, 20}, {0, 20}, {0, 9}};
    VectorLayer layer;
    // Eight triangles fan out from {12, 7} to the rim of a square, the modulo closing the ring. A
    // half-covered pixel along a shared edge would show up in the sketch.
    for (std::size_t i = 0; i < rim.size(); ++i)
        layer.draw_polygon(std::array{Point{12, 7}, rim[i], rim[(i + 1) % rim.size()]}, RED, RED);
    expect_sketch(layer, std::vector(21, std::string(21, 'r')));
}

TEST(VectorLayer, CirclesReachTheirRadiusAndNoFurther) {
    for (const int radius : {0, 1, 2, 7, 40}) {
        SCOPED_TRACE(radius);
        VectorLayer filled, hollow;
        filled.draw_circle({50, 60}, radius, SEE_THROUGH, BLUE);
        hollow.draw_circle({50, 60}, radius, std::nullopt, BLUE);
        // The centre pixel adds one to the width: radius 7 covers 43 to 57, or 15 pixels.
        const Box square{50 - radius, 60 - radius, 2 * radius + 1, 2 * radius + 1};
        EXPECT_EQ(inked(filled), square);
        EXPECT_EQ(inked(hollow), square);
        EXPECT_EQ(filled.picture().colour({50 + radius, 60}), BLUE);

        Image frame(SCREEN_BOX.w, SCREEN_BOX.h);
        filled.paint_on(frame);
        // Inside a layer SEE_THROUGH is an ordinary colour and is painted as such. At radius 0 the
        // outline is the only pixel, so there is no fill to see.
        EXPECT_EQ(frame.colour({50, 60}), radius > 0 ? SEE_THROUGH : BLUE);
        EXPECT_EQ(hollow.picture().alpha({50, 60}), radius > 0 ? TRANSPARENT : OPAQUE);
    }
}

TEST(VectorLayer, PlacesTextByItsAlignment) {
    for (int font = 0; font < FONT_COUNT; ++font) {
        SCOPED_TRACE(font);
        const auto placed = [font](Alignment alignment) {
            VectorLayer layer;
            // The letter H is flat at top and bottom and has no descender, so its ink runs exactly
            // from the baseline up to the cap height.
            layer.draw_text({100, 50}, "HH", font, alignment, RED);
            return inked(layer);
        };
        const Box left = placed({}), right = placed({HAlign::right});
        const Box centred = placed({HAlign::centre, VAlign::centre});
        EXPECT_EQ(left.bottom(), 50);
        EXPECT_EQ(left.h, fonts[font].cap_height);
        EXPECT_NEAR(left.x, 101, 1);
        EXPECT_NEAR(right.x + right.w, 99, 1);
        // An odd width cannot be centred exactly on a pixel edge, hence the half pixel of
        // tolerance.
        EXPECT_NEAR(centred.x + centred.w / 2.0, 100, 0.5);
        EXPECT_NEAR(centred.y + centred.h / 2.0, 50, 0.5);
    }
}

TEST(VectorLayer, TwoDigitsFitBetweenTheLinesOfATwelvePixelTile) {
    for (int number = 0; number < 100; ++number) {
        VectorLayer layer;
        layer.draw_text({18, 18}, std::to_string(number), font_for_size(6), {HAlign::centre, VAlign::centre},
                        RED);
        const Box ink = inked(layer);
        // With lines at 12 and 24, the free pixels are 13 to 23, 11 each way. Ink that survives
        // the cut unchanged lies wholly inside.
        EXPECT_EQ(ink.cut_to({13, 13, 11, 11}), ink) << number;
    }
}

/// Every kind of drawing, with the given points for positions and sizes alike.
void scribble(VectorLayer& layer, Point a, Point b) {
    layer.draw_rect({a.x, a.y, b.x, b.y}, WHITE);
    layer.draw_circle(a, b.x, RED, BLUE);
    layer.draw_polygon(std::array{a, b, Point{a.y, b.x}}, BLUE, RED);
    layer.draw_line(b, {b.y, a.x}, WHITE);
    // The text mixes digits with a tab and a two-byte UTF-8 letter, so characters beyond plain
    // ASCII are drawn too.
    layer.draw_text(a, "12\t\xC3\xA9", 4, {HAlign::centre, VAlign::centre}, BLUE);
}

TEST(VectorLayer, AClipHidesWhatIsOutsideAndChangesNothingInside) {
    constexpr Box WINDOW{25, 18, 30, 21};
    VectorLayer whole, clipped;
    clipped.clip({0, 0, 1, 1});
    // A new clip replaces the one before. If the two were intersected, nothing could be drawn in
    // the window.
    clipped.clip(WINDOW);
    for (VectorLayer* layer : {&whole, &clipped})
        scribble(*layer, {30, 20}, {17, 90});
    EXPECT_EQ(inked(clipped), WINDOW);
    EXPECT_EQ(clipped.save(WINDOW).image, whole.save(WINDOW).image);

    clipped.unclip();
    clipped.draw_rect(SCREEN_BOX, RED);
    EXPECT_EQ(inked(clipped), SCREEN_BOX);
    clipped.clear();
    EXPECT_TRUE(inked(clipped).empty());
}

TEST(VectorLayer, RestoresAPieceWithItsHoles) {
    VectorLayer layer;
    layer.draw_rect({0, 0, 1, 2}, RED);
    // The piece reaches one row and column beyond the layer. It holds red at x = 0 and a gap at x
    // = 1.
    const Piece piece = layer.save({-1, -1, 3, 3});
    layer.draw_rect({0, 0, 10, 4}, BLUE);
    layer.restore(piece, {-1, -1});
    // Gaps are copied as gaps, so x = 5 is emptied in rows 2 and 3. The part saved from beyond the
    // layer writes nothing, which leaves x = 3 and row 1 blue.
    layer.restore(piece, {3, 1});
    layer.clip({0, 0, 10, 1});
    // The clip leaves only row 0 open, so just the red pixel at x = 7 and the gap at x = 8 arrive.
    layer.restore(piece, {6, -1});
    expect_sketch(layer, {
                             "r.bbbbbr.b",
                             "r.bbbbbbbb",
                             "bbbbr.bbbb",
                             "bbbbr.bbbb",
                         });
}

TEST(VectorLayer, TakesAnyCoordinates) {
    // These values make 25 points and 625 pairs. Used as position and size together, INT_MAX gives
    // edges that do not fit an int, which drawing, saving and restoring must cope with.
    constexpr std::array VALUES{INT_MIN, -3, 0, 20, INT_MAX};
    constexpr Box WINDOW{0, 0, 30, 30};
    VectorLayer layer;
    layer.clip(WINDOW);
    std::vector<Point> points;
    for (const int x : VALUES)
        for (const int y : VALUES)
            points.push_back({x, y});
    for (const Point a : points) {
        for (const Point b : points) {
            scribble(layer, a, b);
            layer.restore(layer.save({a.x, a.y, b.x, b.y}), b);
        }
    }
    layer.draw_polygon({}, RED, RED);
    layer.draw_text({}, "", 0, {HAlign::centre}, RED);
    EXPECT_EQ(inked(layer).cut_to(WINDOW), inked(layer));

    layer.clear();
    // A negative width or radius must draw nothing, so the row left by the full-width line is the
    // only ink.
    layer.draw_rect({3, 3, -2, 2}, BLUE);
    layer.draw_circle({1, 1}, -1, BLUE, BLUE);
    layer.draw_line({INT_MIN, 1}, {INT_MAX, 1}, RED);
    EXPECT_EQ(inked(layer), (Box{0, 1, SCREEN_BOX.w, 1}));
}

}  // namespace
}  // namespace corvinta::graphics
