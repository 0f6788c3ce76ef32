// Classes of elements in which every element holds the name of its class outright.
#pragma once

#include "core/assert.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace corvinta {

/// A partition of the elements 0 to n - 1, each class named by one of its members and kept as a ring of
/// them. Finding an element's class is one look-up, and a join renames the members of the smaller class, so
/// that an element is renamed only when its class at least doubles.
///
/// The disjoint-set forest joins in near-constant time; this is for a solver that walks the smaller class
/// at each join anyway, to find what the join may have changed.
class NamedClasses {
public:
    explicit NamedClasses(int elements)
        : alone_(elements), names_(elements), next_(elements), sizes_(elements) {
        std::iota(alone_.begin(), alone_.end(), 0);
        reset();
    }

    /// Puts every element back in a class of its own.
    void reset() {
        std::ranges::copy(alone_, names_.begin());
        std::ranges::copy(alone_, next_.begin());
        std::ranges::fill(sizes_, 1);
    }

    [[nodiscard]] int name(int element) const { return names_[element]; }
    [[nodiscard]] bool is_alone(int element) const { return next_[element] == element; }

    /// Visits every member of the class of `element`, that one first.
    void for_each_member(int element, const auto& visit) const {
        int member = element;
        do {
            visit(member);
            member = next_[member];
        } while (member != element);
    }

    /// Of two classes to be joined, by name: the one whose name the joined class keeps, the larger or the
    /// first on a tie, and the one whose members are renamed.
    struct Join {
        int kept, renamed;
    };
    [[nodiscard]] Join join_of(int first, int second) const {
        CORVINTA_ASSERT(first != second);
        return sizes_[first] >= sizes_[second] ? Join{first, second} : Join{second, first};
    }

    /// Joins the two classes that `join` names, showing `renamed(member)` each member of the renamed class as
    /// soon as it takes the kept name.
    void join(Join join, const auto& renamed) {
        sizes_[join.kept] += sizes_[join.renamed];
        for_each_member(join.renamed, [&](int member) {
            names_[member] = join.kept;
            renamed(member);
        });
        // Swapping the successors of one member of each ring makes one ring of the two.
        std::swap(next_[join.kept], next_[join.renamed]);
    }
    void join(Join join) {
        this->join(join, [](int) {});
    }

private:
    std::vector<int> alone_;  ///< 0, 1, 2 and on: every element in a class of its own.
    std::vector<int> names_;
    std::vector<int> next_;   ///< Each element's successor in the ring of its class.
    std::vector<int> sizes_;  ///< By name.
};

}  // namespace corvinta
