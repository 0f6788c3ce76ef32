#pragma once

#include "core/assert.h"
#include "core/dsf.h"
#include "games/zavod/zavod.h"

#include <optional>
#include <utility>
#include <vector>

namespace corvinta {

/// The solver's sites in classes, whose members may also be known to be alike or opposite. It joins classes
/// as a disjoint-set forest does, the smaller under the larger and the second under the first on a tie, so
/// the same sites stand for the same classes; but every site points straight at its class's representative
/// and the sites of a class are linked in a ring, so that asking about a site is one look-up, and a join
/// can tell which sites it moved.
class Zavod::SiteClasses {
public:
    /// Every site in a class of its own.
    explicit SiteClasses(int sites) : sites_(sites) {
        for (int site = 0; site < sites; ++site)
            sites_[site] = {.root = site, .next = site};
    }

    [[nodiscard]] DsfRoot root(int site) const { return {sites_[site].root, sites_[site].inverse}; }
    [[nodiscard]] int size(int site) const { return sites_[sites_[site].root].size; }
    [[nodiscard]] bool same_class(int a, int b) const { return sites_[a].root == sites_[b].root; }

    /// Nothing for two sites that are not in one class.
    [[nodiscard]] std::optional<bool> are_opposite(int a, int b) const {
        const Member& first = sites_[a];
        const Member& second = sites_[b];
        return first.root == second.root ? std::optional(first.inverse != second.inverse) : std::nullopt;
    }

    /// Joins two classes, recording that a and b are opposite or alike, which must not contradict what is
    /// known. Visits each site whose representative changes; none if they were one class already.
    void merge(int a, int b, bool inverse, const auto& visit_moved) {
        DsfRoot kept = root(a);
        DsfRoot joined = root(b);
        inverse ^= kept.inverse != joined.inverse;
        if (kept.root == joined.root) {
            CORVINTA_ASSERT(!inverse);
            return;
        }
        if (sites_[kept.root].size < sites_[joined.root].size)
            std::swap(kept, joined);

        int site = joined.root;
        do {
            sites_[site].root = kept.root;
            sites_[site].inverse ^= inverse;
            visit_moved(site);
            site = sites_[site].next;
        } while (site != joined.root);
        std::swap(sites_[kept.root].next, sites_[joined.root].next);
        sites_[kept.root].size += sites_[joined.root].size;
    }

    void merge(int a, int b) {
        merge(a, b, /*inverse=*/false, [](int) {});
    }

    /// The site and every other site of its class.
    void for_each_in_class(int site, const auto& visit) const {
        int other = site;
        do {
            visit(other);
            other = sites_[other].next;
        } while (other != site);
    }

private:
    struct Member {
        int root;
        int next;              ///< The next site of the class, round a ring.
        int size = 1;          ///< Of a root, its class's.
        bool inverse = false;  ///< Whether the site is the opposite of its root.
    };

    std::vector<Member> sites_;
};

}  // namespace corvinta
