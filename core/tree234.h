// A counted 2-3-4 tree: a sorted set, or a list, whose elements can be reached by index.
// Every operation takes logarithmic time. Pointers to elements last until the tree next changes.
#pragma once

#include "core/assert.h"
#include "core/tree234_node.h"

#include <compare>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>

namespace corvinta {

/// In place of a comparison: the tree is a list, ordered by position alone.
struct Positional {};

/// `Compare` gives a result below, at or above 0 as its first argument sorts before, with or after its
/// second.
template <class T, class Compare = std::compare_three_way>
struct Tree234 {
    using Node = detail::Tree234Node<T>;
    static constexpr bool SORTED = !std::same_as<Compare, Positional>;

    typename Node::Ptr root;
    [[no_unique_address]] Compare compare{};
};

template <class T>
using List234 = Tree234<T, Positional>;

/// How the element looked for stands to the key. Of several, the one nearest to the key is meant.
enum Relation234 { REL234_EQ, REL234_LT, REL234_LE, REL234_GT, REL234_GE };

/// An element with its index; `element` is null when there is none.
template <class T>
struct Found234 {
    const T* element = nullptr;
    int index = -1;
};

template <class T, class Compare = std::compare_three_way>
Tree234<T, Compare> newtree234(Compare compare = {}) {
    return {nullptr, compare};
}

template <class T, class C>
int count234(const Tree234<T, C>& t) {
    return Tree234<T, C>::Node::count(t.root);
}

template <class T, class C>
const T* index234(const Tree234<T, C>& t, int index) {
    return index >= 0 && index < count234(t) ? &Tree234<T, C>::Node::at(t.root, index) : nullptr;
}

namespace detail {

/// Where the elements in `relation` to the key end (LT, LE) or begin (EQ, GT, GE).
template <class T, class C>
auto boundary234(const Tree234<T, C>& t, const auto& key, Relation234 relation, const auto& cmp) {
    const bool equal_comes_before = relation == REL234_LE || relation == REL234_GT;
    return Tree234<T, C>::Node::partition(t.root, [&](const T& element) {
        const auto order = cmp(key, element);
        return order > 0 || (equal_comes_before && order == 0);
    });
}

/// Leads to the element equal to `key`, or to the gap where it would go. It holds on to the key.
template <class T, class C>
auto seek234(const Tree234<T, C>& t, const T& key) {
    return [&key, &t](const typename Tree234<T, C>::Node& node) {
        for (int i = 0; i < node.used; ++i)
            if (const auto order = t.compare(key, node.elems[i]); order <= 0)
                return Place234{i, order == 0};
        return Place234{node.used, false};
    };
}

}  // namespace detail

/// `cmp(key, element)` stands in for the tree's comparison, so the key may be of another type.
template <class T, class C>
Found234<T> findrelpos234(const Tree234<T, C>& t, const auto& key, Relation234 relation, const auto& cmp) {
    const bool downwards = relation == REL234_LT || relation == REL234_LE;
    const auto boundary = detail::boundary234(t, key, relation, cmp);
    const T* element = downwards ? boundary.last_before : boundary.first_after;
    if (!element || (relation == REL234_EQ && cmp(key, *element) != 0))
        return {};
    return {element, boundary.index - (downwards ? 1 : 0)};
}

template <class T, class C>
Found234<T> findrelpos234(const Tree234<T, C>& t, const auto& key, Relation234 relation) {
    return findrelpos234(t, key, relation, t.compare);
}

/// Without a key, REL234_LT is the last element and REL234_GT the first.
template <class T, class C>
Found234<T> findrelpos234(const Tree234<T, C>& t, std::nullopt_t /*key*/, Relation234 relation) {
    CORVINTA_ASSERT(relation == REL234_LT || relation == REL234_GT);
    return findrelpos234(t, 0, relation, [&](int, const T&) { return relation == REL234_LT ? 1 : -1; });
}

template <class T, class C>
const T* findrel234(const Tree234<T, C>& t, const auto& key, Relation234 relation, const auto&... cmp) {
    return findrelpos234(t, key, relation, cmp...).element;
}

template <class T, class C>
Found234<T> findpos234(const Tree234<T, C>& t, const auto& key, const auto&... cmp) {
    return findrelpos234(t, key, REL234_EQ, cmp...);
}

template <class T, class C>
const T* find234(const Tree234<T, C>& t, const auto& key, const auto&... cmp) {
    return findpos234(t, key, cmp...).element;
}

/// False, with nothing changed, when an equal element is present.
template <class T, class C>
bool add234(Tree234<T, C>& t, std::type_identity_t<T> element) {
    auto seek = detail::seek234(t, element);
    return Tree234<T, C>::Node::insert(t.root, element, seek);
}

/// False when `index` is not from 0 to the count, though an empty list takes any index from 0 up.
template <class T>
bool addpos234(List234<T>& t, std::type_identity_t<T> element, int index) {
    if (index < 0 || (t.root && index > count234(t)))
        return false;
    typename List234<T>::Node::GapAt seek{std::min(index, count234(t))};
    return List234<T>::Node::insert(t.root, element, seek);
}

template <class T, class C>
std::optional<T> delpos234(Tree234<T, C>& t, int index) {
    if (index < 0 || index >= count234(t))
        return std::nullopt;
    typename Tree234<T, C>::Node::ElementAt seek{index};
    return Tree234<T, C>::Node::erase(t.root, seek);
}

template <class T, class C>
std::optional<T> del234(Tree234<T, C>& t, const std::type_identity_t<T>& element) {
    auto seek = detail::seek234(t, element);
    return Tree234<T, C>::Node::erase(t.root, seek);
}

template <class T, class C, class Copy = std::identity>
Tree234<T, C> copytree234(const Tree234<T, C>& t, Copy copy_element = {}) {
    return {Tree234<T, C>::Node::copy(t.root, copy_element), t.compare};
}

/// Cuts `t` at `index` and returns the part before the cut, or the part after it; `t` keeps the other.
template <class T, class C>
std::optional<Tree234<T, C>> splitpos234(Tree234<T, C>& t, int index, bool before) {
    if (index < 0 || index > count234(t))
        return std::nullopt;
    auto [head, tail] = Tree234<T, C>::Node::split(std::move(t.root), index);
    t.root = std::move(before ? tail : head);
    return Tree234<T, C>{std::move(before ? head : tail), t.compare};
}

/// `t` keeps the elements that stand in `rel` to the key; the others are returned.
template <class T, class C>
Tree234<T, C> split234(Tree234<T, C>& t, const auto& key, Relation234 rel, const auto& cmp) {
    CORVINTA_ASSERT(rel != REL234_EQ);
    return *splitpos234(t, detail::boundary234(t, key, rel, cmp).index, rel == REL234_GT || rel == REL234_GE);
}

template <class T, class C>
Tree234<T, C> split234(Tree234<T, C>& t, const auto& key, Relation234 rel) {
    return split234(t, key, rel, t.compare);
}

/// Moves all of t2 to the end of t1. False, with nothing changed, if that would break a sorted tree's order.
template <class T, class C>
bool join234(Tree234<T, C>& t1, Tree234<T, C>& t2) {
    using Node = typename Tree234<T, C>::Node;
    if (!t2.root)
        return true;
    if constexpr (Tree234<T, C>::SORTED) {
        if (findrel234(t1, *index234(t2, 0), REL234_GE))
            return false;
    }
    T separator = *delpos234(t2, 0);
    t1.root = Node::join(std::move(t1.root), std::move(separator), std::move(t2.root));
    return true;
}

/// Moves all of t1 to the front of t2, on the same terms.
template <class T, class C>
bool join234r(Tree234<T, C>& t1, Tree234<T, C>& t2) {
    if (!join234(t1, t2))
        return false;
    t2.root = std::move(t1.root);
    return true;
}

}  // namespace corvinta
