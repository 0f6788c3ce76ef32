// The balancing behind Tree234. Everything here works by position, or follows a seek that the caller
// supplies; keys are tree234.h's business.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace corvinta::detail {

/// Where a seek leads within one node: to element i itself when `here`, else into child i (in a leaf,
/// to the gap before element i).
struct Place234 {
    int i = 0;
    bool here = false;
};

/// Holds 1 to 3 elements between operations, and 0 or 4 only until its parent has mended it.
/// A null pointer is the empty tree, and every child of a leaf.
///
/// A seek is called once on each node on the way down, from the root, and gives the `Place234` to go on
/// to; one that counts positions keeps the offset within the child it leads into.
template <class T>
struct Tree234Node {
    using Ptr = std::unique_ptr<Tree234Node>;
    static constexpr int OVERFULL = 4;

    int used = 0;
    int total = 0;   ///< Elements in the whole subtree.
    int height = 1;  ///< 1 for a leaf.
    std::array<T, OVERFULL> elems{};
    std::array<Ptr, OVERFULL + 1> kids{};

    static int count(const Ptr& tree) { return tree ? tree->total : 0; }

    /// Leads to the element at `index`.
    struct ElementAt {
        int index;
        Place234 operator()(const Tree234Node& node) {
            const int i = node.locate(index);
            return {i, index == count(node.kids[i])};
        }
    };

    /// Leads to the gap where an element inserted would get `index`.
    struct GapAt {
        int index;
        Place234 operator()(const Tree234Node& node) { return {node.locate(index), false}; }
    };

    static const T& at(const Ptr& tree, int index) {
        const Tree234Node* node = tree.get();
        for (;;) {
            const int i = node->locate(index);
            if (index == count(node->kids[i]))
                return node->elems[i];
            node = node->kids[i].get();
        }
    }

    /// The elements on either side of the end of a prefix, with the index at which the rest begins.
    struct Boundary {
        int index = 0;
        const T* last_before = nullptr;
        const T* first_after = nullptr;
    };

    /// Where the elements that satisfy `before`, which holds for some prefix of them, end. The way down
    /// passes both elements beside that end, and the deepest it passes on each side are the nearest.
    static Boundary partition(const Ptr& tree, const auto& before) {
        Boundary boundary;
        for (const Tree234Node* node = tree.get(); node;) {
            int i = 0;
            for (; i < node->used && before(node->elems[i]); ++i)
                boundary.index += count(node->kids[i]) + 1;
            if (i > 0)
                boundary.last_before = &node->elems[i - 1];
            if (i < node->used)
                boundary.first_after = &node->elems[i];
            node = node->kids[i].get();
        }
        return boundary;
    }

    /// Puts `element` into the gap that `seek` leads to. False, with nothing changed, when the seek
    /// leads to an element instead. The element is moved only after the last call of the seek.
    static bool insert(Ptr& tree, T& element, auto& seek) {
        if (!tree)
            tree = std::make_unique<Tree234Node>();
        if (!tree->insert_below(element, seek))
            return false;
        mend_root(tree);
        return true;
    }

    /// Takes out the element that `seek` leads to; nothing when it leads to a gap.
    static std::optional<T> erase(Ptr& tree, auto& seek) {
        if (!tree)
            return std::nullopt;
        std::optional<T> element = tree->erase_below(seek);
        mend_root(tree);
        return element;
    }

    /// All of `left`, then `middle`, then all of `right`.
    static Ptr join(Ptr left, T middle, Ptr right) {
        Ptr tree = hang(std::move(left), std::move(middle), std::move(right));
        mend_root(tree);
        return tree;
    }

    /// The elements before `index`, and the rest.
    static std::pair<Ptr, Ptr> split(Ptr tree, int index) {
        if (!tree)
            return {};
        const int i = tree->locate(index);
        auto halves = split(std::move(tree->kids[i]), index);
        if (i > 0)
            halves.first =
                join(tree->slice(0, i - 1), std::move(tree->elems[i - 1]), std::move(halves.first));
        if (i < tree->used)
            halves.second =
                join(std::move(halves.second), std::move(tree->elems[i]), tree->slice(i + 1, tree->used));
        return halves;
    }

    static Ptr copy(const Ptr& tree, const auto& copy_element) {
        if (!tree)
            return nullptr;
        Ptr twin = above(copy(tree->kids[0], copy_element));
        for (int i = 0; i < tree->used; ++i)
            twin->put(i, copy_element(tree->elems[i]), copy(tree->kids[i + 1], copy_element));
        twin->recount();
        return twin;
    }

private:
    static int height_of(const Ptr& tree) { return tree ? tree->height : 0; }

    /// A node with one child and no element yet.
    static Ptr above(Ptr child) {
        Ptr node = std::make_unique<Tree234Node>();
        node->kids[0] = std::move(child);
        return node;
    }

    static void mend_root(Ptr& tree) {
        if (tree->used == 0)
            tree = std::exchange(tree->kids[0], nullptr);
        else if (tree->used == OVERFULL)
            raise_root(tree);
    }

    /// Out of line, so that the common case of `mend_root`, with nothing to do, stays short.
    [[gnu::noinline]] static void raise_root(Ptr& tree) {
        tree = above(std::move(tree));
        tree->split_kid(0);
        tree->recount();
    }

