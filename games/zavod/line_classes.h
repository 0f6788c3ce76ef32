#pragma once

#include "core/assert.h"
#include "core/dsf.h"
#include "games/zavod/zavod.h"

#include <optional>
#include <utility>
#include <vector>

namespace corvinta {

/// The solver's lines in classes of lines known to be alike or opposite. It joins classes as a disjoint-set
/// forest does, the smaller under the larger and the second under the first on a tie, so the same lines
/// stand for the same classes; but every line points straight at its class's representative and the
/// lines of a class are linked in a ring, so that asking about a line is one look-up, and a join can tell
/// which lines it moved.
class Zavod::LineClasses {
public:
    explicit LineClasses(int sites) : lines_(sites) { clear(); }

    /// Every line in a class of its own.
    void clear() {
        for (int line = 0; line < isize(lines_); ++line)
            lines_[line] = {.root = line, .next = line};
    }

    [[nodiscard]] DsfRoot root(int line) const { return {lines_[line].root, lines_[line].inverse}; }

    /// Nothing for two lines that are not in one class.
    [[nodiscard]] std::optional<bool> are_opposite(int a, int b) const {
        const Member& first = lines_[a];
        const Member& second = lines_[b];
        return first.root == second.root ? std::optional(first.inverse != second.inverse) : std::nullopt;
    }

    /// Joins two classes, recording that a and b are opposite or alike, which must not contradict what is
    /// known. Visits each line whose representative changes; none if they were one class already.
    void merge(int a, int b, bool inverse, const auto& visit_moved) {
        DsfRoot kept = root(a);
        DsfRoot joined = root(b);
        inverse ^= kept.inverse != joined.inverse;
        if (kept.root == joined.root) {
            CORVINTA_ASSERT(!inverse);
            return;
        }
        if (lines_[kept.root].size < lines_[joined.root].size)
            std::swap(kept, joined);

        int line = joined.root;
        do {
            lines_[line].root = kept.root;
            lines_[line].inverse ^= inverse;
            visit_moved(line);
            line = lines_[line].next;
        } while (line != joined.root);
        std::swap(lines_[kept.root].next, lines_[joined.root].next);
        lines_[kept.root].size += lines_[joined.root].size;
    }

    /// The line and every other line of its class.
    void for_each_in_class(int line, const auto& visit) const {
        int other = line;
        do {
            visit(other);
            other = lines_[other].next;
        } while (other != line);
    }

private:
    struct Member {
        int root;
        int next;              ///< The next line of the class, round a ring.
        int size = 1;          ///< Of a root, its class's.
        bool inverse = false;  ///< Whether the line is the opposite of its root.
    };

    std::vector<Member> lines_;
};

}  // namespace corvinta
