// What the solver knows about the squares that it cannot tell yet: how many mines lie in small sets of them.
#pragma once

#include "games/mines/mines.h"

#include <bit>
#include <deque>

namespace corvinta {

/// Some of the squares of a 3 x 3 window.
struct Mines::Patch {
    /// Square (x, y) of the window is bit y * STRIDE + x. The rows lie so far apart that one shift moves a
    /// mask into any window that overlaps its own, and no square strays into another row.
    static constexpr int STRIDE = 8;
    static constexpr int REACH = 2;  ///< Windows further apart than this have no square in common.

    Point corner;
    unsigned mask = 0;

    static constexpr Patch of(Point square) { return {square, 1}; }

    constexpr void insert(Point square) { mask |= 1U << bit_of(square - corner); }

    [[nodiscard]] constexpr bool empty() const { return mask == 0; }
    [[nodiscard]] constexpr int size() const { return std::popcount(mask); }
    [[nodiscard]] constexpr bool meets(Patch other) const { return (mask & other.seen_from(corner)) != 0; }
    [[nodiscard]] constexpr Patch without(Patch other) const {
        return {corner, mask & ~other.seen_from(corner)};
    }

    /// The same squares, as bits of the window at `window`: none if it is too far away.
    [[nodiscard]] constexpr unsigned seen_from(Point window) const {
        const Point offset = corner - window;
        if (!Rect::around({}, REACH).contains(offset))
            return 0;
        const int shift = bit_of(offset);
        return shift >= 0 ? mask << shift : mask >> -shift;
    }

    /// The smallest rectangle that holds the squares, of which there must be some.
    [[nodiscard]] constexpr Rect bounds() const {
        const unsigned columns = (mask | mask >> STRIDE | mask >> 2 * STRIDE) & ((1U << STRIDE) - 1);
        const Point first{std::countr_zero(columns), std::countr_zero(mask) / STRIDE};
        const Point last{static_cast<int>(std::bit_width(columns)) - 1,
                         (static_cast<int>(std::bit_width(mask)) - 1) / STRIDE};
        return {corner.x + first.x, corner.y + first.y, last.x - first.x + 1, last.y - first.y + 1};
    }

    /// The same squares, of which there must be some, in the window whose first row and column are in use.
    [[nodiscard]] constexpr Patch normalised() const {
        const unsigned columns = mask | mask >> STRIDE | mask >> 2 * STRIDE;
        const Point slack{std::countr_zero(columns), std::countr_zero(mask) / STRIDE};
        return {corner + slack, mask >> bit_of(slack)};
    }

    /// Visits the squares row by row.
    constexpr void for_each(const auto& visit) const {
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            visit(corner + Point{bit % STRIDE, bit / STRIDE});
        }
    }

private:
    static constexpr int bit_of(Point offset) { return offset.y * STRIDE + offset.x; }
};

struct Mines::MineSet {
    Patch squares;
    int mines = 0;
};

/// Sets, no two of the same squares, and the queue of those that wait to be examined.
///
/// The orders in which it gives them decide where the solver gets stuck, and so a seed's layout.
class Mines::SetCollection {
public:
    explicit SetCollection(Size board) : by_corner_(board) {}

    [[nodiscard]] int size() const { return size_; }
    void clear();

    /// Keeps and queues the set, unless it is empty or here already.
    void add(MineSet set);

    /// The squares of a removed set must never be added again.
    void remove(Patch squares);

    /// Changes the number of mines in a set, and queues it unless it is waiting already.
    void adjust(Patch squares, int delta);

    std::optional<MineSet> next_pending();

    /// The set at this place in the order of `all`.
    [[nodiscard]] MineSet at(int place) const;

    /// Copies of every set, row by row. They last until the next call.
    std::span<const MineSet> all();

    /// Copies of the sets that meet `squares`, column by column. They last until the next call.
    std::span<const MineSet> overlapping(Patch squares);

private:
    struct Entry {
        unsigned mask;
        int mines;
        bool pending;
    };
    using Bucket = std::vector<Entry>;  ///< In the order of the masks.

    /// Where the entry for these squares is, or belongs.
    static Bucket::iterator place_in(Bucket& bucket, Patch squares);

    Grid<Bucket> by_corner_;
    int size_ = 0;
    std::deque<Patch> pending_;  ///< May still name sets that have been removed.
    std::vector<MineSet> listed_, found_;
};

}  // namespace corvinta
