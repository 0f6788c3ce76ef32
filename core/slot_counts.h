// How much each of a row of slots holds, kept so that the things held can be reached by their place.
#pragma once

#include "core/assert.h"
#include "core/numeric.h"

#include <vector>

namespace corvinta {

/// Counts for the slots 0 to n - 1, with the things counted taken in the order of their slots: a change,
/// and the search for the slot that holds a given place, each take time logarithmic in n.
///
/// It is a binary indexed tree: entry i counts what the i & -i slots that end with slot i - 1 hold.
class SlotCounts {
public:
    explicit SlotCounts(int slots) : entries_(slots + 1) {
        while (highest_block_ * 2 <= slots)
            highest_block_ *= 2;
    }

    [[nodiscard]] int slots() const { return isize(entries_) - 1; }
    [[nodiscard]] int total() const { return total_; }

    /// Adds `by`, which may be negative, to what the slot holds.
    void change(int slot, int by) {
        CORVINTA_ASSERT(slot >= 0 && slot < slots());
        total_ += by;
        for (int i = slot + 1; i < isize(entries_); i += i & -i)
            entries_[i] += by;
    }

    /// The slot that holds the thing with `place` things before it, with `place` made its place among
    /// the things of that slot.
    [[nodiscard]] int slot_of(int& place) const {
        CORVINTA_ASSERT(place >= 0 && place < total_);
        // Every slot before `end` holds only things before the place. A block of slots is passed over when
        // that holds for the block too: entry end + block counts exactly what the block holds.
        int end = 0;
        for (int block = highest_block_; block > 0; block /= 2) {
            if (end + block < isize(entries_) && entries_[end + block] <= place) {
                end += block;
                place -= entries_[end];
            }
        }
        return end;
    }

private:
    std::vector<int> entries_;
    int highest_block_ = 1;  ///< The highest power of two that is at most the number of slots.
    int total_ = 0;
};

}  // namespace corvinta
