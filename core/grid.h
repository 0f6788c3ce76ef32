#pragma once

#include "core/assert.h"
#include "core/geometry.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

namespace corvinta {

/// A rectangle of values, stored row by row and reached by point or by index, always bounds-checked.
///
/// It keeps its own array because std::vector<bool> has no real elements to refer to.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Size size, const T& value = T{}) : size_(size), cells_(allocate(size)) { fill(value); }

    Grid(const Grid& other) : size_(other.size_), cells_(allocate(other.size_)) {
        std::copy(other.begin(), other.end(), begin());
    }
    Grid(Grid&& other) noexcept : size_(std::exchange(other.size_, {})), cells_(std::move(other.cells_)) {}
    ~Grid() = default;

    /// Allocates nothing when the sizes agree, so that a solver can reset its scratch in a loop.
    Grid& operator=(const Grid& other) {
        if (size_ != other.size_)
            *this = Grid(other);
        else if (this != &other)
            std::copy(other.begin(), other.end(), begin());
        return *this;
    }
    Grid& operator=(Grid&& other) noexcept {
        std::swap(size_, other.size_);
        std::swap(cells_, other.cells_);
        return *this;
    }

    [[nodiscard]] Size extent() const { return size_; }
    [[nodiscard]] int w() const { return size_.w; }
    [[nodiscard]] int h() const { return size_.h; }
    [[nodiscard]] int area() const { return size_.area(); }
    [[nodiscard]] bool contains(Point p) const { return size_.contains(p); }
    [[nodiscard]] int index(Point p) const { return size_.index(p); }
    [[nodiscard]] Point point(int index) const { return size_.point(index); }

    /// Every cell's place, row by row: `for (Point p : grid.points())`.
    [[nodiscard]] Rect points() const { return size_.bounds(); }

    T& operator[](Point p) { return cells_[checked(p)]; }
    const T& operator[](Point p) const { return cells_[checked(p)]; }
    T& operator[](int index) { return cells_[checked(index)]; }
    const T& operator[](int index) const { return cells_[checked(index)]; }

    /// The cell's value, or `outside` for a point off the grid.
    [[nodiscard]] T value_or(Point p, const T& outside) const {
        return contains(p) ? cells_[index(p)] : outside;
    }

    [[nodiscard]] std::span<T> row(int y) { return std::span<T>(&(*this)[{0, y}], w()); }
    [[nodiscard]] std::span<const T> row(int y) const { return std::span<const T>(&(*this)[{0, y}], w()); }

    [[nodiscard]] T* begin() { return cells_.get(); }
    [[nodiscard]] T* end() { return begin() + area(); }
    [[nodiscard]] const T* begin() const { return cells_.get(); }
    [[nodiscard]] const T* end() const { return begin() + area(); }

    void fill(const T& value) { std::fill(begin(), end(), value); }
    [[nodiscard]] int count(const T& value) const {
        return static_cast<int>(std::count(begin(), end(), value));
    }

    friend bool operator==(const Grid& a, const Grid& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    static std::unique_ptr<T[]> allocate(Size size) {
        CORVINTA_ASSERT(size.w >= 0 && size.h >= 0);
        return std::make_unique_for_overwrite<T[]>(size.area());
    }
    [[nodiscard]] int checked(Point p) const {
        CORVINTA_ASSERT(contains(p));
        return index(p);
    }
    [[nodiscard]] int checked(int index) const {
        CORVINTA_ASSERT(index >= 0 && index < area());
        return index;
    }

    Size size_;
    std::unique_ptr<T[]> cells_;
};

}  // namespace corvinta
