// How much each of a row of slots holds, kept so that the things held can be reached by their place.
#pragma once

#include "core/assert.h"
#include "core/numeric.h"

#include <array>
#include <vector>

namespace corvinta {

/// Counts for the slots 0 to n - 1, with the things counted taken in the order of their slots: a change,
/// and the search for the slot that holds a given place, each take time logarithmic in n.
///
/// The counts lie end to end, with a sum over each block of 16 of them, a sum over each block of 16 of
/// those, and so on while a level of sums over it would have more than 16. A change costs an addition on
/// each level; a search walks the top level, which holds fewer than 256 sums, and then one block on each
/// level below: short steps through memory that lies together, where a binary tree's would each wait for
/// memory. A few hundred slots take one level of sums, a million four.
class SlotCounts {
public:
    explicit SlotCounts(int slots) : slots_(slots) {
        for (int count = slots; levels_ < 2 || count > BLOCK; count = (count >> SHIFT) + 1) {
            CORVINTA_ASSERT(levels_ < MAX_LEVELS);
            starts_[levels_++] = isize(sums_);
            sums_.resize(sums_.size() + count);
        }
    }

    [[nodiscard]] int slots() const { return slots_; }
    [[nodiscard]] int total() const { return total_; }
    [[nodiscard]] int count(int slot) const { return sums_[checked(slot)]; }

    /// Adds `by`, which may be negative, to what the slot holds.
    void change(int slot, int by) {
        // The counts and the first sums, which every table has, are written out.
        sums_[checked(slot)] += by;
        sums_[starts_[1] + (slot >> SHIFT)] += by;
        for (int level = 2; level < levels_; ++level)
            sums_[starts_[level] + (slot >> (SHIFT * level))] += by;
        total_ += by;
    }

    /// The slot that holds the thing with `place` things before it, with `place` made its place among
    /// the things of that slot.
    [[nodiscard]] int slot_of(int& place) const {
        CORVINTA_ASSERT(place >= 0 && place < total_);
        // Every block passed over on a level holds only things before the place, and so does every slot of
        // it on the levels below.
        int slot = 0;
        for (int level = levels_ - 1;; --level) {
            const int* const sums = &sums_[starts_[level]];
            for (; place >= sums[slot]; ++slot)
                place -= sums[slot];
            if (level == 0)
                return slot;
            slot <<= SHIFT;
        }
    }

private:
    static constexpr int SHIFT = 4;
    static constexpr int BLOCK = 1 << SHIFT;
    static constexpr int MAX_LEVELS = 8;  ///< Enough for any number of slots that an int holds.

    [[nodiscard]] int checked(int slot) const {
        CORVINTA_ASSERT(slot >= 0 && slot < slots_);
        return slot;
    }

    int slots_;
    std::vector<int> sums_;  ///< The counts, then by level the sums of the level below, block by block.
    std::array<int, MAX_LEVELS> starts_{};  ///< Of each level in the sums.
    int levels_ = 0;
    int total_ = 0;
};

}  // namespace corvinta
