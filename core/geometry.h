// Points, sizes and rectangles, of cells and of pixels alike. x runs right and y runs down.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

namespace corvinta {

struct Point {
    int x = 0, y = 0;

    constexpr Point& operator+=(Point p) { return *this = *this + p; }
    constexpr Point& operator-=(Point p) { return *this = *this - p; }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point p) { return {-p.x, -p.y}; }
    friend constexpr Point operator*(Point p, int k) { return {p.x * k, p.y * k}; }
    friend constexpr Point operator/(Point p, int k) { return {p.x / k, p.y / k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline constexpr Point STEP_LEFT{-1, 0};
inline constexpr Point STEP_RIGHT{1, 0};
inline constexpr Point STEP_UP{0, -1};
inline constexpr Point STEP_DOWN{0, 1};

/// A generator whose result depends on the order of its neighbours lists them itself.
inline constexpr std::array ORTHOGONAL_STEPS{STEP_LEFT, STEP_RIGHT, STEP_UP, STEP_DOWN};

/// As a range, the points that it covers, row by row.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    static constexpr Rect square(Point corner, int side) { return {corner.x, corner.y, side, side}; }

    /// The square that reaches `reach` points from `centre` on every side.
    static constexpr Rect around(Point centre, int reach) {
        return square(centre - Point{reach, reach}, 2 * reach + 1);
    }

    [[nodiscard]] constexpr Point corner() const { return {x, y}; }
    /// The point inside at the bottom right.
    [[nodiscard]] constexpr Point far_corner() const { return {right(), bottom()}; }
    [[nodiscard]] constexpr Point centre() const { return {x + w / 2, y + h / 2}; }

    /// The last column and the last row that lie inside.
    [[nodiscard]] constexpr int right() const { return x + w - 1; }
    [[nodiscard]] constexpr int bottom() const { return y + h - 1; }

    /// How many points it covers: none if its width or its height is not positive.
    [[nodiscard]] constexpr int area() const { return std::max(w, 0) * std::max(h, 0); }

    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }

    /// Whether the two have a point in common.
    [[nodiscard]] constexpr bool overlaps(Rect other) const {
        return std::max(x, other.x) <= std::min(right(), other.right()) &&
               std::max(y, other.y) <= std::min(bottom(), other.bottom());
    }

    /// Smaller by `margin` on every side; larger if that is negative.
    [[nodiscard]] constexpr Rect inset(int margin) const {
        return {x + margin, y + margin, w - 2 * margin, h - 2 * margin};
    }

    /// The smallest rectangle that holds both.
    static constexpr Rect hull(Rect a, Rect b) {
        const Point from{std::min(a.x, b.x), std::min(a.y, b.y)};
        const Point to{std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
        return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
    }

    /// The points that both cover. Its width or its height is not positive if there are none.
    static constexpr Rect intersection(Rect a, Rect b) {
        const Point from{std::max(a.x, b.x), std::max(a.y, b.y)};
        const Point to{std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())};
        return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
    }

    friend constexpr bool operator==(Rect, Rect) = default;

    /// The end of the range is told by the row alone, so that a loop over the points compiles to a loop
    /// over the rows around a loop along each.
    struct End {
        int y;
    };

    class Iterator {
    public:
        using value_type = Point;
        using reference = Point;
        using pointer = void;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        constexpr Iterator() = default;
        constexpr Iterator(Point row_start, int w)
            : at_(row_start), left_(row_start.x), end_(row_start.x + w) {}

        constexpr Point operator*() const { return at_; }
        constexpr Iterator& operator++() {
            if (++at_.x == end_)
                at_ = {left_, at_.y + 1};
            return *this;
        }
        constexpr Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const Iterator& other) const { return at_ == other.at_; }
        /// A step off the last point of a row goes to the start of the next, so the end is the row below.
        constexpr bool operator==(End end) const { return at_.y == end.y; }

    private:
        Point at_;
        int left_ = 0, end_ = 0;
    };

    [[nodiscard]] constexpr Iterator begin() const { return {{x, y}, w}; }
    [[nodiscard]] constexpr End end() const { return {w > 0 && h > 0 ? y + h : y}; }
};

/// The points of `rect`, row by row, as a list.
inline std::vector<Point> points_of(Rect rect) {
    std::vector<Point> points;
    points.reserve(rect.area());
    for (const Point p : rect)
        points.push_back(p);
    return points;
}

/// The extent of a board whose cells are numbered row by row from (0, 0).
struct Size {
    int w = 0, h = 0;

    [[nodiscard]] constexpr int area() const { return w * h; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= 0 && p.x < w && p.y >= 0 && p.y < h;
    }
    [[nodiscard]] constexpr int index(Point p) const { return p.y * w + p.x; }
    [[nodiscard]] constexpr Point point(int index) const { return {index % w, index / w}; }
    [[nodiscard]] constexpr Rect bounds() const { return {0, 0, w, h}; }

    /// The part of `rect` that lies on the board.
    [[nodiscard]] constexpr Rect crop(Rect rect) const {
        const Point from{rect.x < 0 ? 0 : rect.x, rect.y < 0 ? 0 : rect.y};
        const Point to{rect.right() < w ? rect.right() : w - 1, rect.bottom() < h ? rect.bottom() : h - 1};
        return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
    }

    friend constexpr bool operator==(Size, Size) = default;
};

}  // namespace corvinta
