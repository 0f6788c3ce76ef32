// Named classes, against the disjoint-set forest.
#include "core/dsf.h"
#include "core/named_classes.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvinta {
namespace {

// The members are sorted because the order in which they are visited is no part of the contract,
// and the binary search below needs them in order.
std::vector<int> members(const NamedClasses& classes, int element) {
    std::vector<int> found;
    classes.for_each_member(element, [&](int member) { found.push_back(member); });
    std::ranges::sort(found);
    return found;
}

TEST(NamedClasses, AgreesWithTheForestAndRenamesOnlyTheSmallerClass) {
    constexpr int ELEMENTS = 60;
    RandomState rs = random_new("classes");
    NamedClasses classes(ELEMENTS);
    // The same object serves all three runs, so reset() must split the joined classes again; the
    // forest is simply built anew.
    for (int run = 0; run < 3; ++run) {
        classes.reset();
        Dsf forest = snew_dsf(ELEMENTS);
        for (int step = 0; step < 80; ++step) {
            // join_of() is given class names, not just any elements. Equal names mean that both
            // are in one class already, and there is nothing to join.
            const int a = classes.name(random_upto(rs, ELEMENTS));
            const int b = classes.name(random_upto(rs, ELEMENTS));
            if (a == b)
                continue;
            // The sizes must be taken before the join, which makes both names lead to the same
            // members.
            const int size_a = isize(members(classes, a));
            const int size_b = isize(members(classes, b));
            const NamedClasses::Join join = classes.join_of(a, b);
            EXPECT_EQ(join.kept, size_a >= size_b ? a : b) << "the larger keeps its name, the first on a tie";

            std::vector<int> renamed;
            // The callback sees the members of the smaller class only, after their change of name:
            // joining classes of 3 and 5 calls it three times. Callers that keep data by class
            // name can update just those.
            classes.join(join, [&](int member) {
                EXPECT_EQ(classes.name(member), join.kept) << "a member is shown once renamed";
                renamed.push_back(member);
            });
            std::ranges::sort(renamed);
            EXPECT_EQ(isize(renamed), std::min(size_a, size_b));
            dsf_merge(forest, a, b);

            for (int element = 0; element < ELEMENTS; ++element) {
                const std::vector<int> found = members(classes, element);
                ASSERT_EQ(isize(found), dsf_size(forest, element));
                ASSERT_TRUE(std::ranges::all_of(found, [&](int member) {
                    return classes.name(member) == classes.name(element) &&
                           dsf_canonify(forest, member) == dsf_canonify(forest, element);
                }));
                // The name of a class is one of its own members, so it can stand for the class as
                // an element.
                ASSERT_TRUE(std::ranges::binary_search(found, classes.name(element)));
                ASSERT_EQ(classes.is_alone(element), found.size() == 1);
            }
        }
    }
}

}  // namespace
}  // namespace corvinta
