// A disjoint-set forest that can also tell whether two elements of a class are alike or opposite.
// It is all inline because solvers live in it.
#pragma once

#include "core/assert.h"
#include "core/numeric.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace corvinta {

struct Dsf {
    struct Element {
        bool opposite : 1 = false;  ///< Of its parent; never set in a root.
        bool is_root : 1 = true;
        int link : 30 = 1;  ///< A root's class size, any other element's parent.
    };

    std::vector<Element> elements;
};

/// A class's representative, and whether the element asked about is its opposite.
struct DsfRoot {
    int root;
    bool inverse;
};

/// The elements 0 to n - 1, each in a class of its own.
inline Dsf snew_dsf(int n) {
    return {std::vector<Dsf::Element>(n)};
}

inline void dsf_init(Dsf& dsf) {
    std::ranges::fill(dsf.elements, Dsf::Element{});
}

inline DsfRoot edsf_canonify(Dsf& dsf, int index) {
    auto& elements = dsf.elements;
    CORVINTA_ASSERT(index >= 0 && index < isize(elements));

    DsfRoot found{index, false};
    for (; !elements[found.root].is_root; found.root = elements[found.root].link)
        found.inverse ^= elements[found.root].opposite;

    // Hang everything on the path straight from the root.
    for (bool inverse = found.inverse; index != found.root;) {
        const Dsf::Element old = std::exchange(elements[index], {inverse, false, found.root});
        inverse ^= old.opposite;
        index = old.link;
    }
    return found;
}

inline int dsf_canonify(Dsf& dsf, int index) {
    return edsf_canonify(dsf, index).root;
}

inline int dsf_size(Dsf& dsf, int index) {
    return dsf.elements[dsf_canonify(dsf, index)].link;
}

/// Joins two classes; the larger keeps its root, and a's does on a tie. `inverse` says that a and b are
/// opposite, and must not contradict what is known. False if they were one class already.
inline bool edsf_merge(Dsf& dsf, int a, int b, bool inverse) {
    DsfRoot kept = edsf_canonify(dsf, a);
    DsfRoot joined = edsf_canonify(dsf, b);
    inverse ^= kept.inverse != joined.inverse;
    if (kept.root == joined.root) {
        CORVINTA_ASSERT(!inverse);
        return false;
    }

    auto& elements = dsf.elements;
    if (elements[kept.root].link < elements[joined.root].link)
        std::swap(kept, joined);
    elements[kept.root].link += elements[joined.root].link;
    elements[joined.root] = {inverse, false, kept.root};
    return true;
}

inline bool dsf_merge(Dsf& dsf, int a, int b) {
    return edsf_merge(dsf, a, b, false);
}

}  // namespace corvinta
