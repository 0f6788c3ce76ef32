/*
 * Plays the sliding puzzle with taps and arrow keys and checks the board text, the outcome and the
 * count of moves. In a description the numbers run row by row, and 0 is the gap.
 */
#include "games/fifteen/fifteen.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 48, .border = 24};

TEST(Fifteen, SeedsKeepTheirPuzzles) {
    expect_seeds(fifteen, {
                              {"4x4", "1", "15,8,7,5,1,13,3,10,4,14,11,9,2,12,0,6"},
                              {"3x5", "2", "10,4,7,11,13,2,0,14,6,8,9,12,3,5,1"},
                          });
}

TEST(Fifteen, RefusesBadText) {
    // 4294967298 is 2 more than 2 to the power of 32, so a reader that wrapped round would take it
    // for the missing 2.
    expect_refusals(fifteen, {
                                 {"1x5", "Width and height must both be at least two"},
                                 {"65536x65536", "The board is too large"},
                                 {"2:3,1,0,", "Not enough numbers in string"},
                                 {"2:3,1,0", "Expected comma after number"},
                                 {"2:3,1,0,2,", "Excess junk at end of string"},
                                 {"2:3,1,0,4294967298", "Number out of range"},
                                 {"2:3,1,0,1", "Number used twice"},
                             });
    // The gap is at (0, 1): M0,1 names the gap itself, M1,0 shares neither row nor column with it,
    // and M0,2 is off the board.
    expect_refused_moves(Player(fifteen, "2:3,1,0,2"), {"", "M0,1", "M1,0", "M0,2", "M0", "Sx"});
}

TEST(Fifteen, EverySmallPuzzleCanBeSolved) {
    for (int seed = 0; seed < 20; ++seed) {
        // The twelve solvable positions of a 2 x 2 board form one ring.
        Player player(fifteen, "2#" + std::to_string(seed));
        // The four keys send the gap round the board, and four laps are enough to pass all twelve
        // positions wherever it starts. The win must stand even if later keys slide the tiles on.
        for (int lap = 0; lap < 4; ++lap)
            for (const int key : {KEY_UP, KEY_LEFT, KEY_DOWN, KEY_RIGHT})
                player.key(key);
        EXPECT_EQ(player.outcome(), Outcome::solved) << player.id();
    }
}

TEST(Fifteen, IsWonByTapsThatSlideWholeRuns) {
    Player player(fifteen, "3:0,2,3,1,5,6,4,7,8");
    // The last point lies in the border, one pixel left of the first column. Dividing (23 - 24) by
    // 48 would truncate to column 0, whose tiles can slide.
    for (const Point idle : {TILING.centre({0, 0}), TILING.centre({1, 1}), Point{23, 100}})
        player.tap(idle);
    EXPECT_EQ(player.status(), "Moves: 0");

    // Slides 1 and 4 up together and counts as two moves; the tap on 8 below slides 7 and 8 for
    // two more.
    player.tap(TILING.centre({0, 2}));
    EXPECT_EQ(player.text(), "1 2 3\n4 5 6\n  7 8\n");
    EXPECT_EQ(player.outcome(), Outcome::playing);

    player.tap(TILING.centre({2, 2}));
    EXPECT_EQ(player.outcome(), Outcome::solved);
    EXPECT_EQ(player.status(), "COMPLETED! Moves: 4");
}

TEST(Fifteen, CountsMovesAfreshAfterSolve) {
    Player player(fifteen, "2:3,1,0,2");
    ASSERT_FALSE(player.solve());
    // An arrow moves a tile, not the gap. With the gap in the last column no tile can go left, so
    // this key counts for nothing and the next one makes the single move.
    player.key(KEY_LEFT);
    player.key(KEY_RIGHT | KEYMOD_KEYPAD);
    EXPECT_EQ(player.text(), "1 2\n  3\n");
    EXPECT_EQ(player.status(), "Moves since auto-solve: 1");
}

}  // namespace
}  // namespace corvinta::test