    /// Hangs the lower tree into the edge of the higher one. The root may come out overfull.
    static Ptr hang(Ptr left, T middle, Ptr right) {
        const int lead = height_of(left) - height_of(right);
        if (lead == 0) {
            Ptr node = above(std::move(left));
            node->put(0, std::move(middle), std::move(right));
            node->recount();
            return node;
        }

        Ptr node = std::move(lead > 0 ? left : right);
        const int edge = lead > 0 ? node->used : 0;
        (lead > 0 ? left : right) = std::move(node->kids[edge]);
        if (height_of(left) == height_of(right)) {
            node->kids[edge] = std::move(left);
            node->put(edge, std::move(middle), std::move(right));
        } else {
            node->kids[edge] = hang(std::move(left), std::move(middle), std::move(right));
        }
        if (node->kids[edge] && node->kids[edge]->used == OVERFULL)
            node->split_kid(edge);
        node->recount();
        return node;
    }

    [[nodiscard]] bool is_leaf() const { return !kids[0]; }

    /// The child that holds `index`, with `index` made an index within it. One past that child's end is
    /// the element that follows it.
    int locate(int& index) const {
        int i = 0;
        for (; index > count(kids[i]); ++i)
            index -= count(kids[i]) + 1;
        return i;
    }

    void recount() {
        total = used;
        for (int i = 0; i <= used; ++i)
            total += count(kids[i]);
        height = height_of(kids[0]) + 1;
    }

    /// Makes `element` number i, with `after` as the child that follows it.
    void put(int i, T element, Ptr after) {
        for (int j = used++; j > i; --j) {
            elems[j] = std::move(elems[j - 1]);
            kids[j + 1] = std::move(kids[j]);
        }
        elems[i] = std::move(element);
        kids[i + 1] = std::move(after);
    }

    /// The reverse of `put`.
    std::pair<T, Ptr> take(int i) {
        std::pair<T, Ptr> taken{std::move(elems[i]), std::move(kids[i + 1])};
        for (--used; i < used; ++i) {
            elems[i] = std::move(elems[i + 1]);
            kids[i + 1] = std::move(kids[i + 2]);
        }
        return taken;
    }

    /// Moves the children `first` to `last`, and the elements between them, into a tree of their own.
    Ptr slice(int first, int last) {
        if (first == last)
            return std::move(kids[first]);
        Ptr node = above(std::move(kids[first]));
        for (int i = first; i < last; ++i)
            node->put(i - first, std::move(elems[i]), std::move(kids[i + 1]));
        node->recount();
        return node;
    }

    /// An overfull child keeps its first two elements, gives its third to this node and its fourth to a
    /// new child beside it.
    void split_kid(int i) {
        Tree234Node& full = *kids[i];
        Ptr fourth = full.slice(3, OVERFULL);
        T third = std::move(full.elems[2]);
        full.used = 2;
        full.recount();
        put(i, std::move(third), std::move(fourth));
    }

    /// A child left without an element takes one through this node from a neighbour that can spare one.
    /// Where neither can, it merges with a neighbour and the element between them into a node of two.
    void refill_kid(int i) {
        Tree234Node& kid = *kids[i];
        if (i > 0 && kids[i - 1]->used > 1) {
            Tree234Node& left = *kids[i - 1];
            auto [last, last_kid] = left.take(left.used - 1);
            const int moved = 1 + count(last_kid);
            kid.kids[1] = std::move(kid.kids[0]);
            kid.kids[0] = std::move(last_kid);
            kid.elems[0] = std::exchange(elems[i - 1], std::move(last));
            kid.used = 1;
            kid.total += moved;
            left.total -= moved;
        } else if (i < used && kids[i + 1]->used > 1) {
            Tree234Node& right = *kids[i + 1];
            Ptr first_kid = std::move(right.kids[0]);
            auto [first, second_kid] = right.take(0);
            right.kids[0] = std::move(second_kid);
            const int moved = 1 + count(first_kid);
            kid.put(0, std::exchange(elems[i], std::move(first)), std::move(first_kid));
            kid.total += moved;
            right.total -= moved;
        } else {
            i = std::max(i - 1, 0);
            auto [separator, next] = take(i);
            Tree234Node& merged = *kids[i];
            merged.put(merged.used, std::move(separator), std::move(next->kids[0]));
            for (int j = 0; j < next->used; ++j)
                merged.put(merged.used, std::move(next->elems[j]), std::move(next->kids[j + 1]));
            merged.total += 1 + next->total;
        }
    }

    bool insert_below(T& element, auto& seek) {
        const auto [i, here] = seek(*this);
        if (here)
            return false;
        if (is_leaf()) {
            put(i, std::move(element), nullptr);
        } else {
            if (!kids[i]->insert_below(element, seek))
                return false;
            if (kids[i]->used == OVERFULL)
                split_kid(i);
        }
        ++total;
        return true;
    }

    std::optional<T> erase_below(auto& seek) {
        auto [i, here] = seek(*this);
        std::optional<T> element;
        if (is_leaf()) {
            if (!here)
                return std::nullopt;
            element = take(i).first;
        } else if (here) {
            // An inner element gives way to its successor, which lies in a leaf.
            ElementAt first{0};
            element = std::exchange(elems[i], *kids[i + 1]->erase_below(first));
            ++i;
        } else {
            element = kids[i]->erase_below(seek);
            if (!element)
                return std::nullopt;
        }
        --total;
        if (!is_leaf() && kids[i]->used == 0)
            refill_kid(i);
        return element;
    }
};

}  // namespace corvinta::detail
