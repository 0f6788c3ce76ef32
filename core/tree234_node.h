// The balancing behind Tree234. Everything here works by position; keys are tree234.h's business.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace corvinta::detail {

/// Holds 1 to 3 elements between operations, and 0 or 4 only until its parent has mended it.
/// A null pointer is the empty tree, and every child of a leaf.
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

    static const T& at(const Ptr& tree, int index) {
        const auto [i, offset] = tree->locate(index);
        return offset == count(tree->kids[i]) ? tree->elems[i] : at(tree->kids[i], offset);
    }

    /// How many elements from the start satisfy `before`, which holds for some prefix of them.
    static int partition_point(const Ptr& tree, const auto& before) {
        int index = 0;
        for (const Tree234Node* node = tree.get(); node;) {
            int i = 0;
            for (; i < node->used && before(node->elems[i]); ++i)
                index += count(node->kids[i]) + 1;
            node = node->kids[i].get();
        }
        return index;
    }

    static void insert(Ptr& tree, int index, T element) {
        if (!tree)
            tree = std::make_unique<Tree234Node>();
        tree->insert_below(index, std::move(element));
        mend_root(tree);
    }

    static T erase(Ptr& tree, int index) {
        T element = tree->erase_below(index);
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
        const auto [i, offset] = tree->locate(index);
        auto halves = split(std::move(tree->kids[i]), offset);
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
        if (tree->used == 0) {
            tree = std::exchange(tree->kids[0], nullptr);
        } else if (tree->used == OVERFULL) {
            tree = above(std::move(tree));
            tree->mend(0);
        }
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
        node->mend(edge);
        return node;
    }

    /// The child that holds `index`, and the index within it. One past that child's end is elems[child].
    [[nodiscard]] std::pair<int, int> locate(int index) const {
        int i = 0;
        for (; index > count(kids[i]); ++i)
            index -= count(kids[i]) + 1;
        return {i, index};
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

    /// After child i has changed: an empty child merges with a neighbour, and an overfull one splits.
    void mend(int i) {
        if (kids[i] && kids[i]->used == 0) {
            i = std::max(i - 1, 0);
            auto [separator, next] = take(i);
            Tree234Node& merged = *kids[i];
            merged.put(merged.used, std::move(separator), std::move(next->kids[0]));
            for (int j = 0; j < next->used; ++j)
                merged.put(merged.used, std::move(next->elems[j]), std::move(next->kids[j + 1]));
            merged.recount();
        }
        if (kids[i] && kids[i]->used == OVERFULL) {
            Tree234Node& full = *kids[i];
            put(i, std::move(full.elems[2]), full.slice(3, OVERFULL));
            full.used = 2;
            full.recount();
        }
        recount();
    }

    void insert_below(int index, T element) {
        const auto [i, offset] = locate(index);
        if (kids[i])
            kids[i]->insert_below(offset, std::move(element));
        else
            put(i, std::move(element), nullptr);
        mend(i);
    }

    T erase_below(int index) {
        auto [i, offset] = locate(index);
        T element{};
        if (!kids[i]) {
            element = take(i).first;
        } else if (offset < count(kids[i])) {
            element = kids[i]->erase_below(offset);
        } else {
            // An inner element gives way to its successor, which lies in a leaf.
            element = std::exchange(elems[i], kids[i + 1]->erase_below(0));
            ++i;
        }
        mend(i);
        return element;
    }
};

}  // namespace corvinta::detail
