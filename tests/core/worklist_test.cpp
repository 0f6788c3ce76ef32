// The lists of places to look at again, against a plain model of what each promises.
#include "core/worklist.h"

#include <gtest/gtest.h>

#include <numeric>

namespace corvinta {
namespace {

TEST(Worklist, HoldsEachPlaceOnceInTheOrderItCame) {
    Worklist list(10);
    for (const int place : {7, 2, 7, 9, 2, 0})
        list.insert(place);
    EXPECT_EQ(std::vector(list.places().begin(), list.places().end()), (std::vector{7, 2, 9, 0}));
    EXPECT_TRUE(list.contains(9));
    EXPECT_FALSE(list.contains(3));
    EXPECT_FALSE(list.insert(2)) << "a place already in is not put in twice";

    // The last in comes out first, and may go in again at once.
    EXPECT_EQ(list.pop(), 0);
    EXPECT_FALSE(list.contains(0));
    EXPECT_TRUE(list.insert(0));
    EXPECT_EQ(list.size(), 4);

    list.clear();
    EXPECT_TRUE(list.empty());
    for (int place = 0; place < 10; ++place)
        EXPECT_FALSE(list.contains(place)) << place;
    EXPECT_TRUE(list.insert(7)) << "clearing forgets every flag";
}

TEST(WorkQueue, TakesEachPlaceFirstInFirstOutRoundItsRing) {
    // Three places fill the ring but for its spare slot; taking and putting in again goes round it.
    WorkQueue queue(3);
    std::vector<int> taken;
    for (const int place : {2, 0, 2, 1})
        queue.insert(place);
    for (int step = 0; step < 7; ++step) {
        const int place = queue.take();
        EXPECT_FALSE(queue.contains(place));
        taken.push_back(place);
        EXPECT_TRUE(queue.insert(place));
        EXPECT_FALSE(queue.insert(place));
    }
    EXPECT_EQ(taken, (std::vector{2, 0, 1, 2, 0, 1, 2}));
    for (int left = 3; left > 0; --left)
        queue.take();
    EXPECT_TRUE(queue.empty());
}

std::vector<int> swept(OrderedWorklist& list) {
    std::vector<int> visited;
    list.sweep([&](int place) {
        visited.push_back(place);
        return true;
    });
    return visited;
}

TEST(OrderedWorklist, InsertsEveryPlaceWhateverTheBoundsLastWord) {
    for (const int places : {1, 63, 64, 65, 128, 130}) {
        OrderedWorklist list(places);
        list.insert_all();
        std::vector<int> all(places);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(swept(list), all) << places;
        EXPECT_TRUE(swept(list).empty()) << "a sweep takes out what it visits";
    }
}

TEST(OrderedWorklist, ReachesAPlacePutInAheadAndLeavesOneBehindForTheNextSweep) {
    OrderedWorklist list(200);
    for (const int place : {150, 3, 70, 64})
        list.insert(place);
    list.assign(70, false);
    list.assign(199, true);
    EXPECT_TRUE(list.contains(64));
    EXPECT_FALSE(list.contains(70));

    std::vector<int> visited;
    list.sweep([&](int place) {
        visited.push_back(place);
        if (place == 64) {
            list.insert(65);   // Ahead, in the same word.
            list.insert(190);  // Ahead, in a later word.
            list.insert(3);    // Behind.
            list.insert(64);   // The place being visited.
        }
        return true;
    });
    EXPECT_EQ(visited, (std::vector{3, 64, 65, 150, 190, 199}));
    EXPECT_EQ(swept(list), (std::vector{3, 64}));
}

TEST(OrderedWorklist, AStoppedSweepLeavesTheRestIn) {
    OrderedWorklist list(100);
    for (const int place : {5, 40, 80})
        list.insert(place);
    list.sweep([](int place) { return place < 40; });
    EXPECT_EQ(swept(list), (std::vector{80}));
}

}  // namespace
}  // namespace corvinta
