#include "solvers/distinct.h"

#include "core/numeric.h"

#include <array>

namespace corvinta {
namespace {

/// A bipartite matching of sets to their members, grown by augmenting paths.
class Picker {
public:
    Picker(std::span<const BitSet> sets, BitSet banned) : sets_(sets), banned_(banned) {}

    bool pick_all() {
        for (int i = 0; i < isize(sets_); ++i) {
            BitSet tried = banned_;
            if (!pick(i, tried))
                return false;
        }
        return true;
    }

    [[nodiscard]] BitSet taken() const { return taken_; }
    [[nodiscard]] int owner(int member) const { return owners_[member]; }

private:
    /// Finds a set a member: a free one, or one whose owner can do with another.
    bool pick(int set, BitSet& tried) {
        const BitSet options = sets_[set] - tried;
        if (const BitSet free = options - taken_; !free.empty())
            return give(free.lowest(), set);
        tried |= options;
        for (const int member : options)
            if (pick(owners_[member], tried))
                return give(member, set);
        return false;
    }

    bool give(int member, int set) {
        taken_ |= BitSet::of(member);
        owners_[member] = set;
        return true;
    }

    std::span<const BitSet> sets_;
    BitSet banned_, taken_;
    std::array<int, BitSet::CAPACITY> owners_;  ///< Set for the members in `taken_` only.
};

}  // namespace

BitSet always_picked(std::span<const BitSet> sets, BitSet banned) {
    const BitSet everything = BitSet::below(BitSet::CAPACITY);
    Picker picker(sets, banned);
    if (!picker.pick_all())
        return everything;

    // A member can be spared if its owner can take instead one that is free, or one that can be spared.
    BitSet spare = everything - picker.taken() - banned;
    for (bool grown = true; grown;) {
        grown = false;
        for (const int member : picker.taken() - spare) {
            if (!(sets[picker.owner(member)] & spare).empty()) {
                spare |= BitSet::of(member);
                grown = true;
            }
        }
    }
    return picker.taken() - spare;
}

bool PickTrimmer::keep_pickable(std::span<BitSet> sets) {
    Picker picker(sets, {});
    if (!picker.pick_all())
        return false;

    // A member leads to those that its owner could take in its place. A set can have another's member
    // only if such swaps go round in a ring, that is, if the two lead to the same members in the end.
    BitSet open;
    for (const BitSet set : sets)
        if (set.has_several())
            open |= set;
    for (const int member : open)
        leads_to_[picker.owner(member)] = sets[picker.owner(member)];
    for (const int via : open)
        for (const int member : open)
            if (BitSet& reach = leads_to_[picker.owner(member)]; reach.contains(via))
                reach |= leads_to_[picker.owner(via)];

    for (const int own : open) {
        const int set = picker.owner(own);
        for (const int member : sets[set])
            if (leads_to_[picker.owner(member)] != leads_to_[set])
                sets[set] -= BitSet::of(member);
    }
    return true;
}

}  // namespace corvinta
