#include "solvers/latin_layout.h"

#include "core/assert.h"
#include "core/numeric.h"

#include <algorithm>

namespace corvinta {

// Blocks as flat as rows add nothing, and are left out.
LatinLayout::LatinLayout(int order) : LatinLayout({order, 1}, UNIT_BLOCK) {}

LatinLayout::LatinLayout(Size block) : LatinLayout(block, UNIT_KINDS) {}

LatinLayout::LatinLayout(Size block, int kinds) : order_(block.area()), kinds_(kinds) {
    CORVINTA_ASSERT(order_ >= 1 && order_ <= MAX_ORDER);
    for (int id = 0; id < kinds_ * order_; ++id)
        units_.push_back({id, id % order_, from_index<UnitKind>(id / order_)});

    const Size blocks{order_ / block.w, order_ / block.h};
    for (const Point p : size().bounds()) {
        const int block_number = blocks.index({p.x / block.w, p.y / block.h});
        unit_ids_.push_back({p.x, UNIT_ROW * order_ + p.y, UNIT_BLOCK * order_ + block_number});
        for (const int id : unit_ids(size().index(p)))
            units_[id].squares.push_back(size().index(p));
    }

    const auto row_in_block = [&](int square) { return size().point(square).y % block.h; };
    for (int x = 0; x < order_; ++x)
        std::ranges::stable_sort(units_[x].squares, {}, row_in_block);
}

}  // namespace corvinta
