// Rectangles, against the points that they cover, counted one by one.
#include "core/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvinta {
namespace {

/// Every rectangle with corner and sides in a small range, the empty and the inside-out among them.
std::vector<Rect> small_rects() {
    // Four places each way and five sizes each way make 400 rectangles, hence 160,000 pairs in the
    // test of intersections.
    std::vector<Rect> rects;
    for (int x = -1; x <= 2; ++x)
        for (int y = -1; y <= 2; ++y)
            for (int w = -1; w <= 3; ++w)
                for (int h = -1; h <= 3; ++h)
                    rects.push_back({x, y, w, h});
    return rects;
}

// The small rectangles cover points from -1 to 4; the window runs from -3 to 6, so contains() is
// also asked about points beyond each edge.
constexpr Rect WINDOW{-3, -3, 10, 10};  ///< Holds every point of the small rectangles.

TEST(Rect, VisitsItsPointsRowByRow) {
    for (const Rect rect : small_rects()) {
        std::vector<Point> expected;
        // A side of 0 or -1 leaves the loops without a turn, so area() must be 0 there too, and
        // not the product: -1 by -1 is not 1.
        for (int y = rect.y; y < rect.y + rect.h; ++y)
            for (int x = rect.x; x < rect.x + rect.w; ++x)
                expected.push_back({x, y});
        std::vector<Point> visited;
        for (const Point p : rect)
            visited.push_back(p);
        EXPECT_EQ(visited, expected) << rect.x << "," << rect.y << "," << rect.w << "," << rect.h;
        EXPECT_EQ(points_of(rect), expected);
        EXPECT_EQ(rect.area(), std::ssize(expected));
        EXPECT_EQ(std::ranges::count_if(WINDOW, [&](Point p) { return rect.contains(p); }), rect.area());
    }
}

TEST(Rect, MeetsAnotherWhereTheyShareAPoint) {
    const std::vector<Rect> rects = small_rects();
    for (const Rect a : rects) {
        for (const Rect b : rects) {
            const Rect both = Rect::intersection(a, b);
            const auto in_both = [&](Point p) { return a.contains(p) && b.contains(p); };
            // The area and the points are both checked: a rectangle of the right size in the wrong
            // place would pass the count alone.
            ASSERT_EQ(both.area(), std::ranges::count_if(WINDOW, in_both));
            ASSERT_TRUE(std::ranges::all_of(both, in_both));
            ASSERT_EQ(a.overlaps(b), both.area() > 0);
        }
    }
}

TEST(Rect, HullHoldsBothAndNoMore) {
    // The right edge is max(0 + 2, 3 + 1) = 4 and the lower one max(0 + 1, 2 + 2) = 4. The far
    // corner is the last point inside, hence 3,3.
    const Rect hull = Rect::hull({0, 0, 2, 1}, {3, 2, 1, 2});
    EXPECT_EQ(hull, (Rect{0, 0, 4, 4}));
    EXPECT_EQ(hull.far_corner(), (Point{3, 3}));
    EXPECT_EQ(Rect::hull(hull, {1, 1, 1, 1}), hull);
}

}  // namespace
}  // namespace corvinta
