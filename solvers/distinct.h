// Picking one number from each of several sets, all different: what every line of a latin square asks for.
#pragma once

#include "solvers/bit_set.h"

#include <array>
#include <span>

namespace corvinta {

/// The members that every way of giving each set one of its own, no two the same and none of them `banned`,
/// gives to some set; all numbers if there is no such way.
BitSet always_picked(std::span<const BitSet> sets, BitSet banned = {});

/// Keeps working room from one use to the next, for a rule that trims many units in a row.
class PickTrimmer {
public:
    /// Leaves each set only the members that it is given in some such pick; false if there is no pick at
    /// all. The sets must have no more different members between them than there are sets.
    ///
    /// This is the outcome of "k sets with k members between them deny those to all others" applied to every
    /// subset, without the exponential cost of listing them.
    bool keep_pickable(std::span<BitSet> sets);

private:
    std::array<BitSet, BitSet::CAPACITY> leads_to_;  ///< By set.
};

}  // namespace corvinta
