// The tree, the slot counts and the forest, each against a plain model.
#include "core/dsf.h"
#include "core/random.h"
#include "core/slot_counts.h"
#include "core/tree234.h"

#include <gtest/gtest.h>

#include <numeric>

namespace corvinta {
namespace {

using Model = std::vector<int>;
using Node = Tree234<int>::Node;

/// Appends the elements in order, checking the shape on the way. Gives the height.
int walk(const Node::Ptr& node, Model& elements) {
    if (!node)
        return 0;
    // These are EXPECTs because the fatal assertions of gtest return without a value, which a
    // function that answers an int can't do.
    EXPECT_TRUE(node->used >= 1 && node->used <= 3);
    const int before = isize(elements);
    // The first child sets the height that the others must match, so all leaves lie equally deep.
    // A leaf's children are all null, and give 0.
    const int below = walk(node->kids[0], elements);
    for (int i = 0; i < node->used; ++i) {
        elements.push_back(node->elems[i]);
        EXPECT_EQ(walk(node->kids[i + 1], elements), below);
    }
    // The elements of earlier subtrees are in the same vector, hence the difference.
    EXPECT_EQ(node->total, isize(elements) - before);
    EXPECT_EQ(node->height, below + 1);
    return below + 1;
}

// Serves sorted trees and lists alike. Each call also checks the whole shape, by way of `walk`.
Model contents(const auto& tree) {
    Model elements;
    walk(tree.root, elements);
    return elements;
}

Tree234<int> tree_of(const Model& elements) {
    Tree234<int> tree = newtree234<int>();
    for (const int element : elements)
        add234(tree, element);
    return tree;
}

// Makes the same random changes to a tree and to a sorted vector, and compares them after every
// step. In each 2000 steps, the first 800 add eight times in ten and the others once in ten.
TEST(Tree234, BehavesAsASortedSet) {
    RandomState rs = random_new("set");
    Tree234<int> tree;
    Model model;
    for (int step = 0; step < 4000; ++step) {
        const int key = random_upto(rs, 300);
        // `low` counts the elements below the key, and `high` those not above it. For 20 in {10,
        // 20, 30} they are 1 and 2, so LT is at 0, LE and GE at 1, and GT at 2. For 25 both are 2,
        // so LT and LE are at 1, and GT and GE at 2.
        const int low = static_cast<int>(std::ranges::lower_bound(model, key) - model.begin());
        const bool present = std::ranges::binary_search(model, key);
        const int high = present ? low + 1 : low;
        for (const auto& [relation, index] : {std::pair{REL234_EQ, present ? low : -1},
                                              {REL234_LT, low - 1},
                                              {REL234_LE, high - 1},
                                              {REL234_GT, high},
                                              {REL234_GE, low}}) {
            const Found234<int> found = findrelpos234(tree, key, relation);
            // Nothing below the key gives -1 by itself, as `low` - 1. Nothing above it gives the
            // size of the model, which has to be turned into -1.
            ASSERT_EQ(found.index, index < isize(model) ? index : -1);
            ASSERT_TRUE(found.index < 0 ? !found.element : *found.element == model[index]);
        }

        // It fills for a while, then drains.
        if (random_upto(rs, 10) < (step % 2000 < 800 ? 8 : 1)) {
            // A key that is there already is refused, and the set stays as it was.
            ASSERT_EQ(add234(tree, key), !present);
            if (!present)
                model.insert(model.begin() + low, key);
        } else {
            ASSERT_EQ(del234(tree, key), present ? std::optional(key) : std::nullopt);
            std::erase(model, key);
        }
        ASSERT_EQ(contents(tree), model);
    }
}

// Deleting all over a deep tree empties nodes beside neighbours of every size, at every level.
TEST(Tree234, DrainsInAnyOrderKeepingItsShape) {
    Model model(1000);
    std::iota(model.begin(), model.end(), 1);
    Tree234<int> tree = tree_of(model);
    Model order = model;
    RandomState rs = random_new("drain");
    shuffle(order, rs);
    for (const int element : order) {
        const int index = static_cast<int>(std::ranges::find(model, element) - model.begin());
        // Deletes by key and by place in turn, as the index is even or odd. Both answer the
        // element that they took out.
        ASSERT_EQ(index % 2 == 0 ? del234(tree, element) : delpos234(tree, index), element);
        model.erase(model.begin() + index);
        ASSERT_EQ(contents(tree), model);
        // A sample of the places is enough here, as the line above has compared all the elements.
        for (int i = 0; i < isize(model); i += 97)
            ASSERT_EQ(*index234(tree, i), model[i]);
        ASSERT_FALSE(del234(tree, element));
    }
    // A drained tree has no root, rather than a node without elements.
    EXPECT_EQ(tree.root, nullptr);
}

TEST(Tree234, BehavesAsAListThatSplitsAndJoins) {
    RandomState rs = random_new("list");
    List234<int> list;
    Model model;
    for (int step = 0; step < 1500; ++step) {
        // One more than the size, so that an element can also go after the last. A deletion that
        // draws this place is left out.
        const int at = random_upto(rs, isize(model) + 1);
        if (step % 4 != 3) {
            ASSERT_TRUE(addpos234(list, step, at));
            model.insert(model.begin() + at, step);
        } else if (at < isize(model)) {
            ASSERT_EQ(delpos234(list, at), model[at]);
            model.erase(model.begin() + at);
        }

        // Cut anywhere, and join the other way round.
        const int cut = random_upto(rs, isize(model) + 1);
        // Says which side is split off: the front on even steps, the back on odd ones. The other
        // side stays in `list`.
        const bool before = step % 2 == 0;
        List234<int> part = *splitpos234(list, cut, before);
        ASSERT_EQ(contents(before ? part : list), Model(model.begin(), model.begin() + cut));
        ASSERT_EQ(contents(before ? list : part), Model(model.begin() + cut, model.end()));
        // Either call puts the back before the front and leaves the result in `list`, one by
        // adding `part` after it and the other by adding `part` before it. A cut at 1 turns 0, 1,
        // 2, 3 into 1, 2, 3, 0, just as the rotation does.
        ASSERT_TRUE(before ? join234(list, part) : join234r(part, list));
        std::rotate(model.begin(), model.begin() + cut, model.end());
        ASSERT_EQ(contents(list), model);
        ASSERT_EQ(count234(part), 0);
    }
    // A place is refused when it is negative or more than one past the last element.
    EXPECT_FALSE(addpos234(list, 0, isize(model) + 1) || addpos234(list, 0, -1) ||
                 splitpos234(list, -1, true));
    EXPECT_EQ(contents(copytree234(list)), model);
}

TEST(Tree234, SplitsByKeyAndKeepsItsOrderInJoins) {
    for (const auto& [relation, kept] :
         {std::pair{REL234_LT, Model{10}}, {REL234_LE, {10, 20}}, {REL234_GT, {30}}, {REL234_GE, {20, 30}}}) {
        Tree234<int> tree = tree_of({10, 20, 30});
        // The tree keeps the elements that stand in the relation to 20, and the rest are handed
        // back.
        const Tree234<int> others = split234(tree, 20, relation);
        EXPECT_EQ(contents(tree), kept);
        EXPECT_EQ(count234(others), 3 - isize(kept));
    }

    // Both trees hold 20, so neither order of joining would keep the elements strictly rising.
    Tree234<int> low = tree_of({10, 20});
    Tree234<int> high = tree_of({20, 30});
    EXPECT_FALSE(join234(low, high) || join234r(low, high));
    // Without a key, LT finds the greatest element and GT the least.
    EXPECT_EQ(*findrel234(low, std::nullopt, REL234_LT), 20);
    EXPECT_EQ(*findrel234(high, std::nullopt, REL234_GT), 20);
    // The key may be of another type than the elements if the comparison takes it first: '3' gives
    // 3, as does 30 / 10, and a difference of 0 is a match.
    EXPECT_EQ(*find234(high, '3', [](char tens, int element) { return tens - '0' - element / 10; }), 30);
    EXPECT_EQ(contents(copytree234(low, [](int element) { return element + 1; })), (Model{11, 21}));
}

// Slot counts of sizes on either side of a block and of a block of blocks, where the top level of sums is
// short or full.
TEST(SlotCounts, FindsTheSlotOfEveryPlace) {
    RandomState rs = random_new("slots");
    for (const int slots : {1, 2, 15, 16, 17, 100, 255, 256, 257}) {
        SlotCounts counts(slots);
        Model model(slots);
        for (int step = 0; step < 300; ++step) {
            const int slot = random_upto(rs, slots);
            // Now and then a slot that holds something is emptied altogether. Otherwise 0, 1 or 2
            // are added, so no count falls below 0.
            const int by = model[slot] > 0 && random_upto(rs, 3) == 0 ? -model[slot] : random_upto(rs, 3);
            counts.change(slot, by);
            model[slot] += by;
            ASSERT_EQ(counts.total(), std::accumulate(model.begin(), model.end(), 0));
            int place = 0;
            for (int holder = 0; holder < slots; ++holder) {
                for (int within = 0; within < model[holder]; ++within) {
                    // `slot_of` writes the place within the slot over the place it was asked for.
                    // With counts of 2, 0 and 1, place 2 becomes place 0 of slot 2.
                    int asked = place + within;
                    ASSERT_EQ(counts.slot_of(asked), holder);
                    ASSERT_EQ(asked, within);
                }
                place += model[holder];
            }
        }
    }
}

// From one level of sums to four, half the counts nothing, as where few squares border a region.
TEST(SlotCounts, FindsTheSlotOfEveryPlaceOnLargeTables) {
    RandomState rs = random_new("weights");
    for (const int slots : {33, 700, 40'000, 70'000}) {
        SlotCounts counts(slots);
        Model model(slots);
        for (const bool adding : {true, false}) {
            for (int slot = 0; slot < slots; ++slot) {
                // Draws from 0 to 6 add nothing, and those from 7 to 11 add 1 to 5. The second
                // round takes away anything from nothing to the whole count.
                const int by =
                    adding ? std::max(random_upto(rs, 12) - 6, 0) : -random_upto(rs, model[slot] + 1);
                model[slot] += by;
                counts.change(slot, by);
            }
            Model ends(slots);
            std::partial_sum(model.begin(), model.end(), ends.begin());
            ASSERT_EQ(counts.total(), ends.back()) << slots;
            for (int place = 0; place < counts.total(); ++place) {
                // The first slot to end beyond the place holds it. Counts of 2, 0 and 1 end at 2,
                // 2 and 3, so place 2 passes over the empty slot 1 and falls in slot 2, at 2 - 3 +
                // 1 = 0.
                const auto holder = static_cast<int>(std::ranges::upper_bound(ends, place) - ends.begin());
                int asked = place;
                ASSERT_EQ(counts.slot_of(asked), holder) << slots << " " << place;
                ASSERT_EQ(asked, place - ends[holder] + model[holder]) << slots << " " << place;
                ASSERT_EQ(counts.count(holder), model[holder]);
            }
        }
    }
}

TEST(Dsf, AgreesWithLabellingEveryElement) {
    constexpr int N = 60;
    RandomState rs = random_new("forest");
    Dsf dsf = snew_dsf(N);
    Model root(N);
    std::iota(root.begin(), root.end(), 0);
    std::array<bool, N> colour{};
    // Every relation is taken from these fixed colours, so no merge can contradict an earlier one.
    for (bool& c : colour)
        c = random_upto(rs, 2) == 1;

    for (int step = 0; step < 150; ++step) {
        const int a = random_upto(rs, N);
        const int b = random_upto(rs, N);
        ASSERT_EQ(edsf_merge(dsf, a, b, colour[a] != colour[b]), root[a] != root[b]);
        // The larger class keeps its root, and `a`'s does when they are equal. The model must
        // follow this rule, since the roots themselves are compared below.
        const bool a_wins = std::ranges::count(root, root[a]) >= std::ranges::count(root, root[b]);
        // The pairs hold copies. References into `root` would change while `replace` is still
        // comparing with them.
        const auto [kept, joined] = a_wins ? std::pair{root[a], root[b]} : std::pair{root[b], root[a]};
        std::ranges::replace(root, joined, kept);

        // Seven steps in a row begin at different elements, and so cover them all.
        for (int i = step % 7; i < N; i += 7) {
            const DsfRoot found = edsf_canonify(dsf, i);
            ASSERT_EQ(found.root, root[i]);
            ASSERT_EQ(found.inverse, colour[i] != colour[root[i]]);
            ASSERT_EQ(dsf_size(dsf, i), std::ranges::count(root, root[i]));
        }
    }
    dsf_init(dsf);
    EXPECT_EQ(dsf_size(dsf, 7), 1);
}

TEST(DsfDeathTest, AContradictionIsABrokenInvariant) {
    Dsf dsf = snew_dsf(2);
    dsf_merge(dsf, 0, 1);
    // The merge above made 0 and 1 equal, so calling them opposite can't hold. The statement runs
    // in a child process, whose error output must match the pattern.
    EXPECT_DEATH(edsf_merge(dsf, 0, 1, true), "Assertion failed: !inverse, at .*dsf.h : [0-9]+");
}

}  // namespace
}  // namespace corvinta
