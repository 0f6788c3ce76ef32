/*
 * Checks the flip game from outside, through seeds, refused ids and moves, and whole plays by a
 * Player. A description is the matrix of what each press flips, then a comma and the squares still
 * to be put right, both in hex digits that hold four squares' bits.
 */
#include "games/flip/flip.h"

#include "games/common/tiling.h"
#include "tests/support/testing.h"

namespace corvinta::test {
namespace {

constexpr Tiling TILING{.tilesize = 48, .border = 24};

TEST(Flip, SeedsKeepTheirPuzzles) {
    expect_seeds(flip,
                 {
                     {"3x3c", "1", "d074191345d1644c17058,798"},
                     {"4x4r", "2", "cc00e800360033008cc0cc807300131000c8006c00330111008c002e00670013,136b"},
                 });
}

TEST(Flip, RefusesBadText) {
    expect_refusals(flip, {
                              {"0x3", "Width and height must both be greater than zero"},
                              {"1x2r", "Random shapes cannot be made on a board of two squares"},
                              {"2x1r:f,8", ""},
                              {"300x300", "The board is too large"},
                              {"1:88,8", "Matrix description is wrong length"},
                              {"1:8", "Expected comma after matrix description"},
                              {"1:8,", "Grid description is wrong length"},
                              {"1:8,8;", "Unexpected data after grid description"},
                          });
    // One square needs one digit after S, so S11 is too long, and M1,0 lies off the board.
    expect_refused_moves(Player(flip, "1:8,8"), {"", "S", "S11", "M1,0", "M0"});
}

TEST(Flip, IsWonByTapsAndKeys) {
    Player player(flip, "3x3:d074191345d1644c17058,8d0");
    // 8d0 sets squares 0, 4, 5 and 7. The tap flips 1, 3, 4, 5 and 7, which leaves 0, 1 and 3:
    // just what a press on the top left square flips, so the cursor must be there when space
    // comes.
    player.tap(TILING.centre({1, 1}));
    player.key(KEY_LEFT);
    EXPECT_EQ(player.outcome(), Outcome::playing);
    player.key(' ');
    EXPECT_EQ(player.outcome(), Outcome::solved);
    EXPECT_EQ(player.status(), "COMPLETED! Moves: 2");
}

TEST(Flip, SolveMarksTheFewestPresses) {
    // Sixteen sets of presses solve each 4 x 4 board of crosses; this one was made by the last square.
    Player player(flip, "4x4:c800e400720031008c804e402720131008c804e402720131008c004e00270013,0013");
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.last_move(), "S0000000000000001");
    EXPECT_EQ(player.status(), "Auto-solver used. Moves: 0");

    // Either press flips both squares, so one set square can't be cleared alone.
    EXPECT_EQ(Player(flip, "2x1:f,8").solve().message(), "No solution exists for this position");
}

TEST(Flip, SolveEndsOnABoardWhereEveryPressIsAlike) {
    // Each press flips all 100 squares, so 2^99 sets of presses solve the board and trying them in
    // turn would not end; one press is the fewest.
    Player player(flip, "10x10:" + std::string(2500, 'f') + "," + std::string(25, 'f'));
    ASSERT_FALSE(player.solve());
    EXPECT_EQ(player.last_move(), "S1" + std::string(99, '0'));
}

}  // namespace
}  // namespace corvinta::test
