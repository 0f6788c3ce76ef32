/*
 * Tests Sixteen, where rows and columns are rotated by one step until the numbers stand in order.
 * Moves such as C2,-1 name a line and a direction, and the same moves come from taps on the arrows
 * in the border around the board. Generated boards with two odd sides are checked by parity, since
 * no solver is at hand to prove that they can be won.
 */
#include "games/sixteen/sixteen.h"

#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

// The border is as wide as a tile, so squares at -1 and just past the last one are where the
// arrows are tapped.
constexpr Tiling TILING{.tilesize = 48, .border = 48};

TEST(Sixteen, SeedsKeepTheirPuzzles) {
    expect_seeds(sixteen, {
                              {"3x3", "4", "3,1,4,6,7,8,5,2,9"},
                              {"4x4", "3", "13,14,6,16,15,9,11,5,10,12,1,8,3,7,4,2"},
                              {"4x3m6", "1", "8,4,1,5,7,2,9,6,3,10,11,12"},
                          });
}

TEST(Sixteen, RefusesBadText) {
    expect_refusals(sixteen, {
                                 {"1x5", "Width and height must both be at least two"},
                                 {"3x3m-1", "Number of shuffling moves may not be negative"},
                                 {"65536x65536", "The board is too large"},
                                 {"2:0,1,2,3", "Number out of range"},
                                 {"2:1,2,3,5", "Number out of range"},
                                 {"2:1,2,2,4", "Number used twice"},
                             });
    // The board has rows 0 and 1 and columns 0 to 2, and a shift must be 1 or -1, so both 0 and 2
    // are refused.
    expect_refused_moves(Player(sixteen, "3x2:2,1,3,4,5,6"),
                         {"", "R2,1", "C3,1", "C-1,1", "R0,0", "R0,2", "R0", "Sx"});
}

TEST(Sixteen, OddBoardsGetOnlyOrdersThatCanBeSolved) {
    for (int seed = 0; seed < 20; ++seed) {
        const Player player(sixteen, "3x5#" + std::to_string(seed));
        const Grid<int>& tiles = player.state<Sixteen>().tiles;
        // Rotating a row of 3 or a column of 5 is an even permutation, so every position that can
        // be reached from the solved one has an even number of inversions. Swapping just 1 and 2
        // gives one inversion and could never be solved.
        int inversions = 0;
        for (int i = 0; i < tiles.area(); ++i)
            for (int j = 0; j < i; ++j)
                inversions += tiles[j] > tiles[i] ? 1 : 0;
        EXPECT_EQ(inversions % 2, 0) << player.id();
    }
}

TEST(Sixteen, IsWonByTapsOnTheArrows) {
    Player player(sixteen, "3m2:2,3,9,4,5,1,7,8,6");
    for (const Point idle : {Point{-1, -1}, Point{1, 1}, Point{3, 3}, Point{-2, 0}})
        player.tap(TILING.centre(idle));
    EXPECT_EQ(player.status(), "Moves: 0 (target 2)");

    // The column 9, 1, 6 moves up towards the arrow and becomes 1, 6, 9, which leaves 2, 3, 1 in
    // the top row.
    player.tap(TILING.centre({2, -1}));
    EXPECT_EQ(player.last_move(), "C2,-1");
    EXPECT_EQ(player.outcome(), Outcome::playing);

    // The right button pushes away from the arrow, so the top row moves right and 2, 3, 1 becomes
    // 1, 2, 3.
    player.tap(TILING.centre({-1, 0}), BUTTON_RIGHT_PRESS);
    EXPECT_EQ(player.outcome(), Outcome::solved);
    EXPECT_EQ(player.status(), "COMPLETED! Moves: 2 (target 2)");

    ASSERT_FALSE(player.solve());
    // Tapping below the first column moves it down, turning 1, 4, 7 into 7, 1, 4. The count starts
    // again from the solved board.
    player.tap(TILING.centre({0, 3}));
    EXPECT_EQ(player.text(), "7 2 3\n1 5 6\n4 8 9\n");
    EXPECT_EQ(player.status(), "Moves since auto-solve: 1");
}

}  // namespace
}  // namespace corvinta::test
