/*
 * Builds every table of a layout once, in the constructor, so that the accessors need only look
 * things up. The units come first, by kind and then by number, which makes a unit's id its kind
 * times the order plus its number. The squares are then dealt out to them row by row, and the
 * crossings and peers are drawn from those lists. The columns are put in their own order last, so
 * the peers still follow the plain one.
 */
#include "solvers/latin_layout.h"

#include "core/assert.h"
#include "core/numeric.h"

#include <algorithm>
#include <utility>

namespace corvinta {

// Blocks as flat as rows add nothing, and are left out.
LatinLayout::LatinLayout(int order) : LatinLayout({order, 1}, UNIT_BLOCK) {}

LatinLayout::LatinLayout(Size block) : LatinLayout(block, UNIT_KINDS) {}

LatinLayout::LatinLayout(Size block, int kinds) : order_(block.area()), kinds_(kinds) {
    CORVINTA_ASSERT(order_ >= 1 && order_ <= MAX_ORDER);
    // The grid of blocks has the proportions of a block, turned round: blocks 3 wide and 2 high
    // give order 6, with 2 blocks across and 3 down.
    const Size blocks{order_ / block.w, order_ / block.h};
    for (int id = 0; id < kinds_ * order_; ++id) {
        const int number = id % order_;
        const auto kind = from_index<UnitKind>(id / order_);
        const Point corner = blocks.point(number);
        const std::array<Rect, UNIT_KINDS> bounds{{
            {number, 0, 1, order_},
            {0, number, order_, 1},
            {corner.x * block.w, corner.y * block.h, block.w, block.h},
        }};
        units_.push_back({id, number, kind, bounds[kind], {}, {}});
    }

    for (const Point p : size().bounds()) {
        const int block_number = blocks.index({p.x / block.w, p.y / block.h});
        // The third id is stored even without blocks. It is then the row's number, so sharing a
        // block means no more than sharing a row.
        unit_ids_.push_back({p.x, UNIT_ROW * order_ + p.y, UNIT_BLOCK * order_ + block_number});
        for (const int id : unit_ids(size().index(p)))
            units_[id].squares.push_back(size().index(p));
    }

    if (kinds_ == UNIT_KINDS) {
        for (const Unit& box : units(UNIT_BLOCK)) {
            for (int x = box.bounds.x; x <= box.bounds.right(); ++x)
                add_crossing(units_[UNIT_COLUMN * order_ + x], box);
            for (int y = box.bounds.y; y <= box.bounds.bottom(); ++y)
                add_crossing(units_[UNIT_ROW * order_ + y], box);
        }
    }

    std::vector<int> listed_for(size().area(), -1);
    for (int square = 0; square < size().area(); ++square) {
        // The square counts as listed for itself, which keeps it out of its own peers.
        listed_for[square] = square;
        for (const int id : unit_ids(square))
            for (const int other : units_[id].squares)
                if (std::exchange(listed_for[other], square) != square)
                    peers_.push_back(other);
    }
    peer_count_ = isize(peers_) / size().area();
    CORVINTA_ASSERT(isize(peers_) == peer_count_ * size().area());

    // With blocks 2 high and order 6, a column lists its rows as 0, 2, 4, 1, 3, 5.
    const auto row_in_block = [&](int square) { return size().point(square).y % block.h; };
    for (int x = 0; x < order_; ++x)
        std::ranges::stable_sort(units_[x].squares, {}, row_in_block);
}

void LatinLayout::add_crossing(Unit& line, const Unit& block) {
    line.crossings[UNIT_BLOCK].push_back(isize(crossings_));
    units_[block.id].crossings[line.kind].push_back(isize(crossings_));
    Crossing& crossing = crossings_.emplace_back(Crossing{line.id, block.id, {}});
    for (const int square : block.squares)
        if (unit_ids_[square][line.kind] == line.id)
            crossing.squares.push_back(square);
}

}  // namespace corvinta
